/*
 * Keeps a local copy of the economy's definitions and passes balance, inventory and purchase
 * requests to the service. `RefreshEconomyConfiguration` has to finish before
 * `InitializeVirtualPurchaseLookup` is called, because the lookup is built from the definitions it
 * stores and is not rebuilt by the refresh itself.
 */
#include "Nimbra/Tools/Integrations/EconomyManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/CloudScriptStatusCode.h"

namespace Nimbra {

using namespace Engine;
using namespace Services;

namespace {

const ComponentType<EconomyManager> EconomyManagerType;

constexpr int ItemsPerFetch = 100;
constexpr int k_EconomyPurchaseCostsNotMetStatusCode = CloudScriptStatusCode::EconomyPurchaseCostsNotMetStatusCode;

} // namespace

Task<> EconomyManager::RefreshEconomyConfiguration() {
    // The manager may be destroyed while the sync is awaited. The handle, kept in the coroutine,
    // shows this afterwards, before any member is written.
    const Handle<EconomyManager> self{this};
    auto& economy = Provided<Economy>();
    const Task<> syncing = economy.SyncConfiguration();
    co_await syncing;
    if (!self)
        co_return;
    currencyDefinitions = economy.Currencies();
    inventoryItemDefinitions = economy.InventoryItems();
    m_VirtualPurchaseDefinitions = economy.VirtualPurchases();
}

void EconomyManager::InitializeVirtualPurchaseLookup() {
    if (m_VirtualPurchaseDefinitions.empty())
        return; // With no purchases to read, the lookup stays as it was.
    // Starts afresh, so purchases that have left the configuration leave the lookup too. If an id
    // comes twice, the later definition wins.
    virtualPurchaseTransactions.clear();
    for (const VirtualPurchaseDefinition& purchase : m_VirtualPurchaseDefinitions)
        virtualPurchaseTransactions[purchase.id] = {ParseEconomyItems(purchase.costs),
                                                    ParseEconomyItems(purchase.rewards)};
}

// Keeps order and repeats: two entries of 5 for the same item stay two specs and are not added up
// to 10.
std::vector<ItemAndAmountSpec> EconomyManager::ParseEconomyItems(const std::vector<ItemQuantity>& quantities) {
    std::vector<ItemAndAmountSpec> items;
    items.reserve(quantities.size());
    for (const ItemQuantity& quantity : quantities)
        items.push_back({quantity.itemId, quantity.amount});
    return items;
}

Task<Holdings> EconomyManager::GetEconomyBalances() {
    return Provided<Economy>().GetBalances(ItemsPerFetch);
}

Task<Holdings> EconomyManager::GetEconomyPlayerInventory() {
    return Provided<Economy>().GetInventory(ItemsPerFetch);
}

// The id is taken by value because the coroutine may outlive the caller's string.
Task<std::optional<PurchaseResult>> EconomyManager::MakeVirtualPurchaseAsync(std::string virtualPurchaseId) {
    try {
        const auto purchase = Provided<Economy>().MakeVirtualPurchase(virtualPurchaseId);
        co_return co_await purchase;
    } catch (const EconomyError& error) {
        // Code 10504 goes on to whoever awaits the task, who can then tell the player that the
        // price is not met. Another code, such as 1007, is logged and ends as `nullopt`.
        if (error.Code() == k_EconomyPurchaseCostsNotMetStatusCode)
            throw;
        Log::Exception(error);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return std::nullopt;
}

Task<> EconomyManager::GrantDebugCurrency(std::string currencyId, int amount) {
    // Both the making of the request and the wait for it are inside the `try`, so an exception
    // from either is logged.
    try {
        const Task<> grant = Provided<Economy>().IncrementBalance(currencyId, amount);
        co_await grant;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace Nimbra
