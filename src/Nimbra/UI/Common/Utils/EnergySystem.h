#pragma once

#include "Nimbra/Tools/Common/Helper/SecondCounter.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

namespace Nimbra {

/// Energy that actions spend and that comes back with time, also while the game is closed.
class EnergySystem : public SceneSingletonBase<EnergySystem> {
public:
    static constexpr int MaxEnergy = 5;
    static constexpr int PerEnergyGainSecond = 900;
    /// The tag of the `Broadcast<int>` that carries each new amount.
    static constexpr std::string_view EnergyChanged = "energy_changed";

    static void Describe(Engine::Schema<EnergySystem>& schema);

    /// False, with the out-of-energy popup opened, when the player has too little. Free during infinite energy.
    bool ReduceEnergy(int amt);
    /// Also starts the countdown anew.
    void GainEnergy(int amt);
    /// Refills the energy, and makes it infinite for that many seconds more.
    void AddInfiniteEnergyTime(int duration);

    int CurrentEnergy() const { return currentEnergy; }
    /// Seconds until the next energy.
    int NextEnergyCooldown() const { return nextEnergyCooldown; }
    /// The same, but -1 when the energy is full.
    int GetNextEnergyCooldown() const { return IsEnergyFull() ? -1 : nextEnergyCooldown; }
    /// UTC seconds since 1970.
    int InfiniteEnergyEndTime() const { return infiniteEnergyEndTime; }
    bool IsInfiniteEnergy() const;
    bool IsEnergyFull() const { return currentEnergy >= MaxEnergy; }

    std::string GetCurrentEnergyFormatted() const;
    /// The time left of infinite energy, or until the next energy, or "Full".
    std::string GetNextEnergyCooldownFormatted() const;

private:
    void OnInstanceCreate() override;
    void OnUpdate() override;

    void CreditTimeSince(int lastEnergyGetTime);
    void Tick();

    SecondCounter accumulatedTime;
    int currentEnergy = MaxEnergy;
    int nextEnergyCooldown = PerEnergyGainSecond;
    int infiniteEnergyEndTime = 0;
};

} // namespace Nimbra
