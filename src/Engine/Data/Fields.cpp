/*
 * Reads and writes vectors and colours as JSON, and parses hex colour texts. Each Read pairs keys
 * with pointers to the value's own floats, and shared helpers write through them, so a channel
 * that the JSON leaves out keeps what it held. Each Write emits the object form with all channels.
 */
#include "Engine/Data/Fields.h"

#include <charconv>

namespace Engine {

namespace {

/// One number of a vector or colour, with its key.
struct Channel {
    std::string_view key;
    float* value;
};

// A missing key is no error: `{"y": 2}` read into (1, 1, 1) gives (1, 2, 1).
void ReadNamed(const Json& json, std::initializer_list<Channel> channels) {
    for (const Channel& channel : channels) {
        if (const auto given = json.Find(channel.key))
            *channel.value = given->Float();
    }
}

void ReadVector(const Json& json, std::initializer_list<Channel> channels) {
    if (json.IsObject()) {
        ReadNamed(json, channels);
    } else if (json.IsNumber()) {
        for (const Channel& channel : channels)
            *channel.value = json.Float();
    } else {
        // Items throws for anything but a list, so texts, booleans and null are refused here.
        const auto items = json.Items();
        if (items.size() < 2 || items.size() > channels.size())
            json.Fail(channels.size() == 2 ? "expected two numbers" : "expected two or three numbers");
        // Runs over the items given, not the channels: `[4, 5]` sets x and y of a Vec3 and leaves
        // z alone.
        for (std::size_t i = 0; i < items.size(); ++i)
            *channels.begin()[i].value = items[i].Float();
    }
}

void WriteNamed(JsonWriter& json, std::initializer_list<Channel> channels) {
    json.BeginObject();
    for (const Channel& channel : channels)
        json.Key(channel.key).Number(*channel.value);
    json.EndObject();
}

} // namespace

void FieldType<Vec2>::Read(const FieldSource& source, Vec2& value) {
    ReadVector(source.json, {{"x", &value.x}, {"y", &value.y}});
}

void FieldType<Vec2>::Write(JsonWriter& json, Vec2 value) {
    WriteNamed(json, {{"x", &value.x}, {"y", &value.y}});
}

void FieldType<Vec3>::Read(const FieldSource& source, Vec3& value) {
    ReadVector(source.json, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
}

void FieldType<Vec3>::Write(JsonWriter& json, Vec3 value) {
    WriteNamed(json, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
}

void FieldType<Color>::Read(const FieldSource& source, Color& value) {
    // Text throws when the value is neither a record nor a text, and the colour is assigned only
    // after the whole text has parsed.
    if (source.json.IsObject())
        ReadNamed(source.json, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
    else if (const auto color = ParseColor(source.json.Text()))
        value = *color;
    else
        source.json.Fail("expected a colour such as \"#FF8800\"");
}

void FieldType<Color>::Write(JsonWriter& json, Color value) {
    WriteNamed(json, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return {};
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#FF88G0" ends early and is
    // refused. Eight digits at most always fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return {};
    // Six digits carry no alpha, so they move up a byte and get an opaque one: 0xFF8800 becomes
    // 0xFF8800FF.
    if (text.size() == 7)
        bits = bits << 8U | 0xFFU;
    // The shift binds before the mask: for 0xFF8800FF, shift 16 leaves 0x88, and 136 / 255 is
    // about 0.533.
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace Engine
