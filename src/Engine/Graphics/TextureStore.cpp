#include "Engine/Graphics/TextureStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Graphics/Renderer.h"

namespace Engine {

namespace {

constexpr std::size_t MipLevels = 4; // Beyond these, neighbours on a page would bleed across their margins.
constexpr std::int64_t Mebibyte = 1 << 20;
constexpr std::int64_t RoomForUnwanted = 32 * Mebibyte;
constexpr std::int64_t UploadsInAFrame = 8 * Mebibyte; // Keeps whatever moves on a loading screen moving.
constexpr int DecodersAtOnce = 6;                      // Each may hold over 20 MiB.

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
            StartDecoding(true);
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
    return rendering && std::ranges::any_of(entries, [this](const Entry& entry) {
               return entry.texture->file && IsWanted(entry) &&
                      (entry.state == State::Absent || entry.state == State::Decoding);
           });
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
        DropUnwanted();
        UploadDecoded();
        StartDecoding(true);
        changed = UploadWritten();
    }
    ForgetUnwanted();
    return changed;
}

void TextureStore::Finish() {
    while (HasPending()) {
        StartDecoding(false);
        Receive(*std::ranges::find(entries, State::Decoding, &Entry::state));
    }
}

TextureStore::Decoded TextureStore::Decode(const AssetFile& file) {
    Decoded decoded;
    Pixels& full = decoded.levels.emplace_back(Pixels::DecodePng(file.Read()));
    decoded.opaque = full.IsOpaque();
    if (!decoded.opaque)
        full.Premultiply();
    while (decoded.levels.size() < MipLevels && decoded.levels.back().size != Size{1})
        decoded.levels.push_back(decoded.levels.back().Halved());
    return decoded;
}

TextureStore::Entry& TextureStore::EntryOf(const Texture& texture) {
    if (texture.slot == Texture::NotStored) {
        entries.push_back({texture.shared_from_this()});
        texture.slot = entries.size() - 1;
    }
    return entries[texture.slot];
}

void TextureStore::StartDecoding(bool patient) {
    auto running = std::ranges::count(entries, State::Decoding, &Entry::state);
    for (Entry& entry : entries) {
        const bool due = entry.state == State::Absent && IsWanted(entry) && (!patient || entry.dueAt <= frame);
        if (due && entry.texture->file && running++ < DecodersAtOnce) {
            entry.decoding = std::async(std::launch::async, Decode, *entry.texture->file);
            entry.state = State::Decoding;
        }
    }
}

void TextureStore::UploadDecoded() {
    std::int64_t uploaded = 0;
    for (Entry& entry : entries) {
        if (entry.state == State::Decoding && uploaded < UploadsInAFrame &&
            entry.decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
            Receive(entry);
            uploaded += entry.bytes;
        }
    }
}

void TextureStore::Receive(Entry& entry) {
    try {
        const Decoded decoded = entry.decoding.get();
        entry.opaque = decoded.opaque;
        Upload(entry, decoded.levels);
    } catch (const std::exception& error) {
        entry.state = State::Damaged;
        Log::Error("the picture {0} cannot be shown: {1}", entry.texture->file->path, error.what());
    }
}

bool TextureStore::UploadWritten() {
    bool any = false;
    for (Entry& entry : entries) {
        const Texture& texture = *entry.texture;
        const bool current = entry.state == State::Ready && entry.uploadedWrites == texture.writes;
        if (!texture.file && !current && IsWanted(entry)) {
            Upload(entry, {&texture.written, 1});
            entry.uploadedWrites = texture.writes;
            any = true;
        }
    }
    return any;
}

void TextureStore::Upload(Entry& entry, std::span<const Pixels> levels) {
    Provided<Renderer>().Upload(entry.texture->Id(), levels);
    entry.state = State::Ready;
    entry.bytes = 0;
    for (const Pixels& level : levels)
        entry.bytes += std::ssize(level.bytes);
}

void TextureStore::DropUnwanted() {
    while (true) {
        Entry* oldest = nullptr;
        std::int64_t bytes = 0;
        for (Entry& entry : entries) {
            if (entry.state != State::Ready || IsWanted(entry))
                continue;
            if (entry.texture.use_count() == 1) { // Nobody is left who could ask for it again.
                Drop(entry);
                continue;
            }
            bytes += entry.bytes;
            if (!oldest || entry.lastShown < oldest->lastShown)
                oldest = &entry;
        }
        if (!oldest || bytes <= RoomForUnwanted)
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
