#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// The logic of the button that leads into the dress-up game.
class TestOpenDressWindow : public Engine::Component {
public:
    static void Describe(Engine::Schema<TestOpenDressWindow>& schema);

    void OnClickStart();
};

} // namespace Nimbra
