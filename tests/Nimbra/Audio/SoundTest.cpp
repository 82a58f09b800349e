/*
 * Tests the sound manager through a small scene, and the single player through a source of its
 * own. The application is stepped by hand, and the tests look at three things: the clips the test
 * speaker was given, the sources that are playing with their volumes, and the load counts in the
 * catalogue. Stopping the game clock with a scale of 0 shows which timings follow game time and
 * which real time.
 */
#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Broadcast.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Nimbra/Audio/SoundManager.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace testing;

constexpr auto SceneData = R"({"children": [
    {"name": "Calls", "components": {"DeferredCallHelper": {}}},
    {"name": "Sound", "components": {"SoundManager": {}}}]})";

struct Sound : Test {
    // Looked up at each use, so that a test can go on after a restart with the manager of that
    // moment.
    static Handle<SoundManager> Manager() { return SoundManager::Instance(); }
    static Asset<AudioClip> Clip(const std::string& path) { return Catalogue::Current().Get<AudioClip>(path + ".ogg"); }
    // `Clip` fetches without adding to the count, which can therefore read 0 for a released clip.
    static int Loads(const std::string& path) { return Catalogue::Current().LoadCount(Clip(path)); }

    std::vector<AudioSource*> Sounding() const {
        auto sources = app.Find("SoundRoot").GetAllInChildren<AudioSource>();
        // Idle players stay below SoundRoot, so they have to be sifted out.
        std::erase_if(sources, std::not_fn(&AudioSource::IsPlaying));
        return sources;
    }

    /// The volumes of what is sounding, by clip.
    std::map<std::string, float> Mix() const {
        std::map<std::string, float> mix;
        // Sources that play the same clip share one entry, and the last one visited sets its
        // volume.
        for (const AudioSource* source : Sounding())
            mix[source->Clip() ? source->Clip()->Name() : "one-shot"] = source->Volume();
        return mix;
    }

    TestApp app{{.scene = "sound", .files = {{"scenes/sound.json", SceneData}}}};
    // Refers into `app` and so must be declared after it.
    const std::vector<std::string>& played = app.speaker->played;
};

auto At(const char* clip, float volume) {
    return Pair(clip, FloatNear(volume, 0.001F));
}

// Calls come at 0, 0.05, 0.1 and so on up to 0.25 seconds; those at 0, 0.1 and 0.2 sound, which
// makes 3.
TEST_F(Sound, OneNameSoundsAtMostEveryTenthOfASecondOfGameTime) {
    for (int i = 0; i < 6; ++i) {
        Manager()->PlaySoundOneShot("UI/Button");
        app.Step(0.05);
    }
    EXPECT_EQ(played.size(), 3);

    // The first call here still sounds, 0.1 seconds after the last one. Then game time stands
    // still and the other five are refused, however much real time passes.
    Time::SetScale(0);
    for (int i = 0; i < 6; ++i) {
        Manager()->PlaySoundOneShot("UI/Button");
        app.Step(0.2);
    }
    EXPECT_EQ(played.size(), 4);
}

// What sounds is the play's own volume times the setting: 0.5 x 0.5 = 0.25 at first. A change of
// 0.005 is dropped, neither stored nor applied, while 0.8 gives 0.5 x 0.8 = 0.4.
TEST_F(Sound, AVolumeIsStoredBroadcastAndAppliedUnlessItHardlyChanges) {
    std::vector<float> heard;
    const auto listening = Broadcast<float>::Subscribe("sfx_vol_update", [&](float value) { heard.push_back(value); });
    Manager()->PlaySoundEffect("SFX/Episode_Complete", 0.5F);
    app.Step();
    SoundManager::SetEffectsVolume(0.505F);
    EXPECT_FALSE(Preferences::Current().HasKey("sfx_vol"));
    EXPECT_THAT(Mix(), ElementsAre(At("Episode_Complete", 0.25F)));

    SoundManager::SetEffectsVolume(0.8F);
    EXPECT_THAT(heard, ElementsAre(0.8F));
    EXPECT_THAT(Mix(), ElementsAre(At("Episode_Complete", 0.4F)));

    // Only a stored setting can still give 0.4 after a restart.
    app.Restart();
    Manager()->PlaySoundOneShot(Clip("Sfx/UI/Reward"), 0.5F);
    EXPECT_THAT(Mix(), ElementsAre(At("one-shot", 0.4F)));
}

