#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Platform/WallClock.h"

#include <string>

namespace Services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::optional<int> id; ///< Given when it is scheduled.
    std::string title;
    std::string body;
    std::string group;             ///< The id of its channel.
    Engine::DateTime deliveryTime; ///< On the local clock.
    std::string smallIcon;
    std::string largeIcon;
    bool showTimestamp = false;
    std::optional<int> badgeNumber;
};

/// A notification that has been scheduled.
class PendingNotification {
public:
    virtual ~PendingNotification() = default;

    virtual const Notification& GetNotification() const = 0;
    /// Whether it is scheduled anew when the game is opened before its time.
    virtual void SetReschedule(bool reschedule) = 0;
};

/// Messages that the device shows at a set time, while the game is not running.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual Engine::Task<> Initialize(const std::vector<NotificationChannel>& channels) = 0;
    /// Nothing when notifications cannot be had.
    virtual std::optional<Notification> Create() = 0;
    virtual std::shared_ptr<PendingNotification> Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace Services
