/*
 * Names the numeric codes that calling code compares a service error with, as `EconomyManager`
 * does for costs that are not met.
 */
#pragma once

#include <limits>

namespace Nimbra {

/// The error codes of the cloud-script and economy services.
struct CloudScriptStatusCode {
    // Equal to `RateLimitExceptionStatusCode`, so the two cannot both be cases of one switch.
    static constexpr int CloudScriptRateLimitExceptionStatusCode = 50;
    static constexpr int CloudScriptMissingScriptExceptionStatusCode = 9002;
    static constexpr int CloudScriptUnprocessableEntityExceptionStatusCode = 9009;
    static constexpr int HttpBadRequestStatusCode = 400;
    static constexpr int HttpTooManyRequestsStatusCode = 429;
    // The lowest `int`, well away from the other codes here, which are all positive.
    static constexpr int UnexpectedFormatCustomStatusCode = std::numeric_limits<int>::min();
    static constexpr int VirtualPurchaseFailedStatusCode = 2;
    static constexpr int EconomyPurchaseCostsNotMetStatusCode = 10504;
    static constexpr int EconomyValidationExceptionStatusCode = 1007;
    static constexpr int RateLimitExceptionStatusCode = 50;
};

} // namespace Nimbra
