#include "Nimbra/UI/UIManager/UIManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Scene/Object.h"
#include "Nimbra/UI/UIManager/UIHierarchy.h"
#include "Nimbra/UI/UIManager/UIHud.h"
#include "Nimbra/UI/UIManager/UINotificationManager.h"
#include "Nimbra/UI/UIManager/WindowStack.h"

#include <set>

namespace Nimbra {

using namespace Engine;

namespace {

using Stack = WindowStack<WindowType>;

/// All that goes with the window root.
struct Registry {
    Handle<UIHierarchy> hierarchy;
    Handle<UIHud> hud;
    Handle<UINotificationManager> notifications;
    std::map<HUDWidgetType, Handle<HUDWidget>> widgetsMap;
    std::map<WindowType, Handle<UIWindow>> windowsMap;
    Stack windowStack;
    Stack popupStack;
};

/// All that outlasts it.
struct Lasting {
    Handle<Object> windowBlocker;
    Signal<WindowType> windowOpened;
    Signal<WindowType> windowClosed;
};

Registry& Registered() {
    return RunState<Registry>();
}

template <class Key, class T>
Handle<T> Lookup(const std::map<Key, Handle<T>>& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

template <class Key, class T>
void Register(std::map<Key, Handle<T>>& map, std::string_view keyName, Key key, T& newcomer) {
    if (const Handle<T> first = Lookup(map, key))
        Log::Error("Duplicate {0} [{1}] registered with UI Manager. Check [{2}] and [{3}]", keyName, NameOf(key),
                   first->Owner().Name(), newcomer.Owner().Name());
    else
        map[key] = newcomer;
}

WindowType TopOf(const Stack& stack) {
    return stack.Count() > 0 ? stack.Peek() : WindowType::None;
}

void PushOnce(Stack& stack, WindowType windowType) {
    if (!stack.Contains(windowType))
        stack.Push(windowType);
}

void ShowCanvas(WindowType windowType, bool show) {
    if (const auto window = UIManager::GetWindow(windowType))
        window->ShowCanvas(show);
}

void HideTopWindow() {
    ShowCanvas(TopOf(Registered().windowStack), false);
}

void OnWindowClosed() {
    if (const auto hud = UIManager::UIHud(); hud && Registered().windowStack.Count() == 0)
        hud->ShowHUD();
}

void BlockInput(bool block) {
    if (const auto blocker = UIManager::WindowBlocker())
        blocker->SetActive(block);
}

/// False for a window whose type is not registered.
bool FinishClose(WindowType windowType) {
    const auto window = UIManager::GetWindow(windowType);
    if (!window)
        return false;
    BlockInput(false);
    window->InternalCloseWindow();
    UIManager::WindowClosedEvent().Emit(windowType);
    return true;
}

/// The highest entry that is not among `passed`; `None` when there is none.
WindowType TopExcept(const Stack& stack, const std::set<WindowType>& passed) {
    WindowType top = WindowType::None;
    for (const WindowType windowType : stack) {
        if (!passed.contains(windowType))
            top = windowType;
    }
    return top;
}

// Each type gets one try, so this ends even when a window opens itself again as it closes.
void CloseAll(Stack& stack) {
    std::set<WindowType> tried;
    for (WindowType top = TopOf(stack); top != WindowType::None; top = TopExcept(stack, tried)) {
        tried.insert(top);
        if (UIManager::IsWindowOpen(top))
            UIManager::CloseWindow(top);
        else if (const auto window = UIManager::GetWindow(top))
            window->OnClosing(); // It has been switched off without being closed.
        else
            stack.Remove(top);
    }
}

} // namespace

void UIManager::OpenWindow(WindowType windowType, const IWindowParams* windowParams) {
    const auto window = GetWindow(windowType);
    if (!window || window->Owner().IsActive())
        return;
    if (windowType < WindowType::WindowEnd) {
        HideTopWindow();
        if (const auto hud = UIHud())
            hud->HideHUD();
    }
    window->OpenWindow(windowParams);
    WindowOpenedEvent().Emit(windowType);
}

void UIManager::CloseWindow(WindowType windowType) {
    if (IsWindowOpen(windowType))
        GetWindow(windowType)->ClickClose();
}

void UIManager::CloseTopWindow() {
    CloseWindow(TopOf(Registered().windowStack));
}

void UIManager::CloseTopPopup() {
    CloseWindow(TopOf(Registered().popupStack));
}

void UIManager::CloseAllWindows() {
    CloseAll(Registered().windowStack);
}

void UIManager::CloseAllPopups() {
    CloseAll(Registered().popupStack);
}

Handle<UIWindow> UIManager::GetWindow(WindowType windowType) {
    return Lookup(Registered().windowsMap, windowType);
}

bool UIManager::IsWindowOpen(WindowType windowType) {
    const auto window = GetWindow(windowType);
    return window && window->Owner().IsActive();
}

Handle<BaseWindowBehaviour> UIManager::GetWindowBehaviour(WindowType windowType) {
    const auto window = GetWindow(windowType);
    return window ? window->GetWindowBehaviour() : nullptr;
}

Handle<BaseWindowBehaviour> UIManager::GetTopWindowBehaviour() {
    return GetWindowBehaviour(TopOf(Registered().windowStack));
}

Handle<HUDWidget> UIManager::GetHUDWidget(HUDWidgetType widgetType) {
    return Lookup(Registered().widgetsMap, widgetType);
}

void UIManager::SetHUDWidgetActive(HUDWidgetType widgetType, bool active) {
    if (const auto widget = GetHUDWidget(widgetType))
        widget->SetActive(active);
}

bool UIManager::IsHUDWidgetActive(HUDWidgetType widgetType) {
    const auto widget = GetHUDWidget(widgetType);
    return widget && widget->IsActive();
}

void UIManager::ShowSystemMessage(std::string message) {
    if (const auto notifications = NotificationManager())
        notifications->ShowSystemMessage(std::move(message));
}

void UIManager::StartHourglass(float delay, float duration, const std::string& message,
                               std::function<void()> timeOutCallback) {
    if (const auto notifications = NotificationManager())
        notifications->StartHourglass(delay, duration, message, std::move(timeOutCallback));
}

void UIManager::StopHourglass() {
    if (const auto notifications = NotificationManager())
        notifications->StopHourglass();
}

Signal<WindowType>& UIManager::WindowOpenedEvent() {
    return RunState<Lasting>().windowOpened;
}

Signal<WindowType>& UIManager::WindowClosedEvent() {
    return RunState<Lasting>().windowClosed;
}

Handle<UIHierarchy> UIManager::UIHierarchy() {
    return Registered().hierarchy;
}

Handle<UIHud> UIManager::UIHud() {
    return Registered().hud;
}

Handle<UINotificationManager> UIManager::NotificationManager() {
    return Registered().notifications;
}

Handle<Object> UIManager::WindowBlocker() {
    return RunState<Lasting>().windowBlocker;
}

void UIManager::SetWindowBlocker(Handle<Object> blocker) {
    RunState<Lasting>().windowBlocker = blocker;
}

void UIManager::RegisterUIHierarchy(Nimbra::UIHierarchy& hierarchy) {
    Registered().hierarchy = hierarchy;
}

void UIManager::RegisterHUD(Nimbra::UIHud& hud) {
    Registered().hud = hud;
}

void UIManager::RegisterNotificationManager(UINotificationManager& manager) {
    Registered().notifications = manager;
}

void UIManager::RegisterWindow(UIWindow& window) {
    Register(Registered().windowsMap, "windowType", window.windowType, window);
}

void UIManager::RegisterWidget(HUDWidget& widget) {
    Register(Registered().widgetsMap, "widgetType", widget.widgetType, widget);
}

void UIManager::ClearUIHierarchy() {
    Registered() = {};
}

void UIManager::OnWindowOpened(WindowType windowType) {
    PushOnce(Registered().windowStack, windowType);
}

void UIManager::OnPopupOpened(WindowType windowType) {
    PushOnce(Registered().popupStack, windowType);
}

void UIManager::OnWindowClosing(WindowType windowType) {
    Stack& stack = Registered().windowStack;
    if (stack.Count() == 0)
        return;
    BlockInput(true);
    if (stack.Peek() == windowType) {
        stack.Pop();
        const WindowType uncovered = TopOf(stack);
        ShowCanvas(uncovered, true);
        if (uncovered != WindowType::None)
            Display::Current().WaitInNextFrame(); // Its pictures may have been given back while it was covered.
    } else if (stack.Contains(windowType)) {
        ShowCanvas(windowType, true); // Or it would open hidden the next time.
        stack.Remove(windowType);
    }
}

void UIManager::OnPopupClosing(WindowType windowType) {
    Stack& stack = Registered().popupStack;
    if (stack.Count() == 0)
        return;
    BlockInput(true);
    stack.Remove(windowType);
}

void UIManager::OnCloseWindow(const UIWindow& uiWindow) {
    if (FinishClose(uiWindow.windowType))
        OnWindowClosed();
}

void UIManager::OnClosePopup(const UIWindow& uiWindow) {
    FinishClose(uiWindow.windowType);
}

} // namespace Nimbra
