#pragma once

#include <stdexcept>
#include <string>

namespace Services {

/// A request that a service has refused, or that did not reach it.
class ServiceError : public std::runtime_error {
public:
    static constexpr int Unreachable = 1;
    static constexpr int NotSignedIn = 51;
    static constexpr int InvalidRequest = 55;
    static constexpr int NotFound = 54;

    ServiceError(int errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}

    int Code() const { return code; }

private:
    int code;
};

} // namespace Services
