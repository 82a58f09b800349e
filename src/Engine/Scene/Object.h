#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Transform.h"

#include <span>
#include <string_view>

namespace Engine {

/// Whether a search looks into objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// What an object keeps when it gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A node of the scene: a place, children and components. Its parent owns it; everybody else holds a `Handle`.
class Object final : public Entity, public Transform {
public:
    /// For the scene and its loader. Everybody else uses `Create` or a `Template`.
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    /// A new, empty, active object; at the top of the scene when it has no parent.
    static Object& Create(std::string name, Object* parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down to this object, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    /// The object's own switch, whatever its parents'.
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the life-cycle steps of everything that this switches before it returns.
    void SetActive(bool value);

    /// Null at the top of the scene.
    Object* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    /// Makes this the last child of `newParent`, or moves it to the top of the scene.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPlacement);
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Object*> Children() const;
    /// This object and all beneath it, depth first. This object is included even when it is inactive.
    std::vector<Object*> Subtree(Search search = Search::IncludeInactive);
    /// The object at a path such as "Panel/Title" or "../Icon", active or not; null when there is none.
    Object* Find(std::string_view path);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Adds a component, which is created and enabled at once when the object is active.
    template <std::derived_from<Component> T>
    T& Add() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Adopt(std::move(component));
        static_cast<Component&>(added).Run(&Component::OnPlaced);
        Synchronise({&added});
        return added;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// As `Get`, but a missing component is an error.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match)
            ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    T& GetOrAdd() {
        T* match = Get<T>();
        return match ? *match : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// On this object and all beneath it, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (const Object* object : Subtree(search))
            object->Collect(matches);
        return matches;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) {
        const auto matches = GetAllInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    /// Destroys the object and all beneath it at the end of the frame.
    void Destroy();
    /// Destroys them now: the object leaves its parent, and handles to it go dead.
    void DestroyImmediately();
    bool IsBeingDestroyed() const { return dying || (parent && parent->IsBeingDestroyed()); }

    /// Lets an object at the top of the scene outlive the loading of another scene.
    void KeepAcrossScenes() { persistent = true; }

private:
    friend class Scene;
    friend class Blueprint;

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        }
    }

    void OnInvalidated() override;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void Adopt(std::unique_ptr<Component> component);
    /// Takes the child without waking it.
    Object& Adopt(std::unique_ptr<Object> child, Keep keep = Keep::LocalPlacement);
    std::unique_ptr<Object> LeaveParent();

    void AnnouncePlacement();
    /// Brings the subtree in line with a changed switch or parent.
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    static void Synchronise(const std::vector<Component*>& affected);
    bool TearDownComponents();

    std::string name;
    std::string tag;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Layer layer = Layer::Default;
    bool active = true;
    bool activeInHierarchy = false;
    bool dying = false;
    bool persistent = false;
    bool isSceneRoot = false;
};

} // namespace Engine
