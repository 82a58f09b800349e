#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

class Camera;
class DrawableGrid;
class DrawList;

/// A component that draws while it is running. Under one camera lower sorting orders come first; among equals the
/// greater z, then the one made first. A class that overrides one of the life-cycle steps here calls this one's too.
class Drawable : public Component {
public:
    static void Describe(Schema<Drawable>& schema);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// By default, every camera that sees the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// The part of the world that it stays within. Without one it is asked to draw wherever the camera is.
    virtual std::optional<Rect> DrawnArea() const { return {}; }
    /// Adds its quads. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { NoteAreaChanged(); }

    /// To be called when `DrawnArea` has changed for another reason than a move.
    void NoteAreaChanged();

private:
    friend class DrawableGrid;

    int sortingOrder = 0;
    DrawableGrid* grid = nullptr; ///< Set while it is running.
    std::size_t cell = 0;
    std::size_t indexInCell = 0;
    bool areaChanged = false;
};

} // namespace Engine
