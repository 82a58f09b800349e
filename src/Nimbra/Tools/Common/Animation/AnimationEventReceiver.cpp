/*
 * Names the signal and its handler for scene data; the handler sends the text it receives through
 * the signal unchanged.
 */
#include "Nimbra/Tools/Common/Animation/AnimationEventReceiver.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<AnimationEventReceiver> AnimationEventReceiverType;
}

void AnimationEventReceiver::Describe(Schema<AnimationEventReceiver>& schema) {
    schema.Field("stringEvent", &AnimationEventReceiver::stringEvent)
        .Handler("OnStringEvent", &AnimationEventReceiver::OnStringEvent);
}

} // namespace Nimbra
