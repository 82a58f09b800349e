/*
 * Draws text boxes on request while the display raises its overlay event. Draw opens the list and
 * restarts the area count, so the nth TextArea call of a frame meets the nth cached area. Outside
 * Draw the list is null and TextArea throws.
 */
#include "Engine/UI/Overlay.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/RunState.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Platform/Screen.h"

namespace Engine {

namespace {
constexpr Color Ground{0, 0, 0, 0.65F};
constexpr Vec2 Padding{8, 2};
} // namespace

Overlay::Overlay() : drawing(Display::Current().overlay.Connect([this](DrawList& target) { Draw(target); })) {}

Overlay& Overlay::Current() {
    return RunState<Overlay>();
}

void Overlay::TextArea(Vec2 corner, Vec2 extent, const std::string& text, float fontSize) {
    if (!list)
        throw std::logic_error("The overlay can only be drawn on from its onDraw event.");
    Area& area = nextArea < areas.size() ? areas[nextArea] : areas.emplace_back();
    ++nextArea;
    // A new area holds no text at all, so even an empty string is set once.
    if (area.text != text || area.fontSize != fontSize) {
        area.text = text;
        area.fontSize = fontSize;
        area.block.Set(text, {.size = fontSize, .align = TextAlign::TopLeft, .richText = false});
    }

    // Flips y: on a height of 600, corner 10 and extent 50 give a bottom of 540.
    const Vec2 bottomLeft{corner.x, Screen::Height() - corner.y - extent.y};
    const Rect box{bottomLeft, bottomLeft + extent};
    list->AddFill({}, box, Ground);
    list->PushClip(box);
    area.block.Draw(*list, {}, {box.min + Padding, box.max - Padding}, White);
    list->PopClip();
}

void Overlay::DeliverKeys() const {
    for (const Keystroke& stroke : Input::Current().Keystrokes()) {
        // Strokes that carry text are not passed on.
        if (stroke.text.empty())
            Guard([&] { onKeyDown.Emit(stroke.key); });
    }
}

void Overlay::Draw(DrawList& target) {
    list = &target;
    nextArea = 0;
    Guard([this] { onDraw.Emit(*this); });
    list = nullptr;
}

} // namespace Engine
