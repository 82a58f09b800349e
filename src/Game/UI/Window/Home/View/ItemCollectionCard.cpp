/*
 * Fills one card from the player's record at a given index, and switches it between its found and
 * not-found looks.
 */
#include "Game/UI/Window/Home/View/ItemCollectionCard.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Game/GameEnum.h"
#include "Game/PlayerDataManager.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<ItemCollectionCard> ItemCollectionCardType;
} // namespace

void ItemCollectionCard::Describe(Schema<ItemCollectionCard>& schema) {
    schema.Field("notFoundRoot", &ItemCollectionCard::notFoundRoot)
        .Field("foundRoot", &ItemCollectionCard::foundRoot)
        .Field("icon", &ItemCollectionCard::icon);
}

void ItemCollectionCard::Setup(int recordIndex) const {
    // An empty name is taken to mean that nothing is recorded at this index.
    const std::string kind = PlayerDataManager::Instance().GetItemFoundByRecordIndex(recordIndex);
    // Both roots are set on each call and to opposite values, so exactly one of them is switched
    // on, whatever the card showed before.
    notFoundRoot->SetActive(kind.empty());
    foundRoot->SetActive(!kind.empty());
    icon->SetSprite(AtlasManager::Instance()->GetSprite(AtlasType::HiddenObject, kind));
}

} // namespace Game
