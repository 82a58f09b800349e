/*
 * Turns each frame's touches or mouse state into start, swipe, pinch, tap and end signals, and
 * moves the camera to match if it is in charge of it. BeginTouch records where and when a gesture
 * started, ReleaseTouch uses that to tell a tap from a drag, and isTouching links the frames
 * between. Panning moves camFollowRef and zooming sets the size of vCam. Each update ends by
 * fitting both into the bounds, so the limits hold without a gesture too.
 */
#include "Game/PanAndZoom.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Nimbra/UI/UIManager/HUDWidget.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<PanAndZoom> PanAndZoomType;

constexpr float SmallestSize = 0.1F;
/// Keeps the view strictly smaller than the bounds, so that its limits never cross.
constexpr float BoundsMargin = 0.001F;

// Callers use only the difference between two results, which turns a distance in pixels into one
// in the world.
Vec3 ToWorld(Vec2 screenPoint) {
    return Handle {
        Camera::Main()
        } -> ScreenToWorld({screenPoint, 0});
}

bool HasMoved(Vec2 delta) {
    // Compares squares, so the threshold is a movement of 0.00001 pixels.
    return glm::dot(delta, delta) >= 1e-10F;
}

float KeepBetween(float value, float low, float high) {
    // Has a defined result even if low exceeds high, where std::clamp has none.
    return value < low ? low : std::min(value, high);
}
} // namespace

void PanAndZoom::Describe(Schema<PanAndZoom>& schema) {
    schema.Field("maxDistanceForTap", &PanAndZoom::maxDistanceForTap)
        .Field("maxDurationForTap", &PanAndZoom::maxDurationForTap)
        .Field("useMouse", &PanAndZoom::useMouse)
        .Field("mouseScrollSpeed", &PanAndZoom::mouseScrollSpeed)
        .Field("touchScrollSpeed", &PanAndZoom::touchScrollSpeed)
        .Field("controlCamera", &PanAndZoom::controlCamera)
        .Field("vCam", &PanAndZoom::vCam)
        .Field("camFollowRef", &PanAndZoom::camFollowRef)
        .Field("ignoreUI", &PanAndZoom::ignoreUI)
        .Field("minOrthographic", &PanAndZoom::minOrthographic)
        .Field("maxOrthographic", &PanAndZoom::maxOrthographic)
        .Field("useBounds", &PanAndZoom::useBounds)
        .Field("boundMinX", &PanAndZoom::boundMinX)
        .Field("boundMaxX", &PanAndZoom::boundMaxX)
        .Field("boundMinY", &PanAndZoom::boundMinY)
        .Field("boundMaxY", &PanAndZoom::boundMaxY)
        .Field("paddingMinY", &PanAndZoom::paddingMinY)
        .Field("hudTop", &PanAndZoom::hudTop)
        .Field("hudBottom", &PanAndZoom::hudBottom)
        .Field("hudLeft", &PanAndZoom::hudLeft);
}

PanAndZoom::Gestures& PanAndZoom::Events() {
    return RunState<Gestures>();
}

void PanAndZoom::OnStart() {
    canUseMouse = Device::Current().HasMouse();
}

void PanAndZoom::OnUpdate() {
    // The touch path runs one frame past the last finger, to close a gesture that was cancelled.
    const bool hasTouches = !Input::Current().Touches().empty();
    // The exchange stands first so that hadTouches is updated in every frame, whatever the other
    // conditions are.
    if (std::exchange(hadTouches, hasTouches) || hasTouches || !useMouse || !canUseMouse)
        UpdateWithTouch();
    if (!hasTouches && useMouse && canUseMouse)
        UpdateWithMouse();
    CameraInBounds();
}

