/*
 * Checks how long a source counts as playing, by simulated time alone, and that a broken sound
 * file is reported by name.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Time.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

TEST(AudioSource, PlaysForItsClipsLengthOnRealTimeLessPausesAndPitch) {
    TestApp app;
    // With game time at a standstill, only real time can bring the clip to its end.
    Time::SetScale(0);
    auto& source = app.Spawn(R"({"components": {"AudioSource": {"clip": "Sfx/SFX/Episode_Complete.ogg", "pitch": 2}}})")
                       .Require<AudioSource>();
    source.Play();
    source.Pause();
    app.Wait(10);
    source.UnPause();
    // Pitch 2 halves the length, and the ten paused seconds do not count. The two waits look 0.05
    // seconds before and after the end.
    app.Wait(source.Clip()->Length() / 2 - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    app.Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    app.Wait(10);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioClip, ADamagedFileIsAnErrorThatNamesIt) {
    const TestApp app{{.files = {{"audio/Noise.ogg", "OggS and then nothing"}}}};
    EXPECT_THAT([] { Catalogue::Current().Get<AudioClip>("Noise.ogg"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("audio/Noise.ogg")));
}

} // namespace
} // namespace Tests
