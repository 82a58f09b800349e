#pragma once

#include "Nimbra/UI/Common/Widget/LoginBonusCard.h"
#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

namespace Nimbra {

struct LoginBonusPopupParam : IWindowParams {
    /// Grants that day's reward, multiplied, and marks the day as claimed.
    using Claim = std::function<void(int index, float multiplier)>;

    LoginBonus loginBonus;
    std::vector<LoginBonusReward> rewards; ///< One for each card.
    Claim ClaimFn;
};

/// Shows a cycle of daily rewards and offers today's, plain or multiplied for an advertisement. It grants and stores
/// nothing itself.
class LoginBonusPopup : public BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<LoginBonusPopup>& schema);

    void OnOpenWindow(const IWindowParams* windowParams) override;

    /// Leaves the popup open, as it is.
    void OnClickClaim() { ClaimReward(1); }
    void OnClickWatchAd();
    /// Does nothing unless today can be claimed at this moment.
    void ClaimReward(float multiplier);

private:
    std::vector<Engine::Handle<LoginBonusCard>> bonuses;
    float adMultiplier = 2;
    Engine::Handle<Engine::Object> adBtn;
    Engine::Handle<Engine::Object> claimBtn;
    Engine::Handle<Engine::Object> closeBtn;
    LoginBonusPopupParam param;
};

} // namespace Nimbra
