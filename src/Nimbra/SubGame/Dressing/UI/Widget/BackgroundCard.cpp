/*
 * Fills a wardrobe card with one background's picture and marks, all read from the manager when
 * Setup runs. A click does not rely on that snapshot but asks the manager again, so a background
 * gained since then can be chosen.
 */
#include "Nimbra/SubGame/Dressing/UI/Widget/BackgroundCard.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<BackgroundCard> BackgroundCardType;
}

void BackgroundCard::Describe(Engine::Schema<BackgroundCard>& schema) {
    schema.Base<WardrobeCard>()
        .Field("bgImage", &BackgroundCard::image)
        .Handler("OnClickDress", &BackgroundCard::OnClickDress);
}

void BackgroundCard::Setup(int itemId) {
    const DressingGameManager& game = *DressingGameManager::Instance();
    Show(itemId, {.sprite = game.GetBackgroundSprite(itemId),
                  .isCurrent = itemId == game.GetCurrentBackground(),
                  .isOwned = game.IsBackgroundUnlocked(itemId),
                  .isNew = game.IsBackgroundNew(itemId)});
}

void BackgroundCard::OnClickDress() {
    DressingGameManager& game = *DressingGameManager::Instance();
    // A locked background leaves the current one in place and only shows a hint.
    if (game.IsBackgroundUnlocked(Id()))
        game.SetBackground(Id());
    else
        UIManager::ShowSystemMessage("Play the game to unlock more!");
}

} // namespace Nimbra
