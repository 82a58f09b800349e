/*
 * Turns each leaderboard call into a request to the `Leaderboards` service. The methods differ in
 * the service member they name and the arguments they pack, and `Ask` does the rest: it finds the
 * service, makes the request and awaits the answer. No state is kept between calls.
 */
#include "Nimbra/Tools/Integrations/LeaderboardsManager.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;
using namespace Services;

namespace {

const ComponentType<LeaderboardsManager> LeaderboardsManagerType;

/// Makes a request at once. An error raised while it is being made fails the task too.
template <class Answer, class... Parameters, class... Arguments>
Task<Answer> Ask(Task<Answer> (Leaderboards::*request)(Parameters...), Arguments... arguments) {
    // `Ask` takes its arguments by value, so they live in the coroutine until the answer is there.
    // The methods below take references and return before that, so references here could dangle.
    const Task<Answer> answer = (Provided<Leaderboards>().*request)(arguments...);
    co_return co_await answer;
}

} // namespace

// Not a coroutine itself: `leaderboardId` is copied into `Ask` during this call, and the caller
// may let go of its string as soon as the task is returned.
Task<LeaderboardEntry> LeaderboardsManager::AddScore(const std::string& leaderboardId, double score) {
    return Ask(&Leaderboards::AddPlayerScore, leaderboardId, score);
}

Task<ScoresPage> LeaderboardsManager::GetScores(const std::string& leaderboardId, int offset, int limit) {
    // Offset and limit travel as one `Paging`, in that order. Both are `int`, so swapping them
    // would still compile.
    return Ask(&Leaderboards::GetScores, leaderboardId, Leaderboards::Paging{offset, limit});
}

Task<LeaderboardEntry> LeaderboardsManager::GetPlayerScore(const std::string& leaderboardId) {
    return Ask(&Leaderboards::GetPlayerScore, leaderboardId);
}

Task<std::vector<LeaderboardEntry>> LeaderboardsManager::GetPlayerRange(const std::string& leaderboardId,
                                                                        int rangeLimit) {
    // A `Range` holds the limit alone, as there is no offset to give here.
    return Ask(&Leaderboards::GetPlayerRange, leaderboardId, Leaderboards::Range{rangeLimit});
}

Task<ScoresOfPlayers> LeaderboardsManager::GetScoresByPlayerIds(const std::string& leaderboardId,
                                                                const std::vector<std::string>& playerIds) {
    // The whole list of ids is copied into the request, so a temporary vector will do.
    return Ask(&Leaderboards::GetScoresByPlayerIds, leaderboardId, playerIds);
}

Task<std::vector<std::string>> LeaderboardsManager::GetVersions(const std::string& leaderboardId) {
    return Ask(&Leaderboards::GetVersions, leaderboardId);
}

Task<ScoresPage> LeaderboardsManager::GetVersionScores(const std::string& leaderboardId, const std::string& versionId,
                                                       int offset, int limit) {
    return Ask(&Leaderboards::GetVersionScores, leaderboardId, versionId, Leaderboards::Paging{offset, limit});
}

Task<LeaderboardEntry> LeaderboardsManager::GetPlayerVersionScore(const std::string& leaderboardId,
                                                                  const std::string& versionId) {
    // The service's name for this has its words in another order than ours.
    return Ask(&Leaderboards::GetVersionPlayerScore, leaderboardId, versionId);
}

} // namespace Nimbra
