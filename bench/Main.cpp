// Measures the game against yardsticks taken in the same run, and prints each figure as a ratio to its yardstick.
//   tuckaway-bench [--quick] [--trace-allocations] [--heaps N] [--decoding]
// --quick only shows that every measurement still runs. --heaps sets the number of heaps that the bench's threads share
// and that decoding is compared in, in place of the program's; 0 is the C library's choice. --decoding measures only
// decoding. The figures are meant for docs/performance.md.

#include "AllocationCounter.h"
#include "App/Allocator.h"
#include "BareLoop.h"
#include "ChildProcess.h"
#include "Decoding.h"
#include "EmptyWindow.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Cameras/Camera.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/TextureStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Game/ChapterData.h"
#include "Game/GameCamera.h"
#include "Game/GameManager.h"
#include "Game/GameStructure.h"
#include "Game/LevelController.h"
#include "Game/LevelResourceManager.h"
#include "Game/PlayerDataManager.h"
#include "Game/StageStruct.h"
#include "GameRun.h"
#include "ProgramRuns.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <malloc.h>

#include <algorithm>
#include <numeric>

namespace Bench {

using namespace Engine;

namespace {

constexpr Size WindowSize{540, 960};
constexpr double Mebibyte = 1 << 20;

struct Settings {
    bool quick = false;
    bool traceAllocations = false;
    int rounds = 8;          ///< Blocks of each kind, taken in turn so that the machine's moods fall on all alike.
    int framesPerBlock = 60; ///< In each block.
    int launches = 3;        ///< Of each program.
    int heaps = App::SharedHeaps;
    bool onlyDecoding = false;
    int decodingRounds = 7; ///< Of each number of heaps, quiet and busy.
    int decodingPasses = 3; ///< Over all the pictures, in each round.
};

/// A figure and its yardstick, both from this run.
struct Row {
    std::string figure;
    std::string measured;
    std::string yardstick;
    double ratio;
    std::string aim;
};

std::string Milliseconds(double seconds) {
    return fmt::format("{0:.2f} ms", seconds * 1000);
}

std::string Mebibytes(double bytes) {
    return fmt::format("{0:.0f} MiB", bytes / Mebibyte);
}

// ------------------------------------------------------------------------------------------------- in one process

/// The panning frame, in three forms taken in turn along the same path.
struct Frames {
    double engine = 0;      ///< Seconds of a whole frame, GL included.
    double bare = 0;        ///< Of the bare loop's frame.
    double engineWork = 0;  ///< Of the engine's frame without GL.
    double allocations = 0; ///< In a steady frame, on average.
    double stillAllocations = 0;
};

Frames MeasureFrames(GameRun& game, const Settings& settings) {
    Camera& camera = *Camera::Main();
    std::vector<double> engine, bare, work;
    // Room for all, so that only the game allocates while the allocations are counted.
    for (std::vector<double>* times : {&engine, &bare, &work})
        times->reserve(static_cast<std::size_t>(settings.rounds * settings.framesPerBlock));
    std::vector<Vec3> places(static_cast<std::size_t>(settings.framesPerBlock));
    double allocations = 0;
    int step = 0;
    game.TouchDown();
    for (int round = 0; round < settings.rounds; ++round) {
        const int firstStep = step;
        game.SetPlaying(true);
        for (Vec3& place : places) {
            game.Pan(step++);
            engine.push_back(game.Frame());
            place = camera.Owner().Position();
        }
        // Drawn from the engine's own scene, so that both show the same sprites.
        BareLoop loop;
        const Vec3 last = places.back();
        for (const Vec3& place : places) {
            camera.Owner().SetPosition(place);
            const auto start = std::chrono::steady_clock::now();
            loop.Frame(game);
            bare.push_back(std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count());
        }
        camera.Owner().SetPosition(last);
        // Back along the same stretch of the path, so that the work is that of the frames above.
        step = firstStep;
        game.SetPlaying(false);
        const AllocationCounter counter{settings.traceAllocations};
        for (int frame = 0; frame < settings.framesPerBlock; ++frame) {
            game.Pan(step++);
            work.push_back(game.Frame());
        }
        allocations += static_cast<double>(counter.Count());
    }
    game.TouchUp();
    game.SetPlaying(true);
    for (int frame = 0; frame < 60; ++frame)
        game.Frame(); // The view glides to a stop.
    double stillAllocations = 0;
    {
        const AllocationCounter still{settings.traceAllocations};
        for (int frame = 0; frame < settings.framesPerBlock; ++frame)
            game.Frame();
        stillAllocations = static_cast<double>(still.Count());
    }
    const double blocks = settings.rounds * settings.framesPerBlock;
    return {Median(engine), Median(bare), Median(work), allocations / blocks,
            stillAllocations / settings.framesPerBlock};
}

/// The median frame of the engine's work without GL, panning.
double PanUnplayed(GameRun& game, int frames) {
    game.SetPlaying(false);
    std::vector<double> work;
    game.TouchDown();
    for (int step = 0; step < frames; ++step) {
        game.Pan(step);
        work.push_back(game.Frame());
    }
    game.TouchUp();
    game.SetPlaying(true);
    return Median(work);
}

struct Tenfold {
    double alone = 0;           ///< Seconds of the engine's work in a frame of the episode as it is.
    double work = 0;            ///< With the copies.
    double withStillCopies = 0; ///< The same with the copies' animators switched off.
};

/// The episode with nine more copies of its scenery beyond the map's right edge, where the view never goes.
Tenfold MeasureTenfoldScenery(GameRun& game, const Settings& settings, const std::string& episode) {
    Tenfold measured;
    const int frames = settings.rounds * settings.framesPerBlock;
    measured.alone = PanUnplayed(game, frames);
    Game::StageStruct stage = Game::StageStruct::Parse(
        Game::LevelResourceManager::Instance().AllLevelJson().At(episode), "episodes/" + episode + ".json");
    const std::size_t original = stage.sceneObject.size();
    float rightmost = 0;
    for (const Game::SceneObjStruct& entry : stage.sceneObject)
        rightmost = std::max(rightmost, entry.obj.x);
    constexpr float MapWidth = 40; // World units, with room to spare.
    for (int copy = 1; copy < 10; ++copy) {
        for (std::size_t index = 0; index < original; ++index) {
            Game::SceneObjStruct moved = stage.sceneObject[index];
            moved.obj.x += MapWidth * static_cast<float>(copy);
            stage.sceneObject.push_back(std::move(moved));
        }
    }
    Game::LevelController::Instance()->Clear();
    Game::GameStructure::Instance()->LoadJson(stage);
    Game::LevelController::Instance()->Setup();
    Game::GameCamera::Instance()->ResetCamera();
    Display::Current().WaitForPictures();
    for (int frame = 0; frame < 30; ++frame)
        game.Frame();

    measured.work = PanUnplayed(game, frames);
    for (Object* top : Scene::Current().Roots()) {
        for (Animator* animator : top->GetAllInChildren<Animator>()) {
            if (animator->Owner().Position().x > rightmost + 1)
                animator->SetEnabled(false);
        }
    }
    measured.withStillCopies = PanUnplayed(game, frames);
    return measured;
}

std::vector<std::string> EpisodesInOrder() {
    std::vector<const Game::ChapterData*> chapters;
    for (const auto& [id, chapter] : Game::LevelResourceManager::Instance().AllChapterData())
        chapters.push_back(&chapter);
    std::ranges::sort(chapters, {}, &Game::ChapterData::id);
    std::vector<std::string> names;
    for (const Game::ChapterData* chapter : chapters)
        names.insert(names.end(), chapter->episodes.begin(), chapter->episodes.end());
    return names;
}

struct Journey {
    double firstMemory = 0; ///< Bytes, in the first episode.
    double lastMemory = 0;  ///< In the last.
    double longestLoadingFrame = 0;
    double longestLoadingGap = 0; ///< Seconds, at 60 frames a second.
    int episodes = 0;
};

/// Plays every episode in turn, panning about in each, and notes the memory.
Journey Travel(GameRun& game, const Settings& settings) {
    Journey journey;
    std::vector<std::string> episodes = EpisodesInOrder();
    if (settings.quick)
        episodes.resize(std::min<std::size_t>(episodes.size(), 2));
    for (const std::string& episode : episodes) {
        Game::GameManager::Instance()->LoadLevel(episode);
        const GameRun::Paced loading = game.RunPacedUntilLogged("loaded episode =>" + episode);
        journey.longestLoadingFrame = std::max(journey.longestLoadingFrame, loading.longestFrame);
        journey.longestLoadingGap = std::max(journey.longestLoadingGap, loading.longestGap);
        game.TouchDown();
        for (int step = 0; step < (settings.quick ? 30 : 480); ++step) {
            game.Pan(step);
            game.Frame();
        }
        game.TouchUp();
        Display::Current().WaitForPictures();
        game.Frame();
        journey.lastMemory = static_cast<double>(OwnResidentBytes());
        if (journey.episodes++ == 0)
            journey.firstMemory = journey.lastMemory;
    }
    return journey;
}

/// What the C library's heaps hold outside the blocks that it maps one by one, such as large pictures.
struct Heaps {
    double inUse = 0; ///< Bytes.
    double held = 0;

