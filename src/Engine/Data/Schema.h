#pragma once

#include "Engine/Data/TypeTable.h"

namespace Engine {

template <class T>
const TypeTable& TableOf();

template <class T>
concept Readable = requires(const FieldSource& source, T& value) {
    FieldType<T>::Read(source, value);
};

/// What a component or record fills in, in its `static void Describe(Schema<T>&)`, to say what data can set and call.
/// Names are string literals.
template <class T>
class Schema {
public:
    explicit Schema(TypeTable& target) : table(target) {}

    /// Adds all that a base class describes. A class without a `Describe` of its own gets that by itself.
    template <class Parent>
    Schema& Base() {
        table.Inherit(TableOf<Parent>(), [](void* self) -> void* { return static_cast<Parent*>(Cast(self)); });
        return *this;
    }

    template <class Value, class Class>
    Schema& Field(std::string_view name, Value Class::*member) {
        TypeTable::Field field{name};
        field.read = [member](void* self, const FieldSource& source) { ReadField(source, Cast(self)->*member); };
        if constexpr (!std::is_polymorphic_v<T> && Writable<Value>) {
            field.write = [member](const void* self, JsonWriter& json) {
                FieldType<Value>::Write(json, static_cast<const T*>(self)->*member);
            };
        }
        table.fields.push_back(std::move(field));
        return *this;
    }

    template <class Result, class Class>
    Schema& Handler(std::string_view name, Result (Class::*method)()) {
        table.handlers.push_back({name, nullptr, [method](void* self, const void*) { (Cast(self)->*method)(); }});
        return *this;
    }

    template <class Result, class Class, class Parameter>
    Schema& Handler(std::string_view name, Result (Class::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        TypeTable::Handler handler{name, &typeid(Value)};
        handler.call = [method](void* self, const void* argument) {
            (Cast(self)->*method)(*static_cast<const Value*>(argument));
        };
        if constexpr (Readable<Value>) {
            handler.readArgument = [](const FieldSource& source) -> std::shared_ptr<const void> {
                auto value = std::make_shared<Value>();
                ReadField(source, *value);
                return value;
            };
        }
        table.handlers.push_back(std::move(handler));
        return *this;
    }

private:
    static T* Cast(void* self) { return static_cast<T*>(self); }

    TypeTable& table;
};

template <class T>
concept Described = requires {
    &T::Describe;
};

/// `Author` is `T`, or the base class whose `Describe` it has inherited.
template <class T, class Author>
void RunDescribe(Schema<T>& schema, void (*describe)(Schema<Author>&)) {
    if constexpr (std::same_as<T, Author>)
        describe(schema);
    else
        schema.template Base<Author>();
}

template <class T>
const TypeTable& TableOf() {
    static const TypeTable table = [] {
        TypeTable filled;
        if constexpr (Described<T>) {
            Schema<T> schema{filled};
            RunDescribe(schema, &T::Describe);
        }
        return filled;
    }();
    return table;
}

template <Described T>
struct FieldType<T> {
    static void Read(const FieldSource& source, T& record) { TableOf<T>().Read(&record, source); }
    static void Write(JsonWriter& json, const T& record) { TableOf<T>().Write(&record, json); }
};

/// Reads a record or a list from JSON text. Absent and null fields keep their defaults, and unknown keys are passed
/// over. `source` names the text in errors.
template <class T>
T FromJson(std::string_view text, std::string source) {
    T value{};
    ReadField({.json = Json::Parse(text, std::move(source)), .strict = false}, value);
    return value;
}

template <Writable T>
std::string ToJson(const T& value) {
    JsonWriter json;
    FieldType<T>::Write(json, value);
    return json.Result();
}

} // namespace Engine
