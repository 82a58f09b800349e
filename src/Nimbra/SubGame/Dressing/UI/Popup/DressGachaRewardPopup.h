#pragma once

#include "Engine/Graphics/TextureHold.h"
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
    void OnDisable() override { picture = {}; }

    Engine::Handle<Engine::Image> rewardImage;
    Engine::Handle<Engine::Object> duplicatedUI;
    Engine::TextureHold picture; ///< The dress grows into view from below the size of its preview.
};

} // namespace Nimbra
