/*
 * Reads an animation's states, tracks, events and transitions from JSON and samples tracks at a
 * given time. Names are resolved to indices while reading, so a misspelt state or parameter fails
 * at load. Tracks of all states share one list of channels, and events one list of calls.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Data/Fields.h"

#include <cmath>

namespace Engine {

namespace {

std::vector<Json> ItemsOf(const Json& json, std::string_view key) {
    const auto list = json.Find(key);
    return list ? list->Items() : std::vector<Json>{};
}

template <class Entry>
std::optional<std::size_t> IndexOf(const std::vector<Entry>& entries, std::string_view name) {
    // The first match wins, so a bool hides a trigger of the same name.
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end())
        return {};
    return found - entries.begin();
}

Animation::Keyframe ReadKey(const Json& json) {
    const auto parts = json.Items();
    if (parts.size() != 2 && parts.size() != 3)
        json.Fail("expected [time, value] or [time, value, ease]");
    Animation::Keyframe key{parts[0].Float(), parts[1].Float()};
    if (parts.size() == 3)
        ReadField({parts[2]}, key.ease);
    return key;
}

} // namespace

Animation::Animation(const Json& json) {
    json.AllowOnly({"bools", "triggers", "states"});
    for (const Json& name : ItemsOf(json, "bools"))
        parameters.push_back({name.Text(), false});
    for (const Json& name : ItemsOf(json, "triggers"))
        parameters.push_back({name.Text(), true});

    const auto members = json.At("states").Members();
    if (members.empty())
        json.Fail("an animation needs a state");
    // All names are listed before any state is read, so that a transition can lead to a state
    // further down. It also keeps `states` from growing while `ReadState` holds a reference into
    // it.
    for (const Json::Member& member : members)
        states.push_back({std::string{member.key}});
    for (std::size_t i = 0; i < states.size(); ++i)
        ReadState(members[i].value, states[i]);
}

std::optional<std::size_t> Animation::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

std::optional<std::size_t> Animation::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

void Animation::ReadState(const Json& json, State& state) {
    json.AllowOnly({"length", "loop", "tracks", "events", "transitions"});
    if (const auto length = json.Find("length"))
        state.length = length->Float();
    if (const auto loop = json.Find("loop"))
        state.loops = loop->Bool();
    // A state that doesn't loop may have length 0.
    if (state.length < 0 || (state.loops && state.length == 0))
        json.Fail("the state needs a length above 0");

    for (const Json& track : ItemsOf(json, "tracks"))
        state.tracks.push_back(ReadTrack(track));
    for (const Json& event : ItemsOf(json, "events")) {
        event.AllowOnly({"time", "target", "call", "with"});
        const float time = event.At("time").Float();
        if (time < 0 || time > state.length)
            event.Fail("the time lies outside the state");
        // The size before the push is the index that the call is about to get.
        state.events.push_back({time, calls.size()});
        calls.push_back(event);
    }
    for (const Json& transition : ItemsOf(json, "transitions"))
        state.transitions.push_back(ReadTransition(transition));
}

Animation::Track Animation::ReadTrack(const Json& json) {
    json.AllowOnly({"path", "property", "keys"});
    Channel channel{json.Find("path").value_or(Json::Parse("\".\"", "")), {}};
    ReadField({json.At("property")}, channel.property);
    // Tracks with the same path and property get the same channel, even across states.
    const auto known = std::ranges::find_if(channels, [&](const Channel& other) {
        return other.property == channel.property && other.path.Text() == channel.path.Text();
    });
    // For a new channel this is the list's size, the index that the push below fills. It is
    // computed first because the push may invalidate `known`.
    Track track{static_cast<std::size_t>(known - channels.begin())};
    if (known == channels.end())
        channels.push_back(channel);

    for (const Json& key : json.At("keys").Items())
        track.keys.push_back(ReadKey(key));
    // Equal times pass, which allows a jump: with keys [1, 5] and [1, 8] the value nears 5 before
    // time 1 and is 8 from then on.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe::time))
        json.Fail("expected keys in the order of their times");
    return track;
}

Animation::Transition Animation::ReadTransition(const Json& json) const {
    json.AllowOnly({"when", "to"});
    const auto to = FindState(json.At("to").Text());
    if (!to)
        json.At("to").Fail("there is no such state");
    Transition transition{.to = *to};
    if (const auto when = json.Find("when")) {
        // "!grounded" looks up "grounded" and wants it false.
        transition.wanted = !when->Text().starts_with('!');
        transition.parameter = FindParameter(when->Text().substr(transition.wanted ? 0 : 1));
        if (!transition.parameter)
            when->Fail("there is no such bool or trigger");
    }
    return transition;
}

float Animation::Track::Sample(float time, bool stepwise) const {
    // Finds the first key later than `time`, so a key counts from its exact time on. `ReadTrack`
    // refuses empty lists, so there is a key to return even before the first one's time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end() || stepwise)
        return last.value;
    // The ease belongs to the key being approached. Between [0, 10] and [2, 30], time 0.5 gives
    // the fraction 0.25, and 15 if the ease leaves that unchanged. The divisor is above 0, as
    // `next` is later than `time` and `last` is not.
    return std::lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace Engine
