#pragma once

#include "Nimbra/Tools/Common/EventBus/EventBusEventType.h"
#include "Nimbra/Tools/Common/EventBus/EventBusListeners.h"
#include "Nimbra/Tools/Common/Singleton/SingletonBase.h"

#include <map>

namespace Nimbra {

/// Publish and subscribe by an enumerated key. Listeners run in the order of their subscription.
class EventBus : public SingletonBase<EventBus> {
public:
    void Subscribe(EventBusEventType key, EventBusListener listener);
    void UnSubscribe(EventBusEventType key, EventBusListener listener);
    void Publish(EventBusEventType key, EventBusParameters parameters = {});
    void Clear() { listenerGroups.clear(); }

private:
    std::shared_ptr<EventBusListeners> GroupOf(EventBusEventType key) const;

    /// Shared with a publish under way, because one of its listeners may clear the bus.
    std::map<EventBusEventType, std::shared_ptr<EventBusListeners>> listenerGroups;
};

} // namespace Nimbra
