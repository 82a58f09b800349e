/*
 * Checks how textures are decoded on threads, handed to the renderer, kept and given back, and
 * what a frame draws meanwhile. A recording renderer takes a picture either in bands of rows or as
 * a load that lasts a set number of frames, and fails the test if a batch uses a texture that is
 * not whole. Tests start an app with files of their own, set the renderer's speed, step frames,
 * and then look at the display's list, the renderer's counters and the log. The renderer outlives
 * each app, so its settings and counts carry over when a test starts another.
 */
#include "Engine/Graphics/TextureStore.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/MemoryCounter.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Support/Sanitizers.h"
#include "Support/TestApp.h"
#include "Support/TestPictures.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <fstream>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <thread>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Checks that only whole textures are drawn.
struct RecordingRenderer : Renderer {
    // Counts the rows of the whole chain of levels, each side halving down to 1, so 8 x 8 with
    // four levels owes 8 + 4 + 2 + 1 = 15 rows. The texture is whole when the writes have brought
    // that to 0.
    void Allocate(TextureId texture, Size size, PixelFormat /*format*/, int levels) override {
        int& rows = unwritten[texture] = 0;
        for (int level = 0; level < levels; ++level, size = {std::max(size.x / 2, 1), std::max(size.y / 2, 1)})
            rows += size.y;
        ++uploads;
    }
    void Write(TextureId texture, int /*level*/, const Pixels& /*pixels*/, int /*firstRow*/, int rows) override {
        // at() throws for a texture that was not allocated or has been dropped, so such a write
        // does not pass unnoticed.
        unwritten.at(texture) -= rows;
        ++bandsInFrame;
        if (writeTime.count() > 0)
            std::this_thread::sleep_for(writeTime);
    }
    // A finished texture counts as given back at once. One that is still being made cannot be
    // freed yet: its bytes go to `unclaimed`, and it counts when GiveBackUnclaimed finds room for
    // them in a frame's share.
    void Drop(TextureId texture) override {
        unwritten.erase(texture);
        const auto made = making.find(texture);
        if (made != making.end() && made->second.frames > 0)
            unclaimed.push_back(made->second.bytes); // Its thread goes on making it.
        else
            ++dropsInFrame;
        if (made != making.end())
            making.erase(made);
    }
    // Stands for a load on the renderer's own thread. A false answer means that it has none, and
    // the picture then comes in bands through Allocate and Write. Otherwise the texture counts as
    // one unwritten row until TakeLoaded finds it finished.
    bool Load(TextureId texture, std::shared_ptr<const std::vector<Pixels>> levels) override {
        if (framesToLoad < 0)
            return false;
        unwritten[texture] = 1;
        std::int64_t bytes = 0;
        for (const Pixels& level : *levels)
            bytes += std::ssize(level.bytes);
        making[texture] = {stuck.contains(texture) ? std::numeric_limits<int>::max() : framesToLoad, bytes};
        // The second must already be in `making`, or at() throws, so a test has to get it started
        // before the first is loaded.
        if (const auto freed = freedBy.find(texture); freed != freedBy.end())
            making.at(freed->second).frames = framesToLoad;
        return true;
    }
    // Counts each unfinished load down by one per call. Only the step from 1 to 0 marks a texture
    // whole, so framesToLoad must be at least 1 where loads are accepted.
    void TakeLoaded() override {
        for (auto& [texture, made] : making) {
            if (made.frames > 0 && --made.frames == 0)
                unwritten.at(texture) = 0;
        }
    }
    // Frees from the back of the list until the share refuses one; that one and those before it
    // wait for a later call.
    void GiveBackUnclaimed(FrameShare& share) override {
        while (!unclaimed.empty() && share.Take(unclaimed.back())) {
            unclaimed.pop_back();
            ++dropsInFrame;
        }
    }
    bool IsLoaded(TextureId texture) const override { return making.at(texture).frames == 0; }
    // An expectation here fails the test that is running. A texture that is drawn must be known
    // and have no unwritten rows; White is entered from the start.
    void Show(const DrawList& list) override {
        for (const DrawList::Batch& batch : list.Batches()) {
            const auto found = unwritten.find(batch.style.texture);
            EXPECT_TRUE(found != unwritten.end() && found->second == 0);
        }
        ++frames;
    }
    Pixels Capture(const DrawList& /*list*/) override { return {}; }

