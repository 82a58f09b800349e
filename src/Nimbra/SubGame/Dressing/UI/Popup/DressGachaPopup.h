/*
 * Declares the token-paid variant of the gacha window, which adds a price, a tutorial pointer and
 * a token count listener to the draw and spin of its base.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Nimbra/SubGame/Dressing/UI/Popup/DressGachaBasePopup.h"
#include "Nimbra/UI/Common/Utils/UIGrayScaleHelper.h"

namespace Nimbra {

/// The gacha that takes tokens.
class DressGachaPopup : public DressGachaBasePopup {
public:
    static void Describe(Engine::Schema<DressGachaPopup>& schema);

    void OnOpenWindow(const IWindowParams* windowParams) override;
    void OnCloseWindow() override;
    void RefreshUI() override;

    void OnClickToken();
    void OnClickTokenStart();

private:
    // Gives the event bus a method of this class to call; subscribing and unsubscribing both name
    // it.
    void OnTokenCountUpdated() { RefreshUI(); }

    Engine::Handle<Engine::Object> gachaTutorialPointer;
    Engine::Handle<Engine::Object> resourceUI;
    Engine::Handle<Engine::Button> tokenGachaBtn;
    Engine::Handle<UIGrayScaleHelper> greyHelper;
    Engine::Handle<Engine::Text> tokenCostLabel;
};

} // namespace Nimbra
