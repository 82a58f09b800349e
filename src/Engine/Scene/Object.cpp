/*
 * Maintains the scene's tree and keeps the components' lives in step with it. A changed switch, a
 * new parent or a destruction leads to `RefreshActivity`, which first settles `activeInHierarchy`
 * throughout the subtree and only then runs the components' steps. Activity comes down from the
 * parent, so a tree without one is asleep. A destroyed object moves to the scene's graveyard
 * instead of being freed on the spot, because its own code may still be running.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Scene.h"

#include <stdexcept>

namespace Engine {

Object& Object::Create(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(std::move(name));
    object->layer = parent ? parent->layer : Layer::Default;
    return Scene::Current().Add(std::move(object), parent);
}

std::string Object::Path() const {
    // `Parent()` hides the scene's root, so its name does not appear in the path.
    return Parent() ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value)
        RefreshActivity();
}

void Object::SetParent(Object* newParent, Keep keep) {
    Object& target = newParent ? *newParent : Scene::Current().root;
    if (!IsAlive() || !target.IsAlive())
        throw std::logic_error("A destroyed object can neither get nor be a parent.");
    // `IsWithin` is true for the object itself too, so this also stops an object from becoming its
    // own parent.
    if (target.IsWithin(*this))
        throw std::logic_error(Path() + " cannot be moved beneath itself.");
    if (&target == parent)
        return;
    target.Adopt(LeaveParent(), keep);
    // Told before the activity is refreshed, so that `OnPlaced` precedes any `OnCreate` the move
    // brings about.
    AnnouncePlacement();
    RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children)
        snapshot.push_back(child.get());
    return snapshot;
}

std::vector<Object*> Object::Subtree(Search search) {
    std::vector<Object*> found;
    std::vector<Object*> waiting{this};
    while (!waiting.empty()) {
        const Object* object = found.emplace_back(waiting.back());
        waiting.pop_back();
        // Pushed last to first, so that the first child is taken next. A root with children A and
        // B, where A holds C, gives root, A, C, B.
        for (auto child = object->children.rbegin(); child != object->children.rend(); ++child) {
            if ((*child)->active || search == Search::IncludeInactive)
                waiting.push_back(child->get());
        }
    }
    return found;
}

Object* Object::Find(std::string_view path) {
    if (path.empty())
        return this;
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".")
        return Find(rest);
    // Uses `parent`, not `Parent()`, so "../Icon" also works between objects at the top of the
    // scene.
    if (step == "..")
        return parent ? parent->Find(rest) : nullptr;
    const auto child = std::ranges::find(children, step, &Object::name);
    return child == children.end() ? nullptr : (*child)->Find(rest);
}

int Object::SiblingIndex() const {
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent)
        return;
    Object& holder = *parent;
    // No `RefreshActivity` follows, as the parent stays the same, so no component is disabled or
    // enabled by the reordering.
    auto self = LeaveParent();
    parent = &holder;
    // The index counts the siblings without this object: among A, B, C, moving A to 1 gives B, A,
    // C, and 9 puts it last.
    holder.children.insert(holder.children.begin() + std::clamp(index, 0, holder.ChildCount()), std::move(self));
}

void Object::Destroy() {
    Scene::Current().doomed.emplace_back(*this);
}

void Object::DestroyImmediately() {
    // `dying` also turns away a nested call from one of the steps below.
    if (!IsAlive() || std::exchange(dying, true))
        return;
    // With `dying` set the subtree becomes inactive, so routines stop and `OnDisable` runs before
    // any `OnDestroy`.
    RefreshActivity();
    while (TearDownComponents()) {
        // Their last steps may have added more.
    }
    if (!IsAlive())
        return; // One of those steps has destroyed an ancestor.
    for (Object* object : Subtree()) {
        for (const auto& component : object->components)
            component->Retire();
        object->Retire();
    }
    Scene::Current().graveyard.push_back(LeaveParent());
}

bool Object::TearDownComponents() {
    bool any = false;
    for (Component* component : GetAllInChildren<Component>(Search::IncludeInactive)) {
        // The list is a snapshot: an earlier step may have torn this component down already or
        // moved its object out of the subtree.
        if (!component->tornDown && component->owner->IsWithin(*this)) {
            component->TearDown();
            any = true;
        }
    }
    return any;
}

void Object::OnInvalidated() {
    for (const auto& component : components)
        component->OnMoved();
    for (const auto& child : children)
        child->Invalidate();
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + TypeName(type) + ".");
}

void Object::Adopt(std::unique_ptr<Component> component) {
    component->owner = this;
    components.push_back(std::move(component));
}

Object& Object::Adopt(std::unique_ptr<Object> child, Keep keep) {
    child->parent = this;
    child->Attach(this, keep == Keep::WorldPlacement);
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The caller owns the result, and the activity flags stay as they were until
// refreshed.
std::unique_ptr<Object> Object::LeaveParent() {
    ++Scene::Current().revision;
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

void Object::AnnouncePlacement() {
    // What is added meanwhile is told as it is added.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        components[i]->Run(&Component::OnPlaced);
    for (const auto& child : children)
        child->AnnouncePlacement();
}

void Object::RefreshActivity() {
    ++Scene::Current().revision;
    std::vector<Component*> affected;
    PropagateActivity(affected);
    Synchronise(affected);
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool value = active && !dying && parent && parent->activeInHierarchy;
    // An unchanged value ends the walk, since nothing beneath depends on anything else above it.
    if (std::exchange(activeInHierarchy, value) == value)
        return;
    for (const auto& component : components) {
        affected.push_back(component.get());
        if (!value)
            component->StopAllRoutines();
    }
    for (const auto& child : children)
        child->PropagateActivity(affected);
}

// Each step looks at the state anew, because the one before may have changed anything.
void Object::Synchronise(const std::vector<Component*>& affected) {
    // The whole list finishes one step before the next begins, so by the first `OnEnable` every
    // component in it that was due has been through `OnCreate`.
    for (const auto step : {&Component::DisableIfDue, &Component::CreateIfDue, &Component::EnableIfDue}) {
        for (Component* component : affected)
            (component->*step)();
    }
}

} // namespace Engine
