/*
 * Reads the currencies, items and purchases of the local economy from JSON and looks them up by
 * id. Purchases refer to the other two lists, so a file that names an unknown id in a cost or
 * reward is rejected while it loads.
 */
#include "Services/Local/EconomyConfiguration.h"

#include "Engine/Data/Json.h"

#include <algorithm>
#include <limits>

namespace Services {

using namespace Engine;

namespace {

int Amount(const Json& json) {
    // The bounds keep the cast from overflowing, and rule out negative costs, rewards and initial
    // balances.
    return static_cast<int>(json.Integer(0, std::numeric_limits<int>::max()));
}

// Searches from the front, so the first of two equal ids wins. The pointer leads into the vector
// and is valid only until that vector changes or goes away.
template <class Definition>
const Definition* Find(const std::vector<Definition>& definitions, const std::string& id) {
    const auto found = std::ranges::find(definitions, id, &Definition::id);
    return found == definitions.end() ? nullptr : &*found;
}

} // namespace

EconomyConfiguration::EconomyConfiguration(const AssetFile& file) {
    const Json json = file.ReadJson();
    for (const Json& currency : json.At("currencies").Items())
        currencies.push_back({currency.At("id").Text(), currency.At("name").Text(), Amount(currency.At("initial"))});
    for (const Json& item : json.At("inventoryItems").Items())
        inventoryItems.push_back({item.At("id").Text(), item.At("name").Text()});
    // Must come after the two loops above, because `ReadQuantities` checks each id against the
    // lists they fill.
    for (const Json& purchase : json.At("virtualPurchases").Items()) {
        purchase.AllowOnly({"id", "costs", "rewards"});
        virtualPurchases.push_back({purchase.At("id").Text(), ReadQuantities(purchase.Find("costs")),
                                    ReadQuantities(purchase.Find("rewards"))});
    }
}

std::vector<ItemQuantity> EconomyConfiguration::ReadQuantities(const std::optional<Json>& amounts) const {
    std::vector<ItemQuantity> quantities;
    // Costs or rewards may be left out: a purchase without costs is free.
    if (!amounts)
        return quantities;
    // A member such as "gem": 3 becomes the quantity {"gem", 3}, provided that "gem" is a known
    // currency or item.
    for (const auto& [key, amount] : amounts->Members()) {
        const std::string id{key};
        if (!FindCurrency(id) && !FindItem(id))
            amount.Fail("neither a currency nor an inventory item");
        quantities.push_back({id, Amount(amount)});
    }
    return quantities;
}

const CurrencyDefinition* EconomyConfiguration::FindCurrency(const std::string& id) const {
    return Find(currencies, id);
}

const InventoryItemDefinition* EconomyConfiguration::FindItem(const std::string& id) const {
    return Find(inventoryItems, id);
}

const VirtualPurchaseDefinition* EconomyConfiguration::FindPurchase(const std::string& id) const {
    return Find(virtualPurchases, id);
}

} // namespace Services
