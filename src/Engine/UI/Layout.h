#pragma once

#include "Engine/UI/Anchor.h"

namespace Engine {

class Object;

/// A component that knows how much room its content wants.
class Measurable {
public:
    /// Widths are settled first, so a height may depend on the rectangle's width.
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~Measurable() = default;
};

/// Runs content fitters and layout groups. The frame does so by itself when the tree or a rectangle's size has changed.
namespace Layout {

/// Asks for a layout in this frame, because a preferred size has changed.
void Invalidate();
/// Lays out the object and the active objects beneath it before it returns.
void Rebuild(Object& object);

/// How many cells lie side by side in that room; at least one.
int CellsThatFit(float room, float cell, float spacing);

// For the frame's layout step.
bool IsDue();
void NoteDone();

} // namespace Layout

} // namespace Engine
