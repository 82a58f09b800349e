/*
 * Polls the device and turns the results into one smoothed flag, which the checks and the popup's
 * retry read instead of asking the device themselves. OnUpdate runs Tick whenever the counter says
 * so, and Tick broadcasts changes only. An offline Check opens the general popup, whose yes may
 * come back through RetryFromPopup.
 */
#include "Nimbra/Tools/Network/ConnectionManager.h"

#include "Engine/Core/Broadcast.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/Common/Popup/GeneralPopupParam.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Nimbra/UI/UIManager/UINotificationManager.h"

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<ConnectionManager> ConnectionManagerType;

constexpr int FailuresToDisconnect = 3;
constexpr auto DefaultTitle = "Connection";
constexpr auto DefaultBody = "Connection required.\nPlease connect to the internet to continue playing.";

} // namespace

void ConnectionManager::Check(std::function<void()> callback) {
    Check({}, {}, false, nullptr, std::move(callback));
}

void ConnectionManager::Check(std::string title, std::string body, bool allowAutoClose,
                              std::function<void()> onPopupConfirm, std::function<void()> onValidInternet) {
    if (isConnected) {
        if (onValidInternet)
            onValidInternet();
        return;
    }
    GeneralPopupParam popup;
    popup.title = title.empty() ? DefaultTitle : std::move(title);
    popup.body = body.empty() ? DefaultBody : std::move(body);
    popup.allowAutoClose = allowAutoClose;
    // Offline, yes may do nothing for the rest of the run: the close button leaves without the action.
    popup.allowClickToClose = true;
    popup.onYes = std::move(onPopupConfirm);
    // The continuation moves into the closure for a later yes. Instance() is looked up at the
    // click, so the closure holds no pointer to this object.
    if (!popup.onYes)
        popup.onYes = [then = std::move(onValidInternet)] { Instance()->RetryFromPopup(then); };
    UIManager::OpenWindow(WindowType::GeneralPopup, popup);
}

void ConnectionManager::CheckWithNotification() const {
    if (const auto notifications = UIManager::NotificationManager(); notifications && !isConnected)
        notifications->ShowNetworkingNotification();
}

void ConnectionManager::JumpToNetworkSetting() const {
    Device::Current().OpenNetworkSettings();
}

void ConnectionManager::OnUpdate() {
    if (_accumulatedWaitTime.Advance())
        Tick();
}

void ConnectionManager::Tick() {
    // One success clears the count, and failures stop at 3. Fail, fail, success, fail gives 1, 2,
    // 0, 1 and stays connected; three failures in a row disconnect.
    _checkCounter = Device::Current().HasInternet() ? 0 : std::min(_checkCounter + 1, FailuresToDisconnect);
    const bool connected = _checkCounter < FailuresToDisconnect;
    // The exchange stores the new value before publishing, so a listener that asks IsConnected
    // gets the same answer as the broadcast.
    if (std::exchange(isConnected, connected) != connected)
        Broadcast<bool>::Publish(ChangedTag, connected);
}

void ConnectionManager::RetryFromPopup(const std::function<void()>& onValidInternet) const {
    // Still offline: this neither closes the popup nor continues, though with allowAutoClose the
    // popup closes itself after the yes.
    if (!isConnected)
        return;
    // Closing comes first, so this call cannot close a general popup that the continuation opens.
    UIManager::CloseWindow(WindowType::GeneralPopup);
    if (onValidInternet)
        onValidInternet();
}

} // namespace Nimbra
