/*
 * Exposes the signals as fields and the methods that emit them as handlers, under the names given
 * in Describe. Only OnFinished does something of its own when nobody listens.
 */
#include "Nimbra/UI/Common/Utils/GUIAnimEvent.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<GUIAnimEvent> GUIAnimEventType;
}

void GUIAnimEvent::Describe(Engine::Schema<GUIAnimEvent>& schema) {
    schema.Field("OnFinishedClose", &GUIAnimEvent::OnFinishedClose)
        .Field("onAnimEvent1", &GUIAnimEvent::onAnimEvent1)
        .Field("onAnimEvent2", &GUIAnimEvent::onAnimEvent2)
        .Field("onAnimEvent3", &GUIAnimEvent::onAnimEvent3)
        .Handler("OnFinished", &GUIAnimEvent::OnFinished)
        .Handler("OnAnimEvent1", &GUIAnimEvent::OnAnimEvent1)
        .Handler("OnAnimEvent2", &GUIAnimEvent::OnAnimEvent2)
        .Handler("OnAnimEvent3", &GUIAnimEvent::OnAnimEvent3);
}

void GUIAnimEvent::OnFinished() {
    // A listener takes over the closing completely: the object then stays active unless the
    // listener deactivates it.
    if (OnFinishedClose.HasListeners())
        OnFinishedClose.Emit();
    else
        Owner().SetActive(false);
}

} // namespace Nimbra
