#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Passes the events of an animation on to events that are bound in scene data.
class GUIAnimEvent : public Engine::Component {
public:
    static void Describe(Engine::Schema<GUIAnimEvent>& schema);

    /// Deactivates the object when nothing is bound to `OnFinishedClose`.
    void OnFinished();
    void OnAnimEvent1() { onAnimEvent1.Emit(); }
    void OnAnimEvent2() { onAnimEvent2.Emit(); }
    void OnAnimEvent3() { onAnimEvent3.Emit(); }

private:
    Engine::Signal<> OnFinishedClose;
    Engine::Signal<> onAnimEvent1;
    Engine::Signal<> onAnimEvent2;
    Engine::Signal<> onAnimEvent3;
};

} // namespace Nimbra
