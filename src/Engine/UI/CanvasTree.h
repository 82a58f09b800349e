#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

class CanvasGroup;
class Component;
class DrawList;
class Graphic;
class Object;
class RectTransform;
class Selectable;

/// The active objects of a root canvas with their UI components, looked up once for each change of the scene, so that
/// drawing and hit tests search for nothing.
class CanvasTree {
public:
    void Draw(Object& root, DrawList& list);
    Object* ObjectAt(Object& root, Vec2 worldPoint);

private:
    /// Disabling a component is no change of the scene, so each is asked whether it runs.
    struct Node {
        const RectTransform* rectangle = nullptr;
        const Component* canvas = nullptr;
        const Component* clip = nullptr;
        const Component* handler = nullptr;
        const CanvasGroup* group = nullptr;
        const Selectable* control = nullptr;
        Graphic* graphic = nullptr;
        std::size_t end = 0; ///< The first node that is not beneath this one.
    };
    struct Look;

    void Refresh(Object& root);
    void Add(const Object& object);
    void Draw(std::size_t index, Look look, DrawList& list) const;
    const Node* NodeAt(std::size_t index, Vec2 point) const;

    std::vector<Node> nodes; ///< Depth first.
    std::optional<std::uint64_t> revision;
};

} // namespace Engine