    std::map<TextureId, int> unwritten{{TextureId::White, 0}}; ///< Rows of each texture that are yet to be written.
    int uploads = 0;
    int frames = 0;
    int bandsInFrame = 0;
    int dropsInFrame = 0;
    std::chrono::microseconds writeTime{0};
    int framesToLoad = -1;                  ///< With none, it has no thread to load pictures on.
    std::set<TextureId> stuck;              ///< Those that its thread never finishes.
    std::map<TextureId, TextureId> freedBy; ///< Being given the first lets its thread finish the second, if stuck.
    struct Making {
        int frames; ///< Until it is whole.
        std::int64_t bytes;
    };
    // A finished load stays here at 0 frames until it is dropped, so the size counts those loaded
    // as well as those under way.
    std::map<TextureId, Making> making;
    std::vector<std::int64_t> unclaimed; ///< The bytes of each that was dropped while it was being made.
};

/// A sprite of 2048 x 2048 under each name, and "small.mips" of 8 x 8.
std::map<std::string, std::string> LargeOnesAndASmallOne(std::initializer_list<const char*> names) {
    const std::string large = PlainPicture(2048);
    std::map<std::string, std::string> files{{"sprites/small.mips", PlainPicture(8)}};
    for (const char* name : names)
        files.emplace(fmt::format("sprites/{0}.mips", name), large);
    return files;
}

// Runs an app on the recording renderer. The fixture starts nothing by itself, so a test can set
// up the renderer before the first picture is asked for.
class Pictures : public testing::Test {
protected:
    void Start(std::map<std::string, std::string> files) {
        // emplace destroys the former app before it builds the new one, so a test may start
        // several in turn. Tests keep their subscriptions inside the round, so that these go
        // first.
        app.emplace(TestApp::Setup{.files = std::move(files), .wire = [this] { Provide<Renderer>(renderer); }});
        app->Spawn(R"({"components": {"Camera": {}}})");
    }

    static SpriteRenderer& Show(std::string_view address) {
        auto& shown = Object::Create("Picture").Add<SpriteRenderer>();
        shown.SetSprite(Catalogue::Current().Get<Sprite>(address));
        return shown;
    }

    /// Runs frames, as the game would, until every picture has arrived and has been drawn.
    void Settle() {
        // Steps before it asks, since what an overlay draws is first asked for while a frame is
        // built. The step after the loop draws what arrived in the last one.
        do {
            app->Step();
            std::this_thread::yield();
        } while (Display::Current().HasPendingPictures());
        app->Step();
    }

    /// Shows the pictures until they are whole, then "late.mips", which the renderer takes `late` frames to make, until
    /// it has begun. Each is loaded on the renderer's threads.
    std::vector<SpriteRenderer*> ShowUntilOneIsBeingMade(std::initializer_list<const char*> addresses, int late) {
        renderer->framesToLoad = 1;
        std::vector<SpriteRenderer*> pictures;
        for (const char* address : addresses)
            pictures.push_back(&Show(address));
        Settle();
        // Set once the others are whole, so that just the late one takes this long.
        renderer->framesToLoad = late;
        pictures.push_back(&Show("late.mips"));
        // Decoding runs on other threads, so the number of frames until the renderer gets the
        // picture is not fixed.
        while (!renderer->making.contains(pictures.back()->GetSprite()->Full().texture->Id()))
            app->Step();
        return pictures;
    }

    /// How many textures the renderer gave back in each frame.
    std::vector<int> DropsInFrames(int frames, bool waiting = false) {
        std::vector<int> drops;
        for (int frame = 0; frame < frames; ++frame) {
            // Set to 0 before each step, so an entry holds one frame's drops. The wait is asked
            // for again each time, as it holds for the next frame.
            renderer->dropsInFrame = 0;
            if (waiting)
                Display::Current().WaitInNextFrame();
            app->Step();
            drops.push_back(renderer->dropsInFrame);
        }
        return drops;
    }

    /// Frames with a pause after each, so that other threads have time for their work.
    void RunFramesWithPauses(int frames, std::chrono::milliseconds pause) {
        for (int frame = 0; frame < frames; ++frame) {
            app->Step();
            std::this_thread::sleep_for(pause);
        }
    }

    // The texture of each batch in the last list, in the order of the batches; a preview shows up
    // as the texture of the page it lies on.
    static std::vector<TextureId> Drawn() {
        std::vector<TextureId> drawn;
        for (const DrawList::Batch& batch : Display::Current().List().Batches())
            drawn.push_back(batch.style.texture);
        return drawn;
    }

    // Declared before the app, so it is destroyed after it.
    const std::shared_ptr<RecordingRenderer> renderer = std::make_shared<RecordingRenderer>();
    std::optional<TestApp> app;
};

