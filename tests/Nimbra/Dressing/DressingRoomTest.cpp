/*
 * Runs the dress-up screens inside a live OnlineApp, mostly by clicking on object paths and
 * reading back the texts and pictures shown. The fixture starts the app and lets it settle; a test
 * may then prepare owned items, tokens or music through the singletons, and calls Enter before it
 * touches the room's controls. Cards turns a menu into a list in reading order, so a test can pick
 * a card by its place and hand it to Choose. The last test needs no room and spawns its own
 * pictures under Windows.
 */
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Nimbra/Audio/SoundManager.h"
#include "Nimbra/Online/OnlineApp.h"
#include "Nimbra/SubGame/Dressing/DressingGameDataManager.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"
#include "Nimbra/SubGame/Dressing/UI/Widget/WardrobeCard.h"
#include "Nimbra/UI/UIManager/UIManager.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace testing;

const std::string Controls = "Windows/Room/Controls/";

/// The dress-up game's real screens, operated with the mouse.
struct DressingRoom : Test {
    // The app member is fully built before this body runs, so every test body begins after the app
    // has settled.
    explicit DressingRoom(bool debug = false) : app{{.dressUp = true, .debug = debug}} { app.Settle(); }

    static DressingGameManager& Rules() { return *DressingGameManager::Instance(); }

    void Enter() { app.Click("Windows/DressUp"); }
    std::string PictureAt(const std::string& path) const { return app->Get<Image>(path).GetSprite()->Name(); }

    /// Those in view, row by row.
    std::vector<WardrobeCard*> Cards(const std::string& menu) const {
        auto cards = app->Find(Controls + menu).GetAllInChildren<WardrobeCard>();
        // The key is minus y, then x, because y grows upwards: cards at (0, 100), (50, 100) and
        // (0, 40) get the keys (-100, 0), (-100, 50) and (-40, 0) and keep that order. Cards of
        // one row need exactly equal y, or x is not compared.
        std::ranges::sort(cards, {}, [](const WardrobeCard* card) {
            return std::pair{-card->Owner().Position().y, card->Owner().Position().x};
        });
        return cards;
    }

    void Choose(const WardrobeCard* card) {
        app->Click(TestApp::ScreenPoint(card->Owner()));
        app->Wait(0.6);
    }

    OnlineApp app;
};

// TEST_F builds its fixture without arguments, so the debug setting needs a type of its own.
struct TestersDressingRoom : DressingRoom {
    TestersDressingRoom() : DressingRoom(true) {}
};

TEST_F(DressingRoom, TheListPutsOwnedDressesFirstAndOnlyThoseCanBeWorn) {
    // Added as 17 then 5, while the list is expected to show 5 before 17. The count of 3 includes
    // dress 0, which is owned from the start.
    DressingGameDataManager::Instance().AddDress(17);
    DressingGameDataManager::Instance().AddDress(5);
    Enter();
    app.Click(Controls + "MainMenu/Dresses");
    EXPECT_EQ(app->Reads(Controls + "DressMenu/Count"), "3/100");
    const auto cards = Cards("DressMenu");
    // Fatal on purpose: the lines below index up to cards[4].
    ASSERT_THAT(cards, SizeIs(Ge(5)));
    EXPECT_THAT((std::array{cards[0]->Id(), cards[1]->Id(), cards[2]->Id(), cards[3]->Id(), cards[4]->Id()}),
                ElementsAre(0, 5, 17, 1, 2));

    // Card 3 is dress 1, the first one not owned, so the click only brings a toast. Card 2 is
    // dress 17, which is owned and gets worn.
    Choose(cards[3]);
    EXPECT_EQ(app->Reads("Notifications/Toasts"), "Head over to shopping to unlock more!");
    Choose(cards[2]);
    EXPECT_EQ(PictureAt("Windows/Room/Stage/Model"), "dressup_model_17");
    app.Click(Controls + "Home");
    EXPECT_FALSE(app.Shows("Windows/Room"));
}

TEST_F(DressingRoom, AListOpensAtWhatIsInUse) {
    for (int id = 1; id < 50; ++id)
        Rules().AddBackground(id);
    Rules().SetBackground(45);
    Enter();
    app.Click(Controls + "MainMenu/Places");
    const auto cards = Cards("BackgroundMenu");
    // The projection calls Id through each pointer in the list, so the search compares ids with
    // 45.
    const auto current = std::ranges::find(cards, 45, &WardrobeCard::Id);
    ASSERT_NE(current, cards.end());
    EXPECT_TRUE((*current)->Owner().Find("Selected")->IsActive());
    // The card after 45 in reading order; at least one must follow it in the list.
    Choose(current[1]);
    EXPECT_EQ(PictureAt("Windows/Room/Stage/Background"), "Brazil_1");
}

TEST_F(DressingRoom, TheHandLeadsThroughTheTutorialAndNewMarksGoOnceSeen) {
    DressingGameDataManager::Instance().AddDress(5);
    Rules().SetDressNew(5);
    Rules().SetBackgroundNew(2);
    Enter();
    EXPECT_TRUE(app.Shows(Controls + "MainMenu/Shop/Hand"));
    Rules().SeenTutorial("gacha_tutorial");
    EXPECT_TRUE(app.Shows(Controls + "MainMenu/Dresses/Hand"));
    EXPECT_TRUE(app.Shows(Controls + "MainMenu/Dresses/RedDot/Dot"));

    app.Click(Controls + "MainMenu/Dresses");
    // Dresses 0 and 5 are owned and come first, so index 1 is dress 5. Its own mark is still shown
    // in the open list, while the red dot on the menu button is already gone.
    EXPECT_TRUE(Cards("DressMenu").at(1)->Owner().Find("New")->IsActive());
    EXPECT_FALSE(app.Shows(Controls + "MainMenu/Dresses/RedDot/Dot"));
    // Opening the dresses moves the hand on to Places, and opening Places ends it.
    EXPECT_TRUE(app.Shows(Controls + "MainMenu/Places/Hand"));
    app.Click(Controls + "DressMenu/Close");
    app.Click(Controls + "MainMenu/Places");
    EXPECT_FALSE(app.Shows(Controls + "MainMenu/Places/Hand"));
}

