#pragma once

#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollItem.h"

namespace Nimbra {

/// The client of a `CustomLoopScroll`. `item` is null when the cell's template has no such component.
class ICustomLoopScrollHandler {
public:
    /// The cell goes back to the pool.
    virtual void ResetData(ICustomLoopScrollItem* item) = 0;
    /// The cell is to show the element at `index`.
    virtual void ProvideData(ICustomLoopScrollItem* item, int index) = 0;

protected:
    ~ICustomLoopScrollHandler() = default;
};

} // namespace Nimbra
