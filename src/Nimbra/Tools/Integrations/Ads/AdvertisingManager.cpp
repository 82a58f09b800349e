#include "Nimbra/Tools/Integrations/Ads/AdvertisingManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Common/FrameworkManager.h"
#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"
#include "Nimbra/Tools/Integrations/Ads/InterstitialAdManager.h"
#include "Nimbra/Tools/Integrations/Ads/RewardedAdManager.h"
#include "Nimbra/Tools/Integrations/IfAlive.h"

namespace Nimbra {

using namespace Engine;
using Services::AdNetwork;

namespace {

const ComponentType<AdvertisingManager> AdvertisingManagerType;

/// The network outlasts any scene, and so does what we know of it.
struct NetworkState {
    std::vector<std::string> testDeviceIds{"SIMULATOR"};
    std::optional<bool> _isInitialized; ///< False while it is starting; nothing before that, and after a failure.
};

void OnInitializationEnded(const AdNetwork::InitializationStatus& status) {
    if (!status) {
        Log::Error("The advertising SDK's initialisation failed.");
        RunState<NetworkState>()._isInitialized.reset();
        return;
    }
    for (const AdNetwork::AdapterStatus& adapter : *status)
        Log::Info("Adapter {0} is {1}", adapter.name, adapter.state);
    Log::Info("The advertising SDK's initialisation is complete.");
    RunState<NetworkState>()._isInitialized = true;
}

} // namespace

void AdvertisingManager::Describe(Schema<AdvertisingManager>& schema) {
    schema.Field("_consentManager", &AdvertisingManager::_consentManager)
        .Handler("InitializeAdsConsent", &AdvertisingManager::InitializeAdsConsent)
        .Handler("OpenAdInspector", &AdvertisingManager::OpenAdInspector)
        .Handler("OpenPrivacyOptions", &AdvertisingManager::OpenPrivacyOptions);
}

const std::vector<std::string>& AdvertisingManager::TestDeviceIds() {
    return RunState<NetworkState>().testDeviceIds;
}

void AdvertisingManager::OnStart() {
    auto& network = Provided<AdNetwork>();
    network.SetAppPauseOnBackground(true);
    network.SetRaiseEventsOnMainThread(true);
    RunState<NetworkState>().testDeviceIds.push_back(Device::Current().UniqueId());
    network.SetRequestConfiguration({TestDeviceIds()});
    InitializeAds();
}

void AdvertisingManager::InitializeAds() {
    auto& state = RunState<NetworkState>();
    if (state._isInitialized.has_value())
        return;
    state._isInitialized = false;
    Log::Info("The advertising SDK is initialising.");
    Provided<AdNetwork>().Initialize(OnInitializationEnded);
    StartRoutine(LoadAds());
}

Routine AdvertisingManager::LoadAds() {
    const auto isStarting = [] { return !RunState<NetworkState>()._isInitialized.value_or(true); };
    while (isStarting() || !FrameworkManager::Instance()->IsInitialized())
        co_await NextFrame{};
    BannerAdManager::Instance()->LoadAd(Services::AdPosition::Bottom);
    InterstitialAdManager::Instance()->LoadAd();
    RewardedAdManager::Instance()->LoadAd();
}

void AdvertisingManager::InitializeAdsConsent() {
    Log::Info("The advertising SDK is gathering consent.");
    _consentManager->GatherConsent(IfAlive(*this, [this](const std::optional<std::string>& error) {
        if (error)
            Log::Error("Failed to gather consent with error: {0}", *error);
        else
            Log::Info("The consent to advertising was updated.");
        if (_consentManager->CanRequestAds())
            InitializeAds();
    }));
}

void AdvertisingManager::OpenAdInspector() {
    Log::Info("Opening ad Inspector.");
    Provided<AdNetwork>().OpenInspector([](const AdNetwork::Error& error) {
        if (error)
            Log::Info("Ad Inspector failed to open with error: {0}", *error);
        else
            Log::Info("Ad Inspector opened successfully.");
    });
}

void AdvertisingManager::OpenPrivacyOptions() {
    _consentManager->ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
        if (error)
            Log::Error("Failed to show consent privacy form with error: {0}", *error);
    });
}

} // namespace Nimbra
