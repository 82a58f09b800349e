#pragma once

#include "Services/Local/EconomyConfiguration.h"

namespace Services {

class LocalAccount;

/// Keeps each player's holdings in the account's database.
class LocalEconomy : public Economy {
public:
    explicit LocalEconomy(LocalAccount& signIn) : account(signIn) {}

    Engine::Task<> SyncConfiguration() override;
    std::vector<CurrencyDefinition> Currencies() const override { return synced.currencies; }
    std::vector<InventoryItemDefinition> InventoryItems() const override { return synced.inventoryItems; }
    std::vector<VirtualPurchaseDefinition> VirtualPurchases() const override { return synced.virtualPurchases; }

    Engine::Task<Holdings> GetBalances(int itemsPerFetch) override;
    Engine::Task<Holdings> GetInventory(int itemsPerFetch) override;
    Engine::Task<> IncrementBalance(const std::string& currencyId, int amount) override;
    Engine::Task<PurchaseResult> MakeVirtualPurchase(const std::string& purchaseId) override;

private:
    int AmountOf(const std::string& id);
    /// Throws when the player has too little, or would have more than can be counted.
    void Change(const std::string& id, int by);

    LocalAccount& account;
    EconomyConfiguration synced;
};

} // namespace Services
