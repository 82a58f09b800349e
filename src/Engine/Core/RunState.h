#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Names one entity for good: its slot may be used again, its generation never is.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint64_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

/// Holds everything that lives for one run of the application, one instance of each type.
class RunStore {
public:
    /// Becomes the current store. There is one at a time.
    RunStore();
    RunStore(const RunStore&) = delete;
    RunStore& operator=(const RunStore&) = delete;
    /// Destroys the instances, the youngest first.
    ~RunStore();

    static bool Exists() { return current != nullptr; }
    static RunStore& Current();

    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(&Key<T>));
    }

    template <class T>
    T& Put(std::shared_ptr<T> instance) {
        T& result = *instance;
        entries.push_back({&Key<T>, std::move(instance)});
        return result;
    }

    EntityId Enlist();
    void Retire(EntityId id);
    static bool IsAlive(EntityId id) {
        return current && id.slot < current->generations.size() && current->generations[id.slot] == id.generation;
    }

private:
    struct Entry {
        const void* key;
        std::shared_ptr<void> instance;
    };

    template <class T>
    static constexpr char Key = 0;

    void* Find(const void* key) const;

    static inline RunStore* current = nullptr; ///< The program's only mutable global.

    std::vector<Entry> entries;
    std::vector<std::uint64_t> generations;
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t lastGeneration;
};

[[noreturn]] void ThrowNotProvided(const std::type_info& type);

/// This run's instance of `T`, made on first use. It takes the place of a static variable.
template <class T>
T& RunState() {
    RunStore& store = RunStore::Current();
    T* found = store.Find<T>();
    return found ? *found : store.Put(std::make_shared<T>());
}

/// Makes `implementation` what `Provided<Interface>()` gives for the rest of this run, in place of any earlier one.
template <class Interface>
Interface& Provide(std::shared_ptr<std::type_identity_t<Interface>> implementation) {
    return RunStore::Current().Put(std::move(implementation));
}

template <class Interface>
Interface& Provided() {
    auto* found = RunStore::Current().Find<Interface>();
    if (!found)
        ThrowNotProvided(typeid(Interface));
    return *found;
}

} // namespace Engine
