#pragma once

#include "Engine/Assets/Catalogue.h"
#include "Engine/Data/Fields.h"
#include "Engine/Scene/Object.h"

// The field types that only scene data has: references, assets and bound events.
namespace Engine {

/// The object that a reference names, and the label after its '#'.
struct Reference {
    static Reference Resolve(const FieldSource& source);

    /// The object's components that the label allows.
    std::vector<Component*> Candidates() const;
    [[noreturn]] void FailToFind(const FieldSource& source, const std::type_info& type) const;

    Object& object;
    std::string_view label;
};

/// A handler of some component with its argument, as `{"target": ..., "call": ..., "with": ...}` names it.
class BoundCall {
public:
    /// `eventArgument` is the type of what the event passes, or null.
    BoundCall(const FieldSource& source, const std::type_info* eventArgument);

    /// Does nothing once the target is gone. An error is logged with the target's path.
    void operator()(const void* eventArgument = nullptr) const;

private:
    Handle<Object> object;
    std::function<void(const void*)> call;
    std::shared_ptr<const void> fixedArgument;
};

template <class T>
struct FieldType<Handle<T>> {
    static void Read(const FieldSource& source, Handle<T>& handle) {
        handle = nullptr;
        if (source.json.IsNull())
            return;
        const Reference reference = Reference::Resolve(source);
        if constexpr (std::same_as<T, Object>) {
            handle = reference.object;
        } else {
            for (Component* component : reference.Candidates()) {
                if (T* match = dynamic_cast<T*>(component)) {
                    handle = {*match, *component};
                    return;
                }
            }
            reference.FailToFind(source, typeid(T));
        }
    }
};

template <class T>
struct FieldType<Asset<T>> {
    static void Read(const FieldSource& source, Asset<T>& asset) {
        asset = nullptr;
        if (source.json.IsNull())
            return;
        const std::string& address = source.json.Text();
        try {
            asset = Catalogue::Current().Get<T>(address);
        } catch (const std::runtime_error& error) {
            source.json.Fail(error.what());
        }
    }
};

template <>
struct FieldType<Signal<>> {
    static void Read(const FieldSource& source, Signal<>& event);
};

template <class Argument>
struct FieldType<Signal<Argument>> {
    static void Read(const FieldSource& source, Signal<Argument>& event) {
        for (const Json& binding : source.json.Items()) {
            binding.AllowOnly({"target", "call", "with"});
            const BoundCall call{source.With(binding), &typeid(Argument)};
            event.ConnectForGood([call](Argument argument) { call(&argument); });
        }
    }
};

} // namespace Engine
