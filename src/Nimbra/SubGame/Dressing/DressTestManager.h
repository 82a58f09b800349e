#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Starts the dress-up game: sound, then pictures, then the wardrobe.
class DressTestManager : public Engine::Component {
private:
    static Engine::Routine StartUp();

    void OnStart() override { StartRoutine(StartUp()); }
};

} // namespace Nimbra
