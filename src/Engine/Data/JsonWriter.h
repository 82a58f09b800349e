#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Writes compact JSON text in the order of the calls: `json.BeginObject().Key("id").Integer(3).EndObject()`.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Value("{"); }
    JsonWriter& EndObject() { return Append("}"); }
    JsonWriter& BeginArray() { return Value("["); }
    JsonWriter& EndArray() { return Append("]"); }
    JsonWriter& Key(std::string_view key) { return Text(key).Append(":"); }

    JsonWriter& Null() { return Value("null"); }
    JsonWriter& Bool(bool value) { return Value(value ? "true" : "false"); }
    JsonWriter& Integer(std::int64_t value) { return Value(std::to_string(value)); }
    JsonWriter& Number(float value);
    JsonWriter& Number(double value);
    /// Bytes that are not UTF-8 are replaced.
    JsonWriter& Text(std::string_view value);

    const std::string& Result() const { return text; }

private:
    JsonWriter& Value(std::string_view token);
    JsonWriter& Append(std::string_view token);

    std::string text;
};

} // namespace Engine
