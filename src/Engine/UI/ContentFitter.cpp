/*
 * Copies the preferred length of the object's Measurable into its rectangle, one axis per call and
 * only for axes that are switched on.
 */
#include "Engine/UI/ContentFitter.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Layout.h"

namespace Engine {

namespace {
const ComponentType<ContentFitter> ContentFitterType;
} // namespace

void ContentFitter::Describe(Schema<ContentFitter>& schema) {
    schema.Field("width", &ContentFitter::width)
        .Field("height", &ContentFitter::height)
        .Field("maxWidth", &ContentFitter::maxWidth)
        .Field("maxHeight", &ContentFitter::maxHeight);
}

void ContentFitter::Fit(Axis axis) {
    if (!(axis == Horizontal ? width : height))
        return;
    Vec2 size = Rectangle().GetSize();
    // With a preferred width of 500 and maxWidth 300 the result is 300. The other axis is written
    // back as it was read.
    size[axis] = std::min(Owner().Require<Measurable>().PreferredSize(axis), Vec2{maxWidth, maxHeight}[axis]);
    Rectangle().StopStretching(axis);
    Rectangle().SetSize(size);
}

} // namespace Engine
