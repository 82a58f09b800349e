/*
 * Gives a draw for tokens. While the window is open it listens for changes of the token count, and
 * both those events and SetState in the base class end in RefreshUI, so the button, its grey-out
 * and the tutorial pointer follow the balance as well as the spin. A click on the start button
 * checks both, then leaves the draw and the animation to the base class.
 */
#include "Nimbra/SubGame/Dressing/UI/Popup/DressGachaPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"
#include "Nimbra/Tools/Common/EventBus/EventBus.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DressGachaPopup> DressGachaPopupType;
}

void DressGachaPopup::Describe(Engine::Schema<DressGachaPopup>& schema) {
    schema.Base<DressGachaBasePopup>()
        .Field("gachaTutorialPointer", &DressGachaPopup::gachaTutorialPointer)
        .Field("resourceUI", &DressGachaPopup::resourceUI)
        .Field("tokenGachaBtn", &DressGachaPopup::tokenGachaBtn)
        .Field("greyHelper", &DressGachaPopup::greyHelper)
        .Field("tokenCostLabel", &DressGachaPopup::tokenCostLabel)
        .Handler("OnClickToken", &DressGachaPopup::OnClickToken)
        .Handler("OnClickTokenStart", &DressGachaPopup::OnClickTokenStart);
}

void DressGachaPopup::OnOpenWindow(const IWindowParams* windowParams) {
    // The base call already reaches the RefreshUI override through SetState, so the window is
    // filled before any event comes.
    DressGachaBasePopup::OnOpenWindow(windowParams);
    EventBus::Instance().Subscribe(EventBusEventType::DRESSING_GACHA_TOKEN_UPDATED,
                                   {this, &DressGachaPopup::OnTokenCountUpdated});
}

void DressGachaPopup::OnCloseWindow() {
    DressGachaBasePopup::OnCloseWindow();
    // Names the same object and method as the subscription in OnOpenWindow; the two must stay a
    // pair.
    EventBus::Instance().UnSubscribe(EventBusEventType::DRESSING_GACHA_TOKEN_UPDATED,
                                     {this, &DressGachaPopup::OnTokenCountUpdated});
}

void DressGachaPopup::RefreshUI() {
    DressGachaBasePopup::RefreshUI();
    const DressingGameManager& game = *DressingGameManager::Instance();
    resourceUI->SetActive(CanStartGacha());
    tokenGachaBtn->Owner().SetActive(CanStartGacha());
    tokenCostLabel->SetText(std::to_string(DressingGameConfig::GACHA_TOKEN_COST));
    // Grey depends on the tokens alone; during a spin the button is hidden instead.
    greyHelper->SetGreyOut(!game.CanTokenGacha(), 1);
    gachaTutorialPointer->SetActive(game.ShouldShowGachaTutorial());
}

void DressGachaPopup::OnClickToken() {
    UIManager::ShowSystemMessage("Play the game to get more dress token!");
}

void DressGachaPopup::OnClickTokenStart() {
    DressingGameManager& game = *DressingGameManager::Instance();
    // A click during a spin, or with too few tokens, is dropped without a message.
    if (!CanStartGacha() || !game.CanTokenGacha())
        return;
    StartGacha(true);
    game.SeenTutorial(DressingGameConfig::GACHA_TUTORIAL_PREF_KEY);
}

} // namespace Nimbra
