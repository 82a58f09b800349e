#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// A wheel of eight multipliers that turns clockwise until it is stopped.
class SpinWheel : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpinWheel>& schema);

    void StartAnimation();
    /// The wheel stays at its present angle.
    void StopAnimation();

    /// From 0 to 7, counter-clockwise. Slot 0 is centred on the angle 0.
    int GetSlot() const;
    int GetMultiplier() const { return multipliers.at(static_cast<std::size_t>(GetSlot())); }

private:
    std::vector<int> multipliers;
    Engine::Handle<Engine::Object> centerPoint; ///< The part that turns.
    float rotateDuration = 1;                   ///< Seconds a turn.
};

} // namespace Nimbra
