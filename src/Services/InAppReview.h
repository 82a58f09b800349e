#pragma once

#include "Engine/Async/Task.h"

#include <string>

namespace Services {

enum class ReviewErrorCode { NoError, RequestFailed, LaunchFailed };

/// Good for one launch of the review flow.
struct ReviewInfo {
    std::string ticket;
};

/// Runs the store's review flow. Its tasks end with an error code and never fail.
class ReviewManager {
public:
    struct Request {
        ReviewErrorCode error = ReviewErrorCode::NoError;
        ReviewInfo info;
    };

    virtual ~ReviewManager() = default;

    virtual Engine::Task<Request> RequestReviewFlow() = 0;
    /// The store decides whether the player sees a dialogue.
    virtual Engine::Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

/// Lets the player review the game without leaving it.
class InAppReview {
public:
    virtual ~InAppReview() = default;

    virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
};

} // namespace Services
