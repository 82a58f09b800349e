/*
 * Asks for the review info when the component starts, so that a later `LaunchReview` can go
 * straight to the review flow. Each info serves one launch, and the next call has to ask again.
 * The store page is the fallback for a failed launch and for a failed request made while the
 * player waits.
 */
#include "Nimbra/Tools/Integrations/AppRatingManager.h"

#include "Engine/Application.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/OnlineSettings.h"

namespace Nimbra {

using namespace Engine;
using Services::ReviewErrorCode;

namespace {
const ComponentType<AppRatingManager> AppRatingManagerType;
}

void AppRatingManager::Describe(Schema<AppRatingManager>& schema) {
    schema.Handler("RateAndReview", &AppRatingManager::RateAndReview)
        .Handler("DirectlyOpen", &AppRatingManager::DirectlyOpen);
}

Routine AppRatingManager::InitReview(bool force) {
    if (!_reviewManager)
        _reviewManager = Provided<Services::InAppReview>().CreateManager();
    const auto requesting = _reviewManager->RequestReviewFlow();
    const auto request = co_await requesting;
    if (request.error == ReviewErrorCode::NoError)
        _playReviewInfo = request.info;
    else if (force)
        DirectlyOpen();
}

Routine AppRatingManager::LaunchReview() {
    if (!_playReviewInfo) {
        // The request from `OnStart` may still be under way. It is stopped so that only the forced
        // one below goes on to set `_playReviewInfo`.
        _routine.Stop();
        co_await InitReview(true);
        // Still empty means that the forced request failed, and `InitReview` has already opened
        // the store page.
        if (!_playReviewInfo)
            co_return;
    }
    const auto launching = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    const ReviewErrorCode error = co_await launching;
    // Dropped after a failed launch too, so the next call takes the branch above.
    _playReviewInfo.reset();
    if (error != ReviewErrorCode::NoError)
        DirectlyOpen();
}

void AppRatingManager::DirectlyOpen() {
    Device::Current().OpenAddress(OnlineSettings::Current().storeAddress +
                                  "/store/apps/details?id=" + Application::Current().Identifier());
}

} // namespace Nimbra
