#pragma once

#include <string>

namespace Nimbra {

/// One cost or reward of a virtual purchase.
struct ItemAndAmountSpec {
    std::string ToString() const { return id + ":" + std::to_string(amount); }

    std::string id; ///< Of an item or a currency.
    int amount = 0;
};

} // namespace Nimbra
