#pragma once

#include "Services/AdNetwork.h"

#include <map>

namespace Services {

/// Serves house advertisements from our own content. They lead nowhere and earn nothing, so none is ever reported as
/// clicked or paid.
class LocalAdNetwork : public AdNetwork {
public:
    // House cards always stop game time, and have no thread but the main one.
    void SetAppPauseOnBackground(bool /*pause*/) override {}
    void SetRaiseEventsOnMainThread(bool /*onMainThread*/) override {}

    void SetRequestConfiguration(const RequestConfiguration& value) override { configuration = value; }
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;

    std::shared_ptr<BannerView> CreateAdaptiveBanner(const std::string& unitId, AdPosition position) override;
    void Load(FullScreenFormat format, const std::string& unitId, LoadCallback onLoaded) override;
    void OpenInspector(std::function<void(const Error&)> onClosed) override;

private:
    struct Tally {
        int requests = 0;
        int filled = 0;
    };

    /// Counts a request, and gives the reason why it cannot be filled.
    Error TakeRequest(const std::string& unitId);
    std::string Report() const;

    RequestConfiguration configuration;
    std::map<std::string, Tally> units;
    bool initialized = false;
};

} // namespace Services
