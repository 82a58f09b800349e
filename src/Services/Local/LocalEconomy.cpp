/*
 * Answers economy calls from the "economy" asset and from the holdings rows of the signed-in
 * player. The work goes through the account's request queue; there AmountOf reads a holding and
 * Change checks and writes it. The definitions that the getters hand out are a copy taken by
 * SyncConfiguration, while balances, inventory and purchases look at the asset itself.
 */
#include "Services/Local/LocalEconomy.h"

#include "Engine/Assets/Catalogue.h"
#include "Services/Local/LocalAccount.h"

namespace Services {

using namespace Engine;

namespace {

const EconomyConfiguration& Configuration() {
    return *Catalogue::Current().Get<EconomyConfiguration>("economy");
}

// Three entries with a page size of 2 give the first two and a true `hasNext`. A negative size
// gives an empty page, since resize must not be passed a negative count.
Holdings FirstPage(std::vector<Holdings::Entry> entries, int pageSize) {
    const bool hasNext = std::ssize(entries) > pageSize;
    if (hasNext)
        entries.resize(std::max(pageSize, 0));
    return {std::move(entries), hasNext};
}

} // namespace

Task<> LocalEconomy::SyncConfiguration() {
    return account.Request([this] { synced = Configuration(); });
}

Task<Holdings> LocalEconomy::GetBalances(int itemsPerFetch) {
    return account.Request([this, itemsPerFetch] {
        std::vector<Holdings::Entry> balances;
        for (const CurrencyDefinition& currency : Configuration().currencies)
            balances.push_back({currency.id, AmountOf(currency.id)});
        return FirstPage(std::move(balances), itemsPerFetch);
    });
}

Task<Holdings> LocalEconomy::GetInventory(int itemsPerFetch) {
    return account.Request([this, itemsPerFetch] {
        std::vector<Holdings::Entry> inventory;
        for (const InventoryItemDefinition& item : Configuration().inventoryItems) {
            // Unlike the balances, which list a currency even at 0, the inventory names only what
            // the player holds.
            if (const int amount = AmountOf(item.id); amount > 0)
                inventory.push_back({item.id, amount});
        }
        return FirstPage(std::move(inventory), itemsPerFetch);
    });
}

Task<> LocalEconomy::IncrementBalance(const std::string& currencyId, int amount) {
    return account.Request([this, currencyId, amount] {
        if (!Configuration().FindCurrency(currencyId))
            throw EconomyError(ServiceError::NotFound, "There is no currency \"" + currencyId + "\".");
        if (amount < 0)
            throw EconomyError(ServiceError::InvalidRequest, "An increment cannot be negative.");
        Change(currencyId, amount);
    });
}

Task<PurchaseResult> LocalEconomy::MakeVirtualPurchase(const std::string& purchaseId) {
    return account.Request([this, purchaseId] {
        const VirtualPurchaseDefinition* purchase = Configuration().FindPurchase(purchaseId);
        if (!purchase)
            throw EconomyError(ServiceError::NotFound, "There is no purchase \"" + purchaseId + "\".");
        // Change can throw after earlier rows have been written, so all of a purchase's changes
        // share one transaction. Costs go first, so that a reward cannot help to pay for its own
        // purchase.
        account.Cloud().Transact([&] {
            for (const ItemQuantity& cost : purchase->costs)
                Change(cost.itemId, -cost.amount);
            for (const ItemQuantity& reward : purchase->rewards)
                Change(reward.itemId, reward.amount);
        });
        return PurchaseResult{purchase->costs, purchase->rewards};
    });
}

int LocalEconomy::AmountOf(const std::string& id) {
    const auto rows =
        account.Cloud().Run("SELECT amount FROM holdings WHERE player = ? AND item = ?", {account.PlayerId(), id});
    if (!rows.empty())
        return Saturate(std::get<std::int64_t>(rows[0][0]));
    // Without a row, a currency stands at its initial amount and anything else at 0. The first
    // Change writes a row, and from then on the initial amount no longer matters to that player.
    const CurrencyDefinition* currency = Configuration().FindCurrency(id);
    return currency ? currency->initial : 0;
}

void LocalEconomy::Change(const std::string& id, int by) {
    // The sum is made in 64 bits because it may not fit an int. With 2147483647 held, adding 1
    // gives 2147483648, which Saturate alters, so the change is refused and not cut down to fit.
    const std::int64_t amount = std::int64_t{AmountOf(id)} + by;
    if (amount < 0)
        throw EconomyError(EconomyError::CostsNotMet, "The player has too little \"" + id + "\".");
    if (amount != Saturate(amount))
        throw EconomyError(ServiceError::InvalidRequest, "The player cannot hold that much \"" + id + "\".");
    account.Cloud().Run("REPLACE INTO holdings VALUES(?, ?, ?)", {account.PlayerId(), id, amount});
}

} // namespace Services
