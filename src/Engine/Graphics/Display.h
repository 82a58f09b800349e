#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Graphics/DrawList.h"

#include <chrono>

namespace Engine {

class Drawable;
enum class LackedTextures;

/// Turns the scene into a draw list each frame, and has the renderer show it unless it looks like the last one.
class Display {
public:
    Display();

    static Display& Current();

    /// Raised after all cameras have drawn, to add quads in screen points.
    Signal<DrawList&> overlay;

    /// What the latest frame shows.
    const DrawList& List() const { return list; }

    /// Whether a picture that is shown, or belongs to a running sprite renderer, has yet to arrive.
    bool HasPendingPictures() const;
    /// Returns when none has; or after a minute, which only a machine that has all but stopped would reach, and then
    /// the log says so.
    void WaitForPictures();
    /// Has the next frame wait for the pictures that it shows, and only for those, as a window's first frame must: a
    /// large one whole. One that would wait longer than `SetLongestWait` allows (it ends a few bands past it, where
    /// pictures are written in bands) is drawn with what has arrived, and the log says so. Previews stand in for the
    /// rest, where the pictures have them; any of those previews that has not arrived either is waited for a tenth of a
    /// second more, and nothing else is.
    void WaitInNextFrame() { waitInNextFrame = true; }
    void SetLongestWait(std::chrono::milliseconds value) { longestWait = value; }
    void SetLongestPhotoWait(std::chrono::milliseconds value) { longestPhotoWait = value; }

    /// The screen as the scene stands now, with every picture that it shows at its full sharpness. It waits for them
    /// as a waiting frame does, but up to `SetLongestPhotoWait`. A routine calls it after waiting for the end of the
    /// frame, when the layout is done. Without a renderer it is all background.
    Pixels Capture();
    std::string CapturePng() { return Capture().EncodePng(); }

    // The platform's part.
    /// Nothing is drawn while the window cannot be seen.
    void SetVisible(bool value);
    /// Has the next frame shown even if it looks like the last.
    void Invalidate() { invalid = true; }

    /// For the application alone.
    void DrawFrame();

private:
    using Clock = std::chrono::steady_clock; ///< The texture store's.

    struct Sorted {
        int order;
        float z;
        std::uint64_t birth;
        Drawable* drawable;
    };

    void BuildList();
    /// Builds the list again once the pictures that it lacks have arrived, as long as it lacks more, until `longest`
    /// has passed. Then, if it still lacks some, builds it with previews in their place, and waits a little for those
    /// previews alone. `what` names the list in the log.
    void CompleteList(std::chrono::milliseconds longest, std::string_view what);
    /// Builds the list again each time what it lacks has arrived, or has turned out not to come, a few times at most.
    /// It waits for `which` of them until `until`.
    void BuildAsPicturesArrive(LackedTextures which, Clock::time_point until);
    void AddViewOf(const Camera& camera);

    TextureStore& textures;
    DrawList list;
    DrawList previous;
    std::vector<Drawable*> inView;
    std::vector<Sorted> sorted;
    bool visible = true;
    bool invalid = true;
    bool waitInNextFrame = false;
    std::chrono::milliseconds longestWait{250};
    /// The photo booth's window stands still meanwhile, close button and all.
    std::chrono::milliseconds longestPhotoWait{2000};
};

} // namespace Engine
