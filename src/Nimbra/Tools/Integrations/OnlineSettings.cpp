/*
 * Ties the names in the settings file to the members, and gives the rest of the game read access
 * to the loaded settings.
 */
#include "Nimbra/Tools/Integrations/OnlineSettings.h"

#include "Engine/Assets/Catalogue.h"

namespace Nimbra {

void OnlineSettings::Describe(Engine::Schema<OnlineSettings>& schema) {
    schema.Field("adNetwork", &OnlineSettings::adNetwork)
        .Field("bannerUnitId", &OnlineSettings::bannerUnitId)
        .Field("interstitialUnitId", &OnlineSettings::interstitialUnitId)
        .Field("rewardedUnitId", &OnlineSettings::rewardedUnitId)
        .Field("storeAddress", &OnlineSettings::storeAddress);
}

const OnlineSettings& OnlineSettings::Current() {
    // The key matches the file's name without its extension, so the two have to be renamed
    // together. The entry has to be there, as the result is dereferenced at once.
    return *Engine::Catalogue::Current().Get<OnlineSettings>("online");
}

} // namespace Nimbra
