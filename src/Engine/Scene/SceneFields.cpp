/*
 * Turns the references and event bindings of scene data into objects and calls. A reference is
 * split into a path, which finds the object, and a label, which narrows down its components. A
 * BoundCall resolves its target, picks the handler and checks the argument while the data is read,
 * so mistakes show up then, at their place in the JSON. Calling it later takes no more than a look
 * at the handle.
 */
#include "Engine/Scene/SceneFields.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {

/// A handler and the instance to call it on.
struct Receiver {
    const TypeTable::Handler& handler;
    void* instance;
};

const TypeTable& ObjectHandlers() {
    static const TypeTable table = [] {
        TypeTable filled;
        Schema<Object>{filled}.Handler("SetActive", &Object::SetActive);
        return filled;
    }();
    return table;
}

// The first component with a handler of that name wins, and the object's own handlers come last,
// whatever the label. The cast to void gives the address of the complete component, not of its
// Component base.
Receiver FindReceiver(const Reference& target, const Json& name) {
    for (Component* component : target.Candidates()) {
        const ComponentInfo* info = ComponentInfo::Of(*component);
        if (const auto* handler = info ? info->Table().FindHandler(name.Text()) : nullptr)
            return {*handler, dynamic_cast<void*>(component)};
    }
    if (const auto* handler = ObjectHandlers().FindHandler(name.Text()))
        return {*handler, &target.object};
    name.Fail(fmt::format("no component of \"{0}\" has the handler \"{1}\"", target.object.Name(), name.Text()));
}

} // namespace

Reference Reference::Resolve(const FieldSource& source) {
    const std::string_view text = source.json.Text();
    if (!source.owner)
        source.json.Fail("only scene data can refer to objects");
    const std::string_view path = text.substr(0, text.find('#'));
    // A leading slash starts at the top of the file, anything else at the object that holds the
    // field.
    Object* object = path.starts_with('/') ? source.fileRoot->Find(path.substr(1)) : source.owner->Find(path);
    if (!object)
        source.json.Fail(fmt::format("there is no object \"{0}\"", path));
    // In "/Door#left" the path has 5 characters, so the label starts at 6. Plain "Door" would give
    // 5, past its end at 4, where substr throws; the minimum makes that an empty label. The label
    // is a view of the JSON's text and must not outlive it.
    return {*object, text.substr(std::min(path.size() + 1, text.size()))};
}

std::vector<Component*> Reference::Candidates() const {
    std::vector<Component*> candidates;
    for (const auto& component : object.Components()) {
        if (label.empty() || component->SceneLabel() == label)
            candidates.push_back(component.get());
    }
    return candidates;
}

void Reference::FailToFind(const FieldSource& source, const std::type_info& type) const {
    source.json.Fail(
        fmt::format("\"{0}\" has no {1}{2}{3}", object.Name(), TypeName(type), label.empty() ? "" : "#", label));
}

BoundCall::BoundCall(const FieldSource& source, const std::type_info* eventArgument) {
    const auto path = source.json.Find("target");
    if (!source.owner)
        source.json.Fail("only scene data can bind handlers");
    const Reference target = path ? Reference::Resolve(source.With(*path)) : Reference{*source.owner};
    const Receiver receiver = FindReceiver(target, source.json.At("call"));
    const TypeTable::Handler& handler = receiver.handler;

    // A fixed argument takes precedence over what the event passes. Without one, the handler's
    // parameter must be of exactly the event's type: an int handler does not fit a float event. A
    // handler without a parameter fits either way.
    if (const auto with = source.json.Find("with")) {
        if (!handler.readArgument)
            with->Fail("the handler takes no such argument");
        // Shared by the copies of this call, such as the one that the signal keeps.
        fixedArgument = handler.readArgument(source.With(*with));
    } else if (handler.parameter && !(eventArgument && *eventArgument == *handler.parameter)) {
        source.json.Fail("the handler needs an argument in \"with\"");
    }
    object = target.object;
    call = [receiver](const void* argument) { receiver.handler.call(receiver.instance, argument); };
}

void BoundCall::operator()(const void* eventArgument) const {
    if (object)
        Guard(*object, [&] { call(fixedArgument ? fixedArgument.get() : eventArgument); });
}

void FieldType<Signal<>>::Read(const FieldSource& source, Signal<>& event) {
    for (const Json& binding : source.json.Items()) {
        binding.AllowOnly({"target", "call", "with"});
        event.ConnectForGood(BoundCall{source.With(binding), nullptr});
    }
}

} // namespace Engine
