/*
 * Waits out the delay from scene data in a routine begun by OnStart, then destroys the whole
 * object, not just this component.
 */
#include "Nimbra/Tools/Common/Miscellaneous/AutoDestroy.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<AutoDestroy> AutoDestroyType;
}

void AutoDestroy::Describe(Schema<AutoDestroy>& schema) {
    schema.Field("delay", &AutoDestroy::delay);
}

Routine AutoDestroy::DestroyLater() {
    co_await Seconds{delay};
    Owner().Destroy();
}

} // namespace Nimbra
