/*
 * Turns scene data into a tree of plans, and the plans into objects. Reading starts from a copy of
 * the named template, if there is one, and applies the entry's own keys over it, so templates and
 * overrides are merged before any object exists. `Build` then makes the whole tree of objects and
 * components first and sets the fields second, so a field may refer to any object in the tree. The
 * second pass pairs plans with objects and components by index, so both must keep the same order.
 */
#include "Engine/Scene/Blueprint.h"

#include "Engine/Scene/Template.h"

#include <fmt/core.h>

namespace Engine {

namespace {

// Checked whenever a child is added, against the object that gets it; also the highest `repeat`.
constexpr std::size_t MaxObjects = 20'000;

// An absent key leaves `value` alone, which is how a template's settings survive.
template <class T>
void ReadIfGiven(const Json& json, std::string_view key, T& value) {
    if (auto given = json.Find(key))
        ReadField({std::move(*given)}, value);
}

/// Splits "a/b" at the first `mark`; the second part is empty when there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char mark) {
    const std::string_view first = text.substr(0, text.find(mark));
    // For "a/b/c" the rest starts at 2 and is "b/c". For "a" the minimum holds the start at 1, the
    // end of the text, because `substr` throws beyond it.
    return {first, text.substr(std::min(first.size() + 1, text.size()))};
}

} // namespace

Blueprint Blueprint::Read(const Json& json, std::string defaultName) {
    Blueprint blueprint = Read(json, 0);
    // Only the file's own "name" counts here: a root that merely inherits one from its template
    // gets the default name.
    if (!json.Find("name"))
        blueprint.name = std::move(defaultName);
    return blueprint;
}

Blueprint Blueprint::Read(const Json& json, int depthInFile) {
    json.AllowOnly({"name", "template", "repeat", "active", "tag", "layer", "position", "rotation", "scale",
                    "components", "overrides", "children"});
    Asset<Template> base;
    ReadIfGiven(json, "template", base);
    Blueprint blueprint = base ? base->GetBlueprint() : Blueprint{};
    // Fields copied from the template keep the depth counted in its own file; those set here get
    // `depthInFile`.
    blueprint.Apply(json, depthInFile);
    return blueprint;
}

void Blueprint::Apply(const Json& json, int depthInFile) {
    ReadIfGiven(json, "name", name);
    ReadIfGiven(json, "active", active);
    ReadIfGiven(json, "tag", tag);
    ReadIfGiven(json, "layer", layer);
    ApplyPlacement(json);
    if (const auto given = json.Find("components")) {
        for (const Json::Member& entry : given->Members())
            ApplyComponent(entry, depthInFile);
    }
    if (const auto given = json.Find("children")) {
        for (const Json& child : given->Items())
            AddChild(child, depthInFile + 1);
    }
    // Comes after the children, so that a path can also reach a child which this same entry has
    // added.
    if (const auto given = json.Find("overrides")) {
        for (const Json::Member& entry : given->Members())
            ApplyOverride(entry, depthInFile);
    }
}

void Blueprint::ApplyPlacement(const Json& json) {
    ReadIfGiven(json, "position", position);
    ReadIfGiven(json, "scale", scale);
    // A bare number turns about z alone: 90 becomes {0, 0, 90}.
    if (const auto given = json.Find("rotation"); given && given->IsNumber())
        rotation = {0, 0, given->Float()};
    else
        ReadIfGiven(json, "rotation", rotation);
}

