/*
 * Plays Ogg Vorbis data straight from the compressed bytes that a clip holds in memory. A clip's
 * constructor opens a reader on itself once, to check the data and learn its format. Each later
 * reader has its own decoder and position over the same bytes, so one clip can sound several times
 * at once. The decoder reaches the bytes through the callbacks of `Stream`, which act like those
 * of a file.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Data/Json.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace Engine {

struct ClipReader::Stream {
    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self) {
        auto& stream = *static_cast<Stream*>(self);
        // `copy` stops at the end of the bytes, so a read there gives 0, which the decoder takes
        // as the end of the file. It would throw for a position past the end, which `Seek` never
        // lets through.
        const std::size_t copied = stream.bytes.copy(static_cast<char*>(target), size * count, stream.position);
        stream.position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& stream = *static_cast<Stream*>(self);
        const std::size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream.position : stream.bytes.size();
        // A negative offset wraps round and the sum wraps back: 1000 bytes with -100 from the end
        // gives 900. A position before the start stays huge and fails the check below.
        const std::size_t position = base + static_cast<std::size_t>(offset);
        if (position > stream.bytes.size())
            return -1;
        stream.position = position;
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Stream*>(self)->position); }

    std::string_view bytes;
    std::size_t position = 0;
    OggVorbis_File file{};
};

AudioClip::AudioClip(const AssetFile& file) : name(file.Name()), path(file.path), bytes(file.Read()) {
    // The reader uses `path` and `bytes`, which the initializer list has filled by now.
    const ClipReader reader{*this};
    const vorbis_info& info = *ov_info(&reader.stream->file, -1);
    channels = info.channels;
    sampleRate = static_cast<int>(info.rate);
    length = static_cast<float>(ov_time_total(&reader.stream->file, -1));
    // A failed `ov_time_total` gives a negative number, so the test on the length catches that
    // too.
    if (channels > 2 || length <= 0)
        throw DataError(path + ": expected a mono or stereo sound that is not empty");
}

ClipReader::ClipReader(const AudioClip& clip) : stream(std::make_unique<Stream>()) {
    stream->bytes = clip.bytes;
    // There is no close callback, because the bytes belong to the clip. After a failure the
    // decoder has cleared itself, and the destructor does not run.
    if (ov_open_callbacks(stream.get(), &stream->file, nullptr, 0,
                          {Stream::Read, Stream::Seek, nullptr, Stream::Tell}) != 0)
        throw DataError(clip.path + ": not an Ogg Vorbis sound, or a damaged one");
}

ClipReader::~ClipReader() {
    ov_clear(&stream->file);
}

std::size_t ClipReader::Read(std::span<std::int16_t> samples) {
    constexpr int BigEndian = std::endian::native == std::endian::big;
    constexpr int Signed = 1;
    std::size_t filled = 0;
    // `ov_read` gives at most one decoded packet per call, however much room there is.
    while (filled < samples.size()) {
        const auto room = samples.subspan(filled);
        const long bytes =
            ov_read(&stream->file, reinterpret_cast<char*>(room.data()), static_cast<int>(room.size_bytes()), BigEndian,
                    sizeof(std::int16_t), Signed, nullptr);
        // A gap in the data; decoding goes on after it. Other negative results, and the 0 of the
        // end, stop the loop.
        if (bytes == OV_HOLE)
            continue;
        if (bytes <= 0)
            break;
        filled += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    }
    return filled;
}

void ClipReader::Rewind() {
    ov_pcm_seek(&stream->file, 0);
}

} // namespace Engine