TEST_F(Sound, TheSweepReleasesWhatWasNotPlayedFromTheCacheExceptTheMusic) {
    Manager()->PlaySoundMusic("Lobby");
    Manager()->PlaySoundOneShot("UI/Button");
    Manager()->PlaySoundOneShot("UI/Toggle");
    app.Step(30);
    Manager()->PlaySoundOneShot("UI/Toggle");
    const auto loads = [] { return std::vector{Loads("Music/Lobby"), Loads("Sfx/UI/Button"), Loads("Sfx/UI/Toggle")}; };
    // Sixty seconds after the first plays nothing has gone yet. One more frame releases Button,
    // while Toggle, played again at 30 seconds, stays until the long step.
    app.Step(30);
    EXPECT_THAT(loads(), ElementsAre(1, 1, 1));
    app.Step();
    EXPECT_THAT(loads(), ElementsAre(1, 0, 1));
    app.Step(61);
    EXPECT_THAT(loads(), ElementsAre(1, 0, 0));

    // Cleaning up lets go of the music too, which the sweep spares.
    Manager()->Cleanup();
    EXPECT_THAT(loads(), Each(0));
    EXPECT_EQ(Manager()->GetCurrentMusic(), nullptr);
}

// The second request comes before a frame has run. Both play, but a count of 1 shows that the
// extra load was given back.
TEST_F(Sound, AFailedLoadOnlyWarnsAndALostRaceIsReleased) {
    Manager()->PlaySoundMusic("Lobby");
    Manager()->PlaySoundMusic("Lobby");
    Manager()->PlaySoundMusic("Missing");
    app.Step();
    EXPECT_THAT(played, ElementsAre("Lobby", "Lobby"));
    EXPECT_EQ(Loads("Music/Lobby"), 1);
    EXPECT_EQ(app.Logged("[warning] The sound Missing"), 1);
}

// The fade is linear towards a music volume of 0.3. After a quarter of a second the new clip is at
// 0.3 x 0.25 = 0.075 and the old one at 0.3 x 0.75 = 0.225.
TEST_F(Sound, MusicCrossFadesInOneSecondOfRealTime) {
    Time::SetScale(0);
    Manager()->PlaySoundMusic(Clip("Music/Lobby"));
    app.Wait(1);
    Manager()->PlaySoundMusic(Clip("Music/Chapter_1"));
    EXPECT_EQ(Manager()->GetCurrentMusic()->Name(), "Chapter_1");
    app.Wait(0.25);
    EXPECT_THAT(Mix(), ElementsAre(At("Chapter_1", 0.075F), At("Lobby", 0.225F)));
    app.Wait(0.75);
    EXPECT_THAT(Mix(), ElementsAre(At("Chapter_1", 0.3F)));
}

// The rest of the fade must not lift the volume again. The new clip plays on silently, so raising
// the setting brings it back without another play.
TEST_F(Sound, MusicSwitchedOffDuringACrossFadeStaysOff) {
    Manager()->PlaySoundMusic(Clip("Music/Lobby"));
    app.Wait(1);
    Manager()->PlaySoundMusic(Clip("Music/Chapter_1"));
    app.Wait(0.25);
    SoundManager::SetMusicVolume(0);
    app.Step();
    EXPECT_THAT(Mix(), Each(Pair(_, 0)));
    app.Wait(1);
    EXPECT_THAT(Mix(), ElementsAre(At("Chapter_1", 0)));
    SoundManager::SetMusicVolume(0.3F);
    EXPECT_THAT(Mix(), ElementsAre(At("Chapter_1", 0.3F)));
}

