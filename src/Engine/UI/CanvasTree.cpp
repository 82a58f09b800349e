/*
 * Flattens a canvas's active objects into a depth-first array, then draws and hit-tests by walking
 * it. Both public calls first go through Refresh, which rebuilds the array only when the scene's
 * revision has changed. Drawing hands a Look down by value, so what a node adds reaches its
 * subtree but not its siblings. The cache does not record its root, so one tree must serve one
 * root.
 */
#include "Engine/UI/CanvasTree.h"

#include "Engine/Core/Guard.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Clip.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Painter.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

namespace {
bool Runs(const Component* component) {
    return component && component->IsRunning();
}

const Component* FindHandler(const Object& object) {
    for (const auto& component : object.Components()) {
        if (component->IsRunning() &&
            (dynamic_cast<PointerHandler*>(component.get()) || dynamic_cast<DragHandler*>(component.get())))
            return component.get();
    }
    return nullptr;
}
} // namespace

/// What the groups and controls above a node do to its picture.
struct CanvasTree::Look {
    Vec2 Apply(Vec2 point) const { return point * scale + shift; }
    Rect Apply(const Rect& area) const { return {Apply(area.min), Apply(area.max)}; }
    Basis Apply(const Basis& space) const {
        return {space.x * scale, space.y * scale, space.z, {Apply(Vec2{space.origin}), space.origin.z}};
    }

    void ScaleAbout(Vec2 centre, float factor) {
        // Keeps the centre where it was drawn before, and needs the old scale, so it comes first.
        // From scale 1 and no shift, factor 0.9 about 10 gives shift 1: 10 stays at 10 and 20
        // moves to 19.
        shift += centre * (scale * (1 - factor));
        scale *= factor;
    }

    Color tint = White;
    float grey = 0;
    float scale = 1;
    Vec2 shift{0};
};

void CanvasTree::Draw(Object& root, DrawList& list) {
    Refresh(root);
    Draw(0, Look{}, list);
}

Object* CanvasTree::ObjectAt(Object& root, Vec2 worldPoint) {
    Refresh(root);
    const Node* node = NodeAt(0, worldPoint);
    return node ? &node->rectangle->Owner() : nullptr;
}

void CanvasTree::Refresh(Object& root) {
    // The exchange yields the old revision while the right side refers to the new one. The
    // optional starts empty, so the first call always builds.
    if (std::exchange(revision, Scene::Current().Revision()) == revision)
        return;
    nodes.clear();
    Add(root);
}

void CanvasTree::Add(const Object& object) {
    // An index, since adding children may reallocate the array and invalidate a reference.
    const std::size_t index = nodes.size();
    nodes.push_back({object.Get<RectTransform>(), object.Get<Canvas>(), object.Get<Clip>(), FindHandler(object),
                     object.Get<CanvasGroup>(), object.Get<Selectable>(), object.Get<Graphic>()});
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveInHierarchy())
            Add(object.Child(i));
    }
    // For a root with children A and B, where A has one child, the order is root, A, A's child, B
    // and the ends are 4, 3, 3, 4.
    nodes[index].end = nodes.size();
}

void CanvasTree::Draw(std::size_t index, Look look, DrawList& list) const {
    const Node& node = nodes[index];
    // Capped at 1, so a group can't undo the fading of a group above it.
    if (Runs(node.group))
        look.tint.a *= std::min(node.group->Alpha(), 1.0F);
    if (look.tint.a <= 0 || (node.canvas && !node.canvas->IsRunning()))
        return;
    if (Runs(node.control)) {
        look.tint = look.tint * node.control->Tint();
        look.grey = std::max(look.grey, node.control->Grey());
        look.ScaleAbout(node.rectangle->WorldRect().Centre(), node.control->DrawnScale());
    }
    if (Runs(node.graphic)) {
        const Object& owner = node.graphic->Owner();
        const Painter painter{list, look.Apply(owner.World()), node.graphic->GetColor() * look.tint, look.tint,
                              look.grey};
        Guard(owner, [&] { node.graphic->Draw(painter); });
    }

    // Asked once, so that push and pop stay paired. The node's own graphic is already drawn and is
    // not cut by its own clip.
    const bool clips = Runs(node.clip);
    if (clips)
        list.PushClip(look.Apply(node.rectangle->WorldRect()));
    // A child's end is the index of its next sibling, so this visits direct children only.
    for (std::size_t child = index + 1; child < node.end; child = nodes[child].end)
        Draw(child, look, list);
    if (clips)
        list.PopClip();
}

const CanvasTree::Node* CanvasTree::NodeAt(std::size_t index, Vec2 point) const {
    const Node& node = nodes[index];
    // Each of these rules out the whole subtree, not just this node. Alpha and a control's drawn
    // scale play no part in hits.
    if ((node.canvas && !node.canvas->IsRunning()) || (Runs(node.group) && !node.group->CatchesPointer()) ||
        (Runs(node.clip) && !node.rectangle->WorldRect().Contains(point)))
        return nullptr;

    const bool catches = Runs(node.handler) || (Runs(node.graphic) && node.graphic->CatchesPointer());
    const Node* topmost = catches && node.rectangle && node.rectangle->ContainsWorldPoint(point) ? &node : nullptr;
    for (std::size_t child = index + 1; child < node.end; child = nodes[child].end) {
        // Later children are drawn over earlier ones, and children over their parent, so the last
        // hit wins.
        if (const Node* hit = NodeAt(child, point))
            topmost = hit;
    }
    return topmost;
}

} // namespace Engine
