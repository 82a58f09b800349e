/*
 * Raises the error for a handle used without a living target, telling a destroyed one from one
 * never set.
 */
#include "Engine/Core/Handle.h"

#include <stdexcept>

namespace Engine {

void ThrowBadHandle(bool wasSet) {
    throw std::logic_error(wasSet ? "A destroyed object or component was used." : "An empty reference was used.");
}

} // namespace Engine
