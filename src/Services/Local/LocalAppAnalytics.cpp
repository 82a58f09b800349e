/*
 * Passes each event to the event file together with the stored user id, user properties and
 * session, but only while collection is enabled.
 */
#include "Services/Local/LocalAppAnalytics.h"

#include "Engine/Async/Later.h"

namespace Services {

using namespace Engine;

Task<DependencyStatus> LocalAppAnalytics::CheckAndFixDependencies() {
    return AnswerLater([] { return DependencyStatus::Available; });
}

void LocalAppAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!collecting)
        return;
    const DateTime now = WallClock::Current().Utc();
    // The gap counts from the last event, not from the start of the session. With a timeout of 30
    // s, events at 0, 20 and 45 s share one session.
    if (!lastEvent || now - *lastEvent > sessionTimeout)
        context["session"] = std::to_string(now.time_since_epoch().count());
    lastEvent = now;

    EventValues values;
    for (const Parameter& parameter : parameters)
        values.emplace_back(parameter.name, parameter.value);
    file.Record(name, values, {context.begin(), context.end()});
}

} // namespace Services
