#include "Engine/Cameras/Camera.h"
#include "Engine/Data/Schema.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameCamera.h"
#include "Game/GameStructure.h"
#include "Game/HiddenObject.h"
#include "Game/HiddenObjectGroup.h"
#include "Game/Interactable/InteractableWayPoints.h"
#include "Game/LevelController.h"
#include "Game/LevelResourceManager.h"
#include "Game/PlayerDataManager.h"
#include "Game/UI/HiddenObjectItem.h"
#include "Play/Player.h"

#include <gmock/gmock.h>

#include <set>

namespace Tests {

using namespace Engine;
using namespace Game;

namespace {

constexpr float FurthestZoom = 14;

struct Place {
    std::string what;
    Vec3 where;
};

/// Everything in the episode that a tap finds or operates: each object where it is found, each interactable, and each
/// stop of a carrier.
std::vector<Place> TappedPlaces() {
    std::vector<Place> places;
    for (const auto& [kind, group] : LevelController::Instance()->HiddenObjectByGroup()) {
        for (const auto& object : group->ObjectList())
            places.push_back({kind, object->Owner().Position()});
    }
    for (const auto* interactable :
         GameStructure::Instance()->InteractableContent().GetAllInChildren<InteractableBase>(Search::IncludeInactive)) {
        const std::string& name = interactable->Owner().Name();
        places.push_back({name, interactable->Center()});
        if (const auto* carrier = dynamic_cast<const InteractableWayPoints*>(interactable)) {
            const auto args = carrier->GetSceneObjArgs();
            for (std::size_t stop = 1; stop < args.size(); ++stop)
                places.push_back(
                    {name + " stop", FromJson<InteractableWayPoints::WayPointData>(args[stop], name).wayPointRef});
        }
    }
    return places;
}

const auto& Chapters() {
    return LevelResourceManager::Instance().AllChapterData();
}

int EpisodesOf(int chapter) {
    return static_cast<int>(Chapters().At(chapter).episodes.size());
}

/// Where the game starts next time: on that episode, with every tutorial seen.
void StartOn(int chapter, int episode) {
    PlayerDataManager& data = PlayerDataManager::Instance();
    for (int id = 1; id <= Chapters().Count(); ++id) {
        for (int seen = 1; seen <= EpisodesOf(id); ++seen)
            data.SetTutorialSeen(id, seen);
        data.SetPlayerChapterCurrentEpisodeId(id, id < chapter ? EpisodesOf(id) : 1);
    }
    data.SetPlayerChapterCurrentEpisodeId(chapter, episode);
    data.SetPlayerLastPlayedChapter(chapter);
}

/// Enters each episode in turn as a player would, from home when the game starts there, and runs `check` in it.
void InEveryEpisode(Player& player, const std::function<void(const ChapterData&, int episode)>& check) {
    for (int chapter = 1; chapter <= Chapters().Count(); ++chapter) {
        for (int episode = 1; episode <= EpisodesOf(chapter); ++episode) {
            StartOn(chapter, episode);
            player.Restart();
            if (Player::IsOpen(Nimbra::WindowType::HomeWindow))
                player.EnterChapter(chapter);
            check(Chapters().At(chapter), episode);
        }
    }
}

/// The kinds whose cells can be seen in the list. A cell that is seen only in part fails the test.
std::set<std::string> KindsInView(const Player& player, const std::string& episode) {
    constexpr float Slack = 0.5F; // Pixels of rounding.
    const Rect view = player.Get<RectTransform>(Ui::KindList).ScreenRect();
    std::set<std::string> kinds;
    for (const auto* cell : player.Find(Ui::KindList).GetAllInChildren<HiddenObjectItem>()) {
        const Rect place = RectTransform::Of(cell->Owner()).ScreenRect();
        if (place.max.y <= view.min.y + Slack || place.min.y >= view.max.y - Slack)
            continue;
        EXPECT_TRUE(place.min.y >= view.min.y - Slack && place.max.y <= view.max.y + Slack)
            << episode << ": the cell of " << cell->ItemName() << " is cut by the list's edge";
        kinds.insert(cell->ItemName());
    }
    return kinds;
}

} // namespace

// A player learns of every kind at a glance: either all their cells are in the list, whole, or a sign beneath it says
// that there are more, and a tap on it brings the rest into view.
TEST(Fairness, EveryKindIsInTheListOrASignSaysThereAreMore) {
    Player player;
    InEveryEpisode(player, [&](const ChapterData& data, int episode) {
        const std::string& name = data.episodes[episode - 1];
        const int kinds = LevelController::Instance()->LevelProgresses().Count();
        for (const Size size : {Size{540, 960}, Size{480, 960}, Size{1280, 720}}) {
            Screen::SetSize(size);
            player.Step();
            const bool allInView = std::ssize(KindsInView(player, name)) == kinds;
            EXPECT_EQ(Player::Sees(Ui::MoreKinds + "/Further"), !allInView) << name << " at " << size.x;
        }
        Screen::SetSize({540, 960});
        player.Step();
        if (!Player::Sees(Ui::MoreKinds))
            return;
        std::set<std::string> seen = KindsInView(player, name);
        player.Push(Ui::MoreKinds);
        player.Idle(1);
        seen.merge(KindsInView(player, name));
        EXPECT_EQ(std::ssize(seen), kinds) << name;
        EXPECT_TRUE(Player::Sees(Ui::MoreKinds + "/Back")) << name;
        player.Push(Ui::MoreKinds);
        player.Idle(1);
        EXPECT_TRUE(Player::Sees(Ui::MoreKinds + "/Further")) << name;
    });
}

// The view is taken to each place as the magnifier takes it, as near as the bounds allow, which is also as far as a
// player can pan: a place near the world's edge is seen with the view pushed against that edge. The list is as long as
// the episode's kinds, and the chapters after the first, entered from home, show the banner.
TEST(Fairness, AtTheFurthestZoomEveryHidingPlaceComesOutFromUnderTheHud) {
    Player player;
    InEveryEpisode(player, [&](const ChapterData& data, int episode) {
        ASSERT_EQ(player.Reads(Ui::Title), fmt::format("{0} Episode {1}", data.chapterName, episode));
        player.Pinch(Vec2{Screen::GetSize()} / 2.0F, 400, 20);
        ASSERT_EQ(Camera::Main()->OrthographicSize(), FurthestZoom);

        for (const auto& [what, where] : TappedPlaces()) {
            GameCamera::Instance()->MoveCameraTo(where, true);
            player.Step();
            EXPECT_TRUE(Player::IsWithinReach(Camera::Main()->WorldToScreen(where)))
                << data.episodes[episode - 1] << ": " << what << " at " << where.x << ", " << where.y;
        }
    });
}

} // namespace Tests
