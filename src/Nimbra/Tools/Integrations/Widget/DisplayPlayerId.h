#pragma once

#include "Engine/UI/Text.h"

namespace Nimbra {

/// Keeps a label showing the player's id, which is empty until they have signed in.
class DisplayPlayerId : public Engine::Component {
public:
    static void Describe(Engine::Schema<DisplayPlayerId>& schema);

private:
    void OnUpdate() override;

    Engine::Handle<Engine::Text> textLabel;
};

} // namespace Nimbra
