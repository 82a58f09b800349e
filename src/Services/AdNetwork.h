#pragma once

#include "Services/Ad.h"

namespace Services {

enum class AdPosition { Top, Bottom };

enum class FullScreenFormat { Interstitial, Rewarded };

/// Serves advertisements. Callbacks run on a later frame.
class AdNetwork {
public:
    struct AdapterStatus {
        std::string name;
        std::string state;
    };

    struct RequestConfiguration {
        std::vector<std::string> testDeviceIds;
    };

    /// Empty when the initialisation has failed.
    using InitializationStatus = std::optional<std::vector<AdapterStatus>>;
    using Error = std::optional<std::string>;
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const Error&)>;

    virtual ~AdNetwork() = default;

    virtual void SetAppPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseEventsOnMainThread(bool onMainThread) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;

    /// A view that spans the screen however that is turned, and is as high as the network sees fit.
    virtual std::shared_ptr<BannerView> CreateAdaptiveBanner(const std::string& unitId, AdPosition position) = 0;
    virtual void Load(FullScreenFormat format, const std::string& unitId, LoadCallback onLoaded) = 0;

    /// Shows the testers what the network has been asked. The callback runs when the inspector closes.
    virtual void OpenInspector(std::function<void(const Error&)> onClosed) = 0;
};

} // namespace Services
