#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Services/InAppReview.h"

namespace Nimbra {

/// Runs the store's review flow, and opens the game's page in the store when that cannot be done.
class AppRatingManager : public SceneSingletonBase<AppRatingManager> {
public:
    static void Describe(Engine::Schema<AppRatingManager>& schema);

    /// To be run on this manager, as `RateAndReview` does, so that it outlasts the popup that asked for it.
    Engine::Routine LaunchReview();
    void RateAndReview() { StartRoutine(LaunchReview()); }
    /// Opens the game's page in the store.
    void DirectlyOpen();

private:
    void OnStart() override { _routine = StartRoutine(InitReview(false)); }

    /// With `force` the player is waiting, so a failure falls back on the store page.
    Engine::Routine InitReview(bool force);

    std::unique_ptr<Services::ReviewManager> _reviewManager;
    std::optional<Services::ReviewInfo> _playReviewInfo;
    Engine::RoutineHandle _routine;
};

} // namespace Nimbra
