/*
 * Keeps the objects in one tree under a root of its own and takes their components through the
 * frame. A new tree gets its placement first and its activity second, and Enlist puts components
 * with work to do on the ticking list. StartComponents and UpdateComponents walk that list by
 * handle and skip what is gone. DestroyDoomed works off the doomed objects before it frees what
 * the graveyard owns.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Guard.h"
#include "Engine/Scene/Template.h"

namespace Engine {

Scene::Scene() {
    root.isSceneRoot = true;
    root.activeInHierarchy = true;
}

Scene& Scene::Current() {
    return RunState<Scene>();
}

void Scene::Load(std::string_view name) {
    // Built before anything is destroyed, so that a scene that fails to build leaves the old one
    // standing.
    const auto loaded = Catalogue::Current().Get<SceneFile>(name)->Build();
    for (Object* object : Roots()) {
        if (!object->persistent)
            object->DestroyImmediately();
    }
    Guard([this] { activeSceneChanged.Emit(); });

    std::vector<Component*> affected;
    const auto objects = loaded->Children();
    for (Object* object : objects)
        root.Adopt(object->LeaveParent());
    // Waits until the whole scene is in the tree, so that components synchronised below can find
    // objects from its other top-level trees.
    for (Object* object : objects) {
        object->AnnouncePlacement();
        object->PropagateActivity(affected);
    }
    Object::Synchronise(affected);
}

Object& Scene::Add(std::unique_ptr<Object> object, Object* parent) {
    if (parent && !parent->IsAlive())
        throw std::logic_error("A destroyed object cannot be a parent.");
    Object& added = (parent ? *parent : root).Adopt(std::move(object));
    added.AnnouncePlacement();
    added.RefreshActivity();
    return added;
}

Object* Scene::FindNamed(std::string_view name) {
    const auto objects = root.Subtree(Search::ActiveOnly);
    // Subtree gives the root first, so the search begins one further on.
    const auto found = std::ranges::find(objects.begin() + 1, objects.end(), name, &Object::Name);
    return found == objects.end() ? nullptr : *found;
}

std::vector<Object*> Scene::FindTagged(std::string_view tag) {
    auto objects = root.Subtree(Search::ActiveOnly);
    std::erase_if(objects, [&](const Object* object) { return object == &root || object->Tag() != tag; });
    return objects;
}

void Scene::Enlist(Component& component) {
    ++revision;
    // The flag is tested last and so is set just for a component that joins the list; a second
    // call adds no second entry. A started component without updates stays out.
    if ((!component.started || component.updates) && !std::exchange(component.listed, true))
        ticking.emplace_back(component);
}

void Scene::StartComponents() {
    // What these steps enable joins the list and starts in this frame too.
    for (std::size_t i = 0; i < ticking.size(); ++i) {
        Component* component = ticking[i].Get();
        // Marked before the call, so that OnStart does not run twice for one component.
        if (component && component->running && !std::exchange(component->started, true))
            component->Run(&Component::OnStart);
    }
}

void Scene::UpdateComponents() {
    // The count is taken beforehand: with 5 entries and 2 more added by an update, the loop still
    // ends after the fifth.
    for (std::size_t i = 0, count = ticking.size(); i < count; ++i) {
        Component* component = ticking[i].Get();
        if (component && component->running && component->started)
            component->Run(&Component::OnUpdate);
    }
    std::erase_if(ticking, [](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (component)
            component->listed = component->running && component->updates;
        return !component || !component->listed;
    });
}

void Scene::DestroyDoomed() {
    // The size is read anew on each turn, so objects doomed by the destruction of others go in the
    // same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (Object* object = doomed[i].Get())
            object->DestroyImmediately();
    }
    doomed.clear();
    Scheduler::Current().Sweep();
    graveyard.clear();
}

void Scene::AnnounceFocus(bool hasFocus) {
    for (Component* component : CreatedComponents()) {
        if (component->running)
            Guard(component->Owner(), [&] { component->OnFocusChanged(hasFocus); });
    }
}

void Scene::Quit() {
    for (Component* component : CreatedComponents()) {
        if (component->IsAlive())
            component->Run(&Component::OnQuit);
    }
    // Destroying an object may change the top of the tree, so the first child is asked for afresh.
    while (root.ChildCount() > 0)
        root.Child(0).DestroyImmediately();
    DestroyDoomed();
}

std::vector<Component*> Scene::CreatedComponents() {
    auto components = root.GetAllInChildren<Component>(Search::IncludeInactive);
    std::erase_if(components, [](const Component* component) { return !component->created; });
    return components;
}

} // namespace Engine
