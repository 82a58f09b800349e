/*
 * Binds a card's handles for scene data and draws an item on it.
 */
#include "Nimbra/SubGame/Dressing/UI/Widget/WardrobeCard.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

void WardrobeCard::Describe(Engine::Schema<WardrobeCard>& schema) {
    schema.Field("btn", &WardrobeCard::btn)
        .Field("lockedOverlay", &WardrobeCard::lockedOverlay)
        .Field("selected", &WardrobeCard::selected)
        .Field("newLabel", &WardrobeCard::newLabel);
}

void WardrobeCard::Show(int itemId, const Look& look) {
    id = itemId;
    // Each mark is set either way, so nothing remains from an item shown earlier.
    selected->SetActive(look.isCurrent);
    image->SetSprite(look.sprite);
    lockedOverlay->SetActive(!look.isOwned);
    // An item that is new but not owned shows just the locked overlay.
    newLabel->SetActive(look.isOwned && look.isNew);
}

} // namespace Nimbra
