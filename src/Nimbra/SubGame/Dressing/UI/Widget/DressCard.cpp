/*
 * Fills a wardrobe card for one dress from the manager's present state, and on a click either puts
 * the dress on or hints at how to unlock it. The marks date from Setup, while the click checks
 * ownership anew.
 */
#include "Nimbra/SubGame/Dressing/UI/Widget/DressCard.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DressCard> DressCardType;
}

void DressCard::Describe(Engine::Schema<DressCard>& schema) {
    // The inherited image is bound under this card's own field name, dressImage.
    schema.Base<WardrobeCard>()
        .Field("dressImage", &DressCard::image)
        .Handler("OnClickDress", &DressCard::OnClickDress);
}

void DressCard::Setup(int itemId) {
    const DressingGameManager& game = *DressingGameManager::Instance();
    Show(itemId, {.sprite = game.GetDressSprite(itemId),
                  .isCurrent = itemId == game.GetCurrentDressId(),
                  .isOwned = game.IsDressUnlocked(itemId),
                  .isNew = game.IsDressNew(itemId)});
}

void DressCard::OnClickDress() {
    DressingGameManager& game = *DressingGameManager::Instance();
    if (game.IsDressUnlocked(Id()))
        game.SetDress(Id());
    else
        UIManager::ShowSystemMessage("Head over to shopping to unlock more!");
}

} // namespace Nimbra
