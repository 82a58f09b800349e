#pragma once

#include "Game/GameEnum.h"
#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Nimbra {
struct IWindowParams;
} // namespace Nimbra

namespace Game {

/// Celebrates a cleared episode and offers a power-up for an advertisement. Its buttons close it, in scene data.
class EpisodeClearPopup : public Nimbra::BaseWindowBehaviour {
public:
    static constexpr const char* Fanfare = "SFX/Episode_Complete";

    static void Describe(Engine::Schema<EpisodeClearPopup>& schema);

    void OnOpenWindow(const Nimbra::IWindowParams* windowParams) override;
    void UI_OnClickNextEpisode();
    /// Once for each opening.
    void UI_OnClickClaimReward();

protected:
    struct PowerUpReward {
        std::string id;
        int amt = 0;
    };

    virtual void OnWatchAdCompleted();
    virtual std::string GetWatchAdReason() const { return "episode_clear_reward"; }
    /// Adds the offered power-ups and shows them in the reward popup.
    void GrantReward(std::function<void()> onClickOk) const;

private:
    Engine::Handle<Engine::Button> rewardBtn;
    Engine::Handle<Engine::Image> rewardImg;
    PowerUpReward selectedReward;
    std::vector<PowerUpReward> rewards{
        {PowerUpType::Magnifier, 2}, {PowerUpType::Compass, 1}, {PowerUpType::Magnet, 1}};
};

} // namespace Game