TEST_F(Pictures, OneThatIsOffScreenIsThereInTheFirstFrameThatShowsIt) {
    Start({{"sprites/a.mips", PlainPicture(8)}});
    SpriteRenderer& picture = Show("a.mips");
    picture.Owner().SetPosition({100, 0, 0});
    // The picture is out of the camera's view, yet it is loaded, so moving it into view takes one
    // step and no wait.
    EXPECT_TRUE(Display::Current().HasPendingPictures());
    Settle();

    picture.Owner().SetPosition(Vec3{0});
    app->Step();
    EXPECT_THAT(Drawn(), ElementsAre(picture.GetSprite()->Full().texture->Id()));
}

TEST_F(Pictures, MemoryStaysFlatWhileTheSpritesAreKeptAndWhatWasDroppedComesBack) {
    Start(LargeOnesAndASmallOne({"0", "1", "2", "3"}));
    SpriteRenderer& picture = Show("0.mips");
    Settle();
    const std::int64_t one = ReadMemoryCounter("Texture Memory").value();

    // The renderer holds the shown one and the one before it, and White makes three. "0.mips" was
    // dropped when "2.mips" came in, so at the end of the loop it has to be loaded anew.
    for (const char* address : {"1.mips", "2.mips", "3.mips", "0.mips"}) {
        picture.SetSprite(Catalogue::Current().Get<Sprite>(address));
        Settle();
        EXPECT_THAT(Drawn(), ElementsAre(picture.GetSprite()->Full().texture->Id()));
        EXPECT_EQ(ReadMemoryCounter("Texture Memory"), 2 * one);
        EXPECT_EQ(renderer->unwritten.size(), 3);
    }
}

TEST_F(Pictures, LargeOnesThatAreNoLongerShownAreGivenBackOneInAFrame) {
    Start(LargeOnesAndASmallOne({"0", "1", "2", "3"}));
    std::vector<SpriteRenderer*> pictures;
    for (const char* address : {"0.mips", "1.mips", "2.mips", "3.mips"})
        pictures.push_back(&Show(address));
    Settle();
    const std::int64_t four = ReadMemoryCounter("Texture Memory").value();

    for (SpriteRenderer* picture : pictures)
        picture->SetSprite(Catalogue::Current().Get<Sprite>("small.mips"));
    const std::vector<int> drops = DropsInFrames(10);

    EXPECT_THAT(drops, testing::Each(testing::Le(1)));
    EXPECT_EQ(std::accumulate(drops.begin(), drops.end(), 0), 3) << "room is kept for one, in case it is shown again";
    EXPECT_LT(ReadMemoryCounter("Texture Memory").value(), four / 2);
}

TEST_F(Pictures, AFrameThatWaitsGivesBackNoMoreThanItsShare) {
    Start(LargeOnesAndASmallOne({"0", "1", "2", "3", "late"}));
    const auto pictures = ShowUntilOneIsBeingMade({"0.mips", "1.mips", "2.mips", "3.mips"}, 3);

    // The late one arrives while the frames wait for the small one.
    for (SpriteRenderer* picture : pictures)
        picture->SetSprite(Catalogue::Current().Get<Sprite>("small.mips"));
    const std::vector<int> drops = DropsInFrames(10, true);

    EXPECT_THAT(drops, testing::Each(testing::Le(1)));
    EXPECT_EQ(std::accumulate(drops.begin(), drops.end(), 0), 4) << "all but one of those that are no longer shown";
}

TEST_F(Pictures, ALargeOneGoesToTheRendererInBandsOverSeveralFramesAndIsDrawnOnlyWhole) {
    Start({{"sprites/large.mips", PlainPicture(2048)}});
    // At half a millisecond a band, two milliseconds' work gives about four bands in a frame, so a
    // picture of 85 bands needs some twenty frames.
    renderer->writeTime = std::chrono::microseconds{500};
    const SpriteRenderer& picture = Show("large.mips");
    std::vector<int> bands;
    while (Display::Current().HasPendingPictures()) {
        renderer->bandsInFrame = 0;
        app->Step();
        // Frames in which the picture is still being decoded write nothing and are left out.
        if (renderer->bandsInFrame > 0)
            bands.push_back(renderer->bandsInFrame);
    }
    app->Step();

    EXPECT_GT(bands.size(), 3);
    EXPECT_LT(std::ranges::max(bands), 10); // Two milliseconds' worth, and one band after them.
    EXPECT_THAT(Drawn(), ElementsAre(picture.GetSprite()->Full().texture->Id()));
}

