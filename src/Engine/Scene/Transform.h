#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// Where a local space lies in another: its three axes and its origin.
struct Basis {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{0};

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return origin + Direction(p); }
    /// The same in the plane, seen along z.
    Vec2 Point(Vec2 p) const { return Vec2{origin} + Vec2{x} * p.x + Vec2{y} * p.y; }
};

/// An object's place: position, rotation and scale relative to its parent. Without "Local" a name means world space.
/// Rotations are degrees about x, y and z, applied in the order z, x, y; an angle is the one about z,
/// counter-clockwise.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Vec3 LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    /// From 0 up to 360.
    float LocalAngle() const;

    void SetLocalPosition(Vec3 position) { Change(localPosition, position); }
    void SetLocalRotation(Vec3 degrees) { Change(localRotation, degrees); }
    void SetLocalScale(Vec3 scale) { Change(localScale, scale); }

    Vec3 Position() const { return World().origin; }
    Vec3 Rotation() const;
    /// From 0 up to 360.
    float Angle() const;

    void SetPosition(Vec3 position);
    void SetRotation(Vec3 degrees);
    void SetAngle(float degrees) { SetRotation({0, 0, degrees}); }
    /// Turns the z-axis towards a world point, keeping the x-axis level.
    void LookAt(Vec3 target);

    const Basis& World() const {
        if (stale)
            Recompute();
        return world;
    }
    Vec3 LocalToWorld(Vec3 point) const { return World().Point(point); }
    /// Gives 0 along an axis that is scaled to nothing.
    Vec3 WorldToLocal(Vec3 point) const;

protected:
    Transform() = default;
    virtual ~Transform() = default;

    void Attach(const Transform* parent, bool keepWorldPlacement);
    void Invalidate();

private:
    /// The world placement has changed, for the first time since somebody read it.
    virtual void OnInvalidated() = 0;

    void Change(Vec3& property, Vec3 value);
    void Recompute() const;
    bool HasRotatedAncestor() const;
    Vec3 WorldScale() const;

    const Transform* above = nullptr;
    Vec3 localPosition{0};
    Vec3 localRotation{0};
    Vec3 localScale{1};
    mutable Basis world;
    mutable bool stale = true;
};

} // namespace Engine
