#include "Engine/Core/RunState.h"

#include "Engine/Core/TypeName.h"

#include <chrono>
#include <stdexcept>

namespace Engine {

namespace {
constexpr std::uint64_t Retired = 1; // Neither a live generation nor the 0 of an empty id.
}

// Counting on from the clock keeps a handle from before a restart dead after it.
RunStore::RunStore() : lastGeneration(Retired + std::chrono::steady_clock::now().time_since_epoch().count()) {
    if (current)
        throw std::logic_error("An application is running already.");
    current = this;
}

RunStore::~RunStore() {
    while (!entries.empty()) {
        // Out of the list before it dies, since a destructor may reach for other state.
        const Entry youngest = std::move(entries.back());
        entries.pop_back();
    }
    current = nullptr;
}

RunStore& RunStore::Current() {
    if (!current)
        throw std::logic_error("No application is running.");
    return *current;
}

void* RunStore::Find(const void* key) const {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->key == key)
            return entry->instance.get();
    }
    return nullptr;
}

EntityId RunStore::Enlist() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(Retired);
    }
    const EntityId id{freeSlots.back(), ++lastGeneration};
    freeSlots.pop_back();
    generations[id.slot] = id.generation;
    return id;
}

void RunStore::Retire(EntityId id) {
    if (!IsAlive(id))
        return;
    generations[id.slot] = Retired;
    freeSlots.push_back(id.slot);
}

void ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("The application was given no " + TypeName(type) + ".");
}

} // namespace Engine
