#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Game {

/// The root of a power-up in the scene.
class PowerUpBase : public Engine::Component {
public:
    Engine::Signal<> OnComplete;

protected:
    void NotifyComplete() const { OnComplete.Emit(); }
    /// For a power-up that has found nothing to work on.
    void RefundAndComplete(const std::string& powerUpId) const;
};

} // namespace Game
