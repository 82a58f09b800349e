#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Destroys its object a while after it has started.
class AutoDestroy : public Engine::Component {
public:
    static void Describe(Engine::Schema<AutoDestroy>& schema);

private:
    void OnStart() override { StartRoutine(DestroyLater()); }

    Engine::Routine DestroyLater();

    float delay = 1; ///< Seconds of game time.
};

} // namespace Nimbra
