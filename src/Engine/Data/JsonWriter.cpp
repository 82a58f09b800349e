/*
 * Builds JSON text by appending tokens, and tells from the last character alone whether a comma is
 * due, so no record of the nesting is kept.
 */
#include "Engine/Data/JsonWriter.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {

JsonWriter& JsonWriter::Number(float value) {
    // JSON has no NaN or infinity, so null stands in for them.
    return std::isfinite(value) ? Value(fmt::format("{0}", value)) : Null();
}

JsonWriter& JsonWriter::Number(double value) {
    return std::isfinite(value) ? Value(fmt::format("{0}", value)) : Null();
}

JsonWriter& JsonWriter::Text(std::string_view value) {
    return Value(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

JsonWriter& JsonWriter::Value(std::string_view token) {
    // Keys pass through here too: after `{"a":1` the key b adds `,"b"`. A text ends in its quote,
    // so a brace inside it does not count.
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':')
        text += ',';
    return Append(token);
}

JsonWriter& JsonWriter::Append(std::string_view token) {
    text += token;
    return *this;
}

} // namespace Engine
