#pragma once

#include "Engine/Core/Handle.h"

#include <any>
#include <functional>
#include <span>

namespace Nimbra {

using EventBusParameters = std::span<const std::any>;

/// A method of an object, written `{this, &Window::Refresh}`. It takes the `EventBusParameters` or nothing. Two
/// listeners are equal when they call the same method on the same object.
class EventBusListener {
public:
    template <class T, class Method>
    EventBusListener(T* object, Method called)
        : target(object), method(called), sameMethod(&SameMethod<Method>), call(Bind(object, called)) {}

    /// Does nothing for a component that has been destroyed.
    void operator()(EventBusParameters parameters) const { call(parameters); }

    bool operator==(const EventBusListener& other) const {
        return target == other.target && method.type() == other.method.type() && sameMethod(method, other.method);
    }

private:
    using Call = std::function<void(EventBusParameters)>;

    template <class Method>
    static bool SameMethod(const std::any& a, const std::any& b) {
        return std::any_cast<Method>(a) == std::any_cast<Method>(b);
    }

    template <class T, class Method>
    static Call Bind(T* object, Method called) {
        if constexpr (std::derived_from<T, Engine::Entity>) {
            return [handle = Engine::Handle<T>{object}, called](EventBusParameters parameters) {
                if (handle)
                    Invoke(*handle, called, parameters);
            };
        } else {
            return [object, called](EventBusParameters parameters) { Invoke(*object, called, parameters); };
        }
    }

    template <class T, class Method>
    static void Invoke(T& object, Method called, [[maybe_unused]] EventBusParameters parameters) {
        if constexpr (std::invocable<Method, T&>)
            std::invoke(called, object);
        else
            std::invoke(called, object, parameters);
    }

    const void* target;
    std::any method;
    bool (*sameMethod)(const std::any&, const std::any&);
    Call call;
};

} // namespace Nimbra
