#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/Ads/AdEvents.h"
#include "Nimbra/Tools/Integrations/IfAlive.h"
#include "Nimbra/Tools/Integrations/OnlineSettings.h"

namespace Nimbra {

using namespace Engine;
using namespace Services;

namespace {

const ComponentType<BannerAdManager> BannerAdManagerType;

constexpr std::string_view Format = "banner";
constexpr std::string_view Subject = "Banner view";

} // namespace

void BannerAdManager::Describe(Schema<BannerAdManager>& schema) {
    schema.Handler("ShowAd", &BannerAdManager::ShowAd).Handler("HideAd", &BannerAdManager::HideAd);
}

BannerAdManager::BannerAdManager() : _adUnitId(OnlineSettings::Current().bannerUnitId) {}

void BannerAdManager::LoadAd(AdPosition adPosition) {
    if (!_bannerView)
        CreateBannerView(adPosition);
    Log::Info("Loading banner ad.");
    _bannerView->Load();
}

void BannerAdManager::CreateBannerView(AdPosition adPosition) {
    Log::Info("Creating banner view.");
    DestroyAd();
    _bannerView = Provided<AdNetwork>().CreateAdaptiveBanner(_adUnitId, adPosition);
    ListenToAdEvents();
    Log::Info("Banner view created.");
}

void BannerAdManager::ShowAd() {
    _isBannerViewVisible = true;
    if (!_bannerView)
        return;
    Log::Info("Showing banner view.");
    AdEvents::Send("ad_show", GetEventValues());
    _bannerView->Show();
}

void BannerAdManager::HideAd() {
    _isBannerViewVisible = false;
    if (!_bannerView)
        return;
    Log::Info("Hiding banner view.");
    AdEvents::Send("ad_hide", GetEventValues());
    _bannerView->Hide();
}

void BannerAdManager::DestroyAd() {
    if (!_bannerView)
        return;
    Log::Info("Destroying banner view.");
    std::exchange(_bannerView, nullptr)->Destroy();
}

EventValues BannerAdManager::GetEventValues() const {
    return AdEvents::Values(Format, _adUnitId, GetAdSource());
}

std::string BannerAdManager::GetAdSource() const {
    return AdEvents::Source(_bannerView.get(), Subject);
}

void BannerAdManager::ListenToAdEvents() {
    BannerView& view = *_bannerView;
    view.loaded.ConnectForGood(IfAlive(*this, [this, &view] {
        if (!_isBannerViewVisible)
            view.Hide();
        Log::Info("Banner view loaded an ad with response : {0}", AdEvents::ResponseText(view));
        AdEvents::Send("ad_loaded", GetEventValues());
    }));
    view.loadFailed.ConnectForGood(IfAlive(*this, [this](const std::string& error) {
        Log::Error("Banner view failed to load an ad with error : {0}", error);
        AdEvents::Send("ad_load_failed", AdEvents::Values(Format, _adUnitId, std::nullopt), {{"reason", error}});
    }));
    AdEvents::Report(view, *this, Subject, [this] { return GetEventValues(); });
}

} // namespace Nimbra
