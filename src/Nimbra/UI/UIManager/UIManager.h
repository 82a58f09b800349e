#pragma once

#include "Nimbra/UI/UIManager/HUDWidget.h"
#include "Nimbra/UI/UIManager/UIWindow.h"

namespace Nimbra {

class UIHierarchy;
class UIHud;
class UINotificationManager;

/// The one entry for opening, closing and finding windows, popups, HUD widgets and notifications. Naming one that is
/// not registered is never an error: nothing happens, and a query gives nothing.
class UIManager {
public:
    UIManager() = delete;

    /// Does nothing for a window that is open or still closing.
    static void OpenWindow(WindowType windowType, const IWindowParams* windowParams = nullptr);
    static void OpenWindow(WindowType windowType, const IWindowParams& windowParams) {
        OpenWindow(windowType, &windowParams);
    }
    /// Clicks the window's first close button, when it has one.
    static void CloseWindow(WindowType windowType);
    static void CloseTopWindow();
    static void CloseTopPopup();
    static void CloseAllWindows();
    static void CloseAllPopups();

    static Engine::Handle<UIWindow> GetWindow(WindowType windowType);
    /// Stays true until the closing motion has ended.
    static bool IsWindowOpen(WindowType windowType);
    static Engine::Handle<BaseWindowBehaviour> GetWindowBehaviour(WindowType windowType);
    /// Popups do not count.
    static Engine::Handle<BaseWindowBehaviour> GetTopWindowBehaviour();

    static Engine::Handle<HUDWidget> GetHUDWidget(HUDWidgetType widgetType);
    static void SetHUDWidgetActive(HUDWidgetType widgetType, bool active);
    static bool IsHUDWidgetActive(HUDWidgetType widgetType);

    static void ShowSystemMessage(std::string message);
    /// See `UI_HourGlass::Show`.
    static void StartHourglass(float delay, float duration, const std::string& message,
                               std::function<void()> timeOutCallback);
    static void StopHourglass();

    static Engine::Signal<WindowType>& WindowOpenedEvent();
    /// Raised when a close has finished.
    static Engine::Signal<WindowType>& WindowClosedEvent();

    static Engine::Handle<Nimbra::UIHierarchy> UIHierarchy();
    static Engine::Handle<Nimbra::UIHud> UIHud();
    static Engine::Handle<UINotificationManager> NotificationManager();
    /// Takes all input while a window closes.
    static Engine::Handle<Engine::Object> WindowBlocker();
    static void SetWindowBlocker(Engine::Handle<Engine::Object> blocker);

    // Registration, for the roots and their components. The first under a key stays.
    static void RegisterUIHierarchy(Nimbra::UIHierarchy& hierarchy);
    static void RegisterHUD(Nimbra::UIHud& hud);
    static void RegisterNotificationManager(UINotificationManager& manager);
    static void RegisterWindow(UIWindow& window);
    static void RegisterWidget(HUDWidget& widget);
    static void ClearUIHierarchy();

    // Stack keeping, for the window components.
    static void OnWindowOpened(WindowType windowType);
    static void OnPopupOpened(WindowType windowType);
    static void OnWindowClosing(WindowType windowType);
    static void OnPopupClosing(WindowType windowType);
    static void OnCloseWindow(const UIWindow& uiWindow);
    static void OnClosePopup(const UIWindow& uiWindow);
};

} // namespace Nimbra
