#pragma once

#include "Nimbra/UI/UIManager/WindowType.h"
#include "Support/TestApp.h"

namespace Game {
class HiddenObject;
} // namespace Game

namespace Tests {

/// Places on the screens of the main scene.
namespace Ui {
inline const std::string Title = "Hud/Level/Progress/Heading/Title";
inline const std::string Total = "Hud/Level/Progress/Heading/Total";
inline const std::string KindList = "Hud/Level/Progress/Column/List";
inline const std::string MoreKinds = "Hud/Level/Progress/Column/More";
inline const std::string HomeButton = "Hud/Level/TopMenu/Home";
inline const std::string SettingsButton = "Hud/Level/TopMenu/Settings";
inline const std::string Magnifier = "Hud/Level/PowerUps/Magnifier";
inline const std::string Magnet = "Hud/Level/PowerUps/Magnet";
inline const std::string Compass = "Hud/Level/PowerUps/Compass";
inline const std::string FirstTutorial = "Game/Tutorials/NewPlayer";
inline const std::string SecondTutorial = "Game/Tutorials/Interactable";
inline const std::string ProgressPopup = "Windows/LevelPopups/Progress/Panel";
inline const std::string EpisodeClear = "Windows/LevelPopups/EpisodeClear/Panel";
inline const std::string ChapterClear = "Windows/LevelPopups/ChapterClear/Panel";
inline const std::string Reward = "Windows/LevelPopups/Reward/Panel";
inline const std::string Home = "Windows/Home";
} // namespace Ui

/// Plays the whole game, on the local services. It may look at anything, but acts through taps, drags and pinches
/// alone. What it cannot do throws, which ends the test with the reason.
class Player : public TestApp {
public:
    /// Starts the main scene and waits until the game takes input. `given.wire` runs after the services are provided.
    explicit Player(Setup given = {});
    ~Player();

    /// Quits, starts again and waits until the game takes input.
    void Restart(const std::function<void()>& meanwhile = {});
    /// Lets time pass in long frames, which is quicker than `Wait`.
    void Idle(double seconds);
    void Await(const std::string& what, const std::function<bool()>& condition);
    /// Waits until nothing is loading or closing.
    void Settle();

    static bool IsOpen(Nimbra::WindowType window);
    static bool Sees(std::string_view path) { return Shows(path); }
    /// Waits until a tap on the control's middle would reach it, taps it, and settles.
    void Push(const std::string& path);
    /// Watches the rewarded advertisement on the screen to its end, and collects.
    void WatchAdvertisement();
    /// Answers whatever tutorial, progress popup, advertisement or rating popup has come up.
    void DealWithInterruptions();

    /// From the home window.
    void EnterChapter(int id);
    /// The card on the home window, scrolled into view.
    Engine::Object& ChapterCard(int id);

    /// The objects that are in the scene, nearest to the middle of the view first.
    static std::vector<Game::HiddenObject*> VisibleObjects();
    /// Whether a tap there would reach the scene.
    static bool IsWithinReach(Engine::Vec2 point);
    /// Drags until no UI covers the object of the scene. Then taps it.
    void TapInScene(const Engine::Object& object);
    /// Makes one find, operating interactables first when no object is in the scene.
    void FindOne();
    void FindAll();
    /// Makes the next move of somebody who plays the game through: a find, or the way on to the next episode or
    /// chapter. False once the last episode of all has been finished.
    bool PlayOn();
    /// Plays on until an episode has been finished, the next one if the one at hand has been already.
    void FinishEpisode();

    /// The errors since the last call, but for those that a sound game logs too.
    std::vector<std::string> TakeFaults();

private:
    void DragTowards(const Engine::Object& object);
    void OperateSomething();
    static int LastOpenChapter();
};

} // namespace Tests
