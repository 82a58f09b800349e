#pragma once

#include "Engine/Core/Handle.h"

namespace Nimbra {

/// Wraps a callback for a service, which may well answer after the one who asked has been destroyed.
template <class Callback>
auto IfAlive(Engine::Entity& asker, Callback callback) {
    return [alive = Engine::Handle<Engine::Entity>{asker}, callback = std::move(callback)](auto&&... arguments) {
        if (alive)
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Nimbra