void PanAndZoom::UpdateWithMouse() {
    const Input& input = Input::Current();
    const Vec2 position = input.MousePosition();
    if (input.MousePressed())
        BeginTouch(position);
    if (input.MouseHeld() && isTouching) {
        // The exchange stores the new position and yields the old one, so the delta covers just
        // this frame.
        if (const Vec2 delta = position - std::exchange(touch0LastPosition, position); HasMoved(delta))
            OnSwipe(delta);
    }
    if (input.MouseReleased() && isTouching)
        ReleaseTouch(position);
    // With a speed of 2, a step up passes the distances 1 and 2, which halves the orthographic
    // size and zooms in; a step down passes 1 and 0.5 and doubles it.
    if (input.Wheel() != 0 && !IsZoomBlocked(position))
        OnPinch(position, 1, input.Wheel() > 0 ? mouseScrollSpeed : 1 / mouseScrollSpeed);
}

void PanAndZoom::UpdateWithTouch() {
    const auto touches = Input::Current().Touches();
    if (touches.size() == 1)
        UpdateOneFinger(touches[0]);
    else if (touches.size() == 2)
        UpdateTwoFingers(touches[0], touches[1]);
    else if (isTouching)
        EndTouch(touch0LastPosition);
    else
        cameraControlEnabled = true;
}

void PanAndZoom::UpdateOneFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        BeginTouch(touch.position);
    } else if (touch.phase == TouchPhase::Moved) {
        touch0LastPosition = touch.position;
        // The onSwipe signal carries the scaled movement too, not the raw one.
        if (isTouching && HasMoved(touch.delta))
            OnSwipe(touch.delta * touchScrollSpeed);
    } else if (touch.phase == TouchPhase::Ended) {
        ReleaseTouch(touch.position);
    }
}

void PanAndZoom::UpdateTwoFingers(const Touch& first, const Touch& second) {
    const Vec2 center = (first.position + second.position) / 2.0F;
    if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended || IsZoomBlocked(center))
        return;
    // Two fingers may land in the same frame without any BeginTouch. Setting the flag here makes
    // sure that the end of such a pinch is announced.
    isTouching = true;
    // Subtracting each finger's delta gives its place in the last frame, so no distance has to be
    // stored between frames.
    const float oldDistance = glm::distance(first.position - first.delta, second.position - second.delta);
    const float newDistance = glm::distance(first.position, second.position);
    if (oldDistance != newDistance)
        OnPinch(center, oldDistance, newDistance);
}

void PanAndZoom::BeginTouch(Vec2 position) {
    // A press that starts on the UI leaves this false, and the movements that follow it are then
    // ignored.
    isTouching = ignoreUI || !IsPointerOverUIObject();
    if (!isTouching)
        return;
    touch0StartPosition = position;
    touch0LastPosition = position;
    touch0StartTime = Time::Now();
    Events().onStartTouch.Emit(position);
}

void PanAndZoom::ReleaseTouch(Vec2 position) {
    // With the default limits, a press of 0.3 seconds that ends 10 pixels away is a tap; one that
    // ends 50 pixels away is not.
    const bool isShort = Time::Now() - touch0StartTime <= maxDurationForTap + Time::Tolerance;
    if (isTouching && isShort && glm::distance(touch0StartPosition, position) <= maxDistanceForTap)
        OnClick(position);
    // Comes after the tap, so listeners get onTap before onEndTouch, and IsTouching is still true
    // during both.
    EndTouch(position);
}

void PanAndZoom::EndTouch(Vec2 position) {
    Events().onEndTouch.Emit(position);
    isTouching = false;
    // Ends the effect of CancelCamera, which thus lasts for one gesture.
    cameraControlEnabled = true;
}

void PanAndZoom::OnClick(Vec2 position) const {
    // Asked again on release, because UI may have come under the pointer since the press.
    if (ignoreUI || !IsPointerOverUIObject())
        Events().onTap.Emit(position);
}

void PanAndZoom::OnSwipe(Vec2 delta) {
    // Emitted before the camera moves, so a listener that calls CancelCamera stops this very
    // movement.
    Events().onSwipe.Emit(delta);
    // The camera goes against the drag, so the scene follows the finger.
    if (controlCamera && cameraControlEnabled)
        camFollowRef->SetPosition(camFollowRef->Position() - (ToWorld(delta) - ToWorld(Vec2{0})));
}

