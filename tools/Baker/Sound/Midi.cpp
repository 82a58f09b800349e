/*
 * Works out how long a tune lasts from the bytes of its MIDI file. LoopSeconds reads the header,
 * then has ReadTrack add up the delta times of each further chunk and collect the tempos. Reader
 * consumes a view from the front without owning the bytes, which must outlive it.
 */
#include "Baker/Sound/Midi.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace Baker {
namespace {

constexpr std::uint32_t MetaEvent = 0xFF;
constexpr std::uint32_t TempoEvent = 0x51;

/// Takes the fields of a MIDI file from the front of its bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }

    std::string_view Take(std::size_t count) {
        if (count > bytes.size())
            throw std::runtime_error("the MIDI file is cut short");
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }

    // The first byte is the highest: 01 E0 gives 480.
    std::uint32_t Number(std::size_t size) {
        std::uint32_t number = 0;
        for (const char byte : Take(size))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return number;
    }

    // Each byte carries 7 bits, and its top bit says that another follows: 83 60 gives 3 * 128 +
    // 96 = 480.
    std::uint32_t VariableNumber() {
        std::uint32_t number = 0;
        for (std::uint32_t byte = 0x80; byte >= 0x80;) {
            byte = Number(1);
            number = number << 7 | (byte & 0x7F);
        }
        return number;
    }

    // Skips the chunk's name and confines the new reader to its contents, while this one moves on
    // to the next chunk.
    Reader Chunk() {
        Take(4);
        return Reader{Take(Number(4))};
    }

private:
    std::string_view bytes;
};

/// Returns the track's length in ticks. abc2midi gives every event its status byte and sends no system messages.
std::uint32_t ReadTrack(Reader track, std::set<std::uint32_t>& tempos) {
    std::uint32_t ticks = 0;
    while (!track.AtEnd()) {
        ticks += track.VariableNumber();
        const std::uint32_t status = track.Number(1);
        if (status != MetaEvent) {
            const bool isProgramOrPressure = status >= 0xC0 && status < 0xE0;
            track.Take(isProgramOrPressure ? 1 : 2);
            continue;
        }
        const std::uint32_t type = track.Number(1);
        // Taking the whole event first skips the types that are not read.
        Reader data{track.Take(track.VariableNumber())};
        if (type == TempoEvent)
            tempos.insert(data.Number(3));
    }
    return ticks;
}

} // namespace

double LoopSeconds(std::string_view midi) {
    Reader file{midi};
    Reader header = file.Chunk();
    header.Take(4);
    const double ticksPerQuaver = header.Number(2) / 2.0;

    std::set<std::uint32_t> tempos; // Microseconds to a crotchet.
    std::set<long> lengths;         // Rounded to quavers, because abc2midi ends each track a few ticks late.
    while (!file.AtEnd())
        lengths.insert(std::lround(ReadTrack(file.Chunk(), tempos) / ticksPerQuaver));
    // Repeating the same tempo is fine, but a file that sets none is refused too.
    if (tempos.size() != 1)
        throw std::runtime_error("a tune that loops must keep one tempo");
    if (lengths.size() != 1)
        throw std::runtime_error("the voices of a tune that loops must be equally long");
    if (*lengths.begin() == 0)
        throw std::runtime_error("the tune has no notes");
    // Half a crotchet's microseconds, in seconds: 16 quavers at 500000 last 16 * 0.25 = 4 seconds.
    return *lengths.begin() * (*tempos.begin() / 2e6);
}

} // namespace Baker
