#pragma once

#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"
#include "Nimbra/UI/UIManager/IWindowParams.h"

#include <functional>
#include <string>

namespace Engine {
class Image;
} // namespace Engine

namespace Game {

struct RewardReceivedPopupParam : Nimbra::IWindowParams {
    std::string rewardId;
    std::function<void()> onClickOkCb; ///< May be empty.
};

/// Shows the power-up that has just been granted.
class RewardReceivedPopup : public Nimbra::BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<RewardReceivedPopup>& schema);

    void OnOpenWindow(const Nimbra::IWindowParams* windowParams) override;
    void OnClickOK();

private:
    Engine::Handle<Engine::Image> rewardImg;
    std::function<void()> onClickOkCb;
};

} // namespace Game