TEST_F(Sound, ABusyPoolGrowsAndItsPlayersAreUsedAgain) {
    // Builds the pool first, so that its players are in the count taken next.
    Manager()->Init();
    const int before = app.Find("SoundRoot").ChildCount();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 21; ++i) {
            // Slowed to a tenth, the first play still sounds when the last one starts. The 21
            // overlapping plays need one player more than the pool has, and the second round has
            // to manage without another.
            Manager()->PlaySoundEffect("SFX/Episode_Complete", 1, 0.1F);
            app.Step(0.1);
        }
        EXPECT_EQ(Sounding().size(), 21);
        app.Step(200);
        EXPECT_EQ(app.Find("SoundRoot").ChildCount(), before + 1);
    }
}

// The last argument marks the play that survives the load; the music and the plain effect end with
// their scene.
TEST_F(Sound, OnlyPersistentPlaysOutlastTheScene) {
    Manager()->PlaySoundMusic("Lobby");
    Manager()->PlaySoundEffect("UI/Reward");
    Manager()->PlaySoundEffect("SFX/Episode_Complete", 1, 1, true);
    app.Step();
    Scene::Current().Load("sound");
    EXPECT_THAT(Mix(), ElementsAre(testing::Key("Episode_Complete")));
}

// Drives a player without the manager and counts how often it reports an end.
struct PooledPlay : Sound {
    PooledPlay() {
        player.PlaybackComplete.ConnectForGood([this](SoundPlayer&) { ++reports; });
    }

    AudioSource& source = Object::Create("Source").Add<AudioSource>();
    SoundPlayer player{source};
    const Asset<AudioClip> clip = Clip("Sfx/SFX/Episode_Complete");
    int reports = 0;
};

// A looping play passes the end of its clip without a report and gives one only when stopped.
TEST_F(PooledPlay, IsReportedJustAfterItsEndOnRealTimeEvenAfterALoopingPlay) {
    player.PlayLooping(clip, 1, 1);
    app.Wait(clip->Length() + 1);
    player.StopImmediate();
    EXPECT_EQ(reports, 1);

    Time::SetScale(0);
    int reportsAtCallback = 0;
    // At speed -2 the play takes half the clip's length. The report is still due 0.04 seconds
    // after that and has come by 0.06. The callback reads 2, so the report goes out before it.
    player.PlaySimple(clip, 1, -2, SoundType::GENERIC, [&] { reportsAtCallback = reports; });
    app.Step(clip->Length() / 2 + 0.04);
    EXPECT_EQ(reports, 1);
    app.Step(0.02);
    EXPECT_EQ(reportsAtCallback, 2);
}

// Fading needs something that plays, hence the exception. Half a second takes 0.8 down to 0.4, and
// after 1.05 seconds the source has stopped.
TEST_F(PooledPlay, FadesOutInOneSecond) {
    EXPECT_THROW(player.StopFade(), std::logic_error);
    player.PlayLooping(clip, 0.8F, 1);
    player.StopFade();
    app.Wait(0.5);
    EXPECT_NEAR(player.Volume(), 0.4, 0.02);
    app.Wait(0.55);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(reports, 1);
}

TEST_F(PooledPlay, GoesToItsPlaceAndIsReportedOnceHoweverItEnds) {
    const Vec3 place{3, 4, 0};
    Object& target = Object::Create("Target");
    target.SetPosition(place);
    // The play runs out, is stopped, or is stopped in the middle of its fade, where two reports
    // could come from one play.
    const std::function<void()> endings[]{[] {}, [&] { player.StopImmediate(); },
                                          [&] {
                                              player.StopFade();
                                              player.StopImmediate();
                                          }};
    for (const PlayMode mode : {PlayMode::Positioned, PlayMode::Tracking}) {
        for (const auto& end : endings) {
            reports = 0;
            player.Play(clip, 1, 1, mode, target, place);
            EXPECT_EQ(source.Owner().Position(), place);
            end();
            // Waits beyond both the clip and a fade of one second, so a late second report would
            // be counted.
            app.Wait(clip->Length() + 1.5);
            EXPECT_EQ(reports, 1);
            // Back at the origin, the source does not carry an old place into its next play.
            EXPECT_EQ(source.Owner().Position(), Vec3{0});
        }
    }
}

} // namespace

} // namespace Tests
