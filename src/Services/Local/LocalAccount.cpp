/*
 * Signs the player in under an id kept on this device, and holds back the requests of other
 * services until that is settled. Initialising and signing in are steps, counted while they are
 * under way. `Admit` queues a request, and the queue is released once no step is left, with
 * success or an error depending on whether the player is signed in. The database behind the
 * services is opened on first use.
 */
#include "Services/Local/LocalAccount.h"

#include "Services/Local/ServiceFolder.h"

#include <fmt/core.h>

#include <random>
#include <sstream>

namespace Services {

using namespace Engine;

namespace {

constexpr std::string_view PlayerIdFile = "player-id";

constexpr std::array CloudTables{
    "CREATE TABLE IF NOT EXISTS saves(player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY(player, key))",
    "CREATE TABLE IF NOT EXISTS holdings(player TEXT, item TEXT, amount INTEGER NOT NULL, PRIMARY KEY(player, item))",
    "CREATE TABLE IF NOT EXISTS scores(board TEXT, version TEXT, player TEXT, score REAL NOT NULL,"
    " PRIMARY KEY(board, version, player))"};

std::string LoadOrMakePlayerId() {
    std::string id;
    // Reading a word drops the line break written below. A missing or blank file leaves the id
    // empty, and a new one is made.
    std::istringstream{ServiceFolder::Read(PlayerIdFile).value_or("")} >> id;
    if (id.empty()) {
        std::random_device entropy; // Not the game's random source: players who share a seed must not share an id.
        // Three numbers, each padded to 8 hexadecimal digits, give an id of 24.
        id = fmt::format("{0:08x}{1:08x}{2:08x}", entropy(), entropy(), entropy());
        ServiceFolder::Write(PlayerIdFile, id + "\n");
    }
    return id;
}

} // namespace

Task<> LocalAccount::Initialize(const Options& /*options*/) {
    return SignInStep([this] { initialized = true; });
}

Task<> LocalAccount::SignInAnonymously() {
    return SignInStep([this] {
        if (!initialized)
            throw ServiceError(ServiceError::InvalidRequest, "The services have not been initialised.");
        playerId = LoadOrMakePlayerId();
    });
}

Task<> LocalAccount::SignInStep(std::function<void()> work) {
    // A count rather than a flag, because steps can overlap: with two under way, the end of the
    // first must not release the queue.
    ++stepsUnderWay;
    Task<> step = AnswerIfReachable(std::move(work));
    // This runs after whoever awaits the step, and they may have begun the next one by then.
    Later([this] {
        --stepsUnderWay;
        ReleaseHeldRequests();
    });
    return step;
}

Task<> LocalAccount::Admit() {
    const TaskSource<> turn;
    // Queued a little later, so a request made just before a sign-in begins still waits for it.
    Later([this, turn, reachable = IsReachable()] {
        if (!reachable)
            return turn.Fail(std::make_exception_ptr(ServiceError(ServiceError::Unreachable, UnreachableMessage)));
        held.push_back(turn);
        ReleaseHeldRequests();
    });
    return turn.GetTask();
}

void LocalAccount::ReleaseHeldRequests() {
    // The count is tested again for every request, in case completing one begins a new step. The
    // rest then stay queued for that step's end.
    while (stepsUnderWay == 0 && !held.empty()) {
        const TaskSource<> turn = held.front();
        held.pop_front();
        if (IsSignedIn())
            turn.Complete();
        else
            turn.Fail(std::make_exception_ptr(ServiceError(ServiceError::NotSignedIn, "The player is not signed in.")));
    }
}

Database& LocalAccount::Cloud() {
    if (!cloud) {
        Database opened{ServiceFolder::PathOf("cloud.db")};
        opened.Transact([&] {
            for (const char* table : CloudTables)
                opened.Run(table);
        });
        // Kept only once all the tables exist, so after a failure the next call starts again from
        // the beginning.
        cloud = std::move(opened);
    }
    return *cloud;
}

} // namespace Services
