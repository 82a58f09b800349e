#include "Nimbra/UI/UIManager/NotificationComponent.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Nimbra/UI/UIManager/UINotificationManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<NotificationComponent> NotificationComponentType;
}

void NotificationComponent::Describe(Engine::Schema<NotificationComponent>& schema) {
    schema.Field("notificationType", &NotificationComponent::notificationType);
}

void NotificationComponent::RegisterNotification() {
    if (notificationType != NotificationType::None)
        UIManager::NotificationManager()->RegisterNotificationComponent(*this);
}

} // namespace Nimbra
