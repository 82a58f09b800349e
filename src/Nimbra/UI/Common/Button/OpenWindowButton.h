#pragma once

#include "Engine/Scene/Component.h"
#include "Nimbra/UI/UIManager/WindowType.h"

namespace Nimbra {

/// Makes the button on its object open a window, without an argument.
class OpenWindowButton : public Engine::Component {
public:
    static void Describe(Engine::Schema<OpenWindowButton>& schema);

    virtual void OnOpenClick();

protected:
    void OnCreate() override;

    WindowType windowType = WindowType::None;
};

} // namespace Nimbra
