/*
 * Checks the current touches by index and stops at the first one over UI; with no touches the
 * answer is false.
 */
#include "Nimbra/Tools/Common/Helper/UIHelper.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"

namespace Nimbra::UIHelper {

bool IsPointerOverUIObject() {
    const int touchCount = static_cast<int>(Engine::Input::Current().Touches().size());
    for (int pointer = 0; pointer < touchCount; ++pointer) {
        if (Engine::EventSystem::IsPointerOverUI(pointer))
            return true;
    }
    return false;
}

} // namespace Nimbra::UIHelper
