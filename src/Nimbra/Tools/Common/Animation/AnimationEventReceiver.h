#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Passes an animation's event, with its text, on to whatever scene data binds.
class AnimationEventReceiver : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnimationEventReceiver>& schema);

    void OnStringEvent(const std::string& e) { stringEvent.Emit(e); }

    Engine::Signal<std::string> stringEvent;
};

} // namespace Nimbra
