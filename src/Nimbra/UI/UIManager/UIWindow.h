#pragma once

#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"
#include "Nimbra/UI/UIManager/WindowType.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
} // namespace Engine

namespace Nimbra {

class UITransitionBase;

/// Makes an object beneath the `UIHierarchy` a full-screen window, which is open exactly while the object is active.
class UIWindow : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIWindow>& schema);

    virtual void RegisterWindow();
    /// For the `UIManager`, through which everybody else opens windows.
    virtual void OpenWindow(const IWindowParams* windowParams);
    /// Starts the close.
    virtual void OnClosing();
    /// Ends the close. The animator's state "UI_Close" must call it when it is over.
    virtual void OnCloseClicked();

    /// Clicks the first close button, or else starts the close directly.
    void ClickClose();
    void InternalCloseWindow();
    /// Hides or shows the window while its logic runs on.
    void ShowCanvas(bool show);
    Engine::Handle<BaseWindowBehaviour> GetWindowBehaviour() const { return windowBehaviour; }

    WindowType windowType = WindowType::None;

protected:
    /// Activates the object and starts the opening motion. False for a window that is active already.
    bool Appear();
    /// Starts the closing motion, which ends in `OnCloseClicked`, and tells the logic.
    void Disappear();

    Engine::Handle<BaseWindowBehaviour> windowBehaviour;

private:
    void OnDisable() override { closing = false; }
    /// False when there is no motion that would end the close.
    bool StartClosingMotion();

    std::vector<Engine::Handle<Engine::Button>> closeButton;
    std::vector<Engine::Handle<Engine::Canvas>> windowCanvas;
    std::vector<Engine::Handle<Engine::Object>> objectsToHide;
    Engine::Handle<Engine::Animator> windowAnimator;
    Engine::Handle<UITransitionBase> windowOpenAnim;
    Engine::Handle<UITransitionBase> windowCloseAnim;
    bool hasCloseAnimation = false;
    bool closing = false; ///< The closing motion is under way.
};

} // namespace Nimbra
