/*
 * Plays the game by polling: step a frame, look at the scene, tap or drag, and throw when patience
 * runs out. PlayOn picks one move from what the screen shows, and FinishEpisode repeats it. Finds
 * go through FindOne to TapInScene, which drags the view until the object is clear of the UI;
 * buttons go through Push, which waits for a steady control and settles afterwards. Progress is
 * read anew from the game's managers on each call.
 */
#include "Play/Player.h"

#include "Engine/Core/RunState.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/GameManager.h"
#include "Game/GameStructure.h"
#include "Game/HiddenObject.h"
#include "Game/Interactable/InteractableWayPoints.h"
#include "Game/LevelController.h"
#include "Game/LevelResourceManager.h"
#include "Game/UI/Window/Home/View/LevelSelectViewChapterCard.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Services/Local/LocalServices.h"

#include <glm/common.hpp>
#include <gmock/gmock.h>

namespace Tests {

using namespace Engine;
using namespace Game;
using namespace Nimbra;

namespace {

constexpr double LongFrame = 0.1;
constexpr int Patience = 200; ///< Frames or attempts.

TestApp::Setup InMainScene(TestApp::Setup setup) {
    setup.scene = "main";
    // The capture moves the caller's hook out before the assignment overwrites it. It may be
    // empty, hence the check.
    setup.wire = [more = std::move(setup.wire)] {
        Services::ProvideLocalServices(Application::Current().DataFolder() / "Pictures");
        if (more)
            more();
    };
    return setup;
}

Vec2 ScreenCentre() {
    return Vec2{Screen::GetSize()} / 2.0F;
}

bool IsOnScreen(Vec2 point) {
    return Rect{Vec2{1}, Vec2{Screen::GetSize() - 1}}.Contains(point);
}

// What lies at the control's middle must belong to the control: a label on a button counts, a
// popup over it does not.
bool CanBePushed(const Object& control) {
    const Object* hit = Canvas::ObjectAt(TestApp::ScreenPoint(control));
    return hit && hit->IsWithin(control) && IsOnScreen(TestApp::ScreenPoint(control));
}

} // namespace

Player::Player(Setup given) : TestApp(InMainScene(std::move(given))) {
    Settle();
}

// A test that provokes errors on purpose has to call TakeFaults itself before the player goes, or
// they fail it here.
Player::~Player() {
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

std::vector<std::string> Player::TakeFaults() {
    auto faults = TakeProblems();
    // Every find logs this in a level that shows all its objects from the start.
    std::erase_if(faults, [](const std::string& entry) { return entry.ends_with("no qualified group to spawn"); });
    return faults;
}

void Player::Restart(const std::function<void()>& meanwhile) {
    TestApp::Restart(meanwhile);
    Settle();
}

void Player::Idle(double seconds) {
    // Rounded to whole frames: 0.5 seconds are 5 steps, and less than 0.05 seconds are none.
    for (auto frames = std::lround(seconds / LongFrame); frames > 0; --frames)
        Step(LongFrame);
}

void Player::Await(const std::string& what, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        // With LongFrame this gives up after 200 * 0.1 = 20 seconds of game time.
        if (frame == Patience)
            throw std::runtime_error{"the player has waited in vain for " + what};
        Step(LongFrame);
    }
}

void Player::Settle() {
    // Without this step, a popup or blocker that the last action is about to raise could be
    // missed, and the wait would end too early.
    Step();
    Await("the game to take input",
          [] { return !IsOpen(WindowType::LoadingPopup) && !UIManager::WindowBlocker()->IsActive(); });
}

bool Player::IsOpen(WindowType window) {
    return UIManager::IsWindowOpen(window);
}

void Player::Push(const std::string& path) {
    // A control on a popup that is still springing open would slip from under the finger.
    std::optional<Vec2> lastPlace;
    Await(path, [&] {
        if (!Sees(path) || !CanBePushed(Find(path)))
            return false;
        const Vec2 place = ScreenPoint(Find(path));
        // Two looks in a row must agree, and the first has nothing to agree with. Heights of 300,
        // 340 and 340 pass at the third look.
        return std::exchange(lastPlace, place) == place;
    });
    Tap(path);
    Settle();
}

void Player::WatchAdvertisement() {
    Push("Rewarded/Collect");
}

void Player::DealWithInterruptions() {
    // The first tutorial's steps stand in their order, so one pass can answer both. Whatever comes
    // up after its turn is left to the next call.
    for (const std::string& control :
         {Ui::FirstTutorial + "/Step1/Target", Ui::FirstTutorial + "/Step2/Speech/Done",
          Ui::SecondTutorial + "/Step1/Target", Ui::ProgressPopup + "/Continue", std::string{"Interstitial/Continue"},
          std::string{"Windows/RatingPopup/Panel/Buttons/Cancel"}}) {
        if (Sees(control))
            Push(control);
    }
}

Object& Player::ChapterCard(int id) {
    const std::string& name = LevelResourceManager::Instance().AllChapterData().At(id).chapterName;
    Object& list = Find(Ui::Home + "/Chapters");
    for (int attempt = 0; attempt < Patience; ++attempt) {
        Step();
        for (const auto* card : list.GetAllInChildren<LevelSelectViewChapterCard>()) {
            if (card->Owner().Find("Heading/Title")->Require<Text>().GetText() == name && CanBePushed(card->Owner()))
                return card->Owner();
        }
        // Downwards to the end of the list, and then back.
        const float way = attempt < Patience / 2 ? 1 : -1;
        // Attempts 0 to 99 go one way and 100 to 199 the other, an eighth of the screen's height
        // at a time.
        Drag(ScreenCentre(), ScreenCentre() + Vec2{0, way * Screen::Height() / 8});
        Idle(2);
    }
    throw std::runtime_error{"the home window has no card for " + name};
}

void Player::EnterChapter(int id) {
    Tap(ScreenPoint(ChapterCard(id)));
    Settle();
}

std::vector<HiddenObject*> Player::VisibleObjects() {
    std::vector<HiddenObject*> objects;
    for (const auto& object : LevelController::Instance()->FindClosestObjects(std::numeric_limits<int>::max()))
        objects.push_back(object.Get());
    return objects;
}

bool Player::IsWithinReach(Vec2 point) {
    return IsOnScreen(point) && !Canvas::ObjectAt(point);
}

void Player::DragTowards(const Object& object) {
    const Vec2 longest = ScreenCentre() * 0.9F;
    // The scene follows the finger, so the way runs from the object to the middle. On a screen of
    // 1080 x 1920, an object at (1500, 960) asks for -960 across, and the clamp makes that -486:
    // the finger ends at x = 54, still on the screen, and the next attempt drags further.
    const Vec2 way = glm::clamp(ScreenCentre() - ScreenPoint(object), -longest, longest);
    Drag(ScreenCentre(), ScreenCentre() + way, 1);
}

void Player::TapInScene(const Object& object) {
    for (int attempt = 0;; ++attempt) {
        // Comes before the look at the point, since dragging the scene does not move a popup that
        // covers it.
        DealWithInterruptions();
        if (IsWithinReach(ScreenPoint(object)))
            break;
        if (attempt == Patience)
            throw std::runtime_error{fmt::format("{0} at {1}, {2} is out of reach", object.Path(), object.Position().x,
                                                 object.Position().y)};
        DragTowards(object);
    }
    Tap(ScreenPoint(object));
}

void Player::OperateSomething() {
    if (const InteractableBase* shut = LevelController::Instance()->FindClosestInteractable()) {
        TapInScene(shut->Owner());
    } else {
        for (const auto* journey :
             GameStructure::Instance()->InteractableContent().GetAllInChildren<InteractableWayPoints>()) {
            if (journey->HasLegsLeft() && !journey->IsInteractionCompleted()) {
                TapInScene(*journey->Carrier().carrierObject);
                break;
            }
        }
    }
    // Gives whatever was operated ten frames to take effect before FindOne looks for objects
    // again.
    Idle(1);
}

void Player::FindOne() {
    const LevelController& level = *LevelController::Instance();
    const int before = level.FoundObjectCount();
    for (int attempt = 0; attempt < Patience; ++attempt) {
        DealWithInterruptions();
        // The count may have risen since the last look, and another tap could then make a second
        // find.
        if (level.FoundObjectCount() > before)
            return;
        if (const auto objects = VisibleObjects(); objects.empty())
            OperateSomething();
        else
            TapInScene(objects.front()->Owner());
        if (level.FoundObjectCount() > before)
            return;
    }
    throw std::runtime_error{"nothing can be found at " + Reads(Ui::Total) + " in " + Reads(Ui::Title)};
}

void Player::FindAll() {
    while (!LevelController::Instance()->IsLevelCompleted())
        FindOne();
}

int Player::LastOpenChapter() {
    int open = 1;
    for (int id = 1; id <= LevelResourceManager::Instance().AllChapterData().Count(); ++id) {
        if (!GameManager::Instance()->IsChapterLocked(id))
            open = id;
    }
    return open;
}

bool Player::PlayOn() {
    DealWithInterruptions();
    for (const std::string& popup : {Ui::EpisodeClear, Ui::ChapterClear}) {
        if (Sees(popup)) {
            Push(popup + "/Leave");
            return true;
        }
    }
    // Asked before the level's state, because at home the next move is to enter a chapter even if
    // the level reads as completed.
    if (IsOpen(WindowType::HomeWindow)) {
        EnterChapter(LastOpenChapter());
        return true;
    }
    if (!LevelController::Instance()->IsLevelCompleted()) {
        FindOne();
        return true;
    }
    const GameManager& game = *GameManager::Instance();
    const auto& chapters = LevelResourceManager::Instance().AllChapterData();
    // Episode ids count from 1, so the last one equals the number of episodes: with 5 in the last
    // chapter, only episode 5 ends the game.
    if (game.CurrentChapterId() == chapters.Count() &&
        game.CurrentEpisodeId() == std::ssize(chapters.At(game.CurrentChapterId()).episodes))
        return false;
    throw std::runtime_error{"the finished episode " + Reads(Ui::Title) + " leads nowhere"};
}

void Player::FinishEpisode() {
    // The move comes before the test, so a level that is already completed is left first and the
    // next one is played. An open home window keeps the loop going.
    do {
        if (!PlayOn())
            return;
    } while (!LevelController::Instance()->IsLevelCompleted() || IsOpen(WindowType::HomeWindow));
}

} // namespace Tests
