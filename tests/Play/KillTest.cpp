#include "Engine/Storage/Database.h"
#include "Game/HiddenObject.h"
#include "Game/LevelController.h"
#include "Game/LevelHiddenObjectProgress.h"
#include "Game/PlayerDataManager.h"
#include "Play/Player.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>

namespace Tests {
namespace {

using namespace Engine;
using namespace Game;
using Clock = std::chrono::steady_clock;

/// Where the stored flags of the episode at hand, the level's count of finds and the collection disagree.
std::vector<std::string> CollectionFaults() {
    std::vector<std::string> faults;
    const LevelController& level = *LevelController::Instance();
    int found = 0;
    for (HiddenObject* object : level.AllObjects())
        found += object->GetIsFound() ? 1 : 0;
    if (found != level.FoundObjectCount())
        faults.push_back(
            fmt::format("{0} objects are stored as found, and the level counts {1}", found, level.FoundObjectCount()));
    for (const auto& [kind, progress] : level.LevelProgresses()) {
        if (progress->IsCompleted() && !PlayerDataManager::Instance().IsItemFound(kind))
            faults.push_back("every " + kind + " is found, but the collection lacks it");
    }
    return faults;
}

/// The child's side: plays on the data folder and writes a line to `report` for each find as soon as the frame that
/// made it is stored, "ready" once it takes input, "finished" when the whole game has been played, and "fault: ..."
/// for whatever goes wrong. It never returns.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, const std::filesystem::path& scratch,
                                  std::uint64_t seed, int report) {
    // A killed child cannot remove its temporary folders, so the parent does.
    setenv("TMPDIR", scratch.c_str(), 1);
    const auto say = [report](const std::string& line) {
        const std::string whole = line + "\n";
        if (write(report, whole.data(), whole.size()) != std::ssize(whole))
            _exit(3);
    };
    std::set<std::string> told;
    const auto tellFinds = [&] {
        const auto level = LevelController::Instance();
        if (!level)
            return;
        for (HiddenObject* object : level->AllObjects()) {
            if (object->GetIsFound() && told.insert(object->GetItemUniqueKey()).second)
                say("found " + object->GetItemUniqueKey());
        }
    };
    int status = 0;
    try {
        std::optional<Player> player;
        player.emplace(TestApp::Setup{.seed = seed, .dataFolder = folder, .afterFrame = tellFinds});
        say("ready");
        for (const std::string& fault : CollectionFaults())
            say("fault: " + fault);
        while (player->PlayOn()) {
            for (const std::string& fault : player->TakeFaults())
                say("fault: " + fault);
        }
        player.reset();
        say("finished");
    } catch (const std::exception& error) {
        say(std::string{"fault: "} + error.what());
        status = 1;
    }
    _exit(status);
}

/// Whether a child has written so many lines that begin with the word.
std::function<bool(const std::vector<std::string>&)> Heard(std::string word, long count) {
    return [word = std::move(word), count](const std::vector<std::string>& lines) {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(word); }) >= count;
    };
}

/// A child that plays, and the lines that it has written so far.
class Child {
public:
    Child(const std::filesystem::path& folder, const std::filesystem::path& scratch, std::uint64_t seed) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0)
            throw std::system_error{errno, std::generic_category(), "pipe"};
        process = fork();
        if (process == 0) {
            close(ends[0]);
            PlayUntilKilled(folder, scratch, seed, ends[1]);
        }
        close(ends[1]);
        report = ends[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        Kill();
        close(report);
    }

    /// Reads what comes for that long, or until it has heard enough. False when the child has said nothing more.
    bool Listen(Clock::duration time, const std::function<bool(const std::vector<std::string>&)>& enough = {}) {
        const auto end = Clock::now() + time;
        while (!enough || !enough(lines)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0)
                return true;
            pollfd waiting{report, POLLIN, 0};
            if (poll(&waiting, 1, static_cast<int>(left)) > 0 && !Read())
                return false;
        }
        return true;
    }

    /// Kills it if it still runs, and reads all it had written.
    void Kill() {
        if (process <= 0)
            return;
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        process = 0;
        while (Read()) {
        }
    }

    std::vector<std::string> lines;

private:
    bool Read() {
        std::array<char, 4096> bytes{};
        const auto count = read(report, bytes.data(), bytes.size());
        if (count <= 0)
            return false;
        pending.append(bytes.data(), static_cast<std::size_t>(count));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            lines.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        return true;
    }

    pid_t process = 0;
    int report = -1;
    std::string pending;
};

using Stored = std::map<std::string, SqlValue>;

