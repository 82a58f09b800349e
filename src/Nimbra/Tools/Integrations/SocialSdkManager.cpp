/*
 * Activates the app with the social-network SDK on creation: at once if the SDK is already
 * initialised, otherwise from InitCallback when initialisation has ended.
 */
#include "Nimbra/Tools/Integrations/SocialSdkManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Services/SocialNetwork.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<SocialSdkManager> SocialSdkManagerType;
}

void SocialSdkManager::OnCreate() {
    auto& network = Provided<Services::SocialNetwork>();
    if (network.IsInitialized())
        network.ActivateApp();
    else
        network.Initialize(InitCallback, OnHideGame);
}

void SocialSdkManager::InitCallback() {
    auto& network = Provided<Services::SocialNetwork>();
    if (network.IsInitialized())
        network.ActivateApp();
    else
        Log::Info("The social-network SDK failed to initialise.");
}

void SocialSdkManager::OnHideGame(bool isGameShown) {
    // Scale 0 freezes game time, and with it the timers that count it. Coming back sets 1,
    // whatever scale was in force before.
    Time::SetScale(isGameShown ? 1 : 0);
}

} // namespace Nimbra
