#pragma once

#include "Nimbra/UI/Common/Transitions/TweenScreenTransition.h"

namespace Nimbra {

/// Opens a window as a thin line that widens and then grows tall, or shrinks it away.
class ScaleScreenTransition : public TweenScreenTransition {
public:
    static void Describe(Engine::Schema<ScaleScreenTransition>& schema);

    void Animate(Engine::Object& target, std::function<void()> callWhenFinished) override;

private:
    Engine::Tween Unfold(Engine::Object& target) const;

    /// The widening takes this fraction of the duration, and the growing the duration less this many seconds.
    float xYSplit = 0.25F;
};

} // namespace Nimbra
