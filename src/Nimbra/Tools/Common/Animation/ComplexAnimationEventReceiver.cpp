/*
 * Lets scene data list pairs of event name and action, and looks up each incoming name in that
 * list.
 */
#include "Nimbra/Tools/Common/Animation/ComplexAnimationEventReceiver.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<ComplexAnimationEventReceiver> ComplexAnimationEventReceiverType;
}

void AnimationEventBinding::Describe(Schema<AnimationEventBinding>& schema) {
    schema.Field("eventName", &AnimationEventBinding::eventName).Field("action", &AnimationEventBinding::action);
}

void ComplexAnimationEventReceiver::Describe(Schema<ComplexAnimationEventReceiver>& schema) {
    schema.Field("events", &ComplexAnimationEventReceiver::events)
        .Handler("OnComplexStringEvent", &ComplexAnimationEventReceiver::OnComplexStringEvent);
}

void ComplexAnimationEventReceiver::OnComplexStringEvent(const std::string& e) {
    // Names must match exactly, and order matters. With bindings "hit", "step", "hit", the event
    // "hit" runs the first alone, and "jump" runs none.
    if (const auto binding = std::ranges::find(events, e, &AnimationEventBinding::eventName); binding != events.end())
        binding->action.Emit();
}

} // namespace Nimbra
