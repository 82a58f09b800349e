/*
 * Reads the configuration file on Fetch and answers lookups from what it held. Before the first
 * successful read, GetString gives the caller's fallback.
 */
#include "Services/Local/LocalRemoteConfig.h"

#include "Engine/Core/Log.h"
#include "Services/Local/Reachability.h"
#include "Services/Local/ServiceFolder.h"

namespace Services {

using namespace Engine;

Task<> LocalRemoteConfig::Fetch(const Attributes& /*user*/, const Attributes& /*app*/) {
    return AnswerIfReachable([this] { ReadFile(); });
}

void LocalRemoteConfig::ReadFile() {
    constexpr const char* File = "remote-config.json";
    // Dropped first, so that a missing or malformed file does not leave older values in force. A
    // fetch made offline fails before this point and keeps them.
    config.reset();
    const auto text = ServiceFolder::Read(File);
    if (!text)
        return;
    try {
        const Json parsed = Json::Parse(*text, File);
        if (!parsed.IsObject())
            parsed.Fail("expected an object");
        config = parsed;
    } catch (const DataError& error) {
        Log::Error("The remote configuration is malformed, so the defaults hold. {0}", error.what());
    }
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const auto value = config ? config->Find(key) : std::nullopt;
    // A null counts as missing. Text comes back without quotes and other values as JSON.
    if (!value || value->IsNull())
        return std::string{fallback};
    return value->IsText() ? value->Text() : value->Dump();
}

} // namespace Services
