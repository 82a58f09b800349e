#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Base of the logic of a HUD widget. It sits on the same object as the `HUDWidget`.
class BaseHUDWidgetBehaviour : public Engine::Component {
protected:
    BaseHUDWidgetBehaviour() = default;
};

} // namespace Nimbra
