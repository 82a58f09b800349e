/*
 * Plays sounds through the OpenAL output into a loopback device and judges them by their loudness.
 * Listen runs the game frame by frame and renders just as much sound for each, so the result does
 * not hang on the real clock. The tests compare loudness as ratios, which spares them from knowing
 * the samples of the clip.
 */
#include "Desktop/OpenAlOutput.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioSource.h"
#include "Support/TestApp.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace Tests {
namespace {

using namespace Engine;

/// Mixes into memory instead of a sound card.
struct SoundMix : testing::Test {
    static constexpr int Rate = 48000;
    static constexpr int SamplesPerFrame = Rate / 60;

    SoundMix() { Provide<AudioOutput>(output); }

    /// The root mean square of what is heard in the next seconds.
    double Listen(double seconds) {
        // Two channels of 48000 / 60 = 800 samples make 1600 floats a frame.
        std::vector<float> samples(std::size_t{2} * SamplesPerFrame);
        const long frames = std::lround(seconds * 60);
        double energy = 0;
        for (long frame = 0; frame < frames; ++frame) {
            app.Step();
            // The output must hear of the step's changes before the frame's sound is rendered.
            output->Update();
            alcRenderSamplesSOFT(device, samples.data(), SamplesPerFrame);
            energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), energy);
        }
        return std::sqrt(energy / static_cast<double>(frames * std::ssize(samples)));
    }

    static constexpr ALCint Format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, Rate, 0};

    TestApp app;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    std::shared_ptr<Desktop::OpenAlOutput> output = std::make_shared<Desktop::OpenAlOutput>(device, Format);
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
    Asset<AudioClip> fanfare = Catalogue::Current().Get<AudioClip>("Sfx/SFX/Episode_Complete.ogg");
    // The extra 0.2 seconds let the end of the sound be heard in full.
    double length = fanfare->Length() + 0.2;
};

TEST_F(SoundMix, OneShotsOverlapAtTheirOwnVolumesAndEnd) {
    source.SetVolume(0.1F);
    source.PlayOneShot(fanfare);
    const double one = Listen(length);
    EXPECT_GT(one, 0.001);

    source.PlayOneShot(fanfare);
    source.SetVolume(0.2F);
    source.PlayOneShot(fanfare);
    // The same sound at 0.1 and 0.2 adds up to 0.3, three times the first. Were the earlier shot
    // to follow the new volume, it would be four times.
    EXPECT_NEAR(Listen(length) / one, 3, 0.05);
    EXPECT_LT(Listen(0.5), 1e-6);
}

TEST_F(SoundMix, ALoopGoesOnAtItsPitchAndAPauseIsSilent) {
    source.SetClip(fanfare);
    source.SetLoop(true);
    source.SetPitch(2);
    source.Play();
    // At pitch 2 a pass takes half the clip's length.
    const double firstPass = Listen(fanfare->Length() / 2);
    EXPECT_NEAR(Listen(fanfare->Length() / 2) / firstPass, 1, 0.05);

    source.Pause();
    // What still sounds just after the pause is left out of the measurement.
    Listen(0.2);
    EXPECT_LT(Listen(1), 1e-4);
    source.UnPause();
    // A stretch as long as one pass holds the whole loop wherever it starts, so its loudness is
    // the same again.
    EXPECT_NEAR(Listen(fanfare->Length() / 2) / firstPass, 1, 0.05);
}

} // namespace
} // namespace Tests
