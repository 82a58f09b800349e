/*
 * Gathers the cards beneath its object once, at creation, and fills them each time the tab is
 * enabled.
 */
#include "Game/UI/Window/Home/View/CollectionView.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/PlayerDataManager.h"
#include "Game/UI/Window/Home/View/ItemCollectionCard.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<CollectionView> CollectionViewType;
} // namespace

void CollectionView::OnCreate() {
    const auto found = Owner().GetAllInChildren<ItemCollectionCard>();
    cards.assign(found.begin(), found.end());
}

void CollectionView::OnEnable() {
    const int collected = PlayerDataManager::Instance().GetTotalItemFound();
    // Bounded by both counts: with 5 kinds and 12 cards, cards 0 to 4 are set up and the others
    // are left as they are.
    for (int i = 0; i < collected && i < std::ssize(cards); ++i)
        cards[i]->Setup(i);
}

} // namespace Game
