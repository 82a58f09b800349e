#pragma once

#include "Engine/UI/Image.h"
#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

namespace Nimbra {

struct DressGachaRewardPopupParam : IWindowParams {
    int id = 0;
    bool isDuplicated = false; ///< The dress was owned already.
};

/// Shows the dress that a draw has given.
class DressGachaRewardPopup : public BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<DressGachaRewardPopup>& schema);

    void OnOpenWindow(const IWindowParams* windowParams) override;

private:
    Engine::Handle<Engine::Image> rewardImage;
    Engine::Handle<Engine::Object> duplicatedUI;
};

} // namespace Nimbra
