#pragma once

#include "Engine/Core/Handle.h"
#include "Services/Ad.h"
#include "Services/EventValues.h"

namespace Nimbra {

/// What the managers of all advertisement formats say alike, to the log and to analytics.
namespace AdEvents {

/// The values that begin every event. Without a `source` that key is left out.
Services::EventValues Values(std::string_view format, const std::string& unitId,
                             const std::optional<std::string>& source);
/// Sends an event with `values` followed by `extra`.
void Send(const std::string& name, Services::EventValues values, const Services::EventValues& extra = {});

/// Who served the advertisement; empty when that is not known. `subject` names it in the log.
std::string Source(const Services::Ad* ad, std::string_view subject);
std::string ResponseText(const Services::Ad& ad);

/// Reports the events that all formats have, for as long as `manager` lives. `values` is asked at each event.
void Report(Services::Ad& ad, Engine::Entity& manager, std::string_view subject,
            const std::function<Services::EventValues()>& values);

} // namespace AdEvents

} // namespace Nimbra
