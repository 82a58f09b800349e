#pragma once

#include "Engine/Assets/Asset.h"
#include "Services/Economy.h"

namespace Services {

/// What the local economy trades in: content/economy.json.
struct EconomyConfiguration {
    static constexpr std::string_view Folder{}; ///< The top of the content folder.

    EconomyConfiguration() = default;
    explicit EconomyConfiguration(const Engine::AssetFile& file);

    /// Null when there is none of that id.
    const CurrencyDefinition* FindCurrency(const std::string& id) const;
    const InventoryItemDefinition* FindItem(const std::string& id) const;
    const VirtualPurchaseDefinition* FindPurchase(const std::string& id) const;

    std::vector<CurrencyDefinition> currencies;
    std::vector<InventoryItemDefinition> inventoryItems;
    std::vector<VirtualPurchaseDefinition> virtualPurchases;

private:
    std::vector<ItemQuantity> ReadQuantities(const std::optional<Engine::Json>& amounts) const;
};

} // namespace Services
