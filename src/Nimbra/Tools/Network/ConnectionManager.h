#pragma once

#include "Nimbra/Tools/Common/Helper/SecondCounter.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

namespace Nimbra {

/// Asks the device for the internet once a second of game time, and hides short outages.
class ConnectionManager : public SceneSingletonBase<ConnectionManager> {
public:
    /// The tag under which each change of `IsConnected` is broadcast, as a `bool`.
    static constexpr std::string_view ChangedTag = "connection_changed";

    /// False until the first check, which always makes it true: only the third failure in a row counts.
    bool IsConnected() const { return isConnected; }

    void Check(std::function<void()> callback);
    /// Runs `onValidInternet` when connected, and otherwise asks the player to connect. The popup's yes runs
    /// `onPopupConfirm`, or without one tries again; its close button gives up. Empty texts get defaults.
    void Check(std::string title, std::string body, bool allowAutoClose, std::function<void()> onPopupConfirm,
               std::function<void()> onValidInternet);
    /// Shows the networking notice unless connected.
    void CheckWithNotification() const;
    void JumpToNetworkSetting() const;

private:
    void OnUpdate() override;
    void Tick();
    void RetryFromPopup(const std::function<void()>& onValidInternet) const;

    SecondCounter _accumulatedWaitTime;
    int _checkCounter = 0; ///< Failures in a row.
    bool isConnected = false;
};

} // namespace Nimbra
