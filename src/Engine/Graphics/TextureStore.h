#pragma once

#include "Engine/Graphics/Texture.h"

#include <chrono>
#include <future>

namespace Engine {

class FrameShare;
class Renderer;

/// Which of the textures that the latest draw list lacks a wait is for.
enum class LackedTextures {
    All,
    New, ///< Those that the list before it did not lack.
};

/// Decides which textures the renderer has. Those that are shown or held are decoded on other threads and handed to the
/// renderer's loading thread, or, if it has none, written to it in bands, a few milliseconds' worth in each frame; the
/// others are dropped, the longest unseen first, once they take more than a little room, and no more in each frame
/// than its share. A texture is ready once all of it has arrived.
class TextureStore {
public:
    using Clock = std::chrono::steady_clock;

    TextureStore();

    static TextureStore& Current();

    /// Notes that the list being built shows the texture, and tells whether it can. Decoding starts only when it has
    /// been asked for in more than `patience` lists in a row.
    bool Use(const Texture& texture, int patience = 0);
    /// Wants the texture for as long as the token lives.
    std::shared_ptr<const void> Hold(const Texture& texture);

    /// Notes that the list being built would show the texture, which it has asked for with `Use`, but draws nothing or
    /// a preview in its place.
    void Lack(const Texture& texture);

    bool IsReady(const Texture& texture) const;
    /// Whether it is on its way: wanted, and neither there, damaged nor waiting to be decoded again after running out
    /// of memory.
    bool IsPending(const Texture& texture) const;
    bool IsOpaque(const Texture& texture) const;
    bool HasPending() const;
    /// Whether the latest list lacks a texture that is on its way.
    bool LacksPending() const;
    /// Whether it lacks one that was on its way then and no longer is: one that has arrived, which another list would
    /// show, or one that is damaged or that there was no memory for, whose preview another list would show.
    bool LacksSettled() const;
    /// What the renderer's textures take.
    std::int64_t Bytes() const;

    /// Before a draw list is built. A frame may build several.
    void BeginList();
    /// After a list is built: takes in what has arrived and starts what it asks for. True when a written texture has
    /// changed, which the list cannot show.
    bool EndList();
    /// Once a frame, after its last list: gives back what is no longer wanted, within the frame's share.
    void EndFrame();

    /// Returns when nothing is pending, and gives true; or gives false after a minute, which only a machine that has
    /// all but stopped would reach.
    bool Finish();
    /// Returns when none of those textures that the latest list lacks is pending, and gives true; or gives false at
    /// `until`, or within a band of it. They are decoded however many others are in flight.
    bool FinishLacked(LackedTextures which, Clock::time_point until);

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
        Decoded arrived; ///< While it is being loaded or written.
        int writtenLevel = 0;
        int writtenRows = 0; ///< Of that level.
        std::weak_ptr<const void> holders;
        std::uint64_t lastShown = 0;
        std::uint64_t lastLacked = 0;
        std::uint64_t lackedSince = 0; ///< The first of the lists in a row that lack it.
        bool lackedPending = false;    ///< It was on its way when the latest list that lacks it asked for it.
        std::uint64_t dueAt = 0;       ///< The list from which it may be decoded.
        std::uint64_t retryAt = 0;     ///< After a decoding that ran out of memory.
        bool outOfMemory = false;      ///< Its last decoding ran out of memory, and said so.
        std::uint64_t uploadedWrites = 0;
        std::int64_t bytes = 0;
        bool opaque = false;
    };

    static Decoded Decode(const AssetFile& file);

    Entry& EntryOf(const Texture& texture);
    bool IsWanted(const Entry& entry) const { return entry.lastShown == lists || !entry.holders.expired(); }
    bool IsPending(const Entry& entry) const;
    using Test = bool (*)(const TextureStore& store, const Entry& entry);
    /// Whether its patience has run out.
    static bool IsDue(const TextureStore& store, const Entry& entry);
    static bool IsLackedAndPending(const TextureStore& store, const Entry& entry);
    static bool IsNewlyLackedAndPending(const TextureStore& store, const Entry& entry);
    /// Decodes and writes whatever is pending and passes the test, with at most `inFlight` pictures in flight that
    /// pass it or not, and gives true; or gives false at `until`, or within a band of it. All else that is in flight is
    /// taken in meanwhile, so that it makes room.
    bool FinishWhere(Test test, std::ptrdiff_t inFlight, Clock::time_point until);
    /// Of those that are pending and pass the test, as many as leave no more than `inFlight` in flight.
    void StartDecoding(Test due, std::ptrdiff_t inFlight);
    /// Takes in whatever has been decoded or loaded.
    void TakeIn();
    void Receive(Entry& entry);
    /// Until the deadline has passed, but always at least one band.
    void WriteBands(Clock::time_point deadline);
    /// Gives true once the entry is whole.
    bool WriteBand(Entry& entry);
    bool UploadWritten();
    /// Within the share: what is being loaded or written and is no longer wanted, what nobody is left to ask for again,
    /// and then the longest unseen for as long as the unwanted take more than a little room.
    void DropUnwanted(FrameShare& share);
    void Drop(Entry& entry);
    void ForgetUnwanted();

    std::vector<Entry> entries;
    bool rendering = false;  ///< Without a renderer every texture counts as ready.
    std::uint64_t lists = 2; ///< So that a new entry counts as shown neither in the list being built nor the last.
};

} // namespace Engine
