/*
 * Counts down on the card and notes when the end is reached, which decides whether leaving counts
 * as accepted.
 */
#include "Services/Local/Ads/RewardedCard.h"

#include "Engine/Scene/ComponentType.h"

namespace Services {

using namespace Engine;

namespace {
const ComponentType<RewardedCard> RewardedCardType;
}

void RewardedCard::Describe(Schema<RewardedCard>& schema) {
    schema.Base<ServiceScreen>()
        .Field("seconds", &RewardedCard::seconds)
        .Field("onWatched", &RewardedCard::onWatched)
        .Handler("Leave", &RewardedCard::Leave);
}

Routine RewardedCard::CountDown() {
    for (int left = seconds; left > 0; --left) {
        SetText(std::to_string(left));
        // Real seconds, because the base screen stops game time. With `seconds` at 5, the card
        // shows 5 to 1.
        co_await RealSeconds{1};
    }
    watched = true;
    onWatched.Emit();
}

} // namespace Services
