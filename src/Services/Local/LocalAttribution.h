#pragma once

#include "Services/Attribution.h"
#include "Services/Local/EventFile.h"

namespace Services {

/// Writes the events to "attribution.jsonl", started or not. It knows of no campaign, so every install is organic.
class LocalAttribution : public Attribution {
public:
    void SetDebug(bool value) override { debug = value; }
    void Initialize(const std::string& developerKey, const std::string& appId,
                    Engine::Handle<ConversionDataListener> conversionListener) override;
    void Start() override;

    void SendEvent(const std::string& name, const EventValues& values) override { file.Record(name, values, context); }
    void SetCustomerUserId(const std::string& id) override { context = {{"userId", id}}; }

    void Log(std::string_view tag, std::string_view text) override;
    EventValues ParseCallback(const std::string& text) const override;

private:
    EventFile file{"attribution.jsonl"};
    EventValues context;
    Engine::Handle<ConversionDataListener> listener;
    bool debug = false;
};

} // namespace Services