TEST_F(Pictures, OneThatTheRendererLoadsOnAThreadOfItsOwnIsDrawnOnceItIsWhole) {
    renderer->framesToLoad = 5;
    Start({{"sprites/a.mips", PlainPicture(8)}});
    const SpriteRenderer& picture = Show("a.mips");
    Settle();

    EXPECT_THAT(Drawn(), ElementsAre(picture.GetSprite()->Full().texture->Id()));
    EXPECT_EQ(renderer->uploads, 0) << "nothing is written in bands";
}

TEST_F(Pictures, NoMoreWaitForTheRenderersThreadsThanAreDecodedAtOnce) {
    std::map<std::string, std::string> files;
    for (int picture = 0; picture < 12; ++picture)
        files.emplace(fmt::format("sprites/{0}.mips", picture), PlainPicture(8));
    // No load ends before the counts are changed below, so a place taken on the renderer's threads
    // stays taken.
    renderer->framesToLoad = 1'000'000;
    Start(files);
    for (int picture = 0; picture < 12; ++picture)
        Show(fmt::format("{0}.mips", picture));
    while (renderer->making.size() < 6)
        app->Step();
    // Time for the other decoders, had any been started, to hand their pictures over too.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds{500};
    // Ends early if a seventh picture gets through, which the expectation below then catches.
    while (renderer->making.size() == 6 && std::chrono::steady_clock::now() < end) {
        app->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    EXPECT_EQ(renderer->making.size(), 6);

    // Both are needed: the first for the six pictures still to be loaded, the second for the six
    // already under way, whose long count was set when they began.
    renderer->framesToLoad = 1;
    for (auto& [texture, made] : renderer->making)
        made.frames = 1;
    Settle();
    EXPECT_EQ(renderer->making.size(), 12);
}

TEST_F(Pictures, OneDroppedWhileTheRendererMakesItIsGivenBackWithinAFramesShare) {
    Start(LargeOnesAndASmallOne({"0", "1", "2", "late"}));
    // A thousand frames keep the late one unfinished through the ten below, so its drop goes
    // through `unclaimed`.
    const auto pictures = ShowUntilOneIsBeingMade({"0.mips", "1.mips", "2.mips"}, 1000);

    for (SpriteRenderer* picture : pictures)
        picture->SetSprite({});
    const std::vector<int> drops = DropsInFrames(10);

    EXPECT_THAT(drops, testing::Each(testing::Le(1)));
    EXPECT_EQ(std::accumulate(drops.begin(), drops.end(), 0), 3) << "the one being made, and all but one of the others";
    EXPECT_THAT(renderer->unclaimed, testing::IsEmpty());
}

enum class Damaged { None, FirstPage, PreviewPage };

/// Two pictures of 64 x 64 on pages of their own, with their previews of 16 x 16 on a page that they share with the
/// second picture.
std::map<std::string, std::string> TwoDresses(Damaged damaged = Damaged::None) {
    // The word in place of a picture makes a page that cannot be decoded; the other page stays
    // sound.
    const auto page = [&](Damaged ifDamaged) { return damaged == ifDamaged ? std::string{"hello"} : PlainPicture(64); };
    return {{"pages/page.mips", page(Damaged::PreviewPage)},
            {"pages/first.mips", page(Damaged::FirstPage)},
            {"atlases/Dresses.json", R"({
        "pages": [{"file": "page.mips", "width": 64, "height": 64}, {"file": "first.mips", "width": 64, "height": 64},
                  {"file": "page.mips", "width": 64, "height": 64}],
        "sprites": {
            "0": {"page": 1, "rect": [0, 0, 64, 64], "pivot": [0, 0], "pixelsPerUnit": 1,
                  "preview": {"page": 0, "rect": [0, 0, 16, 16]}},
            "1": {"page": 2, "rect": [0, 0, 64, 64], "pivot": [0, 0], "pixelsPerUnit": 1,
                  "preview": {"page": 0, "rect": [16, 0, 16, 16]}}}})"}};
}

TEST_F(Pictures, APreviewStandsInForOneThatIsSmallOrFlicksBy) {
    Start(TwoDresses());
    const std::array dresses{Catalogue::Current().Get<Sprite>("Dresses:0"),
                             Catalogue::Current().Get<Sprite>("Dresses:1")};
    const Sprite* dress = dresses[0].get();
    float side = 16;
    // Captures by reference, so a new `dress` or `side` holds from the next frame on.
    const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
        list.AddSprite(*dress, {}, {Vec2{0}, Vec2{side}});
    });
    Settle();
    EXPECT_THAT(Drawn(), ElementsAre(dress->Preview().texture->Id()));

    // At 64 the preview of 16 is too coarse and the whole picture is wanted, but here each dress
    // is shown for one frame at a time, which is too short to start loading it.
    side = 64;
    for (int frame = 0; frame < 200; ++frame) {
        dress = dresses[frame % 2].get();
        app->Step();
        std::this_thread::sleep_for(std::chrono::microseconds{100}); // Room for a decoder that should not be running.
        ASSERT_THAT(Drawn(), ElementsAre(dress->Preview().texture->Id()));
    }
    // The page with the previews, and nothing else in 200 frames.
    EXPECT_EQ(renderer->uploads, 1);

    // The last turn of the loop, 199, left dress 1 in place. Shown in frame after frame, it now
    // gets its whole picture.
    Settle();
    EXPECT_THAT(Drawn(), ElementsAre(dress->Full().texture->Id()));
}

