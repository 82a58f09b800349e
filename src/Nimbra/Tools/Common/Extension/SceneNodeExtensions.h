#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {
class RectTransform;
}

/// Operations on scene objects and their children.
namespace Nimbra::SceneNodeExtensions {

/// True for a missing or destroyed object or component.
template <class T>
bool IsNull(const Engine::Handle<T>& handle) {
    return !handle;
}

/// Lays out the UI beneath the object within the call. Nothing happens for an object without a rectangle.
void ForceRebuildLayout(Engine::Object& object);
void ForceRebuildLayout(Engine::RectTransform& rect);

/// The children leave at once, and are destroyed at the end of the frame. Those that were switched off stay so.
void RemoveAllChildren(Engine::Object& object);
/// Moves the children to the top of the scene.
void UnparentAllChildren(Engine::Object& object);
/// Does nothing when `target` is `parent` or lies beneath it.
void MoveAllChildren(Engine::Object& parent, Engine::Object& target);

/// An unknown name is an error.
void SetLayerRecursivelyByName(Engine::Object& object, std::string_view layerName);
void SetLayerRecursivelyByLayer(Engine::Object& object, Engine::Layer layer);

/// The gap between two circles in the x-z plane; 0 when they overlap.
float DistanceXZ(const Engine::Object& object, const Engine::Object& target, float myRadius, float targetRadius);
/// Without `allowRotate` the object turns about the vertical only.
void FaceToTargetPos(Engine::Object& object, Engine::Vec3 targetPos, bool allowRotate);
void FaceToTarget(Engine::Object& object, const Engine::Object& target, bool allowRotate);
/// Faces `targetPos` and covers the fraction `speed` of the way there.
void TravelTowards(Engine::Object& object, Engine::Vec3 targetPos, float speed);

void SetLocalScale(Engine::Object& object, float x, float y, float z);
void SetLocalPosition(Engine::Object& object, float x, float y, float z);

/// Whether a corner of the rectangle lies within the padded band of world heights.
bool IsRectVisible(const Engine::RectTransform& rect, float boundYMin, float boundYMax, float yMinPadding,
                   float yMaxPadding);

/// The descendants with that tag, active or not, depth first.
std::vector<Engine::Object*> GetChildObjectWithTag(Engine::Object& object, std::string_view tag);
void SetChildObjectWithTagVisible(Engine::Object& object, std::string_view tag, bool visible);

/// Passes over a missing object.
void BetterSetActive(Engine::Handle<Engine::Object> object, bool isActive);

} // namespace Nimbra::SceneNodeExtensions
