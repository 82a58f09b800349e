#pragma once

#include "Engine/UI/Text.h"
#include "Nimbra/Tools/Integrations/LoopScroll/CustomLoopScroll.h"

namespace Nimbra {

/// Lists a card for every item of one kind, those that the player owns first.
class WardrobeLoopScroll : public Engine::Component, public ICustomLoopScrollHandler {
public:
    static void Describe(Engine::Schema<WardrobeLoopScroll>& schema);

    /// Sorts and counts anew, and then jumps to the current item.
    void Setup();

    void ResetData(ICustomLoopScrollItem* /*item*/) override {}
    void ProvideData(ICustomLoopScrollItem* item, int index) override;

protected:
    explicit WardrobeLoopScroll(std::size_t itemCount);

private:
    virtual bool IsOwned(int id) const = 0;
    virtual int OwnedCount() const = 0;
    virtual int CurrentId() const = 0;
    virtual void SetAllSeen() = 0;

    void OnCreate() override;
    Engine::Routine ScrollToCell();
    int Count() const { return static_cast<int>(ids.size()); }

    Engine::Asset<Engine::Template> dressCardTemplate;
    Engine::Handle<CustomLoopScroll> loopScroll;
    Engine::Handle<Engine::Text> countLabel;
    std::vector<int> ids; ///< In the order of the cards.
};

} // namespace Nimbra
