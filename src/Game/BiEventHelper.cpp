/*
 * Sends named analytics events, each with its own values followed by the current chapter and
 * episode.
 */
#include "Game/BiEventHelper.h"

#include "Game/GameManager.h"
#include "Nimbra/Tools/Integrations/AnalyticsManager.h"

namespace Game {

using namespace Nimbra;

namespace {
// `values` is a copy, so the two entries can be appended to it here.
void Send(const std::string& event, Services::EventValues values) {
    // The game manager must exist by the time an event is logged.
    const GameManager& game = *GameManager::Instance();
    values.emplace_back("chapter", std::to_string(game.CurrentChapterId()));
    values.emplace_back("episode", std::to_string(game.CurrentEpisodeId()));
    AnalyticsManager::Instance()->SendEvent(event, values);
}
} // namespace

void BiEventHelper::LogAdWatch(const std::string& reason) {
    Send("ad_watch", {{"reason", reason}});
}

void BiEventHelper::LogEpisodeClear() {
    Send("ep_clear", {});
}

void BiEventHelper::LogUsePowerUp(const std::string& powerUpId) {
    Send("use_power_up", {{"power_up", powerUpId}});
}

} // namespace Game
