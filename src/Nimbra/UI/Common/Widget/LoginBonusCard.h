/*
 * Declares a card whose parts are handles listed in Describe; Setup uses them without a check, so
 * each must be assigned by then.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Nimbra/UI/Common/Utils/LoginBonusHelper.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

/// One day of the login bonus.
class LoginBonusCard : public Engine::Component {
public:
    static void Describe(Engine::Schema<LoginBonusCard>& schema);

    // May be called again for another reward, as it overwrites all five parts.
    void Setup(const LoginBonus& bonus, const LoginBonusReward& reward, int today);

private:
    Engine::Handle<Engine::Object> claimedOverlay;
    Engine::Handle<Engine::Text> title;
    Engine::Handle<Engine::Text> amt;
    Engine::Handle<Engine::Image> rewardImg;
    Engine::Handle<Engine::Object> todayIndicator;
};

} // namespace Nimbra
