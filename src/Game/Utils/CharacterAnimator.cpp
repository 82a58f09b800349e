/*
 * Derives a velocity from the change of position between updates, and sets the animator's flag and
 * the model's facing from it.
 */
#include "Game/Utils/CharacterAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

namespace Game {

using namespace Engine;

namespace {
const ComponentType<CharacterAnimator> CharacterAnimatorType;

// World units a second.
constexpr float WalkingSpeed = 0.5F;
// Below this sideways speed the last facing is kept, so a character that stops or moves straight
// up does not flip.
constexpr float TurningSpeed = 0.1F;
} // namespace

void CharacterAnimator::Describe(Schema<CharacterAnimator>& schema) {
    schema.Field("model", &CharacterAnimator::model).Field("isCharacterMoving", &CharacterAnimator::isCharacterMoving);
}

void CharacterAnimator::OnCreate() {
    animator = Owner().Get<Animator>();
    lastFramePos = Owner().Position();
}

void CharacterAnimator::OnUpdate() {
    // A frame without elapsed time would divide by zero below.
    if (!isCharacterMoving || Time::Delta() <= 0)
        return;
    const Vec2 position = Owner().Position();
    // The exchange stores the new position and returns the old one. A move of 0.02 units in 0.02
    // seconds gives a speed of 1, which counts as walking.
    const Vec2 velocity = (position - std::exchange(lastFramePos, position)) / Time::Delta();
    animator->SetBool("moving", glm::length(velocity) > WalkingSpeed);
    if (std::abs(velocity.x) >= TurningSpeed)
        model->SetLocalRotation({0, velocity.x > 0 ? 180 : 0, 0});
}

} // namespace Game
