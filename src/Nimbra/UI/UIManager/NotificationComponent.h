#pragma once

#include "Engine/Scene/Component.h"
#include "Nimbra/UI/UIManager/NotificationType.h"

namespace Nimbra {

/// Marks an object beneath the `UINotificationManager` as the view of one kind of notification.
class NotificationComponent : public Engine::Component {
public:
    static void Describe(Engine::Schema<NotificationComponent>& schema);

    void RegisterNotification();

    NotificationType notificationType = NotificationType::None;
};

} // namespace Nimbra
