#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// What this build is called by the advertising network and the store: content/online.json.
struct OnlineSettings {
    static constexpr std::string_view Folder{}; ///< The top of the content folder.

    static void Describe(Engine::Schema<OnlineSettings>& schema);
    static const OnlineSettings& Current();

    std::string adNetwork;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string storeAddress; ///< Scheme and host.
};

} // namespace Nimbra
