/*
 * Hands each notification request to the view that shows it. On creation the manager makes itself
 * known to `UIManager`, then has the components beneath it register; later requests look up the
 * component for their type and call the view on that component's owner. A request that finds no
 * view is dropped.
 */
#include "Nimbra/UI/UIManager/UINotificationManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/Modules/SystemMessageController.h"
#include "Nimbra/UI/Modules/UI_HourGlass.h"
#include "Nimbra/UI/Modules/UI_NetworkingNotification.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<UINotificationManager> UINotificationManagerType;
}

template <class View>
View* UINotificationManager::ViewOf(NotificationType type) const {
    // Null comes back both for a type that was never registered and for an entry whose handle is
    // empty, so callers test this one result.
    const auto entry = notificationMap.find(type);
    return entry != notificationMap.end() && entry->second ? entry->second->Owner().Get<View>() : nullptr;
}

void UINotificationManager::RegisterNotificationComponent(NotificationComponent& component) {
    // `try_emplace` leaves an existing entry alone, so the first component of a type stays in use
    // and a later one is only logged.
    if (!notificationMap.try_emplace(component.notificationType, component).second)
        Log::Error("Duplicate notificationType {0} registered with UINotificationManager",
                   NameOf(component.notificationType));
}

void UINotificationManager::ShowSystemMessage(std::string message) {
    if (auto* controller = ViewOf<SystemMessageController>(NotificationType::SystemMessage))
        controller->AddSystemMessage(std::move(message));
}

void UINotificationManager::StartHourglass(float delay, float duration, const std::string& message,
                                           std::function<void()> timeoutCallback) {
    // Without a view the callback is dropped as well and never runs.
    if (auto* hourglass = ViewOf<UI_HourGlass>(NotificationType::Hourglass))
        hourglass->Show(delay, duration, message, std::move(timeoutCallback));
}

void UINotificationManager::StopHourglass() {
    if (auto* hourglass = ViewOf<UI_HourGlass>(NotificationType::Hourglass))
        hourglass->Stop();
}

void UINotificationManager::ShowNetworkingNotification() {
    if (auto* networking = ViewOf<UI_NetworkingNotification>(NotificationType::Networking))
        networking->Show();
}

void UINotificationManager::OnCreate() {
    UIManager::RegisterNotificationManager(*this);
    // Inactive children are searched too, so a view that starts switched off can still register.
    for (NotificationComponent* component : Owner().GetAllInChildren<NotificationComponent>(Search::IncludeInactive))
        component->RegisterNotification();
}

} // namespace Nimbra
