#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// What one name of an animation's event stands for.
struct AnimationEventBinding {
    static void Describe(Engine::Schema<AnimationEventBinding>& schema);

    std::string eventName;
    Engine::Signal<> action;
};

/// Turns the names that an animation raises into actions bound in scene data.
class ComplexAnimationEventReceiver : public Engine::Component {
public:
    static void Describe(Engine::Schema<ComplexAnimationEventReceiver>& schema);

    /// Runs the first binding of that name, if there is one.
    void OnComplexStringEvent(const std::string& e);

private:
    std::vector<AnimationEventBinding> events;
};

} // namespace Nimbra
