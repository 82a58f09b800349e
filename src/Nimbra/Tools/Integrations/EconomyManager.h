#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Nimbra/Tools/Integrations/ItemAndAmountSpec.h"
#include "Services/Economy.h"

#include <map>

namespace Nimbra {

/// Reads the cloud economy's configuration and the player's holdings, and makes virtual purchases.
class EconomyManager : public SceneSingletonBase<EconomyManager> {
public:
    struct Transaction {
        std::vector<ItemAndAmountSpec> costs;
        std::vector<ItemAndAmountSpec> rewards;
    };

    Engine::Task<> RefreshEconomyConfiguration();
    const std::vector<Services::CurrencyDefinition>& CurrencyDefinitions() const { return currencyDefinitions; }
    const std::vector<Services::InventoryItemDefinition>& InventoryItemDefinitions() const {
        return inventoryItemDefinitions;
    }

    /// Builds the lookup below from the last refresh.
    void InitializeVirtualPurchaseLookup();
    const std::map<std::string, Transaction>& VirtualPurchaseTransactions() const {
        return virtualPurchaseTransactions;
    }

    Engine::Task<Services::Holdings> GetEconomyBalances();
    Engine::Task<Services::Holdings> GetEconomyPlayerInventory();

    /// Fails when the player cannot pay. Any other error is logged, and gives no result.
    Engine::Task<std::optional<Services::PurchaseResult>> MakeVirtualPurchaseAsync(std::string virtualPurchaseId);
    /// Never fails: an error is logged.
    Engine::Task<> GrantDebugCurrency(std::string currencyId, int amount);

private:
    static std::vector<ItemAndAmountSpec> ParseEconomyItems(const std::vector<Services::ItemQuantity>& quantities);

    std::map<std::string, Transaction> virtualPurchaseTransactions;
    std::vector<Services::CurrencyDefinition> currencyDefinitions;
    std::vector<Services::InventoryItemDefinition> inventoryItemDefinitions;
    std::vector<Services::VirtualPurchaseDefinition> m_VirtualPurchaseDefinitions;
};

} // namespace Nimbra
