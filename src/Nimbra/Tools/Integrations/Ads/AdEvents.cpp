#include "Nimbra/Tools/Integrations/Ads/AdEvents.h"

#include "Engine/Core/Log.h"
#include "Nimbra/Tools/Integrations/AnalyticsManager.h"
#include "Nimbra/Tools/Integrations/IfAlive.h"
#include "Nimbra/Tools/Integrations/OnlineSettings.h"

namespace Nimbra {

using namespace Engine;
using namespace Services;

EventValues AdEvents::Values(std::string_view format, const std::string& unitId,
                             const std::optional<std::string>& source) {
    EventValues values;
    values.emplace_back("ad_platform", OnlineSettings::Current().adNetwork);
    if (source)
        values.emplace_back("ad_source", *source);
    values.emplace_back("ad_unit_name", unitId);
    values.emplace_back("ad_format", format);
    return values;
}

void AdEvents::Send(const std::string& name, EventValues values, const EventValues& extra) {
    values.insert(values.end(), extra.begin(), extra.end());
    AnalyticsManager::Instance()->SendEvent(name, values);
}

std::string AdEvents::Source(const Ad* ad, std::string_view subject) {
    try {
        if (const auto response = ad ? ad->Response() : std::nullopt)
            return response->adSourceName.value_or("");
    } catch (const std::exception&) {
        Log::Warning("{0} no ad source", subject);
    }
    return {};
}

std::string AdEvents::ResponseText(const Ad& ad) {
    return ad.Response().value_or(AdResponse{}).text;
}

void AdEvents::Report(Ad& ad, Entity& manager, std::string_view subject, const std::function<EventValues()>& values) {
    ad.paid.ConnectForGood(IfAlive(manager, [=](const AdValue& earned) {
        Log::Info("{0} paid {1} {2}.", subject, earned.value, earned.currencyCode);
        Send("ad_paid", values(), {{"value", std::to_string(earned.value)}, {"currency", earned.currencyCode}});
    }));

    const auto report = [&](Signal<>& event, const char* name, const char* happened) {
        event.ConnectForGood(IfAlive(manager, [=] {
            Log::Info("{0} {1}.", subject, happened);
            Send(name, values());
        }));
    };
    report(ad.impressionRecorded, "ad_impression_recorded", "recorded an impression");
    report(ad.clicked, "ad_clicked", "was clicked");
    report(ad.fullScreenContentOpened, "ad_full_screen_content_opened", "full screen content opened");
    report(ad.fullScreenContentClosed, "ad_full_screen_content_closed", "full screen content closed");
}

} // namespace Nimbra
