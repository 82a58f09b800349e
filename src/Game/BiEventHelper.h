#pragma once

#include <string>

namespace Game {

/// Sends the game's analytics events, each with the chapter and episode in memory.
class BiEventHelper {
public:
    static void LogAdWatch(const std::string& reason);
    static void LogEpisodeClear();
    static void LogUsePowerUp(const std::string& powerUpId);
};

} // namespace Game
