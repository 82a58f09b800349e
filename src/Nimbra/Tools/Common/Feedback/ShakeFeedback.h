/*
 * Declares the shake settings, and the text names by which scene data can pick a ShakeMode.
 */
#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Math.h"
#include "Nimbra/Tools/Common/Feedback/FeedbackBase.h"

namespace Nimbra {

/// Shakes its object's position, rotation or scale.
class ShakeFeedback : public FeedbackBase {
public:
    enum class ShakeMode { Position, Rotation, Scale };

    static void Describe(Engine::Schema<ShakeFeedback>& schema);

    void StartFeedback() override;
    void StopFeedback() override;

    Engine::Ease curve = Engine::Ease::OutQuad;
    ShakeMode shakeMode = ShakeMode::Position;
    // Chooses between the two strengths below: vectorStrength when true, the single strength when
    // false.
    bool useVectorStrength = false;
    float strength = 1;
    Engine::Vec3 vectorStrength{1};
    float duration = 1;
    int vibrato = 10;
    float elasticity = 1; ///< The shake's randomness, in degrees.
};

// The names are matched by position, so they must keep the order of the enumerators, and a new
// mode needs its name here.
constexpr auto NamesOf(ShakeFeedback::ShakeMode) {
    return Engine::NamesInOrder<ShakeFeedback::ShakeMode>("Position", "Rotation", "Scale");
}

} // namespace Nimbra
