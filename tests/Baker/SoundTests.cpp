/*
 * Bakes short tunes in ABC notation, decodes the Ogg Vorbis files and measures their length,
 * loudness and peaks. Decode turns a file into a Waveform, and the other helpers convert between
 * its interleaved samples and seconds.
 */
#include "Baker/Sound/Waveform.h"
#include "Kitchen.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>

namespace Baker {
namespace {

// A quarter note lasts half a second at this tempo and a bar holds two, so each bar takes one
// second.
const std::string Heading = "X:1\nT:t\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n";

Waveform Decode(const Path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0)
        throw std::runtime_error(file.string() + " is not Ogg Vorbis");
    std::vector<float> samples;
    float** channels = nullptr;
    for (long count = 0; (count = ov_read_float(&ogg, &channels, 4096, nullptr)) > 0;) {
        // Interleaves left and right, so the file has to be stereo.
        for (long frame = 0; frame < count; ++frame)
            samples.insert(samples.end(), {channels[0][frame], channels[1][frame]});
    }
    ov_clear(&ogg);
    return Waveform{samples};
}

double Seconds(const Waveform& sound) {
    return static_cast<double>(sound.Samples().size()) / Waveform::Channels / Waveform::Rate;
}

float PeakBetween(const Waveform& sound, double from, double to) {
    // Rounds to a whole frame before multiplying by the channels, so that a range always starts on
    // a left sample.
    const auto indexAt = [](double seconds) { return std::lround(seconds * Waveform::Rate) * Waveform::Channels; };
    float peak = 0;
    for (long index = indexAt(from); index < indexAt(to); ++index)
        peak = std::max(peak, std::abs(sound.Samples().at(index)));
    return peak;
}

TEST(Sound, MusicHasItsWrittenLengthAndRingsOnIntoItsStart) {
    const Kitchen kitchen;
    // The last note sounds right up to the end and the first bar is silent, so sound at the very
    // start can only be the note's tail, carried over for the loop. The other tune turns its
    // volume down and must still come out equally loud.
    kitchen.Put("audio/Music/ringing.abc", Heading + "%%MIDI program 48\nzz|CE|G2|\n");
    kitchen.Put("audio/Music/resting.abc", Heading + "%%MIDI program 48\n%%MIDI control 7 50\nCE|G2|zz|\n");
    kitchen.Bake();

    for (const char* file : {"audio/Music/ringing.ogg", "audio/Music/resting.ogg"}) {
        const Waveform music = Decode(kitchen.Output(file));
        EXPECT_EQ(Seconds(music), 3) << file;
        EXPECT_NEAR(music.Loudness(), -21, 0.5) << file;
    }
    EXPECT_GT(PeakBetween(Decode(kitchen.Output("audio/Music/ringing.ogg")), 0, 0.05), 0.02);
}

TEST(Sound, AnEffectStartsAtOnceEndsQuietlyAndNeverClips) {
    const Kitchen kitchen;
    // The knock comes after a rest of half a second in a tune three seconds long. The bake has to
    // cut the silence before it and fade out what follows.
    const std::string knock = "%%MIDI program 12\nzc|zz|zz|\n";
    kitchen.Put("audio/Sfx/soft.abc", Heading + "%%loudness -30\n%%longest 0.2\n" + knock);
    kitchen.Put("audio/Sfx/loud.abc", Heading + "%%loudness 0\n" + knock);
    kitchen.Bake();

    const Waveform soft = Decode(kitchen.Output("audio/Sfx/soft.ogg"));
    EXPECT_NEAR(soft.MomentaryLoudness(), -30, 0.5);
    EXPECT_EQ(Seconds(soft), 0.2);

    const Waveform loud = Decode(kitchen.Output("audio/Sfx/loud.ogg"));
    const double end = Seconds(loud);
    EXPECT_LT(end, 1.5);
    EXPECT_GT(PeakBetween(loud, 0, 0.01), 0.1);
    EXPECT_LT(PeakBetween(loud, end - 0.005, end), 0.002);
    // A loudness of 0 asks for more than the samples can hold, so the peak limit has to win.
    EXPECT_LT(PeakBetween(loud, 0, end), 0.95);
}

} // namespace
} // namespace Baker
