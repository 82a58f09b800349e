/*
 * Loading binds each channel of an animation to an object, and for alpha to something that fades;
 * playing then looks everything up by index. Enabling enters the first state and puts the animator
 * on a shared list, which `UpdateAll` walks and afterwards sweeps. An advance tries the parameter
 * transitions, moves the clock, shows the pose, raises the events it passed and only then deals
 * with the end of the state. A handler may start another state or switch the animator off in the
 * middle of this, so `Enter` counts entries and the advance stops when the count has changed.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"

#include <cmath>

namespace Engine {

namespace {

const ComponentType<Animator> AnimatorType;

using Animators = std::vector<Handle<Animator>>;

// The first component that fades is kept until one that fades its children replaces it; of several
// such, the last wins. Null when there is none.
Handle<Fadable> FadableOf(const Object& object) {
    Handle<Fadable> best;
    for (const auto& component : object.Components()) {
        if (auto* fadable = dynamic_cast<Fadable*>(component.get()); fadable && (!best || fadable->FadesChildren()))
            best = {*fadable, *component};
    }
    return best;
}

/// A fraction that looks random and depends on the place alone.
float FractionAt(Vec3 place) {
    const float mixed = std::abs(place.x * 7.31F + place.y * 13.17F);
    // An infinite place would give NaN, which the clock would never lose, so it counts as 0. The
    // place (1, 2) mixes to 33.65 and gives 0.65.
    return std::isfinite(mixed) ? mixed - std::floor(mixed) : 0;
}

} // namespace

template <>
struct FieldType<Animator::Rig> {
    static void Read(const FieldSource& source, Animator::Rig& rig) {
        ReadField(source, rig.animation);
        if (!rig.animation)
            return;
        try {
            Bind(source, rig);
        } catch (const DataError& error) {
            source.json.Fail(error.what());
        }
    }

    // Fills `bindings` and `calls` in the order of the animation's own lists, because tracks and
    // events refer to them by those positions.
    static void Bind(const FieldSource& source, Animator::Rig& rig) {
        for (const Animation::Channel& channel : rig.animation->channels) {
            Object& object = Reference::Resolve({channel.path, source.owner, source.owner}).object;
            const bool fades = channel.property == AnimatedProperty::Alpha;
            rig.bindings.push_back({object, fades ? FadableOf(object) : nullptr});
            if (fades && !rig.bindings.back().fadable)
                source.json.Fail(fmt::format("\"{0}\" has nothing that can fade", object.Name()));
        }
        for (const Json& call : rig.animation->calls)
            rig.calls.emplace_back(FieldSource{call, source.owner, source.owner}, nullptr);
    }
};

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("animation", &Animator::rig)
        .Field("speed", &Animator::speed)
        .Field("useRealTime", &Animator::useRealTime)
        .Field("scatter", &Animator::scatter)
        .Handler("Play", &Animator::Play)
        .Handler("SetTrigger", &Animator::SetTrigger);
}

void Animator::UpdateAll() {
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    auto& animators = RunState<Animators>();
    // Those that an event enables join the list, and show their first pose in this frame too.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        // Looked up by index on each round, because a handler that enables an animator may make
        // the list grow and move its elements.
        if (Animator* animator = animators[i].Get(); animator && animator->IsRunning())
            Guard(animator->Owner(), [&] { animator->Advance(animator->useRealTime ? realDelta : gameDelta); });
    }
    // `listed` is brought up to date in the same step, so an animator that is dropped here is
    // added again when next enabled. One switched off and on between two sweeps keeps its single
    // place.
    std::erase_if(animators, [](const Handle<Animator>& animator) {
        return !animator || !(animator->listed = animator->IsRunning());
    });
}

void Animator::Play(const std::string& stateName) {
    Enter(StateIndex(stateName));
    // Keeps the next advance from scattering the start: a state asked for by name begins at 0.
    fresh = false;
}

void Animator::OnEnable() {
    // Resizing keeps what is there, so a parameter set before the animator was enabled still
    // counts.
    values.resize(Played().parameters.size());
    Enter(0);
    fresh = true;
    if (!std::exchange(listed, true))
        RunState<Animators>().emplace_back(*this);
}

void Animator::OnDisable() {
    // Triggers are dropped and plain parameters keep their value. With no values the loop never
    // asks for the animation, so one that is missing raises no error here.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = values[i] && !Played().parameters[i].isTrigger;
}

const Animation& Animator::Played() const {
    if (!rig.animation)
        throw std::runtime_error("The animator of " + Owner().Path() + " has no animation.");
    return *rig.animation;
}

std::size_t Animator::StateIndex(std::string_view name) const {
    if (const auto index = Played().FindState(name))
        return *index;
    throw std::runtime_error(fmt::format("The animation of {0} has no state \"{1}\".", Owner().Path(), name));
}

std::size_t Animator::ParameterIndex(std::string_view name) const {
    if (const auto index = Played().FindParameter(name))
        return *index;
    throw std::runtime_error(fmt::format("The animation of {0} has no parameter \"{1}\".", Owner().Path(), name));
}

bool Animator::GetBool(std::string_view name) const {
    const std::size_t index = ParameterIndex(name);
    // Before the first enabling or setting, `values` may still be empty, and a known parameter
    // then reads as false.
    return index < values.size() && values[index];
}

std::vector<bool>::reference Animator::Parameter(std::string_view name) {
    // Makes room first, so that a parameter can be set before the animator is enabled. The result
    // points into `values` and is to be used at once.
    values.resize(Played().parameters.size());
    return values[ParameterIndex(name)];
}

void Animator::Enter(std::size_t next) {
    state = next;
    time = 0;
    // Below 0, so that an event at time 0 still counts as not yet raised.
    eventsRaisedUpTo = -1;
    resting = false;
    ++entries;
}

void Animator::Advance(float seconds) {
    // Resting scales and the scatter wait until now, because a copy is put in its place only after OnEnable.
    if (!std::exchange(measured, true)) {
        for (Binding& binding : rig.bindings)
            binding.restingScale = binding.object ? binding.object->LocalScale() : Vec3{1};
    }
    // Parameters come first: one that is already set picks the state, and only a state reached by
    // plain enabling is scattered. With a fraction of 0.65 and a length of 2 it starts at 1.3, and
    // the events up to there are skipped.
    if (!TakeTransition(false) && fresh && scatter)
        eventsRaisedUpTo = time = FractionAt(Owner().Position()) * rig.animation->states[state].length;
    fresh = false;
    // Tested after the transitions, so that a parameter can still lead out of a finished state.
    if (resting)
        return;

    const Animation::State& current = rig.animation->states[state];
    const float reached = time + seconds * speed;
    const bool atEnd = reached + Time::Tolerance >= current.length;
    // The last pose is shown exactly at the end, even if the step went past it.
    time = atEnd ? current.length : reached;
    ShowPose();
    if (!RaiseEvents(time) || !atEnd || TakeTransition(true))
        return;
    resting = !current.loops;
    if (current.loops) {
        // Carries the overshoot into the next round: from 0.9 a step of 0.3 in a state of length 1
        // goes on at 0.2. The tolerance can let `reached` fall just short of the length, hence the
        // lower bound of 0.
        time = std::fmod(std::max(reached - current.length, 0.0F), current.length);
        eventsRaisedUpTo = -1;
        ShowPose();
    }
}

bool Animator::TakeTransition(bool atEnd) {
    for (const Animation::Transition& transition : rig.animation->states[state].transitions) {
        // The first transition that fits wins. One without a parameter fits only at the end, while
        // one with a parameter is tried on both calls.
        if (transition.parameter ? values[*transition.parameter] != transition.wanted : !atEnd)
            continue;
        if (transition.parameter && rig.animation->parameters[*transition.parameter].isTrigger)
            values[*transition.parameter] = false;
        Enter(transition.to);
        return true;
    }
    return false;
}

void Animator::ShowPose() {
    for (const Animation::Track& track : rig.animation->states[state].tracks) {
        const AnimatedProperty property = rig.animation->channels[track.channel].property;
        // On and off are sampled stepwise, as there is nothing between them. A channel without a
        // track in this state keeps what it last showed.
        rig.bindings[track.channel].Show(property, track.Sample(time, property == AnimatedProperty::Active));
    }
}

/// False when a handler has taken over, by starting another state or switching the animator off.
bool Animator::RaiseEvents(float upTo) {
    const unsigned entry = entries;
    // Moved on before any handler runs: a handler that enters a state resets this mark, and a
    // later write would undo that. The span leaves out its start and includes its end, so an event
    // at 0.5 is raised once, by the step that reaches 0.5.
    const float from = std::exchange(eventsRaisedUpTo, upTo);
    for (const Animation::Event& event : rig.animation->states[state].events) {
        if (from < event.time && event.time <= upTo && entry == entries && IsRunning())
            rig.calls[event.call]();
    }
    return entry == entries && IsRunning();
}

// Position and angle change by differences, so that layout or code can move the resting place meanwhile.
void Animator::Binding::Show(AnimatedProperty property, float value) {
    Object* target = object.Get();
    if (!target)
        return;
    // Values of 0, 10 and 15 move the object by 0, 10 and 5. The offset outlives a change of
    // state, so a later value of 0 takes back all that was added.
    const float change = value - std::exchange(offset, value);
    const Vec3 scale = target->LocalScale();
    switch (property) {
    case AnimatedProperty::X: target->SetLocalPosition(target->LocalPosition() + Vec3{change, 0, 0}); break;
    case AnimatedProperty::Y: target->SetLocalPosition(target->LocalPosition() + Vec3{0, change, 0}); break;
    case AnimatedProperty::Rotation: target->SetLocalRotation(target->LocalRotation() + Vec3{0, 0, change}); break;
    case AnimatedProperty::Scale: target->SetLocalScale({Vec2{restingScale} * value, scale.z}); break;
    case AnimatedProperty::ScaleX: target->SetLocalScale({restingScale.x * value, scale.y, scale.z}); break;
    case AnimatedProperty::ScaleY: target->SetLocalScale({scale.x, restingScale.y * value, scale.z}); break;
    case AnimatedProperty::Alpha: fadable->SetAlpha(value); break;
    case AnimatedProperty::Active: target->SetActive(value != 0); break;
    }
}

} // namespace Engine
