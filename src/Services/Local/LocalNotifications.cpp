/*
 * Keeps the scheduled notifications in memory, and writes the whole list to the file after a
 * change. Every change goes through StoreSoon, which queues a single Store that takes the list as
 * it stands when it runs. A pending item is shared with the caller, so after a cancel it may live
 * on, but it is no longer written.
 */
#include "Services/Local/LocalNotifications.h"

#include "Engine/Async/Later.h"
#include "Engine/Data/JsonWriter.h"
#include "Services/Local/ServiceFolder.h"

#include <fmt/core.h>

#include <utility>

namespace Services {

using namespace Engine;

namespace {

/// Such as "2026-03-14 12:00".
std::string Written(DateTime time) {
    // Rounding down to the day gives the midnight before, also for times before 1970, so the rest
    // is a time of day from 0 up to 24 hours. Seconds are dropped.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{midnight};
    const std::chrono::hh_mm_ss clock{time - midnight};
    return fmt::format("{0}-{1:02}-{2:02} {3:02}:{4:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count());
}

} // namespace

// An entry of the list, handed to the caller as a PendingNotification. It holds the service by
// plain reference, so the service must still exist when SetReschedule is called.
struct LocalNotifications::Pending : PendingNotification {
    Pending(LocalNotifications& owner, Notification scheduled) : service(owner), notification(std::move(scheduled)) {}

    const Notification& GetNotification() const override { return notification; }

    void SetReschedule(bool value) override {
        reschedule = value;
        service.StoreSoon();
    }

    void Write(JsonWriter& json) const {
        // Schedule sets the id before it makes the item; value() would throw without one.
        json.BeginObject().Key("id").Integer(notification.id.value());
        json.Key("localTime").Text(Written(notification.deliveryTime)).Key("channel").Text(notification.group);
        json.Key("title").Text(notification.title).Key("body").Text(notification.body);
        json.Key("smallIcon").Text(notification.smallIcon).Key("largeIcon").Text(notification.largeIcon);
        if (notification.badgeNumber)
            json.Key("badge").Integer(*notification.badgeNumber);
        json.Key("showTimestamp").Bool(notification.showTimestamp).Key("reschedule").Bool(reschedule).EndObject();
    }

    LocalNotifications& service;
    Notification notification;
    bool reschedule = false;
};

Task<> LocalNotifications::Initialize(const std::vector<NotificationChannel>& /*channels*/) {
    return AnswerLater([this] {
        initialized = true;
        // Writes the file even when nothing is scheduled, and so clears out what the last launch
        // left in it.
        StoreSoon();
    });
}

std::optional<Notification> LocalNotifications::Create() {
    // Gives nothing until the queued work of Initialize has run.
    return initialized ? std::optional{Notification{}} : std::nullopt;
}

std::shared_ptr<PendingNotification> LocalNotifications::Schedule(Notification notification) {
    // Ids count up from 1 and replace an id set by the caller. They are not used again after a
    // cancel, so an old id cannot hit a newer notification.
    notification.id = ++lastId;
    // The write is only queued here, so it includes the item that the next line adds.
    StoreSoon();
    return pending.emplace_back(std::make_shared<Pending>(*this, std::move(notification)));
}

void LocalNotifications::Cancel(int id) {
    std::erase_if(pending, [id](const auto& item) { return item->notification.id == id; });
    StoreSoon();
}

void LocalNotifications::CancelAll() {
    pending.clear();
    StoreSoon();
}

void LocalNotifications::StoreSoon() {
    // An old value of true means that a write is already queued, and that one will pick up this
    // change too.
    if (std::exchange(changed, true))
        return;
    Later([this] {
        // Cleared before the write, so that a Store that throws does not keep later changes from
        // queueing another.
        changed = false;
        Store();
    });
}

void LocalNotifications::Store() const {
    JsonWriter json;
    json.BeginArray();
    for (const auto& item : pending)
        item->Write(json);
    ServiceFolder::Write("reminders.json", json.EndArray().Result());
}

} // namespace Services