TEST_F(Pictures, AFrameThatWaitsForWhatItShowsMakesALargeOneWholeAndNotItsPreviewUnlessItIsDamaged) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "sound");
        Start(TwoDresses(damaged ? Damaged::FirstPage : Damaged::None));
        const auto dress = Catalogue::Current().Get<Sprite>("Dresses:0");
        const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
            list.AddSprite(*dress, {}, {Vec2{0}, Vec2{64}});
        });
        // The renderer keeps its count from the round before, so the test looks at the difference.
        const int uploads = renderer->uploads;
        Display::Current().WaitInNextFrame();
        app->Step();
        EXPECT_THAT(Drawn(), ElementsAre((damaged ? dress->Preview() : dress->Full()).texture->Id()));
        // One upload in either round: the whole picture when it is sound, or the preview when its
        // page cannot be decoded, which is also the one problem logged.
        EXPECT_EQ(renderer->uploads - uploads, 1);
        EXPECT_THAT(app->TakeProblems(), testing::SizeIs(damaged ? 1 : 0));
    }
}

TEST_F(Pictures, OneDrawnSmallWhosePreviewCannotBeReadIsDrawnWhole) {
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting ? "in a waiting frame" : "in frames that do not wait");
        Start(TwoDresses(Damaged::PreviewPage));
        const auto dress = Catalogue::Current().Get<Sprite>("Dresses:0");
        const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
            list.AddSprite(*dress, {}, {Vec2{0}, Vec2{16}});
        });
        // In a waiting frame, finding the preview damaged and fetching the whole picture have to
        // fit into a single step.
        if (waiting) {
            Display::Current().WaitInNextFrame();
            app->Step();
            EXPECT_THAT(Drawn(), ElementsAre(dress->Full().texture->Id()));
        }
        Settle(); // The preview turns out damaged, and the last of these frames asks for the whole picture.
        Settle();
        app->RunFrames(10);
        EXPECT_THAT(Drawn(), ElementsAre(dress->Full().texture->Id()));
        EXPECT_THAT(app->TakeProblems(), ElementsAre(HasSubstr("page.mips")));
    }
}

TEST_F(Pictures, AFrameThatWouldWaitTooLongShowsThePreviewAndSaysSo) {
    Start(TwoDresses());
    const auto dress = Catalogue::Current().Get<Sprite>("Dresses:0");
    float side = 16;
    const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
        list.AddSprite(*dress, {}, {Vec2{0}, Vec2{side}});
    });
    Settle();
    // Set once the preview is there, so that just the whole picture fails to arrive.
    renderer->framesToLoad = 1'000'000'000;

    side = 64;
    Display::Current().SetLongestWait(std::chrono::milliseconds{20});
    Display::Current().WaitInNextFrame();
    app->Step();
    EXPECT_THAT(Drawn(), ElementsAre(dress->Preview().texture->Id()));
    EXPECT_EQ(app->Logged("is drawn without some of them"), 1);
}

/// A dress of `side` x `side` on a page of its own, with its preview on a small page.
std::map<std::string, std::string> ALargeDress(int side = 2048) {
    return {{"pages/page.mips", PlainPicture(64)},
            {"pages/large.mips", PlainPicture(side)},
            {"atlases/Dresses.json", fmt::format(R"({{
        "pages": [{{"file": "page.mips", "width": 64, "height": 64}},
                  {{"file": "large.mips", "width": {0}, "height": {0}}}],
        "sprites": {{"0": {{"page": 1, "rect": [0, 0, {0}, {0}], "pivot": [0, 0], "pixelsPerUnit": 1,
                            "preview": {{"page": 0, "rect": [0, 0, 16, 16]}}}}}}}})",
                                                 side)}};
}

