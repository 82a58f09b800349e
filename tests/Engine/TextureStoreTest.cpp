#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/MemoryCounter.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Support/TestApp.h"
#include "Support/TestPictures.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct RecordingRenderer : Renderer {
    void Upload(TextureId texture, std::span<const Pixels> /*levels*/) override {
        textures.insert(texture);
        ++uploads;
    }
    void Drop(TextureId texture) override { textures.erase(texture); }
    void Show(const DrawList& list) override {
        for (const DrawList::Batch& batch : list.Batches())
            EXPECT_TRUE(textures.contains(batch.style.texture));
        ++frames;
    }
    Pixels Capture(const DrawList& /*list*/) override { return {}; }

    std::set<TextureId> textures{TextureId::White};
    int uploads = 0;
    int frames = 0;
};

class Pictures : public testing::Test {
protected:
    void Start(std::map<std::string, std::string> files) {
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
        do {
            app->Step();
            std::this_thread::yield();
        } while (Display::Current().HasPendingPictures());
        app->Step();
    }

    static std::vector<TextureId> Drawn() {
        std::vector<TextureId> drawn;
        for (const DrawList::Batch& batch : Display::Current().List().Batches())
            drawn.push_back(batch.style.texture);
        return drawn;
    }

    const std::shared_ptr<RecordingRenderer> renderer = std::make_shared<RecordingRenderer>();
    std::optional<TestApp> app;
};

TEST_F(Pictures, OneThatIsOffScreenIsThereInTheFirstFrameThatShowsIt) {
    Start({{"sprites/a.png", PlainPng(8)}});
    SpriteRenderer& picture = Show("a.png");
    picture.Owner().SetPosition({100, 0, 0});
    EXPECT_TRUE(Display::Current().HasPendingPictures());
    Settle();

    picture.Owner().SetPosition(Vec3{0});
    app->Step();
    EXPECT_THAT(Drawn(), ElementsAre(picture.GetSprite()->Full().texture->Id()));
}

TEST_F(Pictures, MemoryStaysFlatWhileTheSpritesAreKeptAndWhatWasDroppedComesBack) {
    const std::string large = PlainPng(2048);
    Start({{"sprites/0.png", large}, {"sprites/1.png", large}, {"sprites/2.png", large}, {"sprites/3.png", large}});
    SpriteRenderer& picture = Show("0.png");
    Settle();
    const std::int64_t one = ReadMemoryCounter("Texture Memory").value();

    for (const char* address : {"1.png", "2.png", "3.png", "0.png"}) {
        picture.SetSprite(Catalogue::Current().Get<Sprite>(address));
        Settle();
        EXPECT_THAT(Drawn(), ElementsAre(picture.GetSprite()->Full().texture->Id()));
        EXPECT_EQ(ReadMemoryCounter("Texture Memory"), 2 * one);
        EXPECT_EQ(renderer->textures.size(), 3);
    }
}

TEST_F(Pictures, APreviewStandsInForOneThatIsSmallOrFlicksBy) {
    Start({{"pages/page.png", PlainPng(64)}, {"atlases/Dresses.json", R"({
        "pages": [{"file": "page.png", "width": 64, "height": 64}, {"file": "page.png", "width": 64, "height": 64},
                  {"file": "page.png", "width": 64, "height": 64}],
        "sprites": {
            "0": {"page": 1, "rect": [0, 0, 64, 64], "pivot": [0, 0], "pixelsPerUnit": 1,
                  "preview": {"page": 0, "rect": [0, 0, 16, 16]}},
            "1": {"page": 2, "rect": [0, 0, 64, 64], "pivot": [0, 0], "pixelsPerUnit": 1,
                  "preview": {"page": 0, "rect": [16, 0, 16, 16]}}}})"}});
    const std::array dresses{Catalogue::Current().Get<Sprite>("Dresses:0"),
                             Catalogue::Current().Get<Sprite>("Dresses:1")};
    const Sprite* dress = dresses[0].get();
    float side = 16;
    const Subscription drawing = Display::Current().overlay.Connect([&](DrawList& list) {
        list.AddSprite(*dress, {}, {Vec2{0}, Vec2{side}});
    });
    Settle();
    EXPECT_THAT(Drawn(), ElementsAre(dress->Preview().texture->Id()));

    side = 64;
    for (int frame = 0; frame < 200; ++frame) {
        dress = dresses[frame % 2].get();
        app->Step();
        std::this_thread::sleep_for(std::chrono::microseconds{100}); // Room for a decoder that should not be running.
        ASSERT_THAT(Drawn(), ElementsAre(dress->Preview().texture->Id()));
    }
    EXPECT_EQ(renderer->uploads, 1);

    Settle();
    EXPECT_THAT(Drawn(), ElementsAre(dress->Full().texture->Id()));
}

TEST_F(Pictures, ADamagedFileIsOneErrorAndTheRestIsShown) {
    const std::string sound = PlainPng(64);
    Start({{"sprites/sound.png", sound}, {"sprites/cut.png", sound.substr(0, 70)}, {"sprites/text.png", "hello"}});
    const SpriteRenderer& picture = Show("sound.png");
    Show("cut.png");
    Show("text.png");
    Settle();
    app->RunFrames(10);

    EXPECT_THAT(Drawn(), ElementsAre(picture.GetSprite()->Full().texture->Id()));
    EXPECT_THAT(app->TakeProblems(), testing::UnorderedElementsAre(HasSubstr("cut.png"), HasSubstr("text.png")));
}

TEST_F(Pictures, AFrameIsShownOnlyWhenItWouldLookDifferent) {
    Start({{"sprites/a.png", PlainPng(8)}});
    Display& display = Display::Current();
    SpriteRenderer& picture = Show("a.png");
    const auto written = std::make_shared<Texture>(Size{2, 2}, PixelFormat::Alpha);
    const Subscription drawing = display.overlay.Connect([&](DrawList& list) {
        list.AddQuad(written.get(), {Corner{{0, 0}}, Corner{{9, 0}}, Corner{{9, 9}}, Corner{{0, 9}}});
    });
    Settle();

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
        app->RunFrames(3);
        EXPECT_EQ(renderer->frames, frames) << name;
    }
}

} // namespace
} // namespace Tests
