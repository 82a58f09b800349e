#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace Engine {

/// What a signal and a subscription share.
struct Connection {
    static constexpr std::uint64_t Open = std::numeric_limits<std::uint64_t>::max();

    const std::uint64_t* raised = nullptr; ///< How many events the signal, which owns this, has raised.
    std::uint64_t lastEvent = Open;        ///< The number of the last event that the listener gets.
};

/// Keeps a listener connected for as long as it lives.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Connection> shared) : connection(std::move(shared)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    /// The listener is never called again, not even by an event under way: what it refers to may be gone.
    ~Subscription();

    /// Takes effect from the next event on.
    void Disconnect();

private:
    std::weak_ptr<Connection> connection;
};

/// An event. Listeners run in the order they were connected; an error of one reaches whoever raised the event.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    [[nodiscard]] Subscription Connect(Listener listener) { return Subscription{Add(std::move(listener))}; }

    /// For a listener that lives as long as the signal.
    void ConnectForGood(Listener listener) { Add(std::move(listener)); }

    bool HasListeners() const {
        if (state) {
            for (const auto& slot : state->slots) {
                if (IsOpen(slot))
                    return true;
            }
        }
        return false;
    }

    /// Calls the listeners that are connected at this moment.
    void Emit(Args... args) const {
        if (!state)
            return;
        const auto kept = state; // A listener may destroy the signal.
        const std::uint64_t event = ++kept->raised;
        const Delivery delivery{kept->deliveries};
        for (std::size_t i = 0, count = kept->slots.size(); i < count; ++i) {
            if (const Slot& slot = *kept->slots[i]; event <= slot.lastEvent)
                slot.listener(args...);
        }
    }

private:
    struct Slot : Connection {
        Listener listener;
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t raised = 0;
        int deliveries = 0;
    };

    struct Delivery {
        explicit Delivery(int& counter) : count(++counter) {}
        ~Delivery() { --count; }
        int& count;
    };

    static bool IsOpen(const std::shared_ptr<Slot>& slot) { return slot->lastEvent == Connection::Open; }

    std::shared_ptr<Slot> Add(Listener listener) {
        if (!state)
            state = std::make_shared<State>();
        if (state->deliveries == 0)
            std::erase_if(state->slots, std::not_fn(IsOpen));
        auto slot = std::make_shared<Slot>();
        slot->raised = &state->raised;
        slot->listener = std::move(listener);
        return state->slots.emplace_back(std::move(slot));
    }

    std::shared_ptr<State> state;
};

} // namespace Engine
