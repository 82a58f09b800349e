#pragma once

#include "Services/Leaderboards.h"

namespace Services {

class LocalAccount;

/// Keeps each player's best score in the account's database. The highest ranks first, and among equals the earlier. A
/// leaderboard comes into being with its first score.
class LocalLeaderboards : public Leaderboards {
public:
    explicit LocalLeaderboards(LocalAccount& signIn) : account(signIn) {}

    Engine::Task<LeaderboardEntry> AddPlayerScore(const std::string& board, double score) override;
    Engine::Task<ScoresPage> GetScores(const std::string& board, Paging paging) override;
    Engine::Task<LeaderboardEntry> GetPlayerScore(const std::string& board) override;
    Engine::Task<std::vector<LeaderboardEntry>> GetPlayerRange(const std::string& board, Range range) override;
    Engine::Task<ScoresOfPlayers> GetScoresByPlayerIds(const std::string& board,
                                                       const std::vector<std::string>& playerIds) override;

    Engine::Task<std::vector<std::string>> GetVersions(const std::string& board) override;
    Engine::Task<ScoresPage> GetVersionScores(const std::string& board, const std::string& version,
                                              Paging paging) override;
    Engine::Task<LeaderboardEntry> GetVersionPlayerScore(const std::string& board, const std::string& version) override;

    /// For whoever runs the service: empties a leaderboard, and keeps what it held as the next version.
    void Reset(const std::string& board);

private:
    using Ranking = std::vector<LeaderboardEntry>;

    Ranking RankingOf(const std::string& board, const std::string& version);
    std::vector<std::string> VersionsOf(const std::string& board);
    LeaderboardEntry OwnEntry(const Ranking& ranking) const;

    LocalAccount& account;
};

} // namespace Services