/// Empty while the game has not yet made its table.
Stored ReadStored(const std::filesystem::path& folder) {
    Stored stored;
    if (!std::filesystem::exists(folder / "preferences.db"))
        return stored;
    Database database{folder / "preferences.db"};
    if (database.Run("SELECT name FROM sqlite_master WHERE name = 'preferences'").empty())
        return stored;
    for (SqlRow& row : database.Run("SELECT key, value FROM preferences"))
        stored.emplace(std::get<std::string>(row[0]), std::move(row[1]));
    return stored;
}

/// That the list of collected kinds and the flag of each kind tell the same.
void ExpectAConsistentCollection(const Stored& stored) {
    const auto number = [&](const std::string& key) {
        const auto found = stored.find(key);
        return found == stored.end() ? std::int64_t{0} : std::get<std::int64_t>(found->second);
    };
    std::set<std::string> listed;
    const std::int64_t size = number("total_item_found_v2");
    for (std::int64_t index = 0; index < size; ++index) {
        const auto entry = stored.find(fmt::format("item_found_index_v2_{0}", index));
        ASSERT_NE(entry, stored.end()) << "entry " << index << " of " << size;
        EXPECT_TRUE(listed.insert(std::get<std::string>(entry->second)).second) << "twice in the collection";
    }
    std::set<std::string> flagged;
    for (const auto& [key, value] : stored) {
        if (key.starts_with("item_found_") && !key.starts_with("item_found_index_v2_") && value == SqlValue{1})
            flagged.insert(key.substr(std::string_view{"item_found_"}.size()));
    }
    EXPECT_EQ(listed, flagged);
}

TEST(Killed, AKillAtAnyMomentLosesNoFinishedFrameAndLeavesAPlayableGame) {
    // TUCKAWAY_KILLS=500 makes the long run.
    const std::int64_t kills = FromEnvironment("TUCKAWAY_KILLS", 6);
    const TemporaryFolder data;
    const TemporaryFolder scratch;
    std::mt19937_64 random{20261229};
    std::set<std::string> mustHold;
    Clock::duration startUp = std::chrono::seconds{2};
    int finishedGames = 0;
    int killsAtStart = 0;
    std::size_t findsKept = 0;

    for (std::int64_t round = 1; round <= kills; ++round) {
        Child child{data.Path(), scratch.Path(), static_cast<std::uint64_t>(round)};
        // A quarter of the kills come while the game starts, the others while it plays: half of those at any moment,
        // and half in the few frames after a find, while what follows from it is under way.
        const int moment = std::uniform_int_distribution{0, 3}(random);
        if (moment == 0) {
            child.Listen(std::uniform_int_distribution<Clock::rep>{0, startUp.count()}(random)*Clock::duration{1});
        } else {
            const auto began = Clock::now();
            ASSERT_TRUE(child.Listen(std::chrono::minutes{2}, Heard("ready", 1)))
                << testing::PrintToString(child.lines);
            startUp = Clock::now() - began;
            if (moment == 1)
                child.Listen(std::chrono::minutes{1}, Heard("found", std::uniform_int_distribution{1, 60}(random)));
            child.Listen(
                std::chrono::microseconds{std::uniform_int_distribution{0, moment == 1 ? 20'000 : 2'500'000}(random)});
        }
        child.Kill();
        killsAtStart += std::ranges::find(child.lines, "ready") == child.lines.end() ? 1 : 0;

        for (const std::string& line : child.lines) {
            EXPECT_FALSE(line.starts_with("fault")) << "in round " << round << ": " << line;
            if (line.starts_with("found "))
                mustHold.insert(line.substr(6));
        }
        const Stored stored = ReadStored(data.Path());
        for (const std::string& key : mustHold)
            EXPECT_EQ(stored.contains(key) ? stored.at(key) : SqlValue{}, SqlValue{1}) << key << " in round " << round;
        ExpectAConsistentCollection(stored);
        if (testing::Test::HasFailure())
            return;
        if (std::ranges::find(child.lines, "finished") != child.lines.end()) {
            ++finishedGames;
            findsKept += mustHold.size();
            mustHold.clear();
            for (const auto& entry : std::filesystem::directory_iterator{data.Path()})
                std::filesystem::remove_all(entry);
        }
    }
    std::cout << kills << " kills, " << killsAtStart << " of them while starting; " << findsKept + mustHold.size()
              << " finds kept; the whole game played through " << finishedGames << " times\n";

    Player player{{.dataFolder = data.Path()}};
    player.FinishEpisode();
}

} // namespace
} // namespace Tests
