/*
 * Opens a screen from a template, stops game time while it is enabled, and hands the player's
 * answer to the callback given to `Open`.
 */
#include "Services/Local/Ads/ServiceScreen.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"

namespace Services {

using namespace Engine;

namespace {
const ComponentType<ServiceScreen> ServiceScreenType;
}

void ServiceScreen::Describe(Schema<ServiceScreen>& schema) {
    schema.Field("onText", &ServiceScreen::onText)
        .Handler("Accept", &ServiceScreen::Accept)
        .Handler("Dismiss", &ServiceScreen::Dismiss);
}

ServiceScreen& ServiceScreen::Open(std::string_view name, std::function<void(bool)> onClosed) {
    Object& root = Catalogue::Current().Get<Template>("Online/" + std::string{name})->Instantiate();
    root.KeepAcrossScenes();
    auto& screen = root.Require<ServiceScreen>();
    screen.closed = std::move(onClosed);
    return screen;
}

void ServiceScreen::OnEnable() {
    // A screen opened over another one saves 0 and puts 0 back, so time stays stopped until the
    // lower one closes too. This relies on the upper one closing first.
    scaleBefore = Time::Scale();
    Time::SetScale(0);
}

void ServiceScreen::OnDisable() {
    Time::SetScale(scaleBefore);
}

void ServiceScreen::Close(bool accepted) {
    Owner().SetActive(false);
    Owner().Destroy();
    // The callback is taken out before it runs, so a second `Close` finds nothing to call.
    if (const auto callback = std::exchange(closed, nullptr))
        callback(accepted);
}

} // namespace Services
