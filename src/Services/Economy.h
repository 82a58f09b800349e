#pragma once

#include "Engine/Async/Task.h"
#include "Services/ServiceError.h"

namespace Services {

class EconomyError : public ServiceError {
public:
    static constexpr int CostsNotMet = 10504;

    using ServiceError::ServiceError;
};

struct CurrencyDefinition {
    std::string id;
    std::string name;
    int initial = 0;
};

struct InventoryItemDefinition {
    std::string id;
    std::string name;
};

/// So much of a currency, or so many of an inventory item.
struct ItemQuantity {
    std::string itemId;
    int amount = 0;
};

struct VirtualPurchaseDefinition {
    std::string id;
    std::vector<ItemQuantity> costs;
    std::vector<ItemQuantity> rewards;
};

/// The first page of what a player has.
struct Holdings {
    struct Entry {
        std::string id;
        std::int64_t amount = 0;

        bool operator==(const Entry&) const = default;
    };

    std::vector<Entry> entries;
    bool hasNext = false;
};

struct PurchaseResult {
    std::vector<ItemQuantity> costs;
    std::vector<ItemQuantity> rewards;
};

/// Keeps each player's currencies and items, and trades them by fixed recipes.
class Economy {
public:
    virtual ~Economy() = default;

    /// The three lists are empty until this has ended.
    virtual Engine::Task<> SyncConfiguration() = 0;
    virtual std::vector<CurrencyDefinition> Currencies() const = 0;
    virtual std::vector<InventoryItemDefinition> InventoryItems() const = 0;
    virtual std::vector<VirtualPurchaseDefinition> VirtualPurchases() const = 0;

    virtual Engine::Task<Holdings> GetBalances(int itemsPerFetch) = 0;
    virtual Engine::Task<Holdings> GetInventory(int itemsPerFetch) = 0;
    virtual Engine::Task<> IncrementBalance(const std::string& currencyId, int amount) = 0;
    /// Takes all the costs and gives all the rewards, or does nothing.
    virtual Engine::Task<PurchaseResult> MakeVirtualPurchase(const std::string& purchaseId) = 0;
};

} // namespace Services
