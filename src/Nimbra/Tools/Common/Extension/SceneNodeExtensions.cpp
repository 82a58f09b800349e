/*
 * Offers helpers for layout, parenting, layers, placement, visibility and tags on scene objects.
 * Most pairs share one implementation, with the more convenient form finding its argument and
 * passing it on. The functions keep no state of their own between calls.
 */
#include "Nimbra/Tools/Common/Extension/SceneNodeExtensions.h"

#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>
#include <stdexcept>

namespace Nimbra::SceneNodeExtensions {

using namespace Engine;

void ForceRebuildLayout(Object& object) {
    if (auto* rect = object.Get<RectTransform>())
        ForceRebuildLayout(*rect);
}

void ForceRebuildLayout(RectTransform& rect) {
    Layout::Rebuild(rect.Owner());
}

void RemoveAllChildren(Object& object) {
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        Object& child = object.Child(i);
        child.Destroy();
        // At the top of the scene a child of a switched-off parent would come to life, and show, before it goes.
        if (!child.IsActiveInHierarchy())
            child.SetActive(false);
    }
    // Destruction waits for the end of the frame, so the children must also be detached for the
    // object to count as empty at once.
    UnparentAllChildren(object);
}

void UnparentAllChildren(Object& object) {
    // Each pass shortens the list, so the next child is again at index 0.
    while (object.ChildCount() > 0)
        object.Child(0).SetParent(nullptr);
}

void MoveAllChildren(Object& parent, Object& target) {
    // Moving the children would otherwise put the target, or the branch holding it, beneath
    // itself.
    if (target.IsWithin(parent))
        return;
    for (Object* child : parent.Children())
        child->SetParent(&target);
}

void SetLayerRecursivelyByName(Object& object, std::string_view layerName) {
    const auto layer = LayerNamed(layerName);
    // Checked before any object is touched, so a wrong name leaves the layers as they were.
    if (!layer)
        throw std::invalid_argument("There is no layer named \"" + std::string{layerName} + "\".");
    SetLayerRecursivelyByLayer(object, *layer);
}

void SetLayerRecursivelyByLayer(Object& object, Layer layer) {
    for (Object* member : object.Subtree())
        member->SetLayer(layer);
}

float DistanceXZ(const Object& object, const Object& target, float myRadius, float targetRadius) {
    const Vec3 gap = target.Position() - object.Position();
    // Height is ignored. Gaps of 3 and 4 give a distance of 5; radii 1 and 1.5 leave 2.5, while
    // radii 3 and 3 give 0 instead of -1.
    return std::max(std::hypot(gap.x, gap.z) - myRadius - targetRadius, 0.0F);
}

void FaceToTargetPos(Object& object, Vec3 targetPos, bool allowRotate) {
    // Aiming at a point level with the object keeps it from tilting up or down.
    if (!allowRotate)
        targetPos.y = object.Position().y;
    object.LookAt(targetPos);
}

void FaceToTarget(Object& object, const Object& target, bool allowRotate) {
    FaceToTargetPos(object, target.Position(), allowRotate);
}

void TravelTowards(Object& object, Vec3 targetPos, float speed) {
    FaceToTargetPos(object, targetPos, false);
    // The speed is a share of the remaining way, so steps shrink: from 0 towards 10 at 0.25, the
    // object reaches 2.5 and then 4.375. Height changes too, although the facing stays level.
    object.SetPosition(object.Position() + (targetPos - object.Position()) * speed);
}

void SetLocalScale(Object& object, float x, float y, float z) {
    object.SetLocalScale({x, y, z});
}

void SetLocalPosition(Object& object, float x, float y, float z) {
    object.SetLocalPosition({x, y, z});
}

bool IsRectVisible(const RectTransform& rect, float boundYMin, float boundYMax, float yMinPadding, float yMaxPadding) {
    const Rect area = rect.LocalRect();
    const std::array corners{area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}};
    return std::ranges::any_of(corners, [&](Vec2 corner) {
        // Corners are compared in world space, after the object's rotation and scale. Bounds 0 and
        // 100 with paddings 10 and 20 accept heights from -10 to 120, ends included.
        const float y = rect.Owner().World().Point(corner).y;
        return boundYMin - yMinPadding <= y && y <= boundYMax + yMaxPadding;
    });
}

std::vector<Object*> GetChildObjectWithTag(Object& object, std::string_view tag) {
    auto found = object.Subtree();
    // The subtree includes the object itself, which is dropped even if it has the tag.
    std::erase_if(found, [&](const Object* member) { return member == &object || member->Tag() != tag; });
    return found;
}

void SetChildObjectWithTagVisible(Object& object, std::string_view tag, bool visible) {
    // The matches are collected before any is switched, and inactive ones are among them, so
    // hidden objects can be shown again.
    for (Object* member : GetChildObjectWithTag(object, tag))
        member->SetActive(visible);
}

void BetterSetActive(Handle<Object> object, bool isActive) {
    if (object)
        object->SetActive(isActive);
}

} // namespace Nimbra::SceneNodeExtensions
