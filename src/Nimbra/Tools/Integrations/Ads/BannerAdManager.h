#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Services/AdNetwork.h"
#include "Services/EventValues.h"

namespace Nimbra {

/// Keeps the one banner, and remembers whether the game wants it seen even before it has arrived.
class BannerAdManager : public SceneSingletonBase<BannerAdManager> {
public:
    static void Describe(Engine::Schema<BannerAdManager>& schema);

    BannerAdManager();

    void LoadAd(Services::AdPosition adPosition);
    void CreateBannerView(Services::AdPosition adPosition);
    void ShowAd();
    void HideAd();
    void DestroyAd();

    /// True as soon as there is a view, whether or not an advertisement has come for it.
    bool IsBannerLoaded() const { return _bannerView != nullptr; }
    bool GetBannerVisible() const { return _isBannerViewVisible; }
    /// 0 without a view, or while it is hidden.
    float GetBannerWidth() const { return TakesRoom() ? _bannerView->Width() : 0; }
    float GetBannerHeight() const { return TakesRoom() ? _bannerView->Height() : 0; }

    Services::EventValues GetEventValues() const;
    std::string GetAdSource() const;

private:
    bool TakesRoom() const { return _bannerView && _isBannerViewVisible; }
    void ListenToAdEvents();

    std::string _adUnitId;
    std::shared_ptr<Services::BannerView> _bannerView;
    bool _isBannerViewVisible = true;
};

} // namespace Nimbra
