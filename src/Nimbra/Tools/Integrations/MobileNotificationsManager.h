/*
 * Declares the manager that queues reminders when it starts, and lets other code send or cancel
 * single notifications. All of it goes through `Manager()`, and no list of what was scheduled is
 * kept here.
 */
#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Services/Notifications.h"

namespace Nimbra {

/// Schedules the reminders to come back and play, at every launch.
class MobileNotificationsManager : public SceneSingletonBase<MobileNotificationsManager> {
public:
    // Both the channel that `ScheduleReminders` registers and the one used when the caller names
    // none, so the two cannot drift apart.
    static constexpr std::string_view ChannelId = "game_channel0";
    static constexpr std::string_view ReminderChannelId = "reminder_channel1";
    static constexpr std::string_view NewsChannelId = "news_channel2";
    static constexpr std::string_view DefaultSmallIcon = "icon_default_small";
    static constexpr std::string_view DefaultLargeIcon = "icon_default_large";

    /// `deliveryTime` is on the local clock. An empty channel or icon means the default one.
    void SendNotification(std::string_view title, std::string_view body, Engine::DateTime deliveryTime,
                          std::optional<int> badgeNumber = {}, bool reschedule = false, std::string_view channelId = {},
                          std::string_view smallIcon = {}, std::string_view largeIcon = {});

    void CancelPendingNotificationItem(const Services::PendingNotification& itemToCancel);
    // Takes the id that `SendNotification` writes to the log.
    void CancelPendingNotificationItem(int notificationId);
    void CancelAllNotifications();

private:
    // Run as a routine because setting up the service has to be awaited.
    void OnStart() override { StartRoutine(ScheduleReminders()); }

    Engine::Routine ScheduleReminders();
    void ScheduleBatch(std::chrono::hours timeOfDay, std::string_view title, std::string_view body);

    // Looked up on each call and not stored, so there is no reference here to go stale.
    Services::Notifications& Manager() const { return Engine::Provided<Services::Notifications>(); }
};

} // namespace Nimbra
