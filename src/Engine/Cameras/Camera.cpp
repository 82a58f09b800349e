/*
 * Converts between screen pixels and world units, and keeps the enabled cameras in a run-wide list
 * sorted by depth. `Main` and `All` read that list, so a disabled camera is never found.
 */
#include "Engine/Cameras/Camera.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<Camera> CameraType;

using Cameras = std::vector<Camera*>;

Vec3 ScreenExtent() {
    return {Screen::Width(), Screen::Height(), 1};
}
} // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("layers", &Camera::layers);
}

Camera* Camera::Main() {
    // With several tagged cameras, the one that draws first wins.
    for (Camera* camera : All()) {
        if (camera->Owner().Tag() == "MainCamera")
            return camera;
    }
    return nullptr;
}

std::span<Camera* const> Camera::All() {
    return RunState<Cameras>();
}

Rect Camera::VisibleArea() const {
    return Rect::Around(Owner().Position(), Vec2{ScreenExtent()} / PixelsPerUnit());
}

float Camera::PixelsPerUnit() const {
    // A screen 1080 pixels high at size 5 shows 10 units, so 108 pixels each.
    return Screen::Height() / (2 * orthographicSize);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // The middle of the screen is the camera's own position. At 108 pixels per unit, a point 216
    // pixels right of it lies 2 units to the right.
    return Owner().Position() + Vec3{Vec2{point - ScreenExtent() / 2.0F} / PixelsPerUnit(), point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 offset = point - Owner().Position();
    return {Vec2{offset} * PixelsPerUnit() + Vec2{ScreenExtent()} / 2.0F, offset.z};
}

void Camera::OnEnable() {
    auto& cameras = RunState<Cameras>();
    // Goes behind cameras of equal depth, so among those the one enabled last draws last. The
    // place is chosen only here, from the depth at this moment.
    cameras.insert(std::ranges::upper_bound(cameras, depth, {}, &Camera::depth), this);
}

void Camera::OnDisable() {
    std::erase(RunState<Cameras>(), this);
}

} // namespace Engine
