#pragma once

#include "Engine/Scene/Component.h"

namespace Services {

/// Shows one of its children at a time, starting with any of them.
class Billboard : public Engine::Component {
public:
    static void Describe(Engine::Schema<Billboard>& schema);

private:
    void OnEnable() override { StartRoutine(Rotate()); }
    Engine::Routine Rotate();

    float interval = 0; ///< Seconds of game time between two children. With 0 the first one stays.
};

} // namespace Services
