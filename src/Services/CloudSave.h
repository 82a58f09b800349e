#pragma once

#include "Engine/Async/Task.h"
#include "Services/ServiceError.h"

#include <map>

namespace Services {

/// An error of the code that runs on the service's side.
class CloudScriptError : public ServiceError {
public:
    using ServiceError::ServiceError;
};

class CloudScriptRateLimitError : public CloudScriptError {
public:
    CloudScriptRateLimitError(int errorCode, const std::string& message, int retryAfterSeconds)
        : CloudScriptError(errorCode, message), retryAfter(retryAfterSeconds) {}

    /// In seconds.
    int RetryAfter() const { return retryAfter; }

private:
    int retryAfter;
};

/// One record of keys and values for each player, the same on all their devices.
class CloudSave {
public:
    /// Each value is JSON text.
    using Record = std::map<std::string, std::string>;

    virtual ~CloudSave() = default;

    /// Keys that were never saved are missing from the answer.
    virtual Engine::Task<Record> Load(const std::vector<std::string>& keys) = 0;
    /// Overwrites these keys, whatever they hold.
    virtual Engine::Task<> ForceSave(const Record& values) = 0;
};

} // namespace Services
