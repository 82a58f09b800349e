#pragma once

#include "Nimbra/UI/Common/Transitions/TweenScreenTransition.h"

namespace Nimbra {

/// Slides a window in from one side, or out to it, by its own width or height.
class SlideScreenTransition : public TweenScreenTransition {
public:
    enum class Position { None, Left, Right, Top, Bottom };

    static void Describe(Engine::Schema<SlideScreenTransition>& schema);

    Position Origin() const { return origin; }
    void SetOrigin(Position value) { origin = value; }

    void Animate(Engine::Object& target, std::function<void()> callWhenFinished) override;

private:
    Engine::Vec2 Direction() const;
    Engine::Vec2 RestingPositionOf(Engine::Object& target) const;

    Position origin = Position::Left;
    Engine::Tween slide;
    Engine::Vec2 restingPosition{0};
};

constexpr auto NamesOf(SlideScreenTransition::Position) {
    return Engine::NamesInOrder<SlideScreenTransition::Position>("None", "Left", "Right", "Top", "Bottom");
}

} // namespace Nimbra
