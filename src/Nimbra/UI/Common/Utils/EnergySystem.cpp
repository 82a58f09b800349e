/*
 * Keeps the energy in memory and in the preferences, and gives it back over time. On creation the
 * stored values are loaded and the time away is credited, after which OnUpdate drives the
 * countdown through Tick. Spending and gaining both store the new amount and publish it under
 * EnergyChanged.
 */
#include "Nimbra/UI/Common/Utils/EnergySystem.h"

#include "Engine/Core/Broadcast.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Storage/Preferences.h"
#include "Nimbra/Tools/Common/Helper/TimeHelper.h"
#include "Nimbra/Tools/Common/Miscellaneous/Epoch.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<EnergySystem> EnergySystemType;

constexpr std::string_view CurrentKey = "energy_current";
constexpr std::string_view LastGetTimeKey = "energy_last_get_time";
constexpr std::string_view InfiniteEndKey = "energy_infinite_end_time";

} // namespace

void EnergySystem::Describe(Schema<EnergySystem>& schema) {
    schema.Handler("ReduceEnergy", &EnergySystem::ReduceEnergy)
        .Handler("GainEnergy", &EnergySystem::GainEnergy)
        .Handler("AddInfiniteEnergyTime", &EnergySystem::AddInfiniteEnergyTime);
}

void EnergySystem::OnInstanceCreate() {
    SceneSingletonBase::OnInstanceCreate();
    const Preferences& stored = Preferences::Current();
    currentEnergy = stored.GetInt(CurrentKey, MaxEnergy);
    infiniteEnergyEndTime = stored.GetInt(InfiniteEndKey);
    // Comes last because the credit is added to the amount loaded above. With no stored time the
    // default is the present, so nothing is credited.
    CreditTimeSince(stored.GetInt(LastGetTimeKey, Epoch::Current()));
}

// Turns time away into energy and a shortened countdown. With 2 energy and 2000 seconds away, 2000
// / 900 gives 2 more, and the 200 seconds left over make the countdown 700.
void EnergySystem::CreditTimeSince(int lastEnergyGetTime) {
    // Negative when the clock has been set back, which only makes the countdown longer.
    const int elapsed = Saturate(std::int64_t{Epoch::Current()} - lastEnergyGetTime);
    if (elapsed >= PerEnergyGainSecond)
        GainEnergy(elapsed / PerEnergyGainSecond);
    // Must follow GainEnergy, which resets the countdown to its full length and may have filled
    // the energy.
    nextEnergyCooldown = PerEnergyGainSecond - (IsEnergyFull() ? 0 : elapsed % PerEnergyGainSecond);
}

void EnergySystem::OnUpdate() {
    if (accumulatedTime.Advance())
        Tick();
}

void EnergySystem::Tick() {
    // The countdown is lowered only if both earlier tests pass, so it stands still during infinite
    // energy and while the energy is full.
    if (!IsInfiniteEnergy() && !IsEnergyFull() && --nextEnergyCooldown <= 0)
        GainEnergy(1);
}

bool EnergySystem::ReduceEnergy(int amt) {
    if (IsInfiniteEnergy())
        return true;
    if (currentEnergy < amt) {
        UIManager::OpenWindow(WindowType::OutOfEnergyPopup);
        return false;
    }
    // Leaving full energy is what starts the wait, so the time is stored here, before the amount
    // drops. Below full the stored time belongs to a wait already running and must stay.
    if (IsEnergyFull())
        Preferences::Current().SetInt(LastGetTimeKey, Epoch::Current());
    currentEnergy = Saturate(std::int64_t{currentEnergy} - amt);
    Preferences::Current().SetInt(CurrentKey, currentEnergy);
    Broadcast<int>::Publish(EnergyChanged, currentEnergy);
    return true;
}

void EnergySystem::GainEnergy(int amt) {
    // The sum is taken in 64 bits so that a large amount cannot overflow, and is then capped: 4 +
    // 3 gives 5.
    currentEnergy = std::min(Saturate(std::int64_t{currentEnergy} + amt), MaxEnergy);
    nextEnergyCooldown = PerEnergyGainSecond;
    Broadcast<int>::Publish(EnergyChanged, currentEnergy);
    Preferences::Current().SetInt(CurrentKey, currentEnergy);
    Preferences::Current().SetInt(LastGetTimeKey, Epoch::Current());
}

void EnergySystem::AddInfiniteEnergyTime(int duration) {
    // Extends a running spell from its end and starts a new one from now. At time 1000, adding 300
    // to an end of 1600 gives 1900, but to a past end of 400 gives 1300.
    infiniteEnergyEndTime = Saturate(std::int64_t{std::max(infiniteEnergyEndTime, Epoch::Current())} + duration);
    // Called after the end time is set, so listeners to EnergyChanged already see the energy as
    // infinite.
    GainEnergy(MaxEnergy);
    Preferences::Current().SetInt(InfiniteEndKey, infiniteEnergyEndTime);
}

bool EnergySystem::IsInfiniteEnergy() const {
    return Epoch::Current() < infiniteEnergyEndTime;
}

std::string EnergySystem::GetCurrentEnergyFormatted() const {
    return IsInfiniteEnergy() ? "∞" : std::to_string(currentEnergy);
}

std::string EnergySystem::GetNextEnergyCooldownFormatted() const {
    const int seconds = IsInfiniteEnergy() ? Epoch::SecondsElapsed(infiniteEnergyEndTime) : GetNextEnergyCooldown();
    return seconds == -1 ? "Full" : TimeHelper::FormatTime(static_cast<float>(seconds));
}

} // namespace Nimbra
