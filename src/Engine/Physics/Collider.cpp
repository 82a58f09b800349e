#include "Engine/Physics/Collider.h"

#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<BoxCollider> BoxColliderType;
const ComponentType<CircleCollider> CircleColliderType;
const ComponentType<PolygonCollider> PolygonColliderType;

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
    if (!IsRunning() || area == 0)
        return false;
    const Vec2 way = worldPoint - Vec2{basis.origin};
    return Contains(Vec2{Cross(way, basis.y), Cross(basis.x, way)} / area - offset);
}

Vec2 Collider::WorldCentre() const {
    return Owner().World().Point(offset);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>().Field("size", &BoxCollider::size);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Base<Collider>().Field("radius", &CircleCollider::radius);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Base<Collider>().Field("points", &PolygonCollider::points);
}

// A ray from an inner point crosses the outline an odd number of times.
bool PolygonCollider::Contains(Vec2 point) const {
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.size()];
        if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y))
            inside = !inside;
    }
    return inside;
}

} // namespace Engine