    static Heaps Now() {
        const struct mallinfo2 info = mallinfo2();
        return {static_cast<double>(info.uordblks), static_cast<double>(info.arena)};
    }
};

/// After the first round of visits to a few episodes, and after the last.
struct Rounds {
    double firstMemory = 0; ///< Resident bytes.
    double lastMemory = 0;
    Heaps firstHeaps;
    Heaps lastHeaps;
    int loads = 0;
};

/// Goes from home to the first episode of each of three chapters and home again, round after round, as a player who
/// keeps coming back to them does.
Rounds VisitAgainAndAgain(GameRun& game, const Settings& settings) {
    std::vector<std::string> episodes;
    for (int chapter = 1; chapter <= 3; ++chapter)
        episodes.push_back(Game::LevelResourceManager::Instance().AllChapterData().At(chapter).episodes.front());
    Rounds measured;
    for (int round = 0; round < (settings.quick ? 2 : 17); ++round) {
        for (const std::string& episode : episodes) {
            Game::GameManager::Instance()->LoadLevel(episode);
            game.RunUntilLogged("loaded episode =>" + episode);
            for (int frame = 0; frame < 30; ++frame)
                game.Frame();
            Game::GameManager::Instance()->ReturnHome();
            for (int frame = 0; frame < 30; ++frame)
                game.Frame();
            ++measured.loads;
        }
        Display::Current().WaitForPictures();
        game.Frame();
        measured.lastMemory = static_cast<double>(OwnResidentBytes());
        measured.lastHeaps = Heaps::Now();
        if (round == 0) {
            measured.firstMemory = measured.lastMemory;
            measured.firstHeaps = measured.lastHeaps;
        }
    }
    return measured;
}

struct Scenery {
    std::size_t sprites = 0;
    std::size_t labels = 0;
    std::size_t quads = 0;
    std::size_t drawables = 0;
};

Scenery Count() {
    Scenery counted;
    for (Object* top : Scene::Current().Roots()) {
        counted.sprites += top->GetAllInChildren<SpriteRenderer>().size();
        counted.labels += top->GetAllInChildren<Text>().size();
    }
    counted.quads = Display::Current().List().Vertices().size() / 4;
    counted.drawables = BareLoop{}.DrawableCount();
    return counted;
}

/// "1 thread", "6 threads".
std::string Counted(int count, std::string_view thing) {
    return fmt::format("{0} {1}{2}", count, thing, count == 1 ? "" : "s");
}

std::string HeapsName(int heaps) {
    return heaps == 0 ? "the library's heaps" : heaps == 1 ? "one heap" : fmt::format("{0} heaps", heaps);
}

/// The median of the ratios of each round's figures, which were taken one just after the other.
double MedianRatio(const std::vector<double>& measured, const std::vector<double>& yardstick) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < measured.size(); ++round)
        ratios.push_back(measured[round] / yardstick[round]);
    return Median(ratios);
}

