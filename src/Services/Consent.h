#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Asks the player for consent to advertisements, where that is needed. Callbacks run on a later frame.
class Consent {
public:
    /// Where a test device pretends to be.
    enum class DebugGeography { Disabled, Regulated, Unregulated };

    struct Request {
        bool underAgeOfConsent = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };

    /// Gets the message of an error, or nothing.
    using Callback = std::function<void(const std::optional<std::string>&)>;

    virtual ~Consent() = default;

    virtual ConsentStatus Status() const = 0;
    virtual void Update(const Request& request, Callback onUpdated) = 0;
    virtual void LoadAndShowFormIfRequired(Callback onDismissed) = 0;
};

} // namespace Services
