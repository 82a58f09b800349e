#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/TextBlock.h"

#include <deque>

namespace Engine {

/// Immediate-mode drawing over everything else, for debugging tools: whoever wants something shown asks for it anew in
/// every frame, from `onDraw`.
class Overlay {
public:
    Overlay();

    static Overlay& Current();

    /// Raised whenever the screen is drawn.
    Signal<Overlay&> onDraw;
    /// Raised for each key that goes down, before the canvas sees it.
    Signal<Key> onKeyDown;

    /// Shows plain text on a dark ground. All lengths are pixels, and `corner` counts from the top left of the screen.
    void TextArea(Vec2 corner, Vec2 extent, const std::string& text, float fontSize);

    /// For the application alone.
    void DeliverKeys() const;

private:
    /// What the same call showed in the last frame, so that an unchanged text is not shaped again.
    struct Area {
        std::optional<std::string> text;
        float fontSize = 0;
        TextBlock block;
    };

    void Draw(DrawList& target);

    Subscription drawing;
    DrawList* list = nullptr; ///< Set while `onDraw` is raised.
    std::deque<Area> areas;
    std::size_t nextArea = 0;
};

} // namespace Engine
