/*
 * Keeps a local placement and works out the world placement when it is asked for. A change marks
 * the cached basis stale and reports it through OnInvalidated; the next World() rebuilds it from
 * the parent's, which is refreshed first if need be. A transform knows just its parent, so telling
 * the children is up to the override of OnInvalidated.
 */
#include "Engine/Scene/Transform.h"

#include <glm/gtx/euler_angles.hpp>

#include <cmath>

namespace Engine {

namespace {

glm::mat3 MatrixOf(Vec3 degrees) {
    if (degrees == Vec3{0})
        return glm::mat3{1};
    const Vec3 radians = glm::radians(degrees);
    return glm::mat3{glm::eulerAngleYXZ(radians.y, radians.x, radians.z)};
}

// Undoes MatrixOf, but not digit for digit: 270 about z comes back as -90.
Vec3 DegreesOf(const glm::mat3& rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(glm::mat4{rotation}, radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

float Wrapped(float degrees) {
    // For -90 the floor is -1, which gives 270. A tiny negative angle such as -1e-9 rounds to 360
    // itself, which the next line turns into 0.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    return value;
}

} // namespace

float Transform::LocalAngle() const {
    return Wrapped(localRotation.z);
}

Vec3 Transform::Rotation() const {
    return HasRotatedAncestor() ? DegreesOf(MatrixOf(above->Rotation()) * MatrixOf(localRotation)) : localRotation;
}

float Transform::Angle() const {
    return Wrapped(Rotation().z);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(above ? above->WorldToLocal(position) : position);
}

void Transform::SetRotation(Vec3 degrees) {
    // The transpose of a rotation is its inverse, so this takes the parent's turn out: 90 about z
    // under a parent at 30 becomes 60.
    if (HasRotatedAncestor())
        degrees = DegreesOf(glm::transpose(MatrixOf(above->Rotation())) * MatrixOf(degrees));
    SetLocalRotation(degrees);
}

void Transform::LookAt(Vec3 target) {
    // The x angle is negated because a positive one tips the z-axis down: a way of (0, 1, 1) gives
    // -45. A target at the own position has no direction and changes nothing.
    if (const Vec3 way = target - Position(); way != Vec3{0})
        SetRotation(glm::degrees(Vec3{std::atan2(-way.y, std::hypot(way.x, way.z)), std::atan2(way.x, way.z), 0}));
}

Vec3 Transform::WorldToLocal(Vec3 point) const {
    // The outermost ancestor is undone first. With position 10 and scale 2, a point at 14 becomes
    // 2.
    const Vec3 inParent = above ? above->WorldToLocal(point) : point;
    return DivideOr(glm::transpose(MatrixOf(localRotation)) * (inParent - localPosition), localScale, Vec3{0});
}

void Transform::Attach(const Transform* parent, bool keepWorldPlacement) {
    if (keepWorldPlacement) {
        // Read while the old parent is still in place, since the world values depend on it.
        const Vec3 position = Position();
        const Vec3 rotation = Rotation();
        const Vec3 scale = WorldScale();
        above = parent;
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(DivideOr(scale, above ? above->WorldScale() : Vec3{1}, localScale));
    }
    above = parent;
    // Needed even after the setters above, which do nothing when the local values stay the same.
    Invalidate();
}

void Transform::Invalidate() {
    // A fresh transform has fresh ancestors, because Recompute reads the parent's World().
    // Whatever hangs below a stale one has therefore been told already.
    if (stale)
        return;
    stale = true;
    OnInvalidated();
}

void Transform::Change(Vec3& property, Vec3 value) {
    if (property == value)
        return;
    property = value;
    Invalidate();
}

void Transform::Recompute() const {
    const glm::mat3 axes = MatrixOf(localRotation);
    world = {axes[0] * localScale.x, axes[1] * localScale.y, axes[2] * localScale.z, localPosition};
    if (above) {
        const Basis& parent = above->World();
        world = {parent.Direction(world.x), parent.Direction(world.y), parent.Direction(world.z),
                 parent.Point(world.origin)};
    }
    stale = false;
}

bool Transform::HasRotatedAncestor() const {
    return above && (above->localRotation != Vec3{0} || above->HasRotatedAncestor());
}

Vec3 Transform::WorldScale() const {
    return above ? above->WorldScale() * localScale : localScale;
}

} // namespace Engine
