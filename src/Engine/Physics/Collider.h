#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A flat shape in its object's own space that points can be tested against.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// Always false while the collider is disabled or its object inactive.
    bool OverlapPoint(Vec2 worldPoint) const;

private:
    /// `point` is measured from the shape's centre.
    virtual bool Contains(Vec2 point) const = 0;

    Vec2 offset{0};
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

private:
    bool Contains(Vec2 point) const override { return Rect::Around(Vec2{0}, size).Contains(point); }

    Vec2 size{1};
};

class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

private:
    bool Contains(Vec2 point) const override { return point.x * point.x + point.y * point.y <= radius * radius; }

    float radius = 0.5F;
};

} // namespace Engine
