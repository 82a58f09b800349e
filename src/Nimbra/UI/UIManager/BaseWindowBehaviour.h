#pragma once

#include "Engine/Scene/Component.h"
#include "Nimbra/UI/UIManager/IWindowParams.h"

namespace Nimbra {

/// Base of the logic of a window or popup. It sits on the same object as the `UIWindow`.
class BaseWindowBehaviour : public Engine::Component {
public:
    /// The window is active and its opening motion has begun. Null when it was opened without an argument.
    virtual void OnOpenWindow(const IWindowParams* /*windowParams*/) {}
    /// The close has started. A window without a closing motion is already inactive.
    virtual void OnCloseWindow() {}
    /// This full-screen window is on top, and another has begun to close.
    virtual void OnShowWindow() {}
    /// Another full-screen window opens over this one.
    virtual void OnHideWindow() {}

protected:
    BaseWindowBehaviour() = default;
};

} // namespace Nimbra
