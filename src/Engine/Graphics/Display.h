#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Graphics/DrawList.h"

#include <chrono>

namespace Engine {

class Drawable;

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
    /// Returns when none has.
    void WaitForPictures();
    /// Has the next frame wait for every picture that it shows, and only for those, as a window's first frame must. One
    /// that would wait longer than `SetLongestWait` allows is drawn with what has arrived: previews, where the pictures
    /// have them.
    void WaitInNextFrame() { waitInNextFrame = true; }
    void SetLongestWait(std::chrono::milliseconds value) { longestWait = value; }

    /// The screen as the scene stands now, with every picture at its full sharpness. A routine calls it after waiting
    /// for the end of the frame, when the layout is done. Without a renderer it is all background.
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
    struct Sorted {
        int order;
        float z;
        std::uint64_t birth;
        Drawable* drawable;
    };

    void BuildList();
    /// Builds the list again once its pictures have arrived, as long as it asks for more.
    void CompleteList();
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
};

} // namespace Engine
