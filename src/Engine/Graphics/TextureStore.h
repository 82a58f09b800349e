#pragma once

#include "Engine/Graphics/Texture.h"

#include <chrono>
#include <future>

namespace Engine {

class Renderer;

/// Decides which textures the renderer has. Those that are shown or held are decoded on other threads and handed to the
/// renderer's loading thread, or, if it has none, written to it in bands, a few milliseconds' worth in each frame; the
/// others are dropped, the longest unseen first, once they take more than a little room, and a large one at most in
/// each frame. A texture is ready once all of it has arrived.
class TextureStore {
public:
    TextureStore();

    static TextureStore& Current();

    /// Notes that this frame shows the texture, and tells whether it can. Decoding starts only when it has been asked
    /// for in more than `patience` frames in a row.
    bool Use(const Texture& texture, int patience = 0);
    /// Wants the texture for as long as the token lives.
    std::shared_ptr<const void> Hold(const Texture& texture);

    bool IsReady(const Texture& texture) const;
    bool IsOpaque(const Texture& texture) const;
    bool HasPending() const;
    /// What the renderer's textures take.
    std::int64_t Bytes() const;

    void BeginFrame();
    /// After the frame's list is built. True when a written texture has changed, which the list cannot show.
    bool EndFrame();
    /// Returns when nothing is pending.
    void Finish();
    /// Returns when no texture that this frame shows is pending.
    void FinishShown();

private:
    enum class State { Absent, Decoding, Loading, Writing, Ready, Damaged };

    struct Decoded {
        std::shared_ptr<const std::vector<Pixels>> levels;
        bool opaque = false;
    };

    struct Entry {
        Asset<Texture> texture;
        State state = State::Absent;
        std::future<Decoded> decoding;
        Decoded arrived; ///< While it is being written.
        int writtenLevel = 0;
        int writtenRows = 0; ///< Of that level.
        std::weak_ptr<const void> holders;
        std::uint64_t lastShown = 0;
        std::uint64_t dueAt = 0; ///< The frame from which it may be decoded.
        std::uint64_t uploadedWrites = 0;
        std::int64_t bytes = 0;
        bool opaque = false;
    };

    static Decoded Decode(const AssetFile& file);

    Entry& EntryOf(const Texture& texture);
    bool IsWanted(const Entry& entry) const { return entry.lastShown == frame || !entry.holders.expired(); }
    bool IsPending(const Entry& entry) const;
    using Test = bool (*)(const TextureStore& store, const Entry& entry);
    /// Whether its patience has run out.
    static bool IsDue(const TextureStore& store, const Entry& entry);
    /// Decodes and writes whatever is pending and passes the test, all at once.
    void FinishWhere(Test test);
    /// Of those that are pending and pass the test, as many as may be decoded at once.
    void StartDecoding(Test due);
    void ReceiveDecoded();
    void ReceiveLoaded();
    void Receive(Entry& entry);
    /// Until the deadline has passed, but always at least one band.
    void WriteBands(std::chrono::steady_clock::time_point deadline);
    /// Gives true once the entry is whole.
    bool WriteBand(Entry& entry);
    bool UploadWritten();
    /// Gives back no more than `share` bytes, and at least one texture if nothing else has been given back.
    void DropUnwanted(std::int64_t share);
    void Drop(Entry& entry);
    void ForgetUnwanted();

    std::vector<Entry> entries;
    bool rendering = false;  ///< Without a renderer every texture counts as ready.
    std::uint64_t frame = 2; ///< So that a new entry counts as shown neither in this frame nor in the last.
};

} // namespace Engine
