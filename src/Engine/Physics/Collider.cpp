/*
 * Tests a world point against a collider by taking it into the object's own axes, where the
 * shape's `Contains` decides.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<BoxCollider> BoxColliderType;
const ComponentType<CircleCollider> CircleColliderType;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
} // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::offset);
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    const Basis& basis = Owner().World();
    const float area = Cross(basis.x, basis.y);
    // Flattened axes span no area, and the division below would be by zero.
    if (!IsRunning() || area == 0)
        return false;
    const Vec2 way = worldPoint - Vec2{basis.origin};
    // Solves way = x * basis.x + y * basis.y: with axes (2, 0) and (0, 4) the area is 8, and a way
    // of (2, 4) gives (1, 1).
    return Contains(Vec2{Cross(way, basis.y), Cross(basis.x, way)} / area - offset);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>().Field("size", &BoxCollider::size);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Base<Collider>().Field("radius", &CircleCollider::radius);
}

} // namespace Engine
