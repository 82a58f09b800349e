/*
 * Runs the closing transition and then the opening one in a routine that waits for each to report
 * its end.
 */
#include "Nimbra/Demo/TransitionDemo.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/Common/Transitions/UITransitionBase.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<TransitionDemo> TransitionDemoType;
}

void TransitionDemo::Describe(Schema<TransitionDemo>& schema) {
    schema.Field("closing", &TransitionDemo::closing)
        .Field("opening", &TransitionDemo::opening)
        .Handler("Play", &TransitionDemo::Play);
}

void TransitionDemo::Play() {
    if (!playing.IsRunning())
        playing = StartRoutine(CloseAndOpen());
}

Routine TransitionDemo::CloseAndOpen() {
    const std::array transitions{closing, opening};
    for (const Handle<UITransitionBase> transition : transitions) {
        // Must be cleared before `Animate`: a transition that ended at once would otherwise have
        // its report wiped, and the wait would not end.
        finished = false;
        transition->Animate(Owner(), [this] { finished = true; });
        const Until over{[this] { return finished; }};
        co_await over;
    }
}

} // namespace Nimbra
