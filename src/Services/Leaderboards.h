#pragma once

#include "Engine/Async/Task.h"
#include "Services/ServiceError.h"

namespace Services {

class LeaderboardError : public ServiceError {
public:
    using ServiceError::ServiceError;
};

struct LeaderboardEntry {
    std::string playerId;
    int rank = 0; ///< 0 is the best.
    double score = 0;

    bool operator==(const LeaderboardEntry&) const = default;
};

struct ScoresPage {
    std::vector<LeaderboardEntry> entries;
    int total = 0; ///< Of the whole leaderboard.
};

struct ScoresOfPlayers {
    std::vector<LeaderboardEntry> entries;
    std::vector<std::string> playerIdsNotFound;
};

/// Ranks the players by their scores. A version is what a leaderboard held when it was reset.
class Leaderboards {
public:
    struct Paging {
        int offset = 0;
        int limit = 0;
    };

    struct Range {
        int rangeLimit = 0; ///< Entries on either side of the player's.
    };

    virtual ~Leaderboards() = default;

    virtual Engine::Task<LeaderboardEntry> AddPlayerScore(const std::string& board, double score) = 0;
    virtual Engine::Task<ScoresPage> GetScores(const std::string& board, Paging paging) = 0;
    virtual Engine::Task<LeaderboardEntry> GetPlayerScore(const std::string& board) = 0;
    virtual Engine::Task<std::vector<LeaderboardEntry>> GetPlayerRange(const std::string& board, Range range) = 0;
    virtual Engine::Task<ScoresOfPlayers> GetScoresByPlayerIds(const std::string& board,
                                                               const std::vector<std::string>& playerIds) = 0;

    /// Their ids, the newest first.
    virtual Engine::Task<std::vector<std::string>> GetVersions(const std::string& board) = 0;
    virtual Engine::Task<ScoresPage> GetVersionScores(const std::string& board, const std::string& version,
                                                      Paging paging) = 0;
    virtual Engine::Task<LeaderboardEntry> GetVersionPlayerScore(const std::string& board,
                                                                 const std::string& version) = 0;
};

} // namespace Services
