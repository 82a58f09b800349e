#pragma once

#include "Nimbra/UI/UIManager/NotificationComponent.h"

#include <map>

namespace Nimbra {

/// The root of the notifications. An operation whose view is not beneath it does nothing.
class UINotificationManager : public Engine::Component {
public:
    void RegisterNotificationComponent(NotificationComponent& component);

    void ShowSystemMessage(std::string message);
    void StartHourglass(float delay, float duration, const std::string& message, std::function<void()> timeoutCallback);
    void StopHourglass();
    void ShowNetworkingNotification();

private:
    void OnCreate() override;
    void OnDestroy() override { notificationMap.clear(); }

    template <class View>
    View* ViewOf(NotificationType type) const;

    std::map<NotificationType, Engine::Handle<NotificationComponent>> notificationMap;
};

} // namespace Nimbra
