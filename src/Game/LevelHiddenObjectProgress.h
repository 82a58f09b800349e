#pragma once

#include "Engine/Core/Signal.h"

#include <string>

namespace Game {

/// How many objects of one kind the level has, and how many of them are found.
struct LevelHiddenObjectProgress {
    void AddFound(int cnt);
    bool IsCompleted() const { return found >= total; }
    /// Such as "2/5".
    std::string ToString() const;
    /// By name, as a dictionary orders them: case decides only between names that are otherwise equal.
    int CompareTo(const LevelHiddenObjectProgress& other) const;

    std::string name;
    int found = 0;
    int total = 0;
    Engine::Signal<> OnProgressUpdated;
};

} // namespace Game
