#pragma once

#include "Engine/UI/Clip.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

/// A window on content that is longer than it along one axis, moved by drags, their momentum and the wheel. It runs on
/// real time.
class ScrollView : public Clip, public DragHandler, public Measurable {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// (0, 0) shows the content's left or bottom end, (1, 1) its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    /// How much of the content lies out of view, which is how far it can move.
    double MaxOffset() const;
    /// Of the content, in canvas units a second.
    Vec2 Velocity() const;
    void StopMovement() { speed = 0; }

    /// The parent of what is scrolled.
    Object& Content() const { return content ? *content : Owner(); }

    float PreferredSize(Axis axis) const override;
    /// Brings the content in line with changed sizes. The layout does this.
    void Settle();

    bool OnGrab() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnScroll(float steps) override;

    /// With the normalized position.
    Signal<Vec2> onValueChanged;

protected:
    virtual double ContentLength() const;
    /// Places the content for the current offset.
    virtual void ShowContent();
    /// Places something that begins `start` into the content. `view` is in the space of its parent.
    void PlaceAlong(RectTransform& item, const Rect& view, double start, float length) const;

    Axis Direction() const { return direction; }
    float ViewLength() const { return Rectangle().GetSize()[direction]; }
    /// How much of the content lies before the view's left or top edge. A float would shake in a long list.
    double Offset() const { return offset; }
    double WithinEnds(double value) const;
    void JumpTo(double target);
    /// At a steady pace, in canvas units a second.
    void GlideTo(double target, double pace);

private:
    struct Glide {
        double target;
        double pace;
    };
    struct Hold {
        int pointerId;
        double origin;     ///< The offset less the pointer's travel.
        double lastOffset; ///< In the previous frame.
    };

    void OnUpdate() override;
    void OnDisable() override;

    void AdvanceGlide(double seconds);
    void Coast(double seconds);
    double NearestEndWithinPull(double value) const;
    void MoveTo(double value);
    double TravelTo(Vec2 screenPoint) const;

    Handle<Object> content;
    Axis direction = Vertical;
    double offset = 0;
    double speed = 0; ///< Of the offset.
    double settledMaxOffset = 0;
    std::optional<Glide> glide;
    std::optional<Hold> hold;
};

} // namespace Engine
