/*
 * Tells the listener given to Initialize how the install came about, and turns callback text into
 * pairs of key and value. Start only queues the report, which reaches nobody if no listener is set
 * by the time it runs.
 */
#include "Services/Local/LocalAttribution.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Json.h"
#include "Services/Local/Reachability.h"

namespace Services {

void LocalAttribution::Initialize(const std::string& /*developerKey*/, const std::string& appId,
                                  Engine::Handle<ConversionDataListener> conversionListener) {
    listener = conversionListener;
    Log("Initialize", appId);
}

void LocalAttribution::Start() {
    // Reachability is settled at the call, but the listener is looked at when the callback runs.
    Engine::Later([this, reachable = IsReachable()] {
        if (!listener)
            return;
        if (reachable)
            listener->onConversionDataSuccess(R"({"status":"Organic"})");
        else
            listener->onConversionDataFail(UnreachableMessage);
    });
}

void LocalAttribution::Log(std::string_view tag, std::string_view text) {
    if (debug)
        Engine::Log::Info("Attribution {0}: {1}", tag, text);
}

EventValues LocalAttribution::ParseCallback(const std::string& text) const {
    const auto parsed = Engine::Json::Parse(text, "attribution data");
    EventValues values;
    // Text is taken without its quotes and other values as JSON, so {"a":"x","b":2} gives x for a
    // and 2 for b.
    for (const auto& [key, value] : parsed.Members())
        values.emplace_back(key, value.IsText() ? value.Text() : value.Dump());
    return values;
}

} // namespace Services
