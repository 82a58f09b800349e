#pragma once

#include "Engine/Core/Handle.h"
#include "Services/EventValues.h"

namespace Services {

/// Is told where an install or a launch came from.
class ConversionDataListener {
public:
    virtual ~ConversionDataListener() = default;

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Ties what players do to the campaign that brought them.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetDebug(bool debug) = 0;
    /// The listener may be empty.
    virtual void Initialize(const std::string& developerKey, const std::string& appId,
                            Engine::Handle<ConversionDataListener> listener) = 0;
    virtual void Start() = 0;

    virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;

    /// The service's own log, which is silent outside debug mode.
    virtual void Log(std::string_view tag, std::string_view text) = 0;
    /// Reads a text that was given to the listener.
    virtual EventValues ParseCallback(const std::string& text) const = 0;
};

} // namespace Services