// As a masked picture does, which the list asks for only once the wait has brought its mask.
TEST_F(Pictures, AWaitingFrameShowsOneThatArrivesAsItsListEnds) {
    renderer->framesToLoad = 1000;
    Start({{"sprites/a.mips", PlainPicture(8)}});
    const SpriteRenderer& picture = Show("a.mips");
    const TextureId texture = picture.GetSprite()->Full().texture->Id();
    while (!renderer->making.contains(texture))
        app->Step();

    renderer->making.at(texture).frames = 1; // The end of the next list takes it in.
    // The count reaches 0 after the list was built without the picture, so the frame has to build
    // its list again to show it.
    Display::Current().WaitInNextFrame();
    app->Step();
    EXPECT_THAT(Drawn(), ElementsAre(texture));
}

TEST_F(Pictures, AFrameCutShortShowsThePreviewOfWhatHasNotArrivedWithinItsBound) {
    // The loading round comes first and leaves its entry in `stuck`, which the second does not
    // notice: Load refuses before it looks there.
    for (const bool bands : {false, true}) {
        SCOPED_TRACE(bands ? "written in bands" : "loaded on the renderer's thread");
        Start(ALargeDress());
        const auto dress = Catalogue::Current().Get<Sprite>("Dresses:0");
        if (bands)
            renderer->writeTime = std::chrono::milliseconds{5}; // The whole picture would take 85 bands.
        else
            renderer->stuck.insert(dress->Full().texture->Id());
        renderer->framesToLoad = bands ? -1 : 1;
        const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
            list.AddSprite(*dress, {}, {Vec2{0}, Vec2{2048}});
        });

        // In bands the whole picture needs 85 x 5 = 425 ms, more than four times this bound; on
        // the thread it never ends.
        Display::Current().SetLongestWait(std::chrono::milliseconds{100});
        Display::Current().WaitInNextFrame();
        renderer->bandsInFrame = 0;
        app->Step();
        EXPECT_THAT(Drawn(), ElementsAre(dress->Preview().texture->Id()));
        EXPECT_EQ(app->Logged("a frame waited"), 1);
        // A band takes 5 ms: 20 fit into the wait, and each list built in the frame writes one or two more.
        EXPECT_LT(renderer->bandsInFrame, 40);
        renderer->writeTime = {};
    }
}

// Nothing stands in for a sprite without a preview, nor for a texture drawn as a quad, so the frame does not wait for
// them beyond its bound.
TEST_F(Pictures, AFrameCutShortWaitsLongerOnlyForThePreviewsThatStandIn) {
    for (const bool bands : {false, true}) {
        for (const bool beside : {false, true}) {
            SCOPED_TRACE(fmt::format("{0}, {1}", bands ? "written in bands" : "loaded on the renderer's thread",
                                     beside ? "beside a dress with a preview" : "alone"));
            std::map<std::string, std::string> files = ALargeDress();
            files.emplace("sprites/plain.mips", PlainPicture(2048));
            Start(files);
            const auto plain = Catalogue::Current().Get<Sprite>("plain.mips");
            const auto dress = Catalogue::Current().Get<Sprite>("Dresses:0");
            // Neither whole picture gets finished on the renderer's thread. The ids are set anew,
            // since each round starts an app of its own.
            renderer->stuck = {plain->Full().texture->Id(), dress->Full().texture->Id()};
            renderer->writeTime = bands ? std::chrono::milliseconds{5} : std::chrono::milliseconds{0};
            renderer->framesToLoad = bands ? -1 : 1;
            const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
                list.AddSprite(*plain, {}, {Vec2{0}, Vec2{2048}});
                if (beside)
                    list.AddSprite(*dress, {}, {Vec2{0}, Vec2{2048}});
            });

            const auto bound = std::chrono::milliseconds{100};
            Display::Current().SetLongestWait(bound);
            Display::Current().WaitInNextFrame();
            const auto start = std::chrono::steady_clock::now();
            app->Step();
            const auto lasted = std::chrono::steady_clock::now() - start;
            // Waiting another tenth of a second for the plain one would take it to twice its bound.
            EXPECT_LT(lasted, 2 * bound);
            // Alone, the plain sprite leaves the frame empty. Beside the dress, the list holds the
            // dress's preview and still lacks the plain one, so the message comes in both cases.
            EXPECT_EQ(Drawn(), beside ? std::vector{dress->Preview().texture->Id()} : std::vector<TextureId>{});
            EXPECT_EQ(app->Logged("is drawn without some of them"), 1);
            renderer->writeTime = {};
        }
    }
}

