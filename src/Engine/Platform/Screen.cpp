/*
 * Keeps the surface's size in one `RunState` value, which is 540 by 960 until `SetSize` replaces
 * it.
 */
#include "Engine/Platform/Screen.h"

#include "Engine/Core/RunState.h"

namespace Engine::Screen {

namespace {
struct Surface {
    Size size{540, 960};
};
} // namespace

Size GetSize() {
    return RunState<Surface>().size;
}

void SetSize(Size size) {
    RunState<Surface>().size = {std::max(size.x, 1), std::max(size.y, 1)};
}

} // namespace Engine::Screen
