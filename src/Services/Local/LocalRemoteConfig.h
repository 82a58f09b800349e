#pragma once

#include "Engine/Data/Json.h"
#include "Services/RemoteConfig.h"

namespace Services {

/// Reads the configuration from "remote-config.json", a flat object. Without a sound file every key is missing.
class LocalRemoteConfig : public RemoteConfig {
public:
    Engine::Task<> Fetch(const Attributes& user, const Attributes& app) override;
    std::string JsonText() const override { return config ? config->Dump() : ""; }
    std::string GetString(std::string_view key, std::string_view fallback) const override;

private:
    void ReadFile();

    std::optional<Engine::Json> config;
};

} // namespace Services
