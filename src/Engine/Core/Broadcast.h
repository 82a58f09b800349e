#pragma once

#include "Engine/Core/RunState.h"
#include "Engine/Core/Signal.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// Run-wide publish and subscribe, keyed by the message's type and an optional tag. A component binds a subscription
/// to its own time: `WhileEnabled(Broadcast<bool>::Subscribe("connection_changed", listener))`.
template <class Message>
class Broadcast {
public:
    using Listener = std::function<void(const Message&)>;

    [[nodiscard]] static Subscription Subscribe(Listener listener) { return Subscribe({}, std::move(listener)); }
    [[nodiscard]] static Subscription Subscribe(std::string_view tag, Listener listener) {
        return RunState<Broadcast>().channels[std::string{tag}].Connect(std::move(listener));
    }

    static void Publish(const Message& message) { Publish({}, message); }
    static void Publish(std::string_view tag, const Message& message) {
        const auto& all = RunState<Broadcast>().channels;
        if (const auto channel = all.find(tag); channel != all.end())
            channel->second.Emit(message);
    }

private:
    std::map<std::string, Signal<const Message&>, std::less<>> channels;
};

} // namespace Engine
