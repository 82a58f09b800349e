#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

/// The tree of all objects, and the per-frame steps of their components.
class Scene {
public:
    Scene();

    static Scene& Current();

    /// Replaces all objects, except those kept across scenes, with the scene of that name. A broken scene file throws
    /// and changes nothing.
    void Load(std::string_view name);
    /// Raised when the old scene is gone and before the new one comes to life.
    Signal<> activeSceneChanged;

    /// Puts a finished tree under `parent`, or at the top, and brings it to life.
    Object& Add(std::unique_ptr<Object> object, Object* parent);

    std::vector<Object*> Roots() const { return root.Children(); }
    /// By its path from the top, active or not.
    Object* Find(std::string_view path) { return root.Find(path); }
    /// The first active object of that name, at any depth.
    Object* FindNamed(std::string_view name);
    /// The active objects with that tag, in hierarchy order.
    std::vector<Object*> FindTagged(std::string_view tag);

    /// Changes whenever an object is added, moved in the tree, switched or destroyed, or a component is enabled. What
    /// has been worked out from the tree holds for as long as this stays the same.
    std::uint64_t Revision() const { return revision; }

    // The application's part.
    void StartComponents();
    void UpdateComponents();
    void DestroyDoomed();
    void AnnounceFocus(bool hasFocus);
    void Quit();

private:
    friend class Object;
    friend class Component;

    void Enlist(Component& component);
    std::vector<Component*> CreatedComponents();

    Object root{""};
    std::vector<Handle<Component>> ticking;
    std::vector<Handle<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::uint64_t revision = 0;
};

} // namespace Engine
