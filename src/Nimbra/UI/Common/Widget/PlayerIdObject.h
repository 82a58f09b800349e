#pragma once

#include "Engine/UI/Text.h"

namespace Nimbra {

/// Shows the signed-in player's id, and copies it on request.
class PlayerIdObject : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlayerIdObject>& schema);

    void OnClickCopy();

private:
    void OnEnable() override;

    Engine::Handle<Engine::Text> idText;
};

} // namespace Nimbra
