/*
 * Completes the initialization later, and calls `onComplete` offline too, so a caller learns the
 * outcome only from IsInitialized.
 */
#include "Services/Local/LocalSocialNetwork.h"

#include "Services/Local/Reachability.h"

namespace Services {

void LocalSocialNetwork::Initialize(std::function<void()> onComplete, std::function<void(bool)> /*onHideGame*/) {
    Engine::Later([this, onComplete = std::move(onComplete), reachable = IsReachable()] {
        initialized = reachable;
        onComplete();
    });
}

} // namespace Services
