/*
 * Manages fixed-size pools that live in the caller's own lists or queues; the methods here keep no
 * state. An object's active switch marks it as in use, so handing one out and taking it back means
 * switching it on and off. Handles whose object is gone are skipped throughout.
 */
#include "Nimbra/Tools/Common/ObjectPool/SimpleObjectManager.h"

namespace Nimbra {

using namespace Engine;

SimpleObjectManager::List SimpleObjectManager::InitObjectPool(Object& parent, const Template& original,
                                                              Vec3 localPosition, Vec3 localScale, int poolSize) const {
    List copies;
    // A poolSize of zero or less gives an empty list.
    for (int i = 0; i < poolSize; ++i) {
        Object& copy = original.Instantiate(&parent);
        copy.SetLocalPosition(localPosition);
        copy.SetLocalRotation(Vec3{0});
        copy.SetLocalScale(localScale);
        // Inactive means free, which is what GetContainerObject looks for.
        copy.SetActive(false);
        copies.emplace_back(copy);
    }
    return copies;
}

SimpleObjectManager::Queue SimpleObjectManager::InitObjectPoolQueue(Object& parent, const Template& original,
                                                                    Vec3 localPosition, Vec3 localScale,
                                                                    int poolSize) const {
    const List copies = InitObjectPool(parent, original, localPosition, localScale, poolSize);
    // The queue holds handles to the same objects, in the order they were made.
    return Queue{{copies.begin(), copies.end()}};
}

Object* SimpleObjectManager::GetContainerObject(const List& list) const {
    // Finds the first free object but does not activate it, so until the caller does, another call
    // returns the same one. With every object in use the result is null, as the pool does not
    // grow.
    const auto found = std::ranges::find_if(list, [](const auto& object) { return object && !object->IsActive(); });
    return found == list.end() ? nullptr : found->Get();
}

SimpleObjectManager::List SimpleObjectManager::GetActiveContainerObjects(const List& list) const {
    // Filters a copy, so the caller's list keeps its inactive entries.
    List active = list;
    std::erase_if(active, [](const auto& object) { return !object || !object->IsActive(); });
    return active;
}

void SimpleObjectManager::ResetContainerObject(const List& list) const {
    for (const auto& object : list) {
        if (object)
            object->SetActive(false);
    }
}

// The list itself keeps its entries, whose handles no longer lead to a live object once the
// destruction has happened.
void SimpleObjectManager::DestroyContainerObject(const List& list) const {
    for (const auto& object : list) {
        if (object)
            object->Destroy();
    }
}

void SimpleObjectManager::DestroyContainerObject(Queue& queue) const {
    // Unlike the list version, this one also empties the container.
    for (; !queue.empty(); queue.pop()) {
        if (queue.front())
            queue.front()->Destroy();
    }
}

} // namespace Nimbra
