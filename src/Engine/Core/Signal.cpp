/*
 * Ends a listener's connection by lowering the last event number it accepts, which `Emit` compares
 * with each event. Once the signal is gone the weak pointer is empty and nothing happens.
 */
#include "Engine/Core/Signal.h"

namespace Engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Its destructor cuts off the old listener; merely overwriting the pointer would leave
        // that one connected.
        const Subscription ended{std::move(*this)};
        connection = std::move(other.connection);
    }
    return *this;
}

Subscription::~Subscription() {
    // Events count from 1, so 0 shuts out even the one under way.
    if (const auto shared = connection.lock())
        shared->lastEvent = 0;
}

void Subscription::Disconnect() {
    if (const auto shared = connection.lock(); shared && shared->lastEvent == Connection::Open)
        shared->lastEvent = *shared->raised;
    connection.reset();
}

} // namespace Engine
