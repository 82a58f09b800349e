/*
 * Connects the button's click to opening the configured window; an object without a button is left
 * alone.
 */
#include "Nimbra/UI/Common/Button/OpenWindowButton.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Button.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<OpenWindowButton> OpenWindowButtonType;
}

void OpenWindowButton::Describe(Engine::Schema<OpenWindowButton>& schema) {
    schema.Field("windowType", &OpenWindowButton::windowType);
}

void OpenWindowButton::OnOpenClick() {
    UIManager::OpenWindow(windowType);
}

void OpenWindowButton::OnCreate() {
    // The lambda calls the virtual OnOpenClick, so a subclass can change what a click does without
    // connecting again.
    if (auto* button = Owner().Get<Engine::Button>())
        WhileAlive(button->onClick.Connect([this] { OnOpenClick(); }));
}

} // namespace Nimbra
