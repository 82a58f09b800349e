#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Fadable.h"
#include "Engine/Scene/SceneFields.h"

namespace Engine {

/// Plays an `Animation` on its object and those beneath it. Whenever it is enabled it starts from the first state.
/// Naming a state or parameter that the animation lacks is an error.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    /// For the application alone.
    static void UpdateAll();

    /// Starts a state from its beginning.
    void Play(const std::string& stateName);
    /// Stays set until a transition takes it or the animator is disabled.
    void SetTrigger(const std::string& name) { Parameter(name) = true; }
    void SetBool(std::string_view name, bool value) { Parameter(name) = value; }
    bool GetBool(std::string_view name) const;

    const std::string& CurrentState() const { return Played().states[state].name; }
    /// In seconds.
    float LengthOf(std::string_view stateName) const { return Played().states[StateIndex(stateName)].length; }

private:
    /// A channel of the animation with the object that it drives here.
    struct Binding {
        void Show(AnimatedProperty property, float value);

        Handle<Object> object;
        Handle<Fadable> fadable;
        Vec3 restingScale{1};
        float offset = 0; ///< What the channel has added to the resting position or angle.
    };

    /// The animation with all that it names looked up, so that a wrong path fails when the object is built.
    struct Rig {
        Asset<Animation> animation;
        std::vector<Binding> bindings;
        std::vector<BoundCall> calls;
    };
    friend struct FieldType<Rig>;

    void OnEnable() override;
    void OnDisable() override;

    const Animation& Played() const;
    std::size_t StateIndex(std::string_view name) const;
    std::size_t ParameterIndex(std::string_view name) const;
    std::vector<bool>::reference Parameter(std::string_view name);

    void Enter(std::size_t next);
    void Advance(float seconds);
    bool TakeTransition(bool atEnd);
    void ShowPose();
    bool RaiseEvents(float upTo);

    Rig rig;
    float speed = 1;
    bool useRealTime = false;
    bool scatter = false;

    std::vector<bool> values;
    std::size_t state = 0;
    float time = 0;
    float eventsRaisedUpTo = -1;
    unsigned entries = 0;  ///< Counts the states entered, to notice an event's handler starting another.
    bool measured = false; ///< The resting scales have been taken.
    bool fresh = true;     ///< Enabled, and not yet advanced.
    bool resting = false;  ///< The last pose of a state that does not loop has been shown.
    bool listed = false;
};

} // namespace Engine
