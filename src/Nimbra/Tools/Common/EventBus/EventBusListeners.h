#pragma once

#include "Nimbra/Tools/Common/EventBus/EventBusListener.h"

#include <vector>

namespace Nimbra {

/// The listeners of one key of the `EventBus`. Changes made during a publish wait until the outermost one has ended.
class EventBusListeners {
public:
    /// The same listener may be added more than once.
    void Subscribe(EventBusListener listener) { Request({std::move(listener), true}); }
    /// Removes the first equal listener, if there is one.
    void UnSubscribe(EventBusListener listener) { Request({std::move(listener), false}); }
    /// A listener's error ends the publish and reaches the caller.
    void Publish(EventBusParameters parameters);

private:
    struct EventBusListenerStatus {
        EventBusListener listener;
        bool add;
    };

    void Request(EventBusListenerStatus change);
    void EndPublish();
    void ApplyChanges();

    std::vector<EventBusListener> listeners;
    std::vector<EventBusListenerStatus> listenersToBeChanged;
    int publishing = 0; ///< How many publishes are under way.
};

} // namespace Nimbra
