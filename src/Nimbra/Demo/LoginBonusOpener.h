#pragma once

#include "Engine/Scene/Component.h"
#include "Nimbra/UI/Common/Utils/LoginBonusHelper.h"

namespace Nimbra {

/// What a game adds to the login bonus: it stores the cycle, opens the popup and grants the rewards, here with a toast.
class LoginBonusOpener : public Engine::Component {
public:
    static void Describe(Engine::Schema<LoginBonusOpener>& schema);

    void Open();
    /// Makes the cycle a day older, so that nobody has to wait for tomorrow.
    void SkipADay();

private:
    void Grant(const LoginBonus& cycle, int day, float multiplier) const;

    std::vector<LoginBonusReward> rewards;
};

} // namespace Nimbra
