/*
 * Queues two series of local reminders once the notification service is ready, one for noon and
 * one for six in the evening. `ScheduleBatch` works out the dates and `SendNotification` fills in
 * and schedules each notification. The cancelling methods pass on to the service and log what they
 * did.
 */
#include "Nimbra/Tools/Integrations/MobileNotificationsManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;
using std::chrono::days;

namespace {

const ComponentType<MobileNotificationsManager> MobileNotificationsManagerType;

constexpr int RemindersInBatch = 7;

std::string_view OrDefault(std::string_view given, std::string_view fallback) {
    return given.empty() ? fallback : given;
}

} // namespace

Routine MobileNotificationsManager::ScheduleReminders() {
    const Services::NotificationChannel channel{std::string{ChannelId}, "Default Game Channel",
                                                "Generic notifications"};
    // Awaited before anything is scheduled, so that the channel the reminders use has been handed
    // over first.
    const Task<> initializing = Manager().Initialize({channel});
    co_await initializing;

    ScheduleBatch(std::chrono::hours{12}, "🥪Lunch Time?🍽️",
                  "Join us for a quick game during your lunch break!✅");
    ScheduleBatch(std::chrono::hours{18}, "🍀Feeling bored?🎡", "Ready for some fun? Play now!✅");
}

void MobileNotificationsManager::ScheduleBatch(std::chrono::hours timeOfDay, std::string_view title,
                                               std::string_view body) {
    const DateTime now = WallClock::Current().Local();
    // Local midnight plus the hour. At 14:00 on a Monday the noon series starts on Tuesday, while
    // the evening one starts the same day.
    DateTime time = std::chrono::floor<days>(now) + timeOfDay;
    if (time < now)
        time += days{1};
    // The gaps grow, so a player who stays away hears from us less and less.
    for (int gap = 0; gap < RemindersInBatch; ++gap) {
        // Adds to the previous time, not to the first one. Gaps of 0 to 6 days put the seven
        // reminders 0, 1, 3, 6, 10, 15 and 21 days after the start.
        time += days{gap};
        SendNotification(title, body, time);
    }
}

void MobileNotificationsManager::SendNotification(std::string_view title, std::string_view body, DateTime deliveryTime,
                                                  std::optional<int> badgeNumber, bool reschedule,
                                                  std::string_view channelId, std::string_view smallIcon,
                                                  std::string_view largeIcon) {
    auto notification = Manager().Create();
    // Without a notification to fill there is nothing to schedule, and the call ends without a log
    // entry.
    if (!notification)
        return;
    notification->title = title;
    notification->body = body;
    // The channel's id is carried in the `group` field.
    notification->group = OrDefault(channelId, ChannelId);
    notification->deliveryTime = deliveryTime;
    notification->smallIcon = OrDefault(smallIcon, DefaultSmallIcon);
    notification->largeIcon = OrDefault(largeIcon, DefaultLargeIcon);
    notification->showTimestamp = true;
    // With no number given, the field keeps what `Create` put there.
    if (badgeNumber)
        notification->badgeNumber = badgeNumber;

    // The notification is moved away here, so its id is read from `pending` below.
    const auto pending = Manager().Schedule(std::move(*notification));
    pending->SetReschedule(reschedule);

    // Taking off midnight leaves the time of day. A reminder for 18:00 is logged as 18:00 whatever
    // its date, so the entries of one series differ just in their ids.
    const std::chrono::hh_mm_ss clock{deliveryTime - std::chrono::floor<days>(deliveryTime)};
    Log::Info("Queued event with ID \"{0}\" at time {1:02}:{2:02}", pending->GetNotification().id.value(),
              clock.hours().count(), clock.minutes().count());
}

void MobileNotificationsManager::CancelPendingNotificationItem(const Services::PendingNotification& itemToCancel) {
    CancelPendingNotificationItem(itemToCancel.GetNotification().id.value());
}

// The other overload ends here too, so both ways of cancelling leave the same log entry.
void MobileNotificationsManager::CancelPendingNotificationItem(int notificationId) {
    Manager().Cancel(notificationId);
    Log::Info("Cancelled notification with ID \"{0}\"", notificationId);
}

void MobileNotificationsManager::CancelAllNotifications() {
    Manager().CancelAll();
    Log::Info("Cancelled all notifications");
}

} // namespace Nimbra
