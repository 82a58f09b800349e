#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Baker {

/// A stereo sound in memory.
class Waveform {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    /// Takes left and right samples in turn.
    explicit Waveform(std::vector<float> samples) : samples(std::move(samples)) {}
    static Waveform FromRawFloats(std::string_view bytes);

    const std::vector<float>& Samples() const { return samples; }

    /// Cuts it to a length, and mixes what rang on beyond that into the start, where a repeat would hear it.
    void Loop(double seconds);
    /// Drops the silence before it, and fades it out once it has died away or reached a length.
    void Trim(double longestSeconds);

    /// In LUFS, over the whole sound.
    double Loudness() const;
    /// In LUFS, of the loudest 0.4 seconds: the measure that suits a short sound.
    double MomentaryLoudness() const;
    /// Stops short of the gain that would make it clip.
    void Amplify(double decibels);

    /// As 16-bit little-endian samples.
    std::string Pcm() const;

private:
    float Peak() const;

    std::vector<float> samples;
};

} // namespace Baker
