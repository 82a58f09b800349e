#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Destroys its object unless the game runs with the testers' tools.
class DebugOnly : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Nimbra