/// Decoding with the heaps that the program has, to decoding with those that the C library would choose, and with one.
std::vector<Row> DecodingRows(const Settings& settings) {
    std::vector<int> heaps{settings.heaps, 0};
    if (settings.heaps != 1)
        heaps.push_back(1);
    std::vector<std::string> names;
    for (const int count : heaps)
        names.push_back(HeapsName(count));
    const int threads = DecodingThreads();
    fmt::print("Decoding every picture on {0} and {1}, quiet and beside a busy loop on each core, {2} times each with "
               "{3}...\n",
               Counted(threads, "thread"), Counted(threads, "core"), settings.decodingRounds, fmt::join(names, ", "));
    const std::vector<DecodingTimes> times = MeasureDecoding(heaps, settings.decodingRounds, settings.decodingPasses);
    const DecodingTimes& tuned = times[0];
    std::vector<Row> rows;
    for (std::size_t other = 1; other < heaps.size(); ++other) {
        const DecodingTimes& yardstick = times[other];
        rows.push_back({fmt::format("decoding a picture on {0}, {1} / {2}", Counted(threads, "thread"),
                                    HeapsName(heaps[0]), HeapsName(heaps[other])),
                        Milliseconds(Median(tuned.quiet)), Milliseconds(Median(yardstick.quiet)),
                        MedianRatio(tuned.quiet, yardstick.quiet), "<= 1"});
        rows.push_back({"the same beside a busy loop on each core", Milliseconds(Median(tuned.busy)),
                        Milliseconds(Median(yardstick.busy)), MedianRatio(tuned.busy, yardstick.busy), "<= 1"});
    }
    return rows;
}

