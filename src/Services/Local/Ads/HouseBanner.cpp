/*
 * Puts a banner from our own content on the screen and reports to its listeners as a network's
 * banner would. The strip is visible only while it is both wanted and filled, and loading, showing
 * and hiding all meet in `SetWanted`, which keeps that rule. Since `wanted` starts as true, the
 * first fill shows the banner without a call to `Show`.
 */
#include "Services/Local/Ads/HouseBanner.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/RectTransform.h"

namespace Services {

using namespace Engine;

HouseBanner::HouseBanner(AdPosition edge, AdResponse answer, std::function<AdNetwork::Error()> load)
    : response(std::move(answer)), request(std::move(load)) {
    const auto address = edge == AdPosition::Top ? "Online/TopBanner" : "Online/Banner";
    root = Catalogue::Current().Get<Template>(address)->Instantiate();
    root->SetName("Banner");
    root->KeepAcrossScenes();
    strip = root->Find("Strip");
}

std::optional<AdResponse> HouseBanner::Response() const {
    return filled ? std::optional{response} : std::nullopt;
}

void HouseBanner::Load() {
    // The request is made now and only its outcome waits. The captured pointer keeps the banner
    // alive until then.
    Later([self = shared_from_this(), error = request()] { self->OnLoadEnded(error); });
}

void HouseBanner::OnLoadEnded(const AdNetwork::Error& error) {
    // A load may end after `Destroy`, and its answer is then dropped.
    if (!root)
        return;
    if (error)
        return loadFailed.Emit(*error);
    filled = true;
    // Each fill counts as a new impression, recorded when the strip is next active.
    seen = false;
    loaded.Emit();
    SetWanted(wanted);
}

void HouseBanner::SetWanted(bool value) {
    wanted = value;
    if (!strip)
        return;
    strip->SetActive(wanted && filled);
    if (strip->IsActive() && !std::exchange(seen, true))
        impressionRecorded.Emit();
}

void HouseBanner::Destroy() {
    if (root)
        root->DestroyImmediately();
}

float HouseBanner::Width() const {
    return strip ? RectTransform::Of(*strip).Width() : 0;
}

float HouseBanner::Height() const {
    return strip ? RectTransform::Of(*strip).Height() : 0;
}

} // namespace Services
