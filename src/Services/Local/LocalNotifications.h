#pragma once

#include "Services/Notifications.h"

namespace Services {

/// Keeps the pending notifications in "reminders.json", where each launch's replace the last launch's. Nothing
/// delivers them.
class LocalNotifications : public Notifications {
public:
    Engine::Task<> Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<Notification> Create() override;
    std::shared_ptr<PendingNotification> Schedule(Notification notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    struct Pending;

    /// However many changes a frame makes, the file is written once.
    void StoreSoon();
    void Store() const;

    std::vector<std::shared_ptr<Pending>> pending;
    int lastId = 0;
    bool initialized = false;
    bool changed = false;
};

} // namespace Services
