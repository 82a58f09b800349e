/*
 * Plays the dressing room through the buttons a player would push: draws dresses with tokens or
 * for an advertisement, wears them, takes photos and restarts to see what was kept. CollectPrize
 * gives the name of the won picture, Wear looks for the card with that name, and the same name on
 * the model proves that the dress is worn. Two renderers made for these tests inspect the shown
 * frames or supply the captures. A new player has 30 tokens and a draw costs 10.
 */
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/TextureStore.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Image.h"
#include "Nimbra/SubGame/Dressing/UI/Widget/DressCard.h"
#include "Play/Player.h"
#include "Play/Yard.h"

#include <gmock/gmock.h>

namespace Tests {

using namespace Engine;
using namespace testing;
using Nimbra::WindowType;

namespace {

const std::string Controls = "Windows/DressingGameWindow/Controls/";
const std::string Gacha = "Windows/DressGachaPopup/Panel/";
const std::string AdGacha = "Windows/DressAdGachaPopup/Panel/";
const std::string Prize = "Windows/DressGachaRewardPopup/Panel/";

/// Its captures are opaque while the controls are in view, and clear while they are not.
struct ControlsDetector : Renderer {
    void Allocate(TextureId, Size, PixelFormat, int) override {}
    void Write(TextureId, int, const Pixels&, int, int) override {}
    void Drop(TextureId) override {}
    void Show(const DrawList&) override {}
    Pixels Capture(const DrawList&) override {
        Pixels pixels{Screen::GetSize()};
        // The same number goes into every byte, alpha included, so IsOpaque on the saved photo
        // tells whether the controls were in view at the moment of the capture.
        std::ranges::fill(pixels.bytes, Player::Sees(Controls + "Photo") ? 255 : 0);
        return pixels;
    }
};

/// Counts the frames shown that lack the dress in the machine's slot while it spins, or the prize while it is up.
struct DressWatcher : Renderer {
    void Allocate(TextureId, Size, PixelFormat, int) override {}
    void Write(TextureId, int, const Pixels&, int, int) override {}
    void Drop(TextureId) override {}
    void Show(const DrawList& list) override {
        // Lacks gives a bool, so each frame without the picture adds 1 to the count.
        if (Player::Sees(Gacha + "Machine/Spinning"))
            spinFramesWithoutTheDress += Lacks(list, Gacha + "Machine/Dress");
        if (Player::IsOpen(WindowType::DressGachaRewardPopup))
            revealFramesWithoutThePrize += Lacks(list, Prize + "Prize/Dress");
    }
    Pixels Capture(const DrawList&) override { return {}; }

    /// Whether the picture on the image, whole or its preview, is missing from the frame.
    static bool Lacks(const DrawList& list, const std::string& image) {
        // Both the object and its sprite must exist, so Show asks only while the machine spins or
        // the prize's popup is open.
        const Sprite& dress = *Scene::Current().Find(image)->Require<Image>().GetSprite();
        return std::ranges::none_of(list.Batches(), [&](const DrawList::Batch& batch) {
            // A frame with nothing but the preview passes here. That the full picture has arrived
            // by the reveal is checked in the test itself, through the texture store.
            return batch.style.texture == dress.Full().texture->Id() ||
                   (dress.Preview().texture && batch.style.texture == dress.Preview().texture->Id());
        });
    }

