#pragma once

#include "Nimbra/SubGame/Dressing/UI/Widget/WardrobeCard.h"

namespace Nimbra {

/// Shows a dress, and puts it on the model when it is clicked.
class DressCard : public WardrobeCard {
public:
    static void Describe(Engine::Schema<DressCard>& schema);

    void Setup(int itemId) override;
    void OnClickDress();
};

} // namespace Nimbra
