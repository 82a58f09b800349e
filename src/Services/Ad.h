#pragma once

#include "Engine/Core/Signal.h"

#include <optional>
#include <string>

namespace Services {

/// What an impression has earned.
struct AdValue {
    std::int64_t value = 0;
    std::string currencyCode;
};

/// What watching a rewarded advertisement to its end is worth.
struct Reward {
    std::string type;
    double amount = 0;
};

/// How a load was answered.
struct AdResponse {
    std::string text;
    std::optional<std::string> adSourceName; ///< Of the adapter that was loaded, when one was.
};

/// What all advertisement formats have in common.
class Ad {
public:
    virtual ~Ad() = default;

    virtual std::optional<AdResponse> Response() const = 0;
    /// Takes it off the screen for good.
    virtual void Destroy() = 0;

    Engine::Signal<const AdValue&> paid;
    Engine::Signal<> impressionRecorded;
    Engine::Signal<> clicked;
    Engine::Signal<> fullScreenContentOpened;
    Engine::Signal<> fullScreenContentClosed;
};

/// A strip along one edge of the screen. It appears as soon as it has loaded, unless it has been hidden.
class BannerView : public Ad {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// In the pixels of the canvas, so that layouts can keep clear of it.
    virtual float Width() const = 0;
    virtual float Height() const = 0;

    Engine::Signal<> loaded;
    Engine::Signal<const std::string&> loadFailed;
};

/// An interstitial or rewarded advertisement. It can be shown once.
class FullScreenAd : public Ad {
public:
    using RewardCallback = std::function<void(const Reward&)>;

    virtual bool CanShow() const = 0;
    /// An interstitial never calls `onReward`.
    virtual void Show(RewardCallback onReward) = 0;

    Engine::Signal<const std::string&> fullScreenContentFailed;
};

} // namespace Services
