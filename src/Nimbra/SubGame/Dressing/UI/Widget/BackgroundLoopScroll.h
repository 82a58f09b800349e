/*
 * Supplies the background-specific answers that the shared wardrobe list gets through virtual
 * methods, and adds no fields.
 */
#pragma once

#include "Nimbra/SubGame/Dressing/UI/Widget/WardrobeLoopScroll.h"

namespace Nimbra {

/// The list of all backgrounds.
class BackgroundLoopScroll : public WardrobeLoopScroll {
public:
    BackgroundLoopScroll();

private:
    bool IsOwned(int id) const override;
    int OwnedCount() const override;
    int CurrentId() const override;
    void SetAllSeen() override;
};

} // namespace Nimbra
