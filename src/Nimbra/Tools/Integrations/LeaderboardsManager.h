/*
 * Offers the leaderboard calls in two groups: those that take just a board's id, and those that
 * also take the id of one of its versions. Each returns a task at once, and the score or page
 * comes from awaiting it.
 */
#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Services/Leaderboards.h"

namespace Nimbra {

/// Posts and reads scores. The service's answers and errors reach the caller unchanged, through the task.
class LeaderboardsManager : public SceneSingletonBase<LeaderboardsManager> {
public:
    Engine::Task<Services::LeaderboardEntry> AddScore(const std::string& leaderboardId, double score);
    // Pages follow one another by raising `offset` by `limit`: 0, 10 and 20 with the default
    // limit.
    Engine::Task<Services::ScoresPage> GetScores(const std::string& leaderboardId, int offset = 0, int limit = 10);
    Engine::Task<Services::LeaderboardEntry> GetPlayerScore(const std::string& leaderboardId);
    // Unlike `limit` above, `rangeLimit` has no default, so the caller has to choose one.
    Engine::Task<std::vector<Services::LeaderboardEntry>> GetPlayerRange(const std::string& leaderboardId,
                                                                         int rangeLimit);
    Engine::Task<Services::ScoresOfPlayers> GetScoresByPlayerIds(const std::string& leaderboardId,
                                                                 const std::vector<std::string>& playerIds);

    // The strings it gives are what the two calls below take as `versionId`.
    Engine::Task<std::vector<std::string>> GetVersions(const std::string& leaderboardId);
    Engine::Task<Services::ScoresPage> GetVersionScores(const std::string& leaderboardId, const std::string& versionId,
                                                        int offset = 0, int limit = 10);
    Engine::Task<Services::LeaderboardEntry> GetPlayerVersionScore(const std::string& leaderboardId,
                                                                   const std::string& versionId);
};

} // namespace Nimbra
