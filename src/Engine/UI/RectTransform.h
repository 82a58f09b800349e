#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/UI/Anchor.h"

namespace Engine {

/// A rectangle that is tied to its parent's. The object's local position is where the pivot lies, so it can be set and
/// tweened like any other. All of this is right from the moment the object is in the scene, active or not.
class RectTransform : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);

    /// The object's rectangle. One that has none gets one that fills its parent.
    static RectTransform& Of(Object& object);

    Vec2 GetSize() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// The pivot stays where it is.
    void SetSize(Vec2 value);
    void SetHeight(float height) { SetSize({size.x, height}); }

    /// How much larger the rectangle is than the span of its anchors: its size, unless it stretches.
    Vec2 SizeDelta() const { return size - anchorArea.Extent(); }
    void SetSizeDelta(Vec2 value) { SetSize(value + anchorArea.Extent()); }

    /// Where the pivot is, seen from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// In the object's own space.
    Rect LocalRect() const { return {-pivot * size, (1.0F - pivot) * size}; }
    /// The upright box around the four corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 point) const;
    /// These four look through the camera of the canvas above; without one, screen and world are the same.
    bool ContainsScreenPoint(Vec2 point) const;
    Vec2 ScreenToLocal(Vec2 point) const;
    Vec2 ScreenCentre() const;
    /// `WorldRect` on the screen.
    Rect ScreenRect() const;

    // For layouts.
    bool IgnoresLayout() const { return ignoreLayout; }
    bool Stretches(Axis axis) const { return anchors.min[axis] != anchors.max[axis]; }
    void StopStretching(Axis axis);
    /// Makes the rectangle begin at `from`, in the parent's space, and be that long.
    void SetSpan(Axis axis, float from, float length);

private:
    void OnPlaced() override;
    void ApplySceneData();
    void Follow(const Rect& parentArea);
    void Reanchor(const Rect& parentArea);
    Vec2 AnchorPoint() const { return anchorArea.min + anchorArea.Extent() * pivot; }
    /// Nothing when the object is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 worldPoint) const;
    Vec2 ScreenToWorld(Vec2 point) const;

    // Scene data, which the first placement turns into the fields below.
    std::optional<Anchor> givenAnchor;
    std::optional<Vec2> givenAnchorMin;
    std::optional<Vec2> givenAnchorMax;
    std::optional<Vec2> givenPivot;
    std::optional<Vec2> givenSize;
    Insets margin;

    Rect anchors;    ///< Fractions of the parent.
    Rect anchorArea; ///< The same in the parent's space.
    Vec2 pivot{0.5F};
    Vec2 size{0};
    bool ignoreLayout = false;
    bool placed = false;
};

} // namespace Engine
