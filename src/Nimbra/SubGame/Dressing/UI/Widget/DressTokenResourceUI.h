#pragma once

#include "Engine/UI/Text.h"

namespace Nimbra {

/// Shows how many gacha tokens the player has.
class DressTokenResourceUI : public Engine::Component {
public:
    static void Describe(Engine::Schema<DressTokenResourceUI>& schema);

    void UpdateToken();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTokenCountUpdated() { UpdateToken(); }

    Engine::Handle<Engine::Text> tokenCountLabel;
};

} // namespace Nimbra