void Print(const std::vector<Row>& rows) {
    fmt::print("\n{0:<44} {1:>12} {2:>12} {3:>7}  {4}\n", "figure", "measured", "yardstick", "ratio", "aim");
    for (const Row& row : rows)
        fmt::print("{0:<44} {1:>12} {2:>12} {3:>7.3f}  {4}\n", row.figure, row.measured, row.yardstick, row.ratio,
                   row.aim);
}

int Run(const Settings& settings) {
    if (settings.onlyDecoding) {
        Print(DecodingRows(settings));
        return EXIT_SUCCESS;
    }
    std::vector<Row> rows;
    fmt::print("Launching the empty window and the game, {0} times each...\n", settings.launches);
    const Launches launches = Launch(settings.launches, settings.quick);
    const std::vector<Row> decoding = DecodingRows(settings);

    const Folder data;
    Frames frames;
    Scenery scenery;
    double loading = 0;
    Tenfold tenfold;
    Journey journey;
    Rounds rounds;
    std::vector<double> givingBack; ///< Seconds, each time.
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        GameRun game{data.path, WindowSize};
        loading = game.RunUntilLogged("loaded episode");
        for (int frame = 0; frame < 60; ++frame)
            game.Frame();
        scenery = Count();
        fmt::print("In a level: {0} sprite renderers, {1} labels, {2} drawables, {3} quads in a frame, {4} in "
                   "textures, {5} in all.\n",
                   scenery.sprites, scenery.labels, scenery.drawables, scenery.quads,
                   Mebibytes(static_cast<double>(TextureStore::Current().Bytes())),
                   Mebibytes(static_cast<double>(OwnResidentBytes())));
        fmt::print("Panning, {0} rounds of {1} frames...\n", settings.rounds, settings.framesPerBlock);
        frames = MeasureFrames(game, settings);
        fmt::print("Travelling through the episodes...\n");
        journey = Travel(game, settings);
        fmt::print("Visiting three episodes again and again...\n");
        rounds = VisitAgainAndAgain(game, settings);
        fmt::print("The heaps after 3 loads: {0} in use of {1}; after {2}: {3} of {4}.\n",
                   Mebibytes(rounds.firstHeaps.inUse), Mebibytes(rounds.firstHeaps.held), rounds.loads,
                   Mebibytes(rounds.lastHeaps.inUse), Mebibytes(rounds.lastHeaps.held));
        givingBack = game.GivingBack();
        // Last, as clearing ten times the scenery would make a long loading frame of its own.
        fmt::print("Ten times the scenery...\n");
        const std::string first = EpisodesInOrder().front();
        Game::GameManager::Instance()->LoadLevel(first);
        game.RunUntilLogged("loaded episode =>" + first);
        tenfold = MeasureTenfoldScenery(game, settings, first);
        // So that the next start goes to the home window.
        Game::PlayerDataManager::Instance().SetPlayerChapterCurrentEpisodeId(1, 4);
    }
    fmt::print("At home...\n");
    const double home = HomeLoad(data.path, settings.quick);

    rows.push_back({"panning frame / bare loop", Milliseconds(frames.engine), Milliseconds(frames.bare),
                    frames.engine / frames.bare, "<= 1.1"});
    rows.push_back({"engine's work without GL / its frame", Milliseconds(frames.engineWork),
                    Milliseconds(frames.engine), frames.engineWork / frames.engine, "<= 0.05"});
    rows.push_back(
        {"allocations in a panning frame", fmt::format("{0:.2f}", frames.allocations), "0", frames.allocations, "0"});
    rows.push_back({"allocations in a still frame", fmt::format("{0:.2f}", frames.stillAllocations), "0",
                    frames.stillAllocations, "0"});
    rows.push_back({"work with 10x scenery off screen / 1x", Milliseconds(tenfold.work), Milliseconds(tenfold.alone),
                    tenfold.work / tenfold.alone, "<= 2"});
    rows.push_back({"the same, the copies' animators off / 1x", Milliseconds(tenfold.withStillCopies),
                    Milliseconds(tenfold.alone), tenfold.withStillCopies / tenfold.alone, ""});
    rows.push_back({"loading popup on screen / empty window", Milliseconds(launches.gameFirstFrame),
                    Milliseconds(launches.emptyFirstFrame), launches.gameFirstFrame / launches.emptyFirstFrame,
                    "<= 2"});
    rows.push_back({"start to playable episode / empty window", Milliseconds(launches.gamePlayable),
                    Milliseconds(launches.emptyFirstFrame), launches.gamePlayable / launches.emptyFirstFrame, "<= 5"});
    rows.push_back({"longest frame while loading / panning frame",
                    Milliseconds(std::max(loading, journey.longestLoadingFrame)), Milliseconds(frames.engine),
                    std::max(loading, journey.longestLoadingFrame) / frames.engine, "<= 3"});
    rows.push_back({"longest gap while loading, at 60 a second / a frame's time",
                    Milliseconds(journey.longestLoadingGap), Milliseconds(GameRun::FrameSeconds),
                    journey.longestLoadingGap / GameRun::FrameSeconds, "<= 2"});
    rows.push_back({"memory in a level / empty window", Mebibytes(launches.gameMemory), Mebibytes(launches.emptyMemory),
                    launches.gameMemory / launches.emptyMemory, "<= 4"});
    rows.push_back({fmt::format("memory after {0} episodes / in the first", journey.episodes),
                    Mebibytes(journey.lastMemory), Mebibytes(journey.firstMemory),
                    journey.lastMemory / journey.firstMemory, "<= 1.25"});
    rows.push_back({fmt::format("memory after {0} loads of 3 episodes / after 3", rounds.loads),
                    Mebibytes(rounds.lastMemory), Mebibytes(rounds.firstMemory), rounds.lastMemory / rounds.firstMemory,
                    "<= 1.05"});
    const double longestGivingBack = std::ranges::max(givingBack);
    fmt::print("Giving back the heaps' spare memory after each of {0} loads took {1} at the median, {2} at the most.\n",
               givingBack.size(), Milliseconds(Median(givingBack)), Milliseconds(longestGivingBack));
    rows.push_back({"longest giving back of spare memory / panning frame", Milliseconds(longestGivingBack),
                    Milliseconds(frames.engine), longestGivingBack / frames.engine, "< 1"});
    rows.insert(rows.end(), decoding.begin(), decoding.end());
    rows.push_back({"still home window / one core", fmt::format("{0:.1f} %", home * 100), "100 %", home, "< 0.05"});
    Print(rows);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Bench

