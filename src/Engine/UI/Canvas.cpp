/*
 * Keeps root canvases fitted to their cameras' views and finds the object under a pointer.
 * OnPlaced works out each canvas's root and lists the roots in state shared by the run. UpdateAll
 * then prunes that list, fits every root and rebuilds layouts when they are due, while ObjectAt
 * asks each root's tree for a hit.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Layout.h"

namespace Engine {

namespace {
const ComponentType<Canvas> CanvasType;

/// In the order in which they joined the scene.
using RootCanvases = std::vector<Handle<Canvas>>;

/// While a scene loads, its cameras are not running yet.
const Camera* FindCameraInScene(Layer layer) {
    for (Object* top : Scene::Current().Roots()) {
        for (const Camera* camera : top->GetAllInChildren<Camera>()) {
            if (camera->Sees(layer))
                return camera;
        }
    }
    return nullptr;
}
} // namespace

float Canvas::ScaleFactor() {
    // The smaller ratio wins so that neither side of the design is cut off: a 1080 by 2400 screen
    // gives min(1, 1.25) = 1.
    return std::min(Screen::Width() / DesignSize.x, Screen::Height() / DesignSize.y);
}

void Canvas::UpdateAll() {
    auto& roots = RunState<RootCanvases>();
    std::erase_if(roots, [](const Handle<Canvas>& canvas) { return !canvas || !canvas->IsRoot(); });
    // Sizes are set before layouts are rebuilt, because the layouts divide up the room that the
    // roots give them.
    for (const auto& canvas : roots)
        canvas->FillView(canvas->GetCamera());
    if (!Layout::IsDue())
        return;
    // A list that fills its cells runs code that may add and destroy canvases.
    for (const auto& canvas : RootCanvases{roots}) {
        // The loop runs over a copy, so a handle in it may have become null since the loop began.
        if (canvas)
            Layout::Rebuild(canvas->Owner());
    }
    Layout::NoteDone();
}

Object* Canvas::ObjectAt(Vec2 point) {
    Object* topmost = nullptr;
    int topOrder = std::numeric_limits<int>::min();
    for (const auto& canvas : RunState<RootCanvases>()) {
        // Only a lower order is skipped, so among equal orders the canvas later in the list wins.
        if (!canvas || !canvas->IsRunning() || canvas->SortingOrder() < topOrder)
            continue;
        const Camera* camera = canvas->GetCamera();
        // Without a camera FillView lays the canvas out in screen pixels, so the point needs no
        // conversion.
        const Vec2 worldPoint = camera ? Vec2{camera->ScreenToWorld({point, 0})} : point;
        if (Object* hit = canvas->tree.ObjectAt(canvas->Owner(), worldPoint)) {
            topmost = hit;
            topOrder = canvas->SortingOrder();
        }
    }
    return topmost;
}

Camera* Canvas::GetCamera() const {
    for (Camera* camera : Camera::All()) {
        if (camera->Sees(root->Owner().GetLayer()))
            return camera;
    }
    return nullptr;
}

void Canvas::OnPlaced() {
    rectangle = &RectTransform::Of(Owner());
    const Canvas* above = Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
    root = above ? above->root : this;
    if (!IsRoot())
        return;
    // Being placed again must not list a root twice.
    if (auto& roots = RunState<RootCanvases>(); std::ranges::count(roots, Handle{this}) == 0)
        roots.emplace_back(this);
    const Camera* running = GetCamera();
    FillView(running ? running : FindCameraInScene(Owner().GetLayer()));
}

void Canvas::FillView(const Camera* camera) {
    const Vec2 screen{Screen::GetSize()};
    const Vec2 centre = camera ? Vec2{camera->Owner().Position()} : screen / 2.0F;
    // On a 540 by 960 screen the factor is 0.5 and the size 1080 by 1920 units. With 100 pixels
    // per unit the scale is 0.005, so the width is 5.4 in the world, which is 540 pixels again.
    rectangle->SetSize(screen / ScaleFactor());
    Owner().SetLocalScale(Vec3{ScaleFactor() / (camera ? camera->PixelsPerUnit() : 1)});
    Owner().SetPosition({centre, Owner().Position().z});
}

} // namespace Engine
