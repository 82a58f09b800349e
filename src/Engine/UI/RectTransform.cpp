/*
 * Keeps a rectangle tied to anchors, which are fractions of its parent's area. On first placement
 * the scene data becomes anchors, pivot, size and position; after that, a changed parent size runs
 * through SetSize and Follow into the placed children. The remaining methods convert between
 * local, world and screen points, going through the canvas camera if there is one.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"

#include <glm/common.hpp>

namespace Engine {

namespace {
const ComponentType<RectTransform> RectTransformType;

constexpr Vec2 DefaultSize{100};

const Camera* CameraAbove(const Object& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

/// Outside all UI this is just the parent's origin.
Rect AreaOfParent(const Object& object) {
    // Inside UI, Of adds a missing rectangle to the parent and places it first, so ancestors are
    // settled before the child reads their area.
    Object* parent = object.Parent();
    return parent && parent->GetInParents<RectTransform>() ? RectTransform::Of(*parent).LocalRect() : Rect{};
}
} // namespace

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::givenAnchor)
        .Field("anchorMin", &RectTransform::givenAnchorMin)
        .Field("anchorMax", &RectTransform::givenAnchorMax)
        .Field("pivot", &RectTransform::givenPivot)
        .Field("size", &RectTransform::givenSize)
        .Field("margin", &RectTransform::margin)
        .Field("ignoreLayout", &RectTransform::ignoreLayout);
}

RectTransform& RectTransform::Of(Object& object) {
    auto& rectangle = object.GetOrAdd<RectTransform>();
    if (!rectangle.placed)
        rectangle.OnPlaced(); // A component that stands before it on the object is asking.
    return rectangle;
}

void RectTransform::SetSize(Vec2 value) {
    if (std::exchange(size, value) == value)
        return;
    Layout::Invalidate();
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        // Children not yet placed are passed over; they read the parent's area when OnPlaced runs.
        if (auto* child = Owner().Child(i).Get<RectTransform>(); child && child->placed)
            child->Follow(LocalRect());
    }
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2{Owner().LocalPosition()} - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({position + AnchorPoint(), Owner().LocalPosition().z});
}

Rect RectTransform::WorldRect() const {
    const Basis& world = Owner().World();
    // The box around a possibly rotated rectangle. Turned by 90 degrees, 100 by 40 gives 40 by
    // 100.
    return Rect::Around(world.Point(LocalRect().Centre()),
                        glm::abs(Vec2{world.x}) * size.x + glm::abs(Vec2{world.y}) * size.y);
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const auto local = ToLocal(point);
    return local && LocalRect().Contains(*local);
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    return ContainsWorldPoint(ScreenToWorld(point));
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
    // A transform flattened to no area has no inverse, and the answer is then the local origin.
    return ToLocal(ScreenToWorld(point)).value_or(Vec2{0});
}

Vec2 RectTransform::ScreenCentre() const {
    const Camera* camera = CameraAbove(Owner());
    const Vec2 centre = WorldRect().Centre();
    return camera ? Vec2{camera->WorldToScreen({centre, 0})} : centre;
}

Rect RectTransform::ScreenRect() const {
    const Camera* camera = CameraAbove(Owner());
    const Rect world = WorldRect();
    if (!camera)
        return world;
    return {Vec2{camera->WorldToScreen({world.min, 0})}, Vec2{camera->WorldToScreen({world.max, 0})}};
}

void RectTransform::StopStretching(Axis axis) {
    // Read before the anchors and their area collapse on this axis. Anchors 0 and 1 with pivot
    // 0.25 both become 0.25.
    const float point = AnchorPoint()[axis];
    anchors.min[axis] = anchors.max[axis] = anchors.min[axis] + anchors.Extent()[axis] * pivot[axis];
    anchorArea.min[axis] = anchorArea.max[axis] = point;
}

void RectTransform::SetSpan(Axis axis, float from, float length) {
    Vec2 newSize = size;
    newSize[axis] = length;
    SetSize(newSize);
    Vec3 position = Owner().LocalPosition();
    // The position is where the pivot lies: from 20 with length 40 and pivot 0.5 gives 40.
    position[axis] = from + pivot[axis] * length;
    Owner().SetLocalPosition(position);
}

void RectTransform::OnPlaced() {
    const Rect parentArea = AreaOfParent(Owner());
    // Marked as placed before the work begins, so Of won't start it again meanwhile. Later calls
    // mean a new parent and only refresh the anchors.
    if (std::exchange(placed, true)) {
        // Whoever gave the object another parent has settled its position.
        Reanchor(parentArea);
    } else {
        ApplySceneData();
        Follow(parentArea);
    }
}

// Places the rectangle as if its parent had no size.
void RectTransform::ApplySceneData() {
    // Without an anchor, a given size means centred and no size means stretched. anchorMin and
    // anchorMax then override either end separately.
    anchors = FractionsOf(givenAnchor.value_or(givenSize ? Anchor::Center : Anchor::Stretch));
    anchors = {givenAnchorMin.value_or(anchors.min), givenAnchorMax.value_or(anchors.max)};
    pivot = givenPivot.value_or(anchors.Centre());

    Vec3 position = Owner().LocalPosition();
    for (const Axis axis : {Horizontal, Vertical}) {
        const float total = margin.Total()[axis];
        size[axis] = Stretches(axis) ? -total : givenSize.value_or(DefaultSize)[axis];
        // For an anchor and pivot of 1, size 100 and a high margin of 10, `from` is -110 and the
        // position moves by -10, leaving the margin between the far edge and the anchor. When
        // stretching, size and margins cancel out and only the low margin remains.
        const float from = margin.low[axis] - anchors.min[axis] * (size[axis] + total);
        position[axis] += from + pivot[axis] * size[axis];
    }
    Owner().SetLocalPosition(position);
}

// Keeps the offset from the anchor point. If that point moves from 50 to 80, a position of 60
// becomes 90. The offset must be read before Reanchor replaces the area it is measured from.
void RectTransform::Follow(const Rect& parentArea) {
    const Vec2 anchoredPosition = AnchoredPosition();
    const Vec2 before = AnchorPoint();
    Reanchor(parentArea);
    if (AnchorPoint() != before)
        SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Reanchor(const Rect& parentArea) {
    // Taken against the old anchor area, then applied to the new one. If only the area's place
    // changes, the size is left alone.
    const Vec2 sizeDelta = SizeDelta();
    const Vec2 before = anchorArea.Extent();
    anchorArea = {parentArea.min + parentArea.Extent() * anchors.min,
                  parentArea.min + parentArea.Extent() * anchors.max};
    if (anchorArea.Extent() != before)
        SetSizeDelta(sizeDelta);
}

std::optional<Vec2> RectTransform::ToLocal(Vec2 worldPoint) const {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Basis& world = Owner().World();
    const float area = cross(world.x, world.y);
    if (area == 0)
        return {};
    const Vec2 offset = worldPoint - Vec2{world.origin};
    // Solves for the two axis factors by Cramer's rule. With axes (2, 0) and (0, 2), an offset of
    // (4, 6) gives (8, 12) / 4, which is (2, 3).
    return Vec2{cross(offset, world.y), cross(world.x, offset)} / area;
}

Vec2 RectTransform::ScreenToWorld(Vec2 point) const {
    const Camera* camera = CameraAbove(Owner());
    // With no camera above, screen and world points are the same.
    return camera ? Vec2{camera->ScreenToWorld({point, 0})} : point;
}

} // namespace Engine