namespace {

int Main(int argc, char** argv) {
    Bench::Settings settings;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--empty-window")
            return Bench::ShowEmptyWindow(Bench::WindowSize);
        if (argument == "--decode-pictures" && index + 2 < argc)
            return Bench::DecodePictures(std::stoi(argv[index + 1]), std::stoi(argv[index + 2]));
        if (argument == "--spin" && index + 1 < argc)
            return Bench::Spin(std::stoi(argv[index + 1]));
        if (argument == "--quick") {
            settings.quick = true;
            settings.rounds = 1;
            settings.framesPerBlock = 10;
            settings.launches = 1;
            settings.decodingRounds = 1;
            settings.decodingPasses = 1;
        } else if (argument == "--trace-allocations") {
            settings.traceAllocations = true;
        } else if (argument == "--heaps" && index + 1 < argc) {
            settings.heaps = std::stoi(argv[++index]);
        } else if (argument == "--decoding") {
            settings.onlyDecoding = true;
        } else {
            fmt::print(stderr, "usage: tuckaway-bench [--quick] [--trace-allocations] [--heaps N] [--decoding]\n");
            return EXIT_FAILURE;
        }
    }
    App::TuneAllocator(
        settings.heaps); // As the program does, and not for the empty window, which stands for any program.
    return Bench::Run(settings);
}

} // namespace

// The bench's own processes (decoding, busy loops) end here too, so that what stopped one is its last line.
int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", error.what());
        return EXIT_FAILURE;
    }
}
