#pragma once

#include "Engine/UI/Layout.h"
#include "Engine/UI/UIComponent.h"

namespace Engine {

/// Places the rectangles of its object's active children.
class LayoutGroup : public UIComponent, public Measurable {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    virtual void Arrange(Axis axis) = 0;

protected:
    std::vector<RectTransform*> Items() const;
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// How far from the left or top of the room something that long begins, when it is aligned.
    float AlignedStart(Axis axis, float length) const;
    /// `start` counts from the left or top of the room.
    void Place(RectTransform& item, Axis axis, float start, float length) const;

    Insets padding;
    Vec2 spacing{0};

private:
    Anchor align = Anchor::Center;
};

} // namespace Engine
