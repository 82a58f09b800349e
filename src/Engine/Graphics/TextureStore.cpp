#include "Engine/Graphics/TextureStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Data/Json.h"
#include "Engine/Graphics/MipmapFile.h"
#include "Engine/Graphics/PictureFault.h"
#include "Engine/Graphics/Renderer.h"

#include <limits>
#include <thread>
#include <utility>

namespace Engine {

namespace {

constexpr std::int64_t Mebibyte = 1 << 20;
constexpr std::int64_t RoomForUnwanted = 32 * Mebibyte;
/// Pictures in flight at once: being decoded, or decoded and waiting for the renderer's threads. Each may be a page of
/// 2048 x 2048 with its mipmaps. A waiting frame goes beyond it for the pictures that it lacks, which are few.
constexpr std::ptrdiff_t InFlightAtOnce = 6;
/// What a frame may spend on writing pictures, so that whatever moves on a loading screen keeps moving smoothly.
constexpr auto WritingInAFrame = std::chrono::microseconds{2000};
constexpr std::size_t BandBytes = 256 << 10;
/// What a frame may give back: one picture of 2048 x 2048 with its mipmaps, or a few small ones. Giving back all of an
/// episode's at once made the first frame of a load many times as long as a panning frame.
constexpr std::int64_t DroppingInAFrame = 24 * Mebibyte;
/// How long a picture that there was no memory for waits before it is decoded again: about a second.
constexpr std::uint64_t ListsBeforeRetrying = 60;
/// A bound on waiting for every picture, which only a machine that has all but stopped would reach.
constexpr auto LongestFinish = std::chrono::minutes{1};
/// How long a turn of a wait sleeps while only the renderer's threads can make headway.
constexpr auto PauseForTheLoaders = std::chrono::microseconds{200};

Pixels ToPixels(MipmapFile::Level level) {
    Pixels pixels;
    pixels.size = {level.width, level.height};
    pixels.bytes = std::move(level.rgba);
    return pixels;
}

bool HasRenderer() {
    return RunStore::Current().Find<Renderer>() != nullptr;
}

} // namespace

TextureStore::TextureStore() : rendering(HasRenderer()) {}

TextureStore& TextureStore::Current() {
    return RunState<TextureStore>();
}

bool TextureStore::Use(const Texture& texture, int patience) {
    Entry& entry = EntryOf(texture);
    if (entry.lastShown + 1 < lists)
        entry.dueAt = lists + patience;
    entry.lastShown = lists;
    return IsReady(texture);
}

void TextureStore::Lack(const Texture& texture) {
    Entry& entry = EntryOf(texture);
    if (entry.lastLacked + 1 < lists)
        entry.lackedSince = lists;
    entry.lastLacked = lists;
    entry.lackedPending = IsPending(entry);
}

std::shared_ptr<const void> TextureStore::Hold(const Texture& texture) {
    Entry& entry = EntryOf(texture);
    std::shared_ptr<const void> token = entry.holders.lock();
    if (!token) {
        entry.holders = token = std::make_shared<char>();
        entry.dueAt = 0;
        if (rendering)
            StartDecoding(IsDue, InFlightAtOnce);
    }
    return token;
}

bool TextureStore::IsReady(const Texture& texture) const {
    return !rendering || !texture.file ||
           (texture.slot != Texture::NotStored && entries[texture.slot].state == State::Ready);
}

bool TextureStore::IsPending(const Texture& texture) const {
    return rendering && texture.slot != Texture::NotStored && IsPending(entries[texture.slot]);
}

bool TextureStore::IsOpaque(const Texture& texture) const {
    return texture.slot != Texture::NotStored && entries[texture.slot].opaque;
}

bool TextureStore::HasPending() const {
    return rendering && std::ranges::any_of(entries, [this](const Entry& entry) { return IsPending(entry); });
}

bool TextureStore::LacksPending() const {
    return rendering &&
           std::ranges::any_of(entries, [this](const Entry& entry) { return IsLackedAndPending(*this, entry); });
}

bool TextureStore::LacksSettled() const {
    return rendering && std::ranges::any_of(entries, [this](const Entry& entry) {
               return entry.lastLacked == lists && entry.lackedPending && !IsPending(entry);
           });
}

bool TextureStore::IsPending(const Entry& entry) const {
    return entry.texture->file && IsWanted(entry) && entry.retryAt <= lists &&
           (entry.state == State::Absent || entry.state == State::Decoding || entry.state == State::Loading ||
            entry.state == State::Writing);
}

std::int64_t TextureStore::Bytes() const {
    std::int64_t bytes = 0;
    for (const Entry& entry : entries)
        bytes += entry.bytes;
    return bytes;
}

void TextureStore::BeginList() {
    ++lists;
    rendering = HasRenderer();
}

bool TextureStore::EndList() {
    if (!rendering)
        return false;
    const auto deadline = Clock::now() + WritingInAFrame;
    TakeIn();
    StartDecoding(IsDue, InFlightAtOnce);
    const bool changed = UploadWritten();
    WriteBands(deadline);
    return changed;
}

void TextureStore::EndFrame() {
    if (rendering) {
        FrameShare share{DroppingInAFrame};
        Provided<Renderer>().GiveBackUnclaimed(share);
        DropUnwanted(share);
    }
    ForgetUnwanted();
}

bool TextureStore::IsDue(const TextureStore& store, const Entry& entry) {
    return entry.dueAt <= store.lists;
}

bool TextureStore::IsLackedAndPending(const TextureStore& store, const Entry& entry) {
    return entry.lastLacked == store.lists && store.IsPending(entry);
}

bool TextureStore::IsNewlyLackedAndPending(const TextureStore& store, const Entry& entry) {
    return entry.lackedSince == store.lists && IsLackedAndPending(store, entry);
}

bool TextureStore::Finish() {
    return FinishWhere([](const TextureStore& store, const Entry& entry) { return store.IsPending(entry); },
                       InFlightAtOnce, Clock::now() + LongestFinish);
}

bool TextureStore::FinishLacked(LackedTextures which, Clock::time_point until) {
    // What a list lacks is few enough to be decoded all at once, and none of it waits for another's turn.
    return FinishWhere(which == LackedTextures::All ? IsLackedAndPending : IsNewlyLackedAndPending,
                       std::numeric_limits<std::ptrdiff_t>::max(), until);
}

bool TextureStore::FinishWhere(Test test, std::ptrdiff_t inFlight, Clock::time_point until) {
    if (!rendering)
        return true;
    Renderer& renderer = Provided<Renderer>();
    while (true) {
        TakeIn();
        if (std::ranges::none_of(entries, [&](const Entry& entry) { return test(*this, entry); }))
            return true;
        if (Clock::now() >= until)
            return false;
        StartDecoding(test, inFlight);
        bool waited = false;
        for (Entry& entry : entries) {
            if (!test(*this, entry))
                continue;
            if (entry.state == State::Decoding) {
                waited = true;
                if (entry.decoding.wait_until(until) == std::future_status::ready)
                    Receive(entry);
            }
            while (entry.state == State::Writing && Clock::now() < until && !WriteBand(entry)) {
            }
            if (entry.state == State::Loading)
                renderer.Hurry(entry.texture->Id());
        }
        // Only other threads can make headway now: the renderer's, or the decoders of what holds the limit.
        if (!waited)
            std::this_thread::sleep_for(PauseForTheLoaders);
    }
}

TextureStore::Decoded TextureStore::Decode(const AssetFile& file) {
    MipmapFile::Picture picture = MipmapFile::Decode(file.Read());
    std::vector<Pixels> levels;
    for (MipmapFile::Level& level : picture.levels)
        levels.push_back(ToPixels(std::move(level)));
    return {std::make_shared<const std::vector<Pixels>>(std::move(levels)), picture.opaque};
}

TextureStore::Entry& TextureStore::EntryOf(const Texture& texture) {
    if (texture.slot == Texture::NotStored) {
        entries.push_back({texture.shared_from_this()});
        texture.slot = entries.size() - 1;
    }
    return entries[texture.slot];
}

void TextureStore::StartDecoding(Test due, std::ptrdiff_t inFlight) {
    // Those that wait for the renderer's threads count too, or its queues would grow behind pictures dropped meanwhile.
    auto running = std::ranges::count_if(
        entries, [](const Entry& entry) { return entry.state == State::Decoding || entry.state == State::Loading; });
    for (Entry& entry : entries) {
        if (running >= inFlight)
            return;
        if (entry.state == State::Absent && IsPending(entry) && due(*this, entry)) {
            entry.decoding = std::async(std::launch::async, Decode, *entry.texture->file);
            entry.state = State::Decoding;
            ++running;
        }
    }
}

void TextureStore::TakeIn() {
    Renderer& renderer = Provided<Renderer>();
    renderer.TakeLoaded();
    for (Entry& entry : entries) {
        if (entry.state == State::Loading && renderer.IsLoaded(entry.texture->Id())) {
            entry.arrived = {};
            entry.state = State::Ready;
        }
        if (entry.state == State::Decoding &&
            entry.decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready)
            Receive(entry);
    }
}

void TextureStore::Receive(Entry& entry) {
    if (!IsWanted(entry)) { // It has gone out of sight while it was decoded, however that went.
        entry.decoding = {};
        entry.state = State::Absent;
        return;
    }
    try {
        entry.arrived = entry.decoding.get();
        if (std::exchange(entry.outOfMemory, false))
            Log::Info("the picture {0} is decoded after all", entry.texture->file->path);
        entry.opaque = entry.arrived.opaque;
        entry.bytes = 0;
        for (const Pixels& level : *entry.arrived.levels)
            entry.bytes += std::ssize(level.bytes);
        entry.writtenLevel = 0;
        entry.writtenRows = 0;
        const bool loading = Provided<Renderer>().Load(entry.texture->Id(), entry.arrived.levels);
        entry.state = loading ? State::Loading : State::Writing;
    } catch (const std::bad_alloc&) {
        entry.state = State::Absent;
        entry.retryAt = lists + ListsBeforeRetrying;
        if (!std::exchange(entry.outOfMemory, true)) {
            Log::Error("a picture cannot be shown for now: {0}",
                       DescribePictureFault(*entry.texture->file, std::current_exception()));
        }
    } catch (const std::exception&) {
        entry.state = State::Damaged;
        Log::Error("a picture cannot be shown: {0}",
                   DescribePictureFault(*entry.texture->file, std::current_exception()));
    }
}

void TextureStore::WriteBands(Clock::time_point deadline) {
    for (Entry& entry : entries) {
        while (entry.state == State::Writing && IsWanted(entry)) {
            WriteBand(entry);
            if (Clock::now() >= deadline)
                return;
        }
    }
}

bool TextureStore::WriteBand(Entry& entry) {
    Renderer& renderer = Provided<Renderer>();
    const std::vector<Pixels>& levels = *entry.arrived.levels;
    if (entry.writtenLevel == 0 && entry.writtenRows == 0)
        renderer.Allocate(entry.texture->Id(), levels.front().size, levels.front().format, std::ssize(levels));
    const Pixels& level = levels[entry.writtenLevel];
    const int rows =
        std::min(level.size.y - entry.writtenRows, std::max(1, static_cast<int>(BandBytes / level.RowBytes())));
    renderer.Write(entry.texture->Id(), entry.writtenLevel, level, entry.writtenRows, rows);
    entry.writtenRows += rows;
    if (entry.writtenRows == level.size.y) {
        entry.writtenRows = 0;
        if (++entry.writtenLevel == std::ssize(levels)) {
            entry.arrived = {};
            entry.state = State::Ready;
            return true;
        }
    }
    return false;
}

bool TextureStore::UploadWritten() {
    bool any = false;
    for (Entry& entry : entries) {
        const Texture& texture = *entry.texture;
        const bool current = entry.state == State::Ready && entry.uploadedWrites == texture.writes;
        if (!texture.file && !current && IsWanted(entry)) {
            Provided<Renderer>().Upload(texture.Id(), {&texture.written, 1});
            entry.state = State::Ready;
            entry.bytes = std::ssize(texture.written.bytes);
            entry.uploadedWrites = texture.writes;
            any = true;
        }
    }
    return any;
}

void TextureStore::DropUnwanted(FrameShare& share) {
    for (Entry& entry : entries) {
        if (IsWanted(entry))
            continue;
        // Nothing of one that is loading has been taken in, so letting it go deletes nothing now.
        if (entry.state == State::Loading || (entry.state == State::Writing && share.Take(entry.bytes))) {
            Drop(entry);
            entry.arrived = {};
        }
    }
    while (true) {
        Entry* oldest = nullptr;
        std::int64_t bytes = 0;
        for (Entry& entry : entries) {
            if (entry.state != State::Ready || IsWanted(entry))
                continue;
            if (entry.texture.use_count() == 1) { // Nobody is left who could ask for it again.
                if (!share.Take(entry.bytes))
                    return;
                Drop(entry);
                continue;
            }
            bytes += entry.bytes;
            if (!oldest || entry.lastShown < oldest->lastShown)
                oldest = &entry;
        }
        if (!oldest || bytes <= RoomForUnwanted || !share.Take(oldest->bytes))
            return;
        Drop(*oldest);
    }
}

void TextureStore::Drop(Entry& entry) {
    Provided<Renderer>().Drop(entry.texture->Id());
    entry.state = State::Absent;
    entry.bytes = 0;
}

void TextureStore::ForgetUnwanted() {
    std::erase_if(entries, [this](const Entry& entry) {
        entry.texture->slot = Texture::NotStored;
        return entry.state == State::Absent && !IsWanted(entry);
    });
    for (std::size_t slot = 0; slot < entries.size(); ++slot)
        entries[slot].texture->slot = slot;
}

} // namespace Engine
