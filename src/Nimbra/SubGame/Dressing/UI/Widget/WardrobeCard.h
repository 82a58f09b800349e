/*
 * Gives wardrobe cards a common face and leaves the choice of content to derived classes. They
 * implement Setup, and can pass the sprite and flags they find for an item to Show.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollItem.h"

namespace Nimbra {

/// A cell of one of the wardrobe's lists.
class WardrobeCard : public Engine::Component, public ICustomLoopScrollItem {
public:
    static void Describe(Engine::Schema<WardrobeCard>& schema);

    virtual void Setup(int itemId) = 0;
    void ClearObject() {}
    int Id() const { return id; }

protected:
    struct Look {
        Engine::Asset<Engine::Sprite> sprite;
        // With the defaults a card is drawn as locked and not selected.
        bool isCurrent = false;
        bool isOwned = false;
        bool isNew = false;
    };

    void Show(int itemId, const Look& look);

    Engine::Handle<Engine::Image> image;

private:
    Engine::Handle<Engine::Button> btn;
    Engine::Handle<Engine::Object> lockedOverlay;
    Engine::Handle<Engine::Object> selected;
    Engine::Handle<Engine::Object> newLabel;
    // Until the first Show this is 0, which can also be a real item's id.
    int id = 0;
};

} // namespace Nimbra
