#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Nimbra/Tools/Integrations/Ads/FullScreenAdSlot.h"

namespace Nimbra {

/// Shows the full-screen advertisements that the player has not asked for.
class InterstitialAdManager : public SceneSingletonBase<InterstitialAdManager>, public FullScreenAdSlot {
public:
    InterstitialAdManager();

    /// `onQuitCallback` may be empty. It runs once, when the attempt is over: at once if no advertisement is ready.
    void ShowAd(std::function<void()> onQuitCallback, std::string reason);
};

} // namespace Nimbra
