#pragma once

#include "Engine/Scene/Component.h"

namespace Game {

/// Hides the banner while its screen is shown, and brings it back if it was there before.
class HideBannerView : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    bool isBannerViewVisibleWhenEnabled = false;
};

} // namespace Game