TEST_F(Pictures, AFrameCutShortThatIsWholeOnceItsPreviewsHaveArrivedSaysNothing) {
    Start(ALargeDress());
    const auto dress = Catalogue::Current().Get<Sprite>("Dresses:0");
    renderer->framesToLoad = 1;
    renderer->stuck.insert(dress->Full().texture->Id());
    // Handing over the preview frees the whole picture, so both arrive while the frame that was
    // cut short waits for the preview.
    renderer->freedBy.emplace(dress->Preview().texture->Id(), dress->Full().texture->Id());
    bool shown = false;
    const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
        if (shown)
            list.AddSprite(*dress, {}, {Vec2{0}, Vec2{2048}});
    });
    {
        // Gets the whole picture into the renderer's hands while no frame draws the dress and so
        // no preview is asked for. Load needs it there: freeing a picture that is not being made
        // would throw.
        const auto holding = TextureStore::Current().Hold(*dress->Full().texture);
        while (!renderer->making.contains(dress->Full().texture->Id()))
            app->Step();
    }

    shown = true;
    Display::Current().SetLongestWait(std::chrono::milliseconds{20});
    Display::Current().WaitInNextFrame();
    app->Step();
    EXPECT_THAT(Drawn(), ElementsAre(dress->Full().texture->Id()));
    EXPECT_EQ(app->Logged("a frame waited"), 0);
}

TEST_F(Pictures, APhotoWaitsOnlyForWhatItShowsAndNotForLong) {
    for (const bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "it arrives" : "it never arrives");
        std::map<std::string, std::string> files = ALargeDress();
        files.emplace("sprites/held.mips", PlainPicture(8));
        Start(files);
        renderer->framesToLoad = 1;
        const auto held = Catalogue::Current().Get<Sprite>("held.mips");
        const auto dress = Catalogue::Current().Get<Sprite>("Dresses:0");
        // Held but never drawn and never finished: it keeps HasPendingPictures true without being
        // part of the photo.
        renderer->stuck.insert(held->Full().texture->Id());
        if (!arrives)
            renderer->stuck.insert(dress->Full().texture->Id());
        const auto holding = TextureStore::Current().Hold(*held->Full().texture);
        const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
            list.AddSprite(*dress, {}, {Vec2{0}, Vec2{2048}});
        });
        app->Step();

        Display::Current().SetLongestPhotoWait(arrives ? std::chrono::seconds{20} : std::chrono::milliseconds{50});
        const auto start = std::chrono::steady_clock::now();
        Display::Current().Capture();
        // Waiting for the held one too would take the minute that bounds waiting for every picture.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{10});
        EXPECT_THAT(Drawn(), ElementsAre((arrives ? dress->Full() : dress->Preview()).texture->Id()));
        EXPECT_EQ(app->Logged("a photo waited"), arrives ? 0 : 1);
        EXPECT_TRUE(Display::Current().HasPendingPictures()) << "the held one";
    }
}