TEST_F(DressingRoom, TheBannerAndTheOldMusicComeBackEvenAfterALongStay) {
    // Lobby must be playing before the room is entered, since it is the track expected back on
    // leaving.
    SoundManager::Instance()->PlaySoundMusic("Lobby");
    app.Settle();
    Enter();
    EXPECT_EQ(SoundManager::Instance()->GetCurrentMusic()->Name(), "Dressing_BGM");
    EXPECT_FALSE(app.Shows("Banner/Strip"));
    // Each step is longer than the check interval, so the timeout check falls due repeatedly while
    // Lobby is not the current music.
    for (int sweep = 0; sweep < 3; ++sweep)
        app->Step(SoundManager::TIMEOUT_CHECK_INTERVAL + 1);
    app.Click(Controls + "Home");
    EXPECT_EQ(SoundManager::Instance()->GetCurrentMusic()->Name(), "Lobby");
    EXPECT_TRUE(app.Shows("Banner/Strip"));
}

TEST_F(DressingRoom, APhotoThatCannotBeSavedSaysSoAndTheControlsComeBack) {
    // A plain file now holds the name PhotoBooth, which makes the save fail.
    app.pictures.Write("PhotoBooth", "a file in the album's way");
    Enter();
    app.Click(Controls + "Photo");
    EXPECT_EQ(app->Reads("Notifications/Toasts"), "Screenshot could not be saved.");
    EXPECT_THAT(app->TakeProblems(), SizeIs(1));
    EXPECT_TRUE(app.Shows(Controls + "Photo"));
}

TEST_F(DressingRoom, ASpinThatIsCutShortKeepsItsPrizeAndADuplicateIsMarked) {
    Enter();
    app.Click(Controls + "MainMenu/Shop");
    app.Click("Windows/Gacha/Panel/Footer/Start");
    // The close button is hidden during a spin, so the window is closed through UIManager instead.
    EXPECT_FALSE(app.Shows("Windows/Gacha/Panel/Close"));
    UIManager::CloseWindow(WindowType::DressGachaPopup);
    app->Wait(6);
    EXPECT_FALSE(app.Shows("Windows/Prize"));
    // Dress 0 plus the prize: the draw counts even though no prize window appeared.
    EXPECT_EQ(Rules().TotalDressUnlocked(), 2);

    // With every dress owned, the next spin can only give a duplicate.
    for (int id = 0; id < DressingGameConfig::DRESS_COUNT; ++id)
        DressingGameDataManager::Instance().AddDress(id);
    app.Click(Controls + "MainMenu/Shop");
    app.Click("Windows/Gacha/Panel/Footer/Start");
    ASSERT_TRUE(app->WaitUntil([&] { return app.Shows("Windows/Prize/Panel/Prize/Duplicate"); }));
    EXPECT_EQ(PictureAt("Windows/Prize/Panel/Prize/Dress"), PictureAt("Windows/Gacha/Panel/Machine/Dress"));
    // From 30 tokens, the first spin leaves 20; the second takes 10 and returns 1 for the
    // duplicate, which makes 11.
    EXPECT_EQ(app->Reads("Windows/Gacha/Panel/Machine/Tokens"), "11");
}

TEST_F(TestersDressingRoom, TheTwoButtonsGiveAndTakeTokens) {
    Enter();
    // Starting from 30, giving adds 10000. Removing takes everything, including the first 30.
    app.Click(Controls + "Debug/Give");
    EXPECT_EQ(app->Reads(Controls + "Tokens"), "10030");
    app.Click(Controls + "Debug/Remove");
    EXPECT_EQ(app->Reads(Controls + "Tokens"), "0");
}

TEST_F(DressingRoom, APictureIsFittedToTheHeightUnlessThatMakesItTooWide) {
    const auto fitted = [&](const std::string& size) -> RectTransform& {
        const std::string components =
            R"({"AutoResizeImage": {"useOwnSize": true, "heightRatio": 0.5}, "RectTransform": {"size": )" + size + "}}";
        return app->Spawn(R"({"components": )" + components + "}", &app->Find("Windows")).Require<RectTransform>();
    };
    const RectTransform& tall = fitted("[100, 200]");
    // Half of a height of 1920 is 960, and the width that goes with it, 480, fits. For 400 by 100
    // the same height would need a width of 3840, so the width is held at 1080 instead.
    EXPECT_NEAR(tall.Height(), 960, 0.01);
    // Position plus the rectangle's lower bound gives the bottom edge in the parent's space. It
    // lies half the original height of 200 below zero, although the picture is now 960 high.
    EXPECT_NEAR(tall.Owner().LocalPosition().y + tall.LocalRect().min.y, -100, 0.01);
    EXPECT_NEAR(fitted("[400, 100]").Width(), 1080, 0.01);
}

} // namespace

} // namespace Tests
