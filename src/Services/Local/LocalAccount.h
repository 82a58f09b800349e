#pragma once

#include "Engine/Storage/Database.h"
#include "Services/Authentication.h"
#include "Services/Local/Reachability.h"
#include "Services/ServicesCore.h"

#include <deque>

namespace Services {

/// The player's sign-in, and the way to what the other services keep under their id. The id is in the file
/// "player-id", and the data of all players in "cloud.db".
class LocalAccount : public ServicesCore, public Authentication {
public:
    Engine::Task<> Initialize(const Options& options) override;

    bool IsSignedIn() const override { return !playerId.empty(); }
    Engine::Task<> SignInAnonymously() override;
    std::string PlayerId() const override { return playerId; }

    /// Does `work` for the signed-in player on a later frame. Requests keep their order, and are held back while a
    /// sign-in is under way.
    template <class Work>
    Engine::Task<std::invoke_result_t<Work>> Request(Work work) {
        const Engine::Task<> admission = Admit();
        co_await admission;
        co_return work();
    }

    Engine::Database& Cloud();

private:
    Engine::Task<> Admit();
    Engine::Task<> SignInStep(std::function<void()> work);
    void ReleaseHeldRequests();

    std::string playerId;
    bool initialized = false;
    int stepsUnderWay = 0;
    std::deque<Engine::TaskSource<>> held;
    std::optional<Engine::Database> cloud;
};

} // namespace Services
