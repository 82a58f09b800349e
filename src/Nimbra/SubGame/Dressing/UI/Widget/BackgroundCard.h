#pragma once

#include "Nimbra/SubGame/Dressing/UI/Widget/WardrobeCard.h"

namespace Nimbra {

/// Shows a background, and puts it behind the model when it is clicked.
class BackgroundCard : public WardrobeCard {
public:
    static void Describe(Engine::Schema<BackgroundCard>& schema);

    void Setup(int itemId) override;
    void OnClickDress();
};

} // namespace Nimbra
