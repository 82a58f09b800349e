#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Game {

/// The shortcuts of the testers' panel.
class DebugCommand : public Engine::Component {
public:
    static void Describe(Engine::Schema<DebugCommand>& schema);

    /// Deletes everything stored, settings included.
    void ClearProgress();
    void AddPowerUpMagnifier();
    void AddPowerUpMagnet();
    void AddPowerUpCompass();
    void FindNextItem();
    /// Passes over the objects that its own finds reveal behind it.
    void FindAllItem();
    void CompleteEpisode();
    /// Loads `episode`, whose finds are stored under the chapter and episode that are current.
    void LoadEpisode();

private:
    std::string episode;
};

} // namespace Game
