#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Selectable.h"
#include "Play/Player.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace Tests {
namespace {

using namespace Engine;

/// Does whatever comes to its mind, as fast as a hand can, and now and then something that no hand does.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), random(seed) {}

    void Act() {
        // How often each comes, out of 100.
        const std::pair<int, std::function<void()>> choices[] = {
            {1, [&] { player.Restart(); }},
            {3,
             [&] {
                 Screen::SetSize({Between(1, 2400), Between(1, 2400)});
             }},
            {3, [&] { LoseFocus(); }},
            {3, [&] { player.device->online = !player.device->online; }},
            {4, [&] { player.Idle(Between(1, 30) / 10.0); }},
            {3,
             [&] {
                 player.Press(Pick({Key::Escape, Key::Return, Key::Backspace, Key::Tab, Key::Up}));
             }},
            {1, [&] { player.Type("monkey"); }},
            {3, [&] { player.Send(WheelTurned{static_cast<float>(Between(-3, 3))}); }},
            {3, [&] { StrayFinger(); }},
            {7, [&] { player.Click(AnyPoint()); }},
            {12, [&] { player.Drag(AnyPoint(), AnyPoint(), Between(1, 20)); }},
            {7, [&] { player.Pinch(AnyPoint(), Between(20, 600), Between(20, 600), Between(1, 15)); }},
            {20, [&] { player.Tap(AnyPoint()); }},
            {30, [&] { TapAControl(); }},
        };
        int roll = Between(0, 99);
        for (const auto& [weight, action] : choices) {
            if ((roll -= weight) < 0)
                return action();
        }
    }

    /// Back to a window of the usual size, with focus and the network.
    void Calm() {
        Screen::SetSize(usualSize);
        player.device->online = true;
        Application::Current().SetFocus(true);
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution{low, high}(random); }

    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Between(0, static_cast<int>(choices.size()) - 1)];
    }

    Vec2 AnyPoint() {
        const Size size = Screen::GetSize();
        return Vec2{Between(0, size.x - 1), Between(0, size.y - 1)};
    }

    void LoseFocus() {
        Application::Current().SetFocus(false);
        player.Idle(Between(0, 20) / 10.0);
        Application::Current().SetFocus(true);
    }

    /// A finger that the system takes away, as it does when a call comes in.
    void StrayFinger() {
        player.Send(FingerChanged{7, TouchPhase::Began, AnyPoint()});
        player.Send(FingerChanged{7, TouchPhase::Moved, AnyPoint()});
        player.Send(FingerChanged{7, TouchPhase::Cancelled, AnyPoint()});
    }

    /// A button or toggle that shows: most of the game lies behind them.
    void TapAControl() {
        std::vector<Selectable*> controls;
        for (Object* root : Scene::Current().Roots()) {
            for (Selectable* control : root->GetAllInChildren<Selectable>())
                controls.push_back(control);
        }
        if (controls.empty())
            return player.Tap(AnyPoint());
        player.Tap(Player::ScreenPoint(controls[Between(0, static_cast<int>(controls.size()) - 1)]->Owner()));
    }

    Player& player;
    std::mt19937_64 random;
    const Size usualSize = Screen::GetSize();
};

TEST(Monkey, RandomHandsBreakNothingAndLeaveAPlayableGame) {
    // TUCKAWAY_MONKEY_FRAMES=1000000 makes the long run.
    const std::int64_t frames = FromEnvironment("TUCKAWAY_MONKEY_FRAMES", 3000);
    std::int64_t frame = 0;
    Player player{{.afterFrame = [&frame] { ++frame; }}};
    Monkey monkey{player, static_cast<std::uint64_t>(FromEnvironment("TUCKAWAY_MONKEY_SEED", 1))};
    int actions = 0;
    while (frame < frames) {
        monkey.Act();
        ++actions;
    }
    monkey.Calm();
    std::cout << frame << " frames, " << actions << " actions\n";

    // What the game logs by design offline, or when the player asks for an advertisement that has not come.
    std::set<std::string> faults;
    for (const std::string& entry : player.TakeFaults()) {
        if (entry.find("cannot be reached") == std::string::npos && !entry.ends_with("is not ready yet.") &&
            entry != "[error] The advertising SDK's initialisation failed.")
            faults.insert(entry);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    player.Restart();
    player.FinishEpisode();
}

} // namespace
} // namespace Tests
