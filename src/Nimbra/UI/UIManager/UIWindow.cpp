/*
 * Takes a window from opening to the end of its close. Opening activates the object, reports to
 * `UIManager` and then passes the parameters to the behaviour. Closing has two halves: `OnClosing`
 * reports the close and starts a motion, and `OnCloseClicked`, reached when the motion ends or at
 * once if there is none, has `UIManager` finish it. The `closing` flag spans the time between them
 * and is reset when the object is disabled.
 */
#include "Nimbra/UI/UIManager/UIWindow.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Nimbra/Tools/Common/Extension/SceneNodeExtensions.h"
#include "Nimbra/UI/Common/Transitions/UITransitionBase.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<UIWindow> UIWindowType;
}

void UIWindow::Describe(Schema<UIWindow>& schema) {
    schema.Field("windowType", &UIWindow::windowType)
        .Field("closeButton", &UIWindow::closeButton)
        .Field("windowCanvas", &UIWindow::windowCanvas)
        .Field("objectsToHide", &UIWindow::objectsToHide)
        .Field("windowAnimator", &UIWindow::windowAnimator)
        .Field("windowOpenAnim", &UIWindow::windowOpenAnim)
        .Field("windowCloseAnim", &UIWindow::windowCloseAnim)
        .Field("hasCloseAnimation", &UIWindow::hasCloseAnimation)
        .Handler("OnClosing", &UIWindow::OnClosing)
        .Handler("OnCloseClicked", &UIWindow::OnCloseClicked)
        .Handler("ClickClose", &UIWindow::ClickClose);
}

void UIWindow::RegisterWindow() {
    // A window left at `None` is not registered, its close buttons are not connected and
    // `windowBehaviour` stays empty.
    if (windowType == WindowType::None)
        return;
    for (const auto& button : closeButton) {
        if (button)
            WhileAlive(button->onClick.Connect([this] { OnClosing(); }));
    }
    windowBehaviour = Owner().Get<BaseWindowBehaviour>();
    UIManager::RegisterWindow(*this);
}

void UIWindow::OpenWindow(const IWindowParams* windowParams) {
    if (!Appear())
        return;
    // Asked before this window is reported as opened, while the top window is still the one about
    // to be covered.
    if (const auto covered = UIManager::GetTopWindowBehaviour())
        covered->OnHideWindow();
    UIManager::OnWindowOpened(windowType);
    if (windowBehaviour)
        windowBehaviour->OnOpenWindow(windowParams);
    // A screen is whole in its first frame, also where its pictures, such as the dressing room's, are not kept for
    // the whole run.
    Display::Current().WaitInNextFrame();
}

void UIWindow::OnClosing() {
    UIManager::OnWindowClosing(windowType);
    Disappear();
    // Asked after the close was reported, so that the window beneath is told, not the one that is
    // leaving.
    if (const auto top = UIManager::GetTopWindowBehaviour())
        top->OnShowWindow();
}

void UIWindow::OnCloseClicked() {
    UIManager::OnCloseWindow(*this);
}

void UIWindow::ClickClose() {
    // Emitting the click, which reaches `OnClosing` through the connection made in
    // `RegisterWindow`, also runs whatever else listens to the button.
    if (!closeButton.empty() && closeButton.front())
        closeButton.front()->onClick.Emit();
    else
        OnClosing();
}

void UIWindow::InternalCloseWindow() {
    Owner().SetActive(false);
}

void UIWindow::ShowCanvas(bool show) {
    for (const auto& canvas : windowCanvas) {
        if (canvas)
            canvas->SetEnabled(show);
    }
    for (const auto& object : objectsToHide)
        SceneNodeExtensions::BetterSetActive(object, show);
}

bool UIWindow::Appear() {
    if (Owner().IsActive())
        return false;
    Owner().SetActive(true);
    if (windowOpenAnim)
        windowOpenAnim->Animate(windowOpenAnim->Owner(), nullptr);
    return true;
}

void UIWindow::Disappear() {
    // A motion that is under way is not begun again by a second close.
    closing = closing || (hasCloseAnimation && StartClosingMotion());
    // With no motion to wait for, the close ends here, before the behaviour gets `OnCloseWindow`;
    // with one, the behaviour is told while the motion still runs.
    if (!closing)
        OnCloseClicked();
    if (windowBehaviour)
        windowBehaviour->OnCloseWindow();
}

bool UIWindow::StartClosingMotion() {
    // The animator goes before the transition. One that is not running is passed over, as the end
    // of the close would otherwise wait on a motion that may never finish.
    if (windowAnimator && windowAnimator->IsRunning()) {
        windowAnimator->Play("UI_Close");
        return true;
    }
    if (windowCloseAnim && windowCloseAnim->IsRunning()) {
        windowCloseAnim->Animate(windowCloseAnim->Owner(), [self = Handle{this}] { self->OnCloseClicked(); });
        return true;
    }
    return false;
}

} // namespace Nimbra
