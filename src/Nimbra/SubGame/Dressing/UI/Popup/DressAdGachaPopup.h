#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Nimbra/SubGame/Dressing/UI/Popup/DressGachaBasePopup.h"
#include "Nimbra/UI/Common/Utils/UIGrayScaleHelper.h"

namespace Nimbra {

/// The gacha that gives a draw for watching an advertisement, and counts down to the next.
class DressAdGachaPopup : public DressGachaBasePopup {
public:
    static void Describe(Engine::Schema<DressAdGachaPopup>& schema);

    void RefreshUI() override;
    void SetCDText(float timeLeft);
    void OnClickAdStart();

private:
    void OnUpdate() override;

    float adCDCountdown = 0; ///< Only for show: when it runs out, the wall clock is asked again.
    Engine::Handle<Engine::Button> adGachaBtn;
    Engine::Handle<UIGrayScaleHelper> greyHelper;
    Engine::Handle<Engine::Text> adCDLabel;
};

} // namespace Nimbra
