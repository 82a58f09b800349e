#pragma once

#include "Engine/Async/Later.h"
#include "Engine/Platform/Device.h"
#include "Services/ServiceError.h"

namespace Services {

inline constexpr const char* UnreachableMessage = "The service cannot be reached.";

/// The local services need no network, but behave as if they did.
inline bool IsReachable() {
    return Engine::Device::Current().HasInternet();
}

/// As `AnswerLater`, but a request that is made offline fails without doing its work.
template <class Work>
auto AnswerIfReachable(Work work) {
    return Engine::AnswerLater([reachable = IsReachable(), work = std::move(work)] {
        if (!reachable)
            throw ServiceError(ServiceError::Unreachable, UnreachableMessage);
        return work();
    });
}

} // namespace Services
