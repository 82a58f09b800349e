#pragma once

#include "Engine/Scene/Template.h"

#include <queue>

namespace Nimbra {

/// Makes a fixed number of inactive copies of a template and finds a free one among them. The caller keeps the list.
class SimpleObjectManager {
public:
    using List = std::vector<Engine::Handle<Engine::Object>>;
    using Queue = std::queue<Engine::Handle<Engine::Object>>;

    List InitObjectPool(Engine::Object& parent, const Engine::Template& original, Engine::Vec3 localPosition,
                        Engine::Vec3 localScale, int poolSize) const;
    Queue InitObjectPoolQueue(Engine::Object& parent, const Engine::Template& original, Engine::Vec3 localPosition,
                              Engine::Vec3 localScale, int poolSize) const;

    /// The first inactive object; null when all are in use.
    Engine::Object* GetContainerObject(const List& list) const;
    List GetActiveContainerObjects(const List& list) const;
    /// Deactivates them all.
    void ResetContainerObject(const List& list) const;
    /// The list keeps its entries.
    void DestroyContainerObject(const List& list) const;
    /// Empties the queue.
    void DestroyContainerObject(Queue& queue) const;
};

/// Holds the shared `SimpleObjectManager`.
struct SimpleObjMgr {
    static constexpr SimpleObjectManager Instance{};
};

} // namespace Nimbra
