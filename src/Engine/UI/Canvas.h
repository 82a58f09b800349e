#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/UI/CanvasTree.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

/// The top of a tree of UI. A root canvas fills its camera's view, scaled so that all of the design size is visible. A
/// disabled canvas, root or nested, hides its subtree from drawing and from pointers while the objects stay active.
class Canvas : public Drawable {
public:
    static constexpr Vec2 DesignSize{1080, 1920};

    /// Pixels to a canvas unit.
    static float ScaleFactor();
    /// Brings all canvases up to date with the screen, their cameras and their layouts. Each frame does so too.
    static void UpdateAll();
    /// The topmost object that catches a pointer at that screen point, or null.
    static Object* ObjectAt(Vec2 point);

    RectTransform& Rectangle() const { return *rectangle; }
    bool IsRoot() const { return root == this; }
    /// The camera that sees the root canvas's layer, or null.
    Camera* GetCamera() const;

    bool IsSeenBy(const Camera& camera) const override { return IsRoot() && &camera == GetCamera(); }
    void Draw(DrawList& list) override { tree.Draw(Owner(), list); }

private:
    void OnPlaced() override;
    void FillView(const Camera* camera);

    RectTransform* rectangle = nullptr;
    const Canvas* root = this;
    CanvasTree tree;
};

} // namespace Engine
