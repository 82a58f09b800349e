/*
 * Plays the part of an advertising network with cards of our own, and fills a request whenever the
 * services are reachable. Banners and full-screen advertisements both go through `TakeRequest`,
 * which keeps the tally for each unit that the inspector shows. Answers are given through `Later`,
 * while reachability is read at the moment of the call.
 */
#include "Services/Local/Ads/LocalAdNetwork.h"

#include "Services/Local/Ads/HouseBanner.h"
#include "Services/Local/Ads/HouseFullScreenAd.h"
#include "Services/Local/Ads/ServiceScreen.h"
#include "Services/Local/Reachability.h"

#include <fmt/core.h>

namespace Services {

using namespace Engine;

namespace {

constexpr const char* SourceName = "House";
constexpr const char* NotInitializedMessage = "The network has not been initialised.";

AdResponse ResponseFor(const std::string& unitId) {
    return {"a house card for " + unitId, SourceName};
}

} // namespace

void LocalAdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    Later([this, onComplete = std::move(onComplete), reachable = IsReachable()] {
        // A later attempt that finds no connection sets this back to false, and the inspector then
        // answers with an error.
        initialized = reachable;
        onComplete(reachable ? InitializationStatus{{AdapterStatus{SourceName, "Ready"}}} : std::nullopt);
    });
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateAdaptiveBanner(const std::string& unitId, AdPosition position) {
    // The banner calls this on every load, so a reload counts as a new request. It holds a plain
    // pointer, so the network must outlive the banner's loads.
    return std::make_shared<HouseBanner>(position, ResponseFor(unitId), [this, unitId] { return TakeRequest(unitId); });
}

void LocalAdNetwork::Load(FullScreenFormat format, const std::string& unitId, LoadCallback onLoaded) {
    Later([format, unitId, onLoaded = std::move(onLoaded), error = TakeRequest(unitId)] {
        // The callback gets either an advertisement or an error, never both.
        onLoaded(error ? nullptr : std::make_shared<HouseFullScreenAd>(format, ResponseFor(unitId)), error);
    });
}

void LocalAdNetwork::OpenInspector(std::function<void(const Error&)> onClosed) {
    Later([this, onClosed = std::move(onClosed)] {
        if (initialized)
            ServiceScreen::Open("Inspector", [onClosed](bool) { onClosed({}); }).SetText(Report());
        else
            onClosed(NotInitializedMessage);
    });
}

AdNetwork::Error LocalAdNetwork::TakeRequest(const std::string& unitId) {
    // The first request of a unit creates its tally at zero. After three requests, one of them
    // without a connection, the report reads "3 requested, 2 filled".
    Tally& tally = units[unitId];
    ++tally.requests;
    if (!IsReachable())
        return UnreachableMessage;
    ++tally.filled;
    return std::nullopt;
}

std::string LocalAdNetwork::Report() const {
    std::string report = fmt::format("Source: {0}\nTest devices: {1}", SourceName, configuration.testDeviceIds.size());
    for (const auto& [unitId, tally] : units)
        report += fmt::format("\n\n{0}\n{1} requested, {2} filled", unitId, tally.requests, tally.filled);
    return report;
}

} // namespace Services
