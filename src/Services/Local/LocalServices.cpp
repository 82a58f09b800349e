/*
 * Creates the local services and provides each under its interface. A single LocalAccount is made
 * first, because the cloud save, the economy and the leaderboards are constructed with a reference
 * to it, and so share its player, request queue and database.
 */
#include "Services/Local/LocalServices.h"

#include "Services/Local/Ads/LocalAdNetwork.h"
#include "Services/Local/Ads/LocalConsent.h"
#include "Services/Local/LocalAccount.h"
#include "Services/Local/LocalAppAnalytics.h"
#include "Services/Local/LocalAttribution.h"
#include "Services/Local/LocalCloudSave.h"
#include "Services/Local/LocalEconomy.h"
#include "Services/Local/LocalGallery.h"
#include "Services/Local/LocalInAppReview.h"
#include "Services/Local/LocalLeaderboards.h"
#include "Services/Local/LocalNotifications.h"
#include "Services/Local/LocalRemoteConfig.h"
#include "Services/Local/LocalSocialNetwork.h"

namespace Services {

using Engine::Provide;

void ProvideLocalServices(const std::filesystem::path& picturesFolder) {
    const auto account = std::make_shared<LocalAccount>();
    // Both interfaces must lead to the same object: it is initialized through one and signed in
    // through the other, and two accounts would each have their own state.
    Provide<ServicesCore>(account);
    Provide<Authentication>(account);
    // This service and the next two hold the account by plain reference, which does not keep it
    // alive, so it must outlive them.
    Provide<CloudSave>(std::make_shared<LocalCloudSave>(*account));
    Provide<Economy>(std::make_shared<LocalEconomy>(*account));
    Provide<Leaderboards>(std::make_shared<LocalLeaderboards>(*account));
    Provide<RemoteConfig>(std::make_shared<LocalRemoteConfig>());
    Provide<AdNetwork>(std::make_shared<LocalAdNetwork>());
    Provide<Consent>(std::make_shared<LocalConsent>());
    Provide<AppAnalytics>(std::make_shared<LocalAppAnalytics>());
    Provide<Attribution>(std::make_shared<LocalAttribution>());
    Provide<SocialNetwork>(std::make_shared<LocalSocialNetwork>());
    Provide<InAppReview>(std::make_shared<LocalInAppReview>());
    Provide<Notifications>(std::make_shared<LocalNotifications>());
    Provide<Gallery>(std::make_shared<LocalGallery>(picturesFolder));
}

} // namespace Services
