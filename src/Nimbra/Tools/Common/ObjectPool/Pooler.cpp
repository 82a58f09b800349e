/*
 * Keeps free copies as a stack of handles: Free pushes, Get pops, and an empty stack leads to a
 * new copy from the template. Copies in use are not tracked, so Dispose does not reach them.
 */
#include "Nimbra/Tools/Common/ObjectPool/Pooler.h"

#include "Nimbra/Tools/Common/Helper/AssetCatalogHelper.h"

#include <stdexcept>

namespace Nimbra {

using namespace Engine;

Pooler::Pooler(Handle<Object> defaultRoot, Asset<Template> original, bool /*neverTimeout*/)
    : _sourceTemplate(std::move(original)), _defaultContainer(defaultRoot) {
    if (!_sourceTemplate)
        throw std::invalid_argument("A pool needs a template.");
}

Object& Pooler::Get(Vec3 pos, Object* parent, bool worldPositionStays, bool& isNew) {
    Object* reused = GetNextFreeInstance();
    isNew = reused == nullptr;
    Object& copy = reused ? *reused : _sourceTemplate->Instantiate(parent);
    // A reused copy still hangs under the container. The parent is set before the placement, since
    // local values are relative to it.
    copy.SetParent(parent);
    if (worldPositionStays) {
        copy.SetPosition(pos);
        copy.SetRotation(Vec3{0});
    } else {
        copy.SetLocalPosition(pos);
        copy.SetLocalRotation(Vec3{0});
    }
    copy.SetLocalScale(Vec3{1});
    // Activated last, so that the copy is already in place when it wakes.
    copy.SetActive(true);
    return copy;
}

void Pooler::Free(Object& object) {
    object.SetActive(false);
    object.SetParent(_defaultContainer.Get());
    _freeInstances.emplace_back(object);
}

Object& Pooler::Add() {
    Object& copy = _sourceTemplate->Instantiate();
    // Going through Free leaves the copy inactive under the container. The returned copy stays in
    // the pool, and the next Get will hand it out.
    Free(copy);
    return copy;
}

Object* Pooler::GetNextFreeInstance() {
    while (!_freeInstances.empty()) {
        Object* copy = _freeInstances.back().Get();
        _freeInstances.pop_back();
        if (copy) // It may have been destroyed behind the pool's back.
            return copy;
    }
    return nullptr;
}

void Pooler::Dispose() {
    // Taking copies through GetNextFreeInstance empties the list and skips those already
    // destroyed.
    while (Object* copy = GetNextFreeInstance())
        DisposeInstance(*copy);
}

void Pooler::DisposeInstance(Object& object) {
    AssetCatalogHelper::ReleaseInstance(object);
}

} // namespace Nimbra
