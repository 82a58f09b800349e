#pragma once

#include "Engine/UI/UIComponent.h"

namespace Engine {

/// The top of a tree of UI. A root canvas fills its camera's view, scaled so that all of the design size is visible. A
/// disabled canvas, root or nested, hides its subtree from drawing and from pointers while the objects stay active.
class Canvas : public UIComponent {
public:
    static constexpr Vec2 DesignSize{1080, 1920};

    static void Describe(Schema<Canvas>& schema);

    /// Pixels to a canvas unit.
    static float ScaleFactor();
    /// Does the frame's layout step now, for all canvases.
    static void UpdateAll();

    bool IsRoot() const { return root; }
    /// Root canvases of a higher order lie on top.
    int SortingOrder() const { return sortingOrder; }
    /// The camera that sees the object's layer, or null.
    Camera* GetCamera() const;

private:
    void OnPlaced() override;
    void OnEnable() override;
    void OnDisable() override;
    void FillView();

    int sortingOrder = 0;
    bool root = false;
};

} // namespace Engine
