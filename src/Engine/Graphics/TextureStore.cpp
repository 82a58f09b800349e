#include "Engine/Graphics/TextureStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Graphics/MipmapFile.h"
#include "Engine/Graphics/Renderer.h"

#include <thread>

namespace Engine {

namespace {

constexpr std::int64_t Mebibyte = 1 << 20;
constexpr std::int64_t RoomForUnwanted = 32 * Mebibyte;
/// Pictures decoded, or decoded and waiting for the renderer's threads, at once. Each may be a page of 2048 x 2048 with
/// its mipmaps.
constexpr int DecodersAtOnce = 6;
/// What a frame may spend on writing pictures, so that whatever moves on a loading screen keeps moving smoothly.
constexpr auto WritingInAFrame = std::chrono::microseconds{2000};
constexpr std::size_t BandBytes = 256 << 10;
/// What a frame may give back: one picture of 2048 x 2048 with its mipmaps, or a few small ones. A software driver
/// frees a picture's memory as it is deleted or next drawn, which is slow for a large one, and giving back all of an
/// episode's at once made the first frame of a load many times as long as a panning frame.
constexpr std::int64_t DroppingInAFrame = 24 * Mebibyte;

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
    if (entry.lastShown + 1 < frame)
        entry.dueAt = frame + patience;
    entry.lastShown = frame;
    return IsReady(texture);
}

std::shared_ptr<const void> TextureStore::Hold(const Texture& texture) {
    Entry& entry = EntryOf(texture);
    std::shared_ptr<const void> token = entry.holders.lock();
    if (!token) {
        entry.holders = token = std::make_shared<char>();
        entry.dueAt = 0;
        if (rendering)
            StartDecoding(IsDue);
    }
    return token;
}

bool TextureStore::IsReady(const Texture& texture) const {
    return !rendering || !texture.file ||
           (texture.slot != Texture::NotStored && entries[texture.slot].state == State::Ready);
}

bool TextureStore::IsOpaque(const Texture& texture) const {
    return texture.slot != Texture::NotStored && entries[texture.slot].opaque;
}

bool TextureStore::HasPending() const {
    return rendering && std::ranges::any_of(entries, [this](const Entry& entry) { return IsPending(entry); });
}

bool TextureStore::IsPending(const Entry& entry) const {
    return entry.texture->file && IsWanted(entry) &&
           (entry.state == State::Absent || entry.state == State::Decoding || entry.state == State::Loading ||
            entry.state == State::Writing);
}

std::int64_t TextureStore::Bytes() const {
    std::int64_t bytes = 0;
    for (const Entry& entry : entries)
        bytes += entry.bytes;
    return bytes;
}

void TextureStore::BeginFrame() {
    ++frame;
    rendering = HasRenderer();
}

bool TextureStore::EndFrame() {
    bool changed = false;
    if (rendering) {
        const auto deadline = std::chrono::steady_clock::now() + WritingInAFrame;
        DropUnwanted(DroppingInAFrame - Provided<Renderer>().TakeLoaded(DroppingInAFrame));
        ReceiveLoaded();
        ReceiveDecoded();
        StartDecoding(IsDue);
        changed = UploadWritten();
        WriteBands(deadline);
    }
    ForgetUnwanted();
    return changed;
}

bool TextureStore::IsDue(const TextureStore& store, const Entry& entry) {
    return entry.dueAt <= store.frame;
}

void TextureStore::Finish() {
    FinishWhere([](const TextureStore& store, const Entry& entry) { return store.IsPending(entry); });
}

void TextureStore::FinishShown() {
    FinishWhere([](const TextureStore& store, const Entry& entry) {
        return entry.lastShown == store.frame && store.IsPending(entry);
    });
}

void TextureStore::FinishWhere(Test test) {
    if (!rendering)
        return;
    while (std::ranges::any_of(entries, [&](const Entry& entry) { return test(*this, entry); })) {
        StartDecoding(test);
        for (Entry& entry : entries) {
            if (!test(*this, entry))
                continue;
            if (entry.state == State::Decoding)
                Receive(entry);
            while (entry.state == State::Writing && !WriteBand(entry)) {
            }
        }
        for (Entry& entry : entries) {
            while (entry.state == State::Loading && test(*this, entry)) {
                Provided<Renderer>().TakeLoaded(DroppingInAFrame);
                ReceiveLoaded();
                std::this_thread::yield();
            }
        }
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

void TextureStore::StartDecoding(Test due) {
    // Those that wait for the renderer's threads count too, or its queues would grow behind pictures dropped meanwhile.
    auto running = std::ranges::count_if(
        entries, [](const Entry& entry) { return entry.state == State::Decoding || entry.state == State::Loading; });
    for (Entry& entry : entries) {
        if (entry.state == State::Absent && IsPending(entry) && due(*this, entry) && running++ < DecodersAtOnce) {
            entry.decoding = std::async(std::launch::async, Decode, *entry.texture->file);
            entry.state = State::Decoding;
        }
    }
}

void TextureStore::ReceiveDecoded() {
    for (Entry& entry : entries) {
        if (entry.state == State::Decoding &&
            entry.decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready)
            Receive(entry);
    }
}

void TextureStore::ReceiveLoaded() {
    Renderer& renderer = Provided<Renderer>();
    for (Entry& entry : entries) {
        if (entry.state == State::Loading && renderer.IsLoaded(entry.texture->Id())) {
            entry.arrived = {};
            entry.state = State::Ready;
        }
    }
}

void TextureStore::Receive(Entry& entry) {
    try {
        entry.arrived = entry.decoding.get();
        entry.opaque = entry.arrived.opaque;
        entry.bytes = 0;
        for (const Pixels& level : *entry.arrived.levels)
            entry.bytes += std::ssize(level.bytes);
        entry.writtenLevel = 0;
        entry.writtenRows = 0;
        const bool loading = Provided<Renderer>().Load(entry.texture->Id(), entry.arrived.levels);
        entry.state = loading ? State::Loading : State::Writing;
    } catch (const std::exception& error) {
        entry.state = State::Damaged;
        Log::Error("the picture {0} cannot be shown: {1}", entry.texture->file->path, error.what());
    }
}

void TextureStore::WriteBands(std::chrono::steady_clock::time_point deadline) {
    for (Entry& entry : entries) {
        while (entry.state == State::Writing) {
            WriteBand(entry);
            if (std::chrono::steady_clock::now() >= deadline)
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

void TextureStore::DropUnwanted(std::int64_t share) {
    for (Entry& entry : entries) {
        if ((entry.state == State::Writing || entry.state == State::Loading) && !IsWanted(entry)) {
            // It would be written for nothing.
            Drop(entry);
            entry.arrived = {};
        }
    }
    // What does not fit in this frame's share waits for the next, but a frame always gives back one.
    std::int64_t dropping = share;
    const auto dropWithinShare = [&](Entry& entry) {
        if (entry.bytes > dropping && dropping < DroppingInAFrame)
            return false;
        dropping -= entry.bytes;
        Drop(entry);
        return true;
    };
    while (true) {
        Entry* oldest = nullptr;
        std::int64_t bytes = 0;
        for (Entry& entry : entries) {
            if (entry.state != State::Ready || IsWanted(entry))
                continue;
            if (entry.texture.use_count() == 1) { // Nobody is left who could ask for it again.
                if (!dropWithinShare(entry))
                    return;
                continue;
            }
            bytes += entry.bytes;
            if (!oldest || entry.lastShown < oldest->lastShown)
                oldest = &entry;
        }
        if (!oldest || bytes <= RoomForUnwanted || !dropWithinShare(*oldest))
            return;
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
