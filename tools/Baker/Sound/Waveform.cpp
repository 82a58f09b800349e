/*
 * Edits a stereo sound held as interleaved floats, measures its loudness through libebur128 and
 * turns it into PCM bytes. Loop and Trim change the length in place, and Amplify scales what is
 * left. Trim and Amplify both start from Peak, which throws on a silent sound, so neither has to
 * handle a peak of zero.
 */
#include "Baker/Sound/Waveform.h"

#include "Baker/Core/Owned.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Baker {
namespace {

constexpr float Ceiling = 0.8F;  // Vorbis overshoots a little.
constexpr float Audible = 0.01F; // Of the peak: 40 dB down.
constexpr float Silence = 1e-5F;

// At least one frame, so the modulo in Loop never divides by zero.
long FramesIn(double seconds) {
    return std::max(std::lround(seconds * Waveform::Rate), 1L);
}

// The library wants the address of the pointer, which it sets to null; here that is only the local
// copy.
void DestroyMeter(ebur128_state* meter) {
    ebur128_destroy(&meter);
}

Owned<ebur128_state, DestroyMeter> MakeMeter() {
    return Owned<ebur128_state, DestroyMeter>{ebur128_init(Waveform::Channels, Waveform::Rate, EBUR128_MODE_I)};
}

} // namespace

Waveform Waveform::FromRawFloats(std::string_view bytes) {
    // The division drops trailing bytes that don't fill a float.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return Waveform{std::move(samples)};
}

void Waveform::Loop(double seconds) {
    const std::size_t length = FramesIn(seconds) * Channels;
    // The length is a whole number of frames, so left wraps onto left and right onto right. A tail
    // longer than the loop wraps several times.
    for (std::size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    // A sound shorter than the loop is padded with zeros here.
    samples.resize(length);
}

void Waveform::Trim(double longestSeconds) {
    const auto isAudible = [threshold = Peak() * Audible](float sample) { return std::abs(sample) >= threshold; };
    // Dividing by Channels turns a sample index into a frame index, so the cuts never swap left
    // and right.
    const auto first = (std::find_if(samples.begin(), samples.end(), isAudible) - samples.begin()) / Channels;
    const auto last = (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), isAudible) - 1) / Channels;
    // The end is cut first, while `first` still counts from the old start.
    samples.resize(std::min(last + 1, first + FramesIn(longestSeconds)) * Channels);
    samples.erase(samples.begin(), samples.begin() + first * Channels);

    const std::size_t fade = samples.size() / 3;
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd)
        samples[samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
}

double Waveform::Loudness() const {
    const auto meter = MakeMeter();
    ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / Channels);
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

double Waveform::MomentaryLoudness() const {
    // 50 ms of samples: 44100 / 20 * 2 = 4410. The momentary window is read after each step, so a
    // short peak isn't missed between readings.
    constexpr std::size_t Step = std::size_t{Rate} / 20 * Channels;
    const auto meter = MakeMeter();
    double loudest = -HUGE_VAL;
    for (std::size_t start = 0; start < samples.size(); start += Step) {
        ebur128_add_frames_float(meter.get(), &samples[start], std::min(Step, samples.size() - start) / Channels);
        double loudness = 0;
        ebur128_loudness_momentary(meter.get(), &loudness);
        loudest = std::max(loudest, loudness);
    }
    return loudest;
}

void Waveform::Amplify(double decibels) {
    // With a peak of 0.5 the gain stops at 0.8 / 0.5 = 1.6, even if 6 dB asks for about 2.
    const float gain = std::min(static_cast<float>(std::pow(10, decibels / 20)), Ceiling / Peak());
    for (float& sample : samples)
        sample *= gain;
}

std::string Waveform::Pcm() const {
    std::string bytes;
    bytes.reserve(samples.size() * 2);
    for (const float sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767);
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak < Silence)
        throw std::runtime_error("it makes no sound");
    return peak;
}

} // namespace Baker