// The key is a type name with an optional label, as in "Name#label". A component already planned
// under both is changed in place, a new one goes to the end, and null removes it.
void Blueprint::ApplyComponent(const Json::Member& entry, int depthInFile) {
    const auto key = Split(entry.key, '#');
    const ComponentInfo* type = ComponentInfo::Named(key.first);
    if (!type)
        entry.value.Fail("unknown component type");
    const auto matches = [&](const ComponentPlan& plan) { return plan.type == type && plan.label == key.second; };
    if (entry.value.IsNull()) {
        if (std::erase_if(components, matches) == 0)
            entry.value.Fail("there is no such component to remove");
        return;
    }

    auto plan = std::ranges::find_if(components, matches);
    if (plan == components.end())
        plan = components.insert(plan, {type, std::string{key.second}});
    for (const Json::Member& member : entry.value.Members()) {
        if (member.key == "enabled") {
            plan->enabled = member.value.Bool();
        } else if (const auto* field = type->Table().FindField(member.key)) {
            // A field set again replaces its earlier plan together with the depth, so it is read
            // once, against the root of the file that set it last.
            std::erase_if(plan->fields, [field](const FieldPlan& old) { return old.field == field; });
            plan->fields.push_back({field, member.value, depthInFile});
        } else {
            member.value.Fail("unknown field");
        }
    }
}

void Blueprint::ApplyOverride(const Json::Member& entry, int depthInFile) {
    Blueprint* target = this;
    // Each step down adds one to the depth: from 0, "Panel/Title" ends at 2, which is the way back
    // up from Title. An empty key stays at this object.
    for (std::string_view path = entry.key; !path.empty(); ++depthInFile) {
        const auto [step, rest] = Split(path, '/');
        const auto child = std::ranges::find(target->children, step, &Blueprint::name);
        if (child == target->children.end())
            entry.value.Fail(fmt::format("there is no object \"{0}\"", step));
        target = &*child;
        path = rest;
    }
    entry.value.AllowOnly(
        {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "overrides", "children"});
    target->Apply(entry.value, depthInFile);
}

void Blueprint::AddChild(const Json& json, int depthInFile) {
    const Blueprint child = Read(json, depthInFile);
    const auto repeat = json.Find("repeat");
    const auto copies = static_cast<std::size_t>(repeat ? repeat->Integer(1, MaxObjects) : 1);
    // Whole subtrees count, and the check precedes the copying: a parent alone with 100 copies of
    // a 200-object child would make 20'001 and fails.
    if (CountObjects() + copies * child.CountObjects() > MaxObjects)
        json.Fail("too many objects");
    // With a `repeat` of 3, "Star" becomes "Star1", "Star2" and "Star3"; without one the name
    // stays as it is.
    for (std::size_t number = 1; number <= copies; ++number)
        children.emplace_back(child).name += repeat ? std::to_string(number) : "";
}

std::size_t Blueprint::CountObjects() const {
    std::size_t count = 1;
    for (const Blueprint& child : children)
        count += child.CountObjects();
    return count;
}

std::unique_ptr<Object> Blueprint::Build(Layer inheritedLayer) const {
    auto object = MakeObjects(inheritedLayer);
    SetFields(*object);
    return object;
}

std::unique_ptr<Object> Blueprint::MakeObjects(Layer inheritedLayer) const {
    auto object = std::make_unique<Object>(name);
    object->tag = tag;
    object->layer = layer.value_or(inheritedLayer);
    object->active = active;
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(scale);
    for (const ComponentPlan& plan : components) {
        auto component = plan.type->Make();
        component->sceneLabel = plan.label;
        component->enabled = plan.enabled;
        object->Adopt(std::move(component));
    }
    // Passes on the resolved layer, so one setting reaches down until a descendant has its own.
    for (const Blueprint& child : children)
        object->Adopt(child.MakeObjects(object->layer));
    return object;
}

void Blueprint::SetFields(Object& object) const {
    for (std::size_t i = 0; i < components.size(); ++i) {
        for (const FieldPlan& plan : components[i].fields) {
            // Climbs from the object to the root of the file that set the field, which need not be
            // the root of the built tree.
            Object* fileRoot = &object;
            for (int level = 0; level < plan.depthInFile; ++level)
                fileRoot = fileRoot->parent;
            // The cast gives the address of the complete object, which can differ from that of its
            // `Component` part.
            plan.field->read(dynamic_cast<void*>(object.components[i].get()), {plan.value, &object, fileRoot});
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i].SetFields(*object.children[i]);
}

} // namespace Engine
