#pragma once

#include "Engine/Data/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Game {

/// A small map that keeps the order in which it was filled. A missing or repeated key is broken data.
template <class Key, class Value>
class OrderedMap {
public:
    /// `noun` says in errors what the keys name, such as "chapter".
    explicit OrderedMap(const char* noun) : what(noun) {}

    void Add(const Key& key, Value value) {
        if (Find(key))
            throw Engine::DataError{fmt::format("the {0} \"{1}\" is there twice", what, key)};
        entries.emplace_back(key, std::move(value));
    }

    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        return entry == entries.end() ? nullptr : &entry->second;
    }

    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        if (!value)
            throw Engine::DataError{fmt::format("the {0} \"{1}\" is missing", what, key)};
        return *value;
    }

    template <class Test>
    void RemoveIf(const Test& test) {
        std::erase_if(entries, test);
    }

    void Clear() { entries.clear(); }
    int Count() const { return static_cast<int>(entries.size()); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    using Entry = std::pair<Key, Value>;

    const char* what;
    std::vector<Entry> entries;
};

} // namespace Game
