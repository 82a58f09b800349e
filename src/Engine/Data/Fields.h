#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/JsonWriter.h"

#include <concepts>
#include <map>

namespace Engine {

class Object;

/// The JSON of one field, and the place in the scene that its references start from.
struct FieldSource {
    Json json;
    Object* owner = nullptr;    ///< Carries the component. Null outside scene data.
    Object* fileRoot = nullptr; ///< The root of the file in which the field is written.
    bool strict = true;         ///< Whether a record's unknown key is an error.

    FieldSource With(Json part) const { return {std::move(part), owner, fileRoot, strict}; }
};

/// How a type is read from JSON and, where it has a `Write`, written. Specialise it to make a new type a field.
template <class T>
struct FieldType;

template <class T>
void ReadField(const FieldSource& source, T& value) {
    FieldType<T>::Read(source, value);
}

template <class T>
concept Writable = requires(JsonWriter& json, const T& value) {
    FieldType<T>::Write(json, value);
};

template <>
struct FieldType<bool> {
    static void Read(const FieldSource& source, bool& value) { value = source.json.Bool(); }
    static void Write(JsonWriter& json, bool value) { json.Bool(value); }
};

template <std::signed_integral T>
struct FieldType<T> {
    static void Read(const FieldSource& source, T& value) {
        value = static_cast<T>(source.json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(JsonWriter& json, T value) { json.Integer(value); }
};

template <>
struct FieldType<float> {
    static void Read(const FieldSource& source, float& value) { value = source.json.Float(); }
    static void Write(JsonWriter& json, float value) { json.Number(value); }
};

template <>
struct FieldType<double> {
    static void Read(const FieldSource& source, double& value) { value = source.json.Number(); }
    static void Write(JsonWriter& json, double value) { json.Number(value); }
};

template <>
struct FieldType<std::string> {
    static void Read(const FieldSource& source, std::string& value) { value = source.json.Text(); }
    static void Write(JsonWriter& json, const std::string& value) { json.Text(value); }
};

/// `[x, y]`, `{"x": x, "y": y}` or one number for both.
template <>
struct FieldType<Vec2> {
    static void Read(const FieldSource& source, Vec2& value);
    static void Write(JsonWriter& json, Vec2 value);
};

/// As `Vec2`; z keeps its value when only x and y are given.
template <>
struct FieldType<Vec3> {
    static void Read(const FieldSource& source, Vec3& value);
    static void Write(JsonWriter& json, Vec3 value);
};

/// `"#RRGGBB"`, `"#RRGGBBAA"` or `{"r": r, "g": g, "b": b, "a": a}`.
template <>
struct FieldType<Color> {
    static void Read(const FieldSource& source, Color& value);
    static void Write(JsonWriter& json, Color value);
};

/// The colour of a text such as "#FF8800" or "#FF880080".
std::optional<Color> ParseColor(std::string_view text);

template <class T>
concept NamedEnum = requires(T value) {
    NamesOf(value);
};

template <NamedEnum T>
struct FieldType<T> {
    static void Read(const FieldSource& source, T& value) {
        std::string choices;
        for (const auto& entry : NamesOf(T{})) {
            if (entry.name == source.json.Text()) {
                value = entry.value;
                return;
            }
            choices.append(" ").append(entry.name);
        }
        source.json.Fail("expected one of:" + choices);
    }
    static void Write(JsonWriter& json, T value) { json.Text(NameOf(value)); }
};

template <class T>
struct FieldType<std::vector<T>> {
    static void Read(const FieldSource& source, std::vector<T>& values) {
        values.clear();
        for (Json& item : source.json.Items()) {
            T value{};
            ReadField(source.With(std::move(item)), value);
            values.push_back(std::move(value));
        }
    }
    static void Write(JsonWriter& json, const std::vector<T>& values) requires Writable<T> {
        json.BeginArray();
        for (const T& value : values)
            FieldType<T>::Write(json, value);
        json.EndArray();
    }
};

/// A record with free keys.
template <class T, class Less>
struct FieldType<std::map<std::string, T, Less>> {
    static void Read(const FieldSource& source, std::map<std::string, T, Less>& values) {
        values.clear();
        for (const Json::Member& member : source.json.Members())
            ReadField(source.With(member.value), values[std::string{member.key}]);
    }
};

/// Tells an absent or null field from one that holds its default.
template <class T>
struct FieldType<std::optional<T>> {
    static void Read(const FieldSource& source, std::optional<T>& value) {
        value.reset();
        if (!source.json.IsNull())
            ReadField(source, value.emplace());
    }
    static void Write(JsonWriter& json, const std::optional<T>& value) requires Writable<T> {
        if (value)
            FieldType<T>::Write(json, *value);
        else
            json.Null();
    }
};

} // namespace Engine
