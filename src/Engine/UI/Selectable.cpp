/*
 * Follows one pointer's press on a control and turns it into a tint and a scale for drawing. The
 * pointer events set `holder` and `pressed`, and `Depth` makes of the press or the time since its
 * release a strength from 1 to 0, by which both looks are blended. The fade needs no update, as it
 * is worked out from the clock on each call.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/Time.h"
#include "Engine/Data/Schema.h"
#include "Engine/UI/EventSystem.h"

#include <cmath>

namespace Engine {

namespace {
/// The pressed look fades, so that the quickest tap is seen.
constexpr double ReleaseSeconds = 0.12;
} // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field("interactable", &Selectable::interactable)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("pressedScale", &Selectable::pressedScale)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("disabledGrey", &Selectable::disabledGrey);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!interactable || !IsRunning())
        return;
    // The latest pointer takes over, so the release of an earlier one is ignored.
    holder = event.pointerId;
    SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (holder != event.pointerId)
        return;
    holder.reset();
    SetPressed(false);
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    if (holder == event.pointerId)
        SetPressed(true);
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    // `holder` stays, so the pressed look returns if the pointer slides back on.
    if (holder == event.pointerId)
        SetPressed(false);
}

Color Selectable::Tint() const {
    if (!interactable)
        return disabledColor;
    const auto blend = [depth = Depth()](float channel) { return std::lerp(1.0F, channel, depth); };
    return {blend(pressedColor.r), blend(pressedColor.g), blend(pressedColor.b), blend(pressedColor.a)};
}

float Selectable::DrawnScale() const {
    return std::lerp(1.0F, pressedScale, Depth());
}

void Selectable::OnDisable() {
    holder.reset();
    pressed = false;
    if (EventSystem::Selected() == &Owner())
        EventSystem::Select(nullptr);
}

void Selectable::SetPressed(bool value) {
    // Only a real release stamps the time; lifting a pointer that has already left does not
    // restart the fade.
    if (std::exchange(pressed, value) && !value)
        releasedAt = Time::RealNow();
}

float Selectable::Depth() const {
    // Released 0.03 seconds ago, the depth is 0.75. `releasedAt` starts at the lowest double, so a
    // control never pressed has depth 0.
    const double sinceRelease = pressed ? 0 : std::min(Time::RealNow() - releasedAt, ReleaseSeconds);
    return static_cast<float>(1 - sinceRelease / ReleaseSeconds);
}

} // namespace Engine