    int spinFramesWithoutTheDress = 0;
    int revealFramesWithoutThePrize = 0;
};

TestApp::Setup SmallGame() {
    return Yard{}.With("Key", {{0, 0}}).AsGame();
}

void EnterDressingRoom(Player& player) {
    player.Push(Ui::HomeButton);
    player.Push(Ui::Home + "/Bar/DressUp");
}

std::string PictureOn(const Object& object) {
    return object.Require<Image>().GetSprite()->Name();
}

/// Gives the name of its picture.
std::string CollectPrize(Player& player) {
    player.Await("the prize", [] { return Player::IsOpen(WindowType::DressGachaRewardPopup); });
    // Has to be read before the push on Ok takes the popup away.
    std::string prize = PictureOn(player.Find(Prize + "Prize/Dress"));
    player.Push(Prize + "Ok");
    return prize;
}

void Wear(Player& player, const std::string& dress) {
    player.Push(Controls + "MainMenu/Dresses");
    player.Idle(1);
    // Taps the first card with that picture. If there is none, nothing is tapped and no failure is
    // raised here, so the caller has to check the model afterwards.
    for (const auto* card : player.Find(Controls + "DressMenu").GetAllInChildren<Nimbra::DressCard>()) {
        if (PictureOn(*card->Owner().Find("Picture")) == dress)
            return player.Tap(Player::ScreenPoint(card->Owner()));
    }
}

TEST(DressUp, TokensBuyDressesUntilTheyRunOutAndAWonDressCanBeWorn) {
    Player player{SmallGame()};
    EnterDressingRoom(player);
    EXPECT_FALSE(Player::Sees(Controls + "Debug"));
    player.Push(Controls + "MainMenu/Shop");
    std::string won;
    for (int draw = 0; draw < 3; ++draw) {
        player.Push(Gacha + "Footer/Start");
        won = CollectPrize(player);
    }
    const std::string left = player.Reads(Gacha + "Machine/Tokens");
    // Three draws use up the 30 tokens, and the fourth must neither bring a prize nor change what
    // is left.
    EXPECT_LT(std::stoi(left), 10);
    player.Push(Gacha + "Footer/Start");
    player.Idle(10);
    EXPECT_FALSE(Player::IsOpen(WindowType::DressGachaRewardPopup));
    EXPECT_EQ(player.Reads(Gacha + "Machine/Tokens"), left);

    player.Push(Gacha + "Close");
    Wear(player, won);
    player.Push(Controls + "Home");
    ASSERT_TRUE(Player::Sees("Banner/Strip"));
    player.Push(Ui::Home + "/Bar/Collection");

    player.Restart();
    EnterDressingRoom(player);
    EXPECT_EQ(PictureOn(player.Find("Windows/DressingGameWindow/Stage/Model")), won);
}

TEST(DressUp, EveryDressOfTheSpinIsDrawnAndThePrizeIsWholeWhenRevealed) {
    Player player{SmallGame()};
    // The test keeps its own share of the watcher, to read the counts after the last draw.
    const auto watcher = std::make_shared<DressWatcher>();
    Provide<Renderer>(watcher);
    EnterDressingRoom(player);
    player.Push(Controls + "MainMenu/Shop");
    // As a player takes longer to find the button than the pictures take to arrive.
    Display::Current().WaitForPictures();
    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        player.Push(Gacha + "Footer/Start");
        ASSERT_TRUE(player.WaitUntil([] { return Player::IsOpen(WindowType::DressGachaRewardPopup); }));
        const Sprite& prize = *player.Get<Image>(Prize + "Prize/Dress").GetSprite();
        EXPECT_TRUE(TextureStore::Current().IsReady(*prize.Full().texture));
        player.Push(Prize + "Ok");
    }
    EXPECT_EQ(watcher->spinFramesWithoutTheDress, 0);
    EXPECT_EQ(watcher->revealFramesWithoutThePrize, 0);
}

TEST(DressUp, AnAdvertisementGivesADrawAndItsCooldownOutlastsARestart) {
    Player player{SmallGame()};
    EnterDressingRoom(player);
    player.Push(Controls + "MainMenu/Free");
    player.Push(AdGacha + "Footer/Start");
    // An advertisement closed early earns no draw and must not start the cooldown either.
    player.Push("Rewarded/Close");
    EXPECT_FALSE(Player::Sees(AdGacha + "Machine/Cooldown"));

    player.Push(AdGacha + "Footer/Start");
    player.WatchAdvertisement();
    CollectPrize(player);
    // The advertisement paid for this draw, so the tokens are untouched.
    EXPECT_EQ(player.Reads(Controls + "Tokens"), "30");

    player.Restart([&] { player.clock->utc += std::chrono::minutes{4}; });
    EnterDressingRoom(player);
    player.Push(Controls + "MainMenu/Free");
    // The time away counts towards the cooldown, and so do the seconds played before and after it.
    // The exact rest therefore varies, and any value from 30 to 59 seconds is accepted.
    EXPECT_THAT(player.Reads(AdGacha + "Machine/Cooldown"), MatchesRegex("00:00:[345]."));
    player.Push(AdGacha + "Footer/Start");
    EXPECT_FALSE(Player::Sees("Rewarded"));
    // Longer than the 59 seconds that can be left at most.
    player.Idle(60);
    player.Push(AdGacha + "Footer/Start");
    EXPECT_TRUE(Player::Sees("Rewarded"));
}

TEST(DressUp, TwoPhotosInOneSecondAreBothKeptAndShowNoControls) {
    Player player{SmallGame()};
    EnterDressingRoom(player);
    Provide<Renderer>(std::make_shared<ControlsDetector>());
    for (int photo = 0; photo < 2; ++photo) {
        // Set again before each photo, since frames run in between and both photos must fall in
        // the same second. The file name uses local time: 1800000000 plus the offset of 3600 gives
        // 1800003600. The second photo gets the ending _2 and does not replace the first.
        player.clock->utc = std::chrono::local_seconds{std::chrono::seconds{1'800'000'000}};
        player.clock->offset = std::chrono::hours{1};
        player.Tap(Controls + "Photo");
        player.RunFrames(5);
    }
    EXPECT_EQ(player.Reads("Notifications/Toasts"), "Screenshot saved!");
    for (const std::string name : {"Tuckaway_1800003600.png", "Tuckaway_1800003600_2.png"}) {
        const Pixels photo = Pixels::DecodePng(player.data.Read("Pictures/PhotoBooth/" + name));
        EXPECT_EQ(photo.size, Screen::GetSize());
        EXPECT_FALSE(photo.IsOpaque());
    }
}

TEST(DressUp, AnotherDeviceGetsTheWardrobeBackEvenIfItsFirstStartIsOffline) {
    for (const bool startsOnline : {true, false}) {
        SCOPED_TRACE(startsOnline);
        Player player{SmallGame()};
        EnterDressingRoom(player);
        player.Push(Controls + "MainMenu/Shop");
        player.Push(Gacha + "Footer/Start");
        const std::string won = CollectPrize(player);
        // The wardrobe has to reach the cloud before the preferences are deleted below, and these
        // two waits give it the time.
        player.Step(301);
        player.Idle(1);

        // The same player id and the same cloud, with nothing of its own.
        Preferences::Current().DeleteAll();
        player.Restart([&] { player.device->online = startsOnline; });
        if (!startsOnline) {
            // Marks the emptied device as having changes of its own while the cloud cannot be
            // reached. Once it is online again, that mark must not let its empty wardrobe replace
            // the one in the cloud.
            Preferences::Current().SetInt("DressDataDirty", 1);
            player.Step(301);
            player.Idle(1);
            EXPECT_THAT(player.TakeFaults(), Contains(HasSubstr("cannot be reached")));
            player.Restart([&] { player.device->online = true; });
        }

        EnterDressingRoom(player);
        EXPECT_EQ(player.Reads(Controls + "Tokens"), "20");
        Wear(player, won);
        // Wear has opened the dress menu, so its count can be read. A single draw makes it 2, as
        // one dress is owned from the start.
        EXPECT_EQ(player.Reads(Controls + "DressMenu/Count"), "2/100");
        EXPECT_EQ(PictureOn(player.Find("Windows/DressingGameWindow/Stage/Model")), won);
    }
}

} // namespace

} // namespace Tests