/// Lets the process take no more than `bytes` more of its address space, or as much as it likes.
void LimitMemory(std::optional<rlim_t> bytes) {
    // The first number in statm is the size of the address space in pages. Times the page size it
    // gives the bytes in use, to which the allowance is added, for example 32 MiB.
    rlim_t pages = 0;
    std::ifstream{"/proc/self/statm"} >> pages;
    // Only the soft limit is lowered; the hard one stays unlimited, so the process may raise the
    // soft one again later.
    const rlimit limit{bytes ? pages * sysconf(_SC_PAGESIZE) + *bytes : RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
}

TEST_F(Pictures, OneThatThereIsNoMemoryForHasItsPreviewShownAndIsNamedOnce) {
    if (HeapSanitized)
        GTEST_SKIP() << "AddressSanitizer and ThreadSanitizer end the program where memory runs out";
    // A process of its own, whose address space can be limited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, where a failed EXPECT would not reach the parent, so
    // the exit code carries the result: 1 from a report that does not match, 0 at the end.
    EXPECT_EXIT(
        {
            Start(ALargeDress(4096)); // 64 MiB for its largest level.
            renderer->framesToLoad = 1;
            const auto dress = Catalogue::Current().Get<Sprite>("Dresses:0");
            const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
                // Drawn at its full size, so the preview is a makeshift and the large page is
                // wanted. At four bytes a pixel that needs 4096 x 4096 x 4 bytes = 64 MiB, twice
                // what the limit leaves.
                list.AddSprite(*dress, {}, {Vec2{0}, Vec2{4096}});
            });
            const auto report = [&](std::string_view when, std::vector<TextureId> drawn, int errors, int after) {
                // Compares what is drawn and how often each message was logged. The counts run on
                // from one report to the next, so 1 error again after the pause means that the
                // later tries logged none.
                if (Drawn() != drawn || app->Logged("not enough memory") != errors ||
                    app->Logged("decoded after all") != after) {
                    std::fprintf(stderr, "%s: %zu batches, %d errors, %d decoded after all\n", when.data(),
                                 Drawn().size(), app->Logged("not enough memory"), app->Logged("decoded after all"));
                    // _Exit ends the process without running destructors, so no thread has to be
                    // stopped while memory is short.
                    std::_Exit(1);
                }
            };
            LimitMemory(32 << 20);
            Display::Current().WaitInNextFrame();
            app->Step();
            report("a waiting frame", {dress->Preview().texture->Id()}, 1, 0);
            RunFramesWithPauses(600, std::chrono::milliseconds{2}); // Ten tries, each of which fails at once.
            report("ten seconds on", {dress->Preview().texture->Id()}, 1, 0);

            LimitMemory({});
            for (int frame = 0; frame < 60'000 && Drawn() != std::vector{dress->Full().texture->Id()}; ++frame)
                RunFramesWithPauses(1, std::chrono::milliseconds{1});
            report("with memory", {dress->Full().texture->Id()}, 1, 1);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Pictures, OneThatNobodyWantsOnceThereIsNoMemoryForItIsLetGoOfWithoutAWord) {
    if (HeapSanitized)
        GTEST_SKIP() << "AddressSanitizer and ThreadSanitizer end the program where memory runs out";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with the number of errors logged, so 0 means that there were none. Nothing
    // draws the dress, and the hold ends with its statement.
    EXPECT_EXIT(
        {
            Start(ALargeDress(4096));
            const auto dress = Catalogue::Current().Get<Sprite>("Dresses:0");
            LimitMemory(32 << 20);
            // Held for a moment: its decoding starts at once, and nothing can take it in before it is let go of.
            TextureStore::Current().Hold(*dress->Full().texture);
            RunFramesWithPauses(120, std::chrono::milliseconds{16}); // Its decoding fails within a few.
            std::_Exit(app->Logged("not enough memory"));
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Pictures, ADamagedFileIsOneErrorAndTheRestIsShown) {
    const std::string sound = PlainPicture(64);
    Start({{"sprites/sound.mips", sound}, {"sprites/cut.mips", sound.substr(0, 70)}, {"sprites/text.mips", "hello"}});
    const SpriteRenderer& picture = Show("sound.mips");
    Show("cut.mips");
    Show("text.mips");
    Settle();
    app->RunFrames(10);

    EXPECT_THAT(Drawn(), ElementsAre(picture.GetSprite()->Full().texture->Id()));
    // Decoders may finish in either order, so the two problems are compared without regard to it.
    EXPECT_THAT(app->TakeProblems(), testing::UnorderedElementsAre(HasSubstr("cut.mips"), HasSubstr("text.mips")));
}

TEST_F(Pictures, AFrameIsShownOnlyWhenItWouldLookDifferent) {
    Start({{"sprites/a.mips", PlainPicture(8)}});
    Display& display = Display::Current();
    SpriteRenderer& picture = Show("a.mips");
    const auto written = std::make_shared<Texture>(Size{2, 2}, PixelFormat::Alpha);
    const Subscription drawing = display.overlay.Connect([&](DrawList& list) {
        list.AddQuad(written.get(), {Corner{{0, 0}}, Corner{{9, 0}}, Corner{{9, 9}}, Corner{{0, 9}}});
    });
    Settle();

    // The cases run in turn on one scene and build on each other: the picture stays moved and
    // faded, and "restored" needs "minimised" before it.
    const std::tuple<const char*, std::function<void()>, int> cases[] = {
        {"nothing", [] {}, 0},
        {"a move",
         [&] {
             picture.Owner().SetPosition({1, 0, 0});
         },
         1},
        {"a fade", [&] { picture.SetAlpha(0.5F); }, 1},
        {"new pixels",
         [&] {
             written->Write({1, 1}, {1, 1}, std::array<std::uint8_t, 1>{255});
         },
         1},
        {"minimised", [&] { display.SetVisible(false); }, 0},
        {"restored", [&] { display.SetVisible(true); }, 1}};
    for (const auto& [name, change, frames] : cases) {
        renderer->frames = 0;
        change();
        // Three frames, of which the first can differ from what was shown; a count of 1 means that
        // the two after it were skipped.
        app->RunFrames(3);
        EXPECT_EQ(renderer->frames, frames) << name;
    }
}

} // namespace
} // namespace Tests
