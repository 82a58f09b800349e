/*
 * Calls listeners in order while keeping their list fixed: changes are queued, and applied once no
 * publish is running. A listener removed during a publish may therefore still be called by it.
 */
#include "Nimbra/Tools/Common/EventBus/EventBusListeners.h"

#include <algorithm>

namespace Nimbra {

void EventBusListeners::Publish(EventBusParameters parameters) {
    ++publishing;
    try {
        for (const EventBusListener& listener : listeners)
            listener(parameters);
    } catch (...) {
        // Without this the count would stay above zero and later changes would never be applied.
        EndPublish();
        throw;
    }
    EndPublish();
}

void EventBusListeners::Request(EventBusListenerStatus change) {
    listenersToBeChanged.push_back(std::move(change));
    if (publishing == 0)
        ApplyChanges();
}

void EventBusListeners::EndPublish() {
    if (--publishing == 0)
        ApplyChanges();
}

void EventBusListeners::ApplyChanges() {
    // Applied in order of request, so adding and then removing a new listener cancels out.
    for (EventBusListenerStatus& change : listenersToBeChanged) {
        if (change.add)
            listeners.push_back(std::move(change.listener));
        else if (const auto found = std::ranges::find(listeners, change.listener); found != listeners.end())
            listeners.erase(found);
    }
    listenersToBeChanged.clear();
}

} // namespace Nimbra
