#pragma once

#include "Engine/UI/RecycledList.h"
#include "Nimbra/Tools/Common/ObjectPool/Pooler.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollHandler.h"

#include <concepts>
#include <map>

namespace Nimbra {

/// Serves a recycled list with pooled copies of one template, and has a client fill them.
class CustomLoopScroll : public Engine::Component, public Engine::CellSource {
public:
    static void Describe(Engine::Schema<CustomLoopScroll>& schema);

    /// Once, before the first `Refresh`. The client is a component, and is no longer called once it is destroyed.
    template <std::derived_from<ICustomLoopScrollHandler> Client>
    void Setup(const Engine::Asset<Engine::Template>& cellTemplate, Client& client) {
        Bind(cellTemplate, {client, client});
    }
    /// Sets the number of elements. With `refill` the list starts again from the first; without, it stays where it is.
    /// On an inactive object only the number is kept, for when it is next enabled.
    void Refresh(int amount, bool refill);
    /// Takes all cells back and lets go of the client and the pool.
    void Clear();

    /// `speed` is in canvas units a second.
    void ScrollToCell(int index, float speed) { scrollRect->ScrollToCell(index, speed); }
    void ScrollToCellByTime(int index, float time) { scrollRect->ScrollToCellWithinTime(index, time); }
    void ScrollToLast();

    Engine::RecycledList& RecycledList() const { return *scrollRect; }

    Engine::Object& GetObject(int index) override;
    void ReturnObject(Engine::Object& cell) override;
    void ProvideData(Engine::Object& cell, int index) override;

private:
    void OnCreate() override { RemoveDesignTimeCells(); }
    void OnEnable() override;
    void OnDestroy() override { Clear(); }
    void Bind(Engine::Asset<Engine::Template> cellTemplate, Engine::Handle<ICustomLoopScrollHandler> client);
    void RemoveDesignTimeCells();

    Engine::Handle<Engine::Object> poolRoot;
    Engine::Handle<Engine::RecycledList> scrollRect;
    bool clearContentOnAwake = false;

    std::optional<Pooler> _pooler;
    Engine::Handle<ICustomLoopScrollHandler> _handler;
    std::map<const Engine::Object*, ICustomLoopScrollItem*> _object2ItemMap; ///< The cells that the list holds.
    std::optional<int> _requestedRefillAmt;
};

} // namespace Nimbra
