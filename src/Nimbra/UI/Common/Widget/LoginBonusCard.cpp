/*
 * Fills one card of the login bonus: Setup writes the amount and day number, sets the picture, and
 * switches two objects on or off according to the card's day.
 */
#include "Nimbra/UI/Common/Widget/LoginBonusCard.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <fmt/core.h>

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<LoginBonusCard> LoginBonusCardType;
}

void LoginBonusCard::Describe(Schema<LoginBonusCard>& schema) {
    schema.Field("claimedOverlay", &LoginBonusCard::claimedOverlay)
        .Field("title", &LoginBonusCard::title)
        .Field("amt", &LoginBonusCard::amt)
        .Field("rewardImg", &LoginBonusCard::rewardImg)
        .Field("todayIndicator", &LoginBonusCard::todayIndicator);
}

void LoginBonusCard::Setup(const LoginBonus& bonus, const LoginBonusReward& reward, int today) {
    // The index counts from 0, so index 0 is shown as "DAY 1"; `today` must count the same way.
    const auto day = static_cast<std::size_t>(reward.index);
    amt->SetText(fmt::format("x{0}", reward.amount));
    title->SetText(fmt::format("DAY {0}", day + 1));
    rewardImg->SetSprite(reward.sprite);
    todayIndicator->SetActive(today == reward.index);
    // `claim` is read at the same index and so needs an entry for this day.
    claimedOverlay->SetActive(bonus.claim->at(day));
}

} // namespace Nimbra
