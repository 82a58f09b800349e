#pragma once

#include "Engine/Scene/Template.h"

namespace Nimbra {

/// A growing pool of copies of one template. Free copies wait inactive under a container; one that has been handed out
/// is the caller's until it comes back through `Free`.
class Pooler {
public:
    /// Free copies never time out, whatever `neverTimeout` says.
    Pooler(Engine::Handle<Engine::Object> defaultRoot, Engine::Asset<Engine::Template> original,
           bool neverTimeout = false);

    /// The copy freed last, or a new one: active, unrotated and unscaled. `worldPositionStays` says whether `pos` is a
    /// world position or a local one.
    Engine::Object& Get(Engine::Vec3 pos, Engine::Object* parent, bool worldPositionStays, bool& isNew);
    void Free(Engine::Object& object);

    /// Makes one more free copy, in advance.
    Engine::Object& Add();
    /// Takes the copy freed last out of the pool as it is; null when there is none.
    Engine::Object* GetNextFreeInstance();

    /// Releases the free copies.
    void Dispose();
    static void DisposeInstance(Engine::Object& object);

private:
    std::vector<Engine::Handle<Engine::Object>> _freeInstances;
    Engine::Asset<Engine::Template> _sourceTemplate;
    Engine::Handle<Engine::Object> _defaultContainer;
};

} // namespace Nimbra
