#pragma once

#include "Nimbra/SubGame/Dressing/UI/Widget/WardrobeLoopScroll.h"

namespace Nimbra {

/// The list of all dresses.
class DressLoopScroll : public WardrobeLoopScroll {
public:
    DressLoopScroll();

private:
    bool IsOwned(int id) const override;
    int OwnedCount() const override;
    int CurrentId() const override;
    void SetAllSeen() override;
};

} // namespace Nimbra
