#pragma once

#include "Game/UI/Window/Home/HomeWindowView.h"

#include <vector>

namespace Game {

class ItemCollectionCard;

/// The tab that shows the completed kinds, in the order in which they were completed.
class CollectionView : public HomeWindowView {
private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<Engine::Handle<ItemCollectionCard>> cards;
};

} // namespace Game
