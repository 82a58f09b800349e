#pragma once

#include "Engine/Assets/Asset.h"

#include <cstdint>
#include <span>

namespace Engine {

/// An Ogg Vorbis sound. It stays compressed; each play decodes it through a `ClipReader`.
class AudioClip {
public:
    static constexpr std::string_view Folder = "audio";

    /// Throws a `DataError` for a file that is not a mono or stereo Vorbis stream.
    explicit AudioClip(const AssetFile& file);

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

private:
    friend class ClipReader;

    std::string name;
    std::string path;
    std::string bytes;
    float length = 0;
    int channels = 0;
    int sampleRate = 0;
};

/// Decodes a clip from its start. The clip must outlive it.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip);
    ~ClipReader();

    /// Fills `samples`, channels interleaved, and gives how many it has written: fewer only at the end of the clip, or
    /// where the clip is damaged.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    friend class AudioClip;
    struct Stream;

    std::unique_ptr<Stream> stream;
};

} // namespace Engine
