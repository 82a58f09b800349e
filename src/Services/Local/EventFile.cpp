/*
 * Turns each event into one line of JSON and appends it to a file of limited size. Errors in
 * writing end here, so reporting an event doesn't disturb the game when the disk fails.
 */
#include "Services/Local/EventFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/JsonWriter.h"
#include "Engine/Platform/WallClock.h"
#include "Services/Local/ServiceFolder.h"

#include <fstream>
#include <utility>

namespace Services {

using namespace Engine;

namespace {

void WriteMembers(JsonWriter& json, const EventValues& values) {
    for (const auto& [key, value] : values)
        json.Key(key).Text(value);
}

} // namespace

void EventFile::Record(const std::string& event, const EventValues& values, const EventValues& context) {
    JsonWriter json;
    json.BeginObject().Key("event").Text(event).Key("values").BeginObject();
    WriteMembers(json, values);
    // Closes the inner object, so the time and the context become members of the outer one.
    json.EndObject().Key("utcMilliseconds").Integer(WallClock::Current().Utc().time_since_epoch().count());
    WriteMembers(json, context);
    json.EndObject();

    try {
        Append(json.Result() + '\n');
        failing = false;
    } catch (const std::runtime_error& error) {
        // Only the first of a run of failures is logged. A success resets the flag, so a later run
        // is logged again.
        if (!std::exchange(failing, true))
            Log::Warning("Events are being lost. {0}", error.what());
    }
}

void EventFile::Append(const std::string& line) const {
    const auto path = ServiceFolder::PathOf(name);
    // The new line counts too: 1,048,500 bytes and a line of 100 exceed the limit of 1,048,576, so
    // the file is moved aside first.
    if (std::filesystem::exists(path) && std::filesystem::file_size(path) + line.size() > MaxBytes)
        std::filesystem::rename(path, path.string() + ".old");
    // Without the flush, a failed write could go unnoticed until the stream is destroyed.
    if (!(std::ofstream{path, std::ios::binary | std::ios::app} << line).flush())
        throw std::runtime_error("Cannot write " + path.string());
}

} // namespace Services
