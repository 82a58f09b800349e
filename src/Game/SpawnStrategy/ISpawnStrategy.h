#pragma once

#include <string>

namespace Game {

/// Decides which of a level's hidden objects are in the scene.
class ISpawnStrategy {
public:
    virtual ~ISpawnStrategy() = default;

    /// After the groups and interactables have been set up.
    virtual void InitialSpawn() = 0;
    virtual void Dispose() = 0;
    /// After a find that calls for another object.
    virtual void OnHiddenObjectFound(const std::string& objName) = 0;
};

} // namespace Game
