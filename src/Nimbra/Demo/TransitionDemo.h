#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

class UITransitionBase;

/// Plays a closing and then an opening transition on its own object, as a window would.
class TransitionDemo : public Engine::Component {
public:
    static void Describe(Engine::Schema<TransitionDemo>& schema);

    /// Does nothing while it plays.
    void Play();

private:
    Engine::Routine CloseAndOpen();

    Engine::Handle<UITransitionBase> closing;
    Engine::Handle<UITransitionBase> opening;
    Engine::RoutineHandle playing;
    bool finished = false;
};

} // namespace Nimbra
