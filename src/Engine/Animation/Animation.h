#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Data/Json.h"

namespace Engine {

enum class AnimatedProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Active };

constexpr auto NamesOf(AnimatedProperty) {
    return NamesInOrder<AnimatedProperty>("x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha", "active");
}

/// States of key frames and the transitions between them, for an `Animator` to play. See docs/scene-data.md.
class Animation {
public:
    static constexpr std::string_view Folder = "animations";

    /// One property of one object, which the tracks of several states may drive.
    struct Channel {
        Json path;
        AnimatedProperty property;
    };

    struct Keyframe {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    struct Track {
        float Sample(float time, bool stepwise) const;

        std::size_t channel;
        std::vector<Keyframe> keys;
    };

    struct Event {
        float time;
        std::size_t call; ///< Its position in `calls`.
    };

    struct Transition {
        std::optional<std::size_t> parameter; ///< None: at the end of the state.
        bool wanted = true;
        std::size_t to = 0;
    };

    struct State {
        std::string name;
        float length = 0;
        bool loops = false;
        std::vector<Track> tracks;
        std::vector<Event> events;
        std::vector<Transition> transitions;
    };

    struct Parameter {
        std::string name;
        bool isTrigger;
    };

    explicit Animation(const AssetFile& file) : Animation(file.ReadJson()) {}
    explicit Animation(const Json& json);

    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Channel> channels;
    std::vector<Json> calls;
    std::vector<State> states;

private:
    void ReadState(const Json& json, State& state);
    Track ReadTrack(const Json& json);
    Transition ReadTransition(const Json& json) const;
};

} // namespace Engine
