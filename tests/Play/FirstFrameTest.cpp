#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Platform/Screen.h"
#include "Play/Player.h"
#include "Play/Yard.h"

#include <gtest/gtest.h>

#include <set>

namespace Tests {

using namespace Engine;
using Nimbra::WindowType;

namespace {

/// Keeps the textures that each frame shown draws, and which screen was on top then.
struct FrameRecorder : Renderer {
    struct Frame {
        WindowType screen = WindowType::None;
        std::set<TextureId> textures;
    };

    void Allocate(TextureId, Size, PixelFormat, int) override {}
    void Write(TextureId, int, const Pixels&, int, int) override {}
    void Drop(TextureId) override {}
    void Show(const DrawList& list) override {
        Frame& frame = frames.emplace_back();
        for (const WindowType screen : {WindowType::HomeWindow, WindowType::DressingGameWindow}) {
            if (Player::IsOpen(screen))
                frame.screen = screen;
        }
        for (const DrawList::Batch& batch : list.Batches())
            frame.textures.insert(batch.style.texture);
    }
    Pixels Capture(const DrawList&) override { return Pixels{Screen::GetSize()}; }

    /// How many textures that the latest frame draws the first frame of its screen lacked, since it last came up.
    std::ptrdiff_t MissingInTheFirstFrame() const {
        auto first = std::prev(frames.end());
        while (first != frames.begin() && std::prev(first)->screen == first->screen)
            --first;
        return std::ranges::count_if(frames.back().textures,
                                     [&](TextureId id) { return !first->textures.contains(id); });
    }

    std::vector<Frame> frames;
};

TEST(Screens, AScreenWhosePicturesAreNotKeptIsWholeInItsFirstFrame) {
    Player player{Yard{}.With("Key", {{0, 0}}).AsGame()};
    const auto recorder = std::make_shared<FrameRecorder>();
    Provide<Renderer>(recorder);
    const auto settle = [&] {
        ASSERT_TRUE(player.WaitUntil([] { return !Display::Current().HasPendingPictures(); }));
        player.Idle(1);
    };
    const auto bringUp = [&](const std::string& button) {
        SCOPED_TRACE(button);
        player.Push(button);
        settle();
        ASSERT_NE(recorder->frames.back().screen, WindowType::None);
        EXPECT_EQ(recorder->MissingInTheFirstFrame(), 0);
    };
    settle();

    // The chapters' banners and the dressing room's pictures are made only once they are shown.
    bringUp(Ui::HomeButton);
    bringUp(Ui::Home + "/Bar/DressUp");
    // The lists leave more pictures unseen than are kept, and the banners, unseen the longest, are given back.
    const std::string room = "Windows/DressingGameWindow/Controls/";
    for (const std::string list : {"Background", "Dress"}) {
        player.Push(room + "MainMenu/" + (list == "Dress" ? "Dresses" : "Places"));
        settle();
        player.Push(room + list + "Menu/Close");
    }
    bringUp(room + "Home");
}

} // namespace

} // namespace Tests
