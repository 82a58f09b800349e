/*
 * Hands out review managers whose two steps show nothing and answer later, with NoError when the
 * device is online and with the step's own failure code when it is not.
 */
#include "Services/Local/LocalInAppReview.h"

#include "Services/Local/Reachability.h"

namespace Services {

using namespace Engine;

namespace {

class SilentReviewManager : public ReviewManager {
public:
    Task<Request> RequestReviewFlow() override {
        // Settled at the call, so a connection that comes or goes before the answer does not
        // change it.
        const auto error = IsReachable() ? ReviewErrorCode::NoError : ReviewErrorCode::RequestFailed;
        return AnswerLater([error] { return Request{error, {}}; });
    }

    Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& /*info*/) override {
        const auto error = IsReachable() ? ReviewErrorCode::NoError : ReviewErrorCode::LaunchFailed;
        return AnswerLater([error] { return error; });
    }
};

} // namespace

std::unique_ptr<ReviewManager> LocalInAppReview::CreateManager() {
    return std::make_unique<SilentReviewManager>();
}

} // namespace Services
