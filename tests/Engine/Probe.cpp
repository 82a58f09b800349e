/*
 * Records the steps of all probes in one shared journal and runs the action that a test has
 * registered for an entry.
 */
#include "Engine/Probe.h"

#include "Engine/Scene/ComponentType.h"

namespace Tests {

using namespace Engine;

namespace {
const ComponentType<Probe> ProbeType;
}

void Probe::Describe(Schema<Probe>& schema) {
    schema.Field("number", &Probe::number)
        .Field("object", &Probe::object)
        .Field("other", &Probe::other)
        .Field("source", &Probe::source)
        .Field("plainEvent", &Probe::plainEvent)
        .Field("textEvent", &Probe::textEvent)
        .Handler("Note", &Probe::Note);
}

void Probe::On(const std::string& entry, std::function<void(Object&)> action) {
    RunState<Script>().actions[entry] = std::move(action);
}

std::string Probe::TakeJournal() {
    std::string joined;
    for (const std::string& entry : std::exchange(RunState<Script>().journal, {}))
        joined += (joined.empty() ? "" : " ") + entry;
    return joined;
}

void Probe::Note(const std::string& step) {
    Script& script = RunState<Script>();
    // The entry is written first, so steps that the action sets off come after it. Extracting the
    // action before the call makes it run once, even if it leads to the same entry again.
    if (const auto action = script.actions.extract(script.journal.emplace_back(Owner().Name() + "." + step)))
        action.mapped()(Owner());
}

} // namespace Tests
