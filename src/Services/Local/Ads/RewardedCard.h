#pragma once

#include "Services/Local/Ads/ServiceScreen.h"

namespace Services {

/// A screen that counts down, and is accepted by whoever leaves it after the countdown has ended.
class RewardedCard : public ServiceScreen {
public:
    static void Describe(Engine::Schema<RewardedCard>& schema);

    void Leave() { Close(watched); }

private:
    void OnCreate() override { StartRoutine(CountDown()); }
    Engine::Routine CountDown();

    int seconds = 5;
    Engine::Signal<> onWatched;
    bool watched = false;
};

} // namespace Services
