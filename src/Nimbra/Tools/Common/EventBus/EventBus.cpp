/*
 * Routes each call to the listener group of its key. Groups are made on first subscription;
 * without one, UnSubscribe and Publish do nothing.
 */
#include "Nimbra/Tools/Common/EventBus/EventBus.h"

namespace Nimbra {

void EventBus::Subscribe(EventBusEventType key, EventBusListener listener) {
    // A new key gets a null entry here, filled below. After Clear, a subscription therefore starts
    // a fresh group.
    auto& group = listenerGroups[key];
    if (!group)
        group = std::make_shared<EventBusListeners>();
    group->Subscribe(std::move(listener));
}

void EventBus::UnSubscribe(EventBusEventType key, EventBusListener listener) {
    if (const auto group = GroupOf(key))
        group->UnSubscribe(std::move(listener));
}

void EventBus::Publish(EventBusEventType key, EventBusParameters parameters) {
    if (const auto group = GroupOf(key))
        group->Publish(parameters);
}

std::shared_ptr<EventBusListeners> EventBus::GroupOf(EventBusEventType key) const {
    const auto found = listenerGroups.find(key);
    return found == listenerGroups.end() ? nullptr : found->second;
}

} // namespace Nimbra
