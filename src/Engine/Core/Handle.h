#pragma once

#include "Engine/Core/RunState.h"

#include <concepts>
#include <cstddef>

namespace Engine {

/// Something that a `Handle` can refer to: an object or a component.
class Entity {
public:
    Entity() : id(RunStore::Current().Enlist()) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Retire(); }

    /// A destroyed entity keeps its memory until the frame ends, so code in the middle of a call can still ask.
    bool IsAlive() const { return RunStore::IsAlive(id); }
    EntityId GetEntityId() const { return id; }

protected:
    void Retire() {
        if (IsAlive())
            RunStore::Current().Retire(id);
    }

private:
    EntityId id;
};

[[noreturn]] void ThrowBadHandle(bool wasSet);

/// A reference that knows whether its target is still alive, and throws when it is used without one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* entity) : target(entity), id(entity ? entity->GetEntityId() : EntityId{}) {}
    Handle(T& entity) : Handle(&entity) {}

    /// Refers to an interface that `entity` implements.
    Handle(T& part, const Entity& entity) : target(&part), id(entity.GetEntityId()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : target(other.Get()), id(other.GetEntityId()) {}

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const { return RunStore::IsAlive(id) ? target : nullptr; }
    explicit operator bool() const { return RunStore::IsAlive(id); }

    T& operator*() const {
        if (!RunStore::IsAlive(id))
            ThrowBadHandle(target != nullptr);
        return *target;
    }
    T* operator->() const { return &**this; }

    EntityId GetEntityId() const { return id; }
    bool operator==(const Handle& other) const { return id == other.id; }

private:
    T* target = nullptr;
    EntityId id;
};

} // namespace Engine
