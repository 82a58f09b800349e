/*
 * Ranks the scores in the account's database by leaderboard and version. New scores go to the Live
 * version, which Reset renames to a number. Queries for entries build the whole ranking with
 * RankingOf, and then pick from it with OwnEntry, Between or a loop. A rank starts at 0 and equals
 * the entry's index in the ranking, which the arithmetic for pages and ranges relies on.
 */
#include "Services/Local/LocalLeaderboards.h"

#include "Services/Local/LocalAccount.h"

#include <algorithm>
#include <cmath>

namespace Services {

using namespace Engine;

namespace {

/// The version of the scores that are being competed for.
constexpr const char* Live = "";

// Throws InvalidRequest with the given text when a condition on the caller's input does not hold.
void Expect(bool valid, const char* problem) {
    if (!valid)
        throw LeaderboardError(ServiceError::InvalidRequest, problem);
}

// Copies the ranks from `first` up to but not including `end`. Both are clamped to the ranking, so
// with five entries -1 to 2 gives ranks 0 and 1. `first` must not exceed `end`, which the callers
// ensure by refusing negative limits.
std::vector<LeaderboardEntry> Between(const std::vector<LeaderboardEntry>& ranking, std::int64_t first,
                                      std::int64_t end) {
    const auto at = [&](std::int64_t rank) {
        return ranking.begin() + std::clamp<std::int64_t>(rank, 0, std::ssize(ranking));
    };
    return {at(first), at(end)};
}

} // namespace

Task<LeaderboardEntry> LocalLeaderboards::AddPlayerScore(const std::string& board, double score) {
    return account.Request([this, board, score] {
        // NaN is neither above nor below any score, so it could not be ranked.
        Expect(std::isfinite(score), "A score must be a finite number.");
        // Replacing the row, rather than changing it, puts it behind those that reached this score earlier.
        account.Cloud().Run("REPLACE INTO scores SELECT ?1, ?2, ?3, ?4 WHERE NOT EXISTS"
                            " (SELECT 1 FROM scores WHERE board = ?1 AND version = ?2 AND player = ?3 AND score >= ?4)",
                            {board, Live, account.PlayerId(), score});
        // Read after the write, so the rank is up to date. The entry holds the best score and not
        // always the new one: after a 50, sending 30 leaves the row alone and returns 50.
        return OwnEntry(RankingOf(board, Live));
    });
}

Task<ScoresPage> LocalLeaderboards::GetScores(const std::string& board, Paging paging) {
    return GetVersionScores(board, Live, paging);
}

Task<LeaderboardEntry> LocalLeaderboards::GetPlayerScore(const std::string& board) {
    return GetVersionPlayerScore(board, Live);
}

Task<std::vector<LeaderboardEntry>> LocalLeaderboards::GetPlayerRange(const std::string& board, Range range) {
    return account.Request([this, board, range] {
        Expect(range.rangeLimit >= 0, "A range cannot be negative.");
        const Ranking ranking = RankingOf(board, Live);
        const std::int64_t rank = OwnEntry(ranking).rank;
        // A limit of 2 around rank 5 gives ranks 3 to 7, so the end is 5 + 2 + 1. Near the top or
        // the bottom the range is shorter, and is not shifted to make up for it.
        return Between(ranking, rank - range.rangeLimit, rank + range.rangeLimit + 1);
    });
}

Task<ScoresOfPlayers> LocalLeaderboards::GetScoresByPlayerIds(const std::string& board,
                                                              const std::vector<std::string>& playerIds) {
    return account.Request([this, board, playerIds] {
        // Every id starts as not found and is struck off when the ranking holds it. The entries
        // therefore come in the order of rank, not in that of the request, and an id that is given
        // twice yields one entry.
        ScoresOfPlayers scores{.playerIdsNotFound = playerIds};
        for (const LeaderboardEntry& entry : RankingOf(board, Live)) {
            if (std::erase(scores.playerIdsNotFound, entry.playerId) > 0)
                scores.entries.push_back(entry);
        }
        return scores;
    });
}

Task<std::vector<std::string>> LocalLeaderboards::GetVersions(const std::string& board) {
    return account.Request([this, board] { return VersionsOf(board); });
}

Task<ScoresPage> LocalLeaderboards::GetVersionScores(const std::string& board, const std::string& version,
                                                     Paging paging) {
    return account.Request([this, board, version, paging] {
        Expect(paging.offset >= 0 && paging.limit >= 0, "An offset or a limit cannot be negative.");
        const Ranking ranking = RankingOf(board, version);
        // The offset is widened before the addition, as the sum of two large ints could overflow.
        // The total is that of the whole ranking, so a caller can tell whether more pages follow.
        return ScoresPage{Between(ranking, paging.offset, std::int64_t{paging.offset} + paging.limit),
                          static_cast<int>(ranking.size())};
    });
}

Task<LeaderboardEntry> LocalLeaderboards::GetVersionPlayerScore(const std::string& board, const std::string& version) {
    return account.Request([this, board, version] { return OwnEntry(RankingOf(board, version)); });
}

void LocalLeaderboards::Reset(const std::string& board) {
    // With versions 1 and 2 kept, the live scores become version 3. If there are no live scores,
    // no row changes and the number is free for the next reset.
    const std::string version = std::to_string(VersionsOf(board).size() + 1);
    account.Cloud().Run("UPDATE scores SET version = ? WHERE board = ? AND version = ?", {version, board, Live});
}

LocalLeaderboards::Ranking LocalLeaderboards::RankingOf(const std::string& board, const std::string& version) {
    Ranking ranking;
    // The size before the push serves as the rank, so the first row gets 0.
    for (const SqlRow& row : account.Cloud().Run(
             "SELECT player, score FROM scores WHERE board = ? AND version = ? ORDER BY score DESC, rowid",
             {board, version}))
        ranking.push_back({std::get<std::string>(row[0]), static_cast<int>(ranking.size()), std::get<double>(row[1])});
    // A non-empty version without rows counts as unknown. Otherwise an empty ranking is returned,
    // and it is OwnEntry that throws when a player is looked up in it.
    if (ranking.empty() && !version.empty())
        throw LeaderboardError(ServiceError::NotFound, "The leaderboard has no such version.");
    return ranking;
}

std::vector<std::string> LocalLeaderboards::VersionsOf(const std::string& board) {
    std::vector<std::string> versions;
    // Sorted as numbers, newest first. As text, "9" would come ahead of "10".
    for (const SqlRow& row : account.Cloud().Run("SELECT DISTINCT version FROM scores WHERE board = ? AND version <> ?"
                                                 " ORDER BY CAST(version AS INTEGER) DESC",
                                                 {board, Live}))
        versions.push_back(std::get<std::string>(row[0]));
    return versions;
}

LeaderboardEntry LocalLeaderboards::OwnEntry(const Ranking& ranking) const {
    const auto entry = std::ranges::find(ranking, account.PlayerId(), &LeaderboardEntry::playerId);
    if (entry == ranking.end())
        throw LeaderboardError(ServiceError::NotFound, "The player has no score on this leaderboard.");
    return *entry;
}

} // namespace Services
