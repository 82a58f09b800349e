#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Reports each launch to the social network, and stops game time while that network's screens cover the game.
class SocialSdkManager : public Engine::Component {
private:
    static void InitCallback();
    static void OnHideGame(bool isGameShown);

    void OnCreate() override;
};

} // namespace Nimbra
