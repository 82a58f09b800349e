/*
 * Sends popups through the popup calls of `UIManager`; unlike a window, a popup does not tell the
 * top window's behaviour that it was covered or uncovered.
 */
#include "Nimbra/UI/UIManager/UIPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<UIPopup> UIPopupType;
}

void UIPopup::OpenWindow(const IWindowParams* windowParams) {
    if (!Appear())
        return;
    UIManager::OnPopupOpened(windowType);
    if (windowBehaviour)
        windowBehaviour->OnOpenWindow(windowParams);
}

void UIPopup::OnClosing() {
    UIManager::OnPopupClosing(windowType);
    Disappear();
}

void UIPopup::OnCloseClicked() {
    UIManager::OnClosePopup(*this);
}

} // namespace Nimbra