void PanAndZoom::OnPinch(Vec2 center, float oldDistance, float newDistance) {
    Events().onPinch.Emit(oldDistance, newDistance);
    if (!controlCamera || !cameraControlEnabled)
        return;
    // The world point under the centre is noted before the size changes. Afterwards the same pixel
    // shows another point, and moving the camera back by the difference keeps the first one under
    // the fingers.
    const Vec3 before = ToWorld(center);
    // Fingers that go from 100 to 200 pixels apart turn a size of 10 into 5. The lower limit keeps
    // the size above zero.
    const float size = std::max(vCam->OrthographicSize() * oldDistance / newDistance, SmallestSize);
    // The minimum is applied last, so it wins if the two limits contradict each other.
    vCam->SetOrthographicSize(std::max(std::min(size, maxOrthographic), minOrthographic));
    // The bounds may allow less than was asked for, and the view must not drift by the difference.
    CameraInBounds();
    camFollowRef->SetPosition(camFollowRef->Position() - (ToWorld(center) - before));
}

void PanAndZoom::CameraInBounds() {
    if (!controlCamera || !useBounds || !vCam)
        return;
    const float byHeight = (boundMaxY - boundMinY) / 2 - BoundsMargin;
    // The size is half the view's height, so the width is converted by the screen's proportions.
    // For bounds of 300 by 300 on a 1920 by 1080 screen this gives about 84.4 against 150 by
    // height, and the width decides.
    const float byWidth = (boundMaxX - boundMinX) * Screen::Height() / (2 * Screen::Width()) - BoundsMargin;
    // Only ever makes the view smaller. It has to precede the position, whose limits depend on the
    // size of the view.
    vCam->SetOrthographicSize(std::min({vCam->OrthographicSize(), byHeight, byWidth}));
    camFollowRef->SetPosition(GetNearestPositionInBound(camFollowRef->Position()));
}

Vec3 PanAndZoom::GetNearestPositionInBound(Vec3 position) const {
    const Vec3 corner = ToWorld(Vec2{0});
    const Vec3 half = ToWorld(Vec2{Screen::GetSize()} / 2.0F) - corner;
    const Insets reach = HudReach();
    const Vec3 low = ToWorld(reach.low) - corner;
    const Vec3 high = ToWorld(reach.high) - corner;
    // With bounds from -150 to 150, half a view of 50 and a left HUD that covers 10, x stays
    // between -110 and 100.
    return {KeepBetween(position.x, boundMinX + half.x - low.x, boundMaxX - half.x + high.x),
            KeepBetween(position.y, boundMinY + half.y - low.y, boundMaxY - half.y + high.y), position.z};
}

/// A part counts while the HUD is hidden too, so that the view is where the player left it on coming back.
Insets PanAndZoom::HudReach() const {
    const Vec2 screen{Screen::GetSize()};
    Insets reach{.low = {0, paddingMinY / 2}};
    // The parts are taken by their furthest edge and not added up, as they may lie side by side.
    for (const auto& part : hudLeft)
        reach.low.x = std::max(reach.low.x, part->ScreenRect().max.x);
    for (const auto& part : hudBottom)
        reach.low.y = std::max(reach.low.y, part->ScreenRect().max.y);
    // Measured down from the top edge: on a screen 1080 high, a part whose lower edge is at 1000
    // reaches in by 80.
    for (const auto& part : hudTop)
        reach.high.y = std::max(reach.high.y, screen.y - part->ScreenRect().min.y);
    return reach;
}

bool PanAndZoom::IsPointerOverUIObject() {
    const auto touches = Input::Current().Touches();
    if (touches.empty())
        return EventSystem::IsPointerOverUI();
    // One finger on the UI is enough. Touches are asked for by id, and the mouse pointer counts
    // only when there are none.
    return std::ranges::any_of(touches, EventSystem::IsPointerOverUI, &Touch::id);
}

/// A zoom passes through the HUD's buttons and panels, but not through a list, which scrolls, nor through whatever
/// covers the level: a window, a popup, a tutorial.
bool PanAndZoom::IsZoomBlocked(Vec2 position) const {
    const Object* hit = ignoreUI ? nullptr : Canvas::ObjectAt(position);
    return hit && (!hit->GetInParents<HUDWidget>() || hit->GetInParents<ScrollView>());
}

} // namespace Game
