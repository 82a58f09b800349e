#pragma once

#include "Engine/Core/TypeName.h"
#include "Engine/Data/Json.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollItem.h"

namespace Game {

/// A list's cell as the class that its client expects. A cell template without one is broken data.
template <class Cell>
Cell& CellAs(Nimbra::ICustomLoopScrollItem* item) {
    auto* cell = dynamic_cast<Cell*>(item);
    if (!cell)
        throw Engine::DataError{"the list's cell template has no " + Engine::TypeName(typeid(Cell))};
    return *cell;
}

} // namespace Game
