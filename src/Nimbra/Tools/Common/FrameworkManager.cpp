/*
 * Runs the start-up as a chain of coroutines: services, anonymous sign-in, then the remote
 * configuration, with analytics set up alongside. A failure on the way is logged and does not stop
 * the start-up, which ends by comparing the build with the version in the remote configuration.
 * The manager may be destroyed during a wait, so the tasks hold a handle to it and test that
 * before touching members again.
 */
#include "Nimbra/Tools/Common/FrameworkManager.h"

#include "Engine/Application.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/AnalyticsManager.h"
#include "Nimbra/Tools/Integrations/AppRatingManager.h"
#include "Nimbra/UI/Common/Popup/GeneralPopupParam.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Services/Authentication.h"
#include "Services/ServicesCore.h"

#include <charconv>

namespace Nimbra {

using namespace Engine;
using namespace Services;

namespace {

const ComponentType<FrameworkManager> FrameworkManagerType;

/// Adds ".0" parts until the version has as many as `other`.
std::string PaddedLike(std::string version, std::string_view other) {
    // Equal part counts matter because ParseVersion weighs parts from the right: "2.0" alone gives
    // 200, below the 10909 of "1.9.9", but padded to "2.0.0" it gives 20000.
    while (std::ranges::count(version, '.') < std::ranges::count(other, '.'))
        version += ".0";
    return version;
}

} // namespace

int FrameworkManager::ParseVersion(std::string_view version) {
    std::int64_t number = 0;
    // The test is <= so that an empty text or a trailing dot still yields an empty last part,
    // which is then rejected.
    for (std::size_t start = 0; start <= version.size();) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        int part = 0;
        const auto [stop, error] = std::from_chars(version.data() + start, version.data() + end, part);
        // "1.2.3" goes through 1, 102 and 10203. The range is checked after each part, so the
        // 64-bit product cannot overflow.
        number = number * 100 + part;
        if (error != std::errc{} || stop != version.data() + end || number != Saturate(number))
            throw std::invalid_argument(fmt::format("\"{0}\" is not a version.", version));
        start = end + 1;
    }
    return static_cast<int>(number);
}

Task<> FrameworkManager::StartUp() {
    const Handle<FrameworkManager> self{this};
    try {
        const Task<> goingOnline = GoOnline();
        co_await goingOnline;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // The manager may have gone while the services were being awaited, whether GoOnline returned
    // or threw.
    if (!self)
        co_return;
    // Reached after a failure too, so code waiting for IsInitialized is not held up by a missing
    // connection.
    initialized = true;
    CheckVersion();
}

Task<> FrameworkManager::GoOnline() {
    const Handle<FrameworkManager> self{this};
    const Task<> initializing = Provided<ServicesCore>().Initialize({.environment = "production"});
    co_await initializing;
    if (!self)
        co_return;

    auto& authentication = Provided<Authentication>();
    // An existing session is kept, and with it the player id.
    if (!authentication.IsSignedIn()) {
        const Task<> signingIn = authentication.SignInAnonymously();
        co_await signingIn;
        if (!self)
            co_return;
    }
    Log::Info("Player id: {0}", authentication.PlayerId());
    // Started only after sign-in, because the routine passes on the player id. It runs on its own,
    // so the fetch below does not wait for analytics.
    StartRoutine(SetupAnalytics());

    auto& config = Provided<RemoteConfig>();
    const Task<> fetching = config.Fetch(UserAttributes{}, AppAttributes{});
    co_await fetching;
    if (self)
        Log::Info("Remote configuration: {0}", config.JsonText());
}

Routine FrameworkManager::SetupAnalytics() {
    // Looks again once a frame until analytics is ready to take the id.
    while (!AnalyticsManager::Instance()->IsInitialized())
        co_await NextFrame{};
    AnalyticsManager::Instance()->SetUserId(Provided<Authentication>().PlayerId());
}

void FrameworkManager::CheckVersion() {
    const std::string remote = Provided<RemoteConfig>().GetString("versionAndroid", "0.0.0");
    const std::string local{Application::Version()};
    // Each side is padded to the other's length. The fallback "0.0.0" counts as 0, so a missing
    // remote value does not turn a build away.
    if (ParseVersion(PaddedLike(remote, local)) <= ParseVersion(PaddedLike(local, remote)))
        return;

    GeneralPopupParam popup;
    popup.title = "Version";
    popup.body = "Your version is outdated.\nPlease update to continue.";
    // Both answers quit the game; this one calls DirectlyOpen first.
    popup.onYes = [] {
        AppRatingManager::Instance()->DirectlyOpen();
        Application::Current().Quit();
    };
    popup.onNo = [] { Application::Current().Quit(); };
    UIManager::OpenWindow(WindowType::GeneralPopup, popup);
}

} // namespace Nimbra
