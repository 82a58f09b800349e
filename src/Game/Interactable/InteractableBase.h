#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Math.h"
#include "Game/Clickable.h"
#include "Game/StageStruct.h"
#include "Game/Utils/OrderedMap.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Game {

class HiddenObject;

/// The hidden objects of each kind, in the order of the episode file.
using ReferenceTable = OrderedMap<std::string, std::vector<Engine::Handle<HiddenObject>>>;

/// Scenery that holds a hidden object and gives it up when the player taps it.
class InteractableBase : public Clickable {
public:
    /// Names one hidden object of the same episode file.
    struct HiddenObjectRef {
        static void Describe(Engine::Schema<HiddenObjectRef>& schema);

        std::string id; ///< The kind.
        int index = 0;
    };

    static void Describe(Engine::Schema<InteractableBase>& schema);

    /// At the start of the level, after the groups.
    virtual void Setup() = 0;
    /// What `LoadReference` would read back.
    virtual std::vector<std::string> GetSceneObjArgs() const = 0;
    virtual void LoadReference(const std::vector<std::string>& args, const ReferenceTable& refTable) = 0;
    /// Whether the held object has been found, on this visit or an earlier one.
    virtual bool IsInteractionCompleted() const = 0;
    virtual void Interact() = 0;

    /// Switches the tap area, and tells the animator: at once, or when its opening has had a second to play.
    void ToggleInteractable(bool interactable, bool animationInstantUpdate);
    /// Whether the tap area is on.
    bool IsInteractable() const;
    /// Whether a tap would still lead to something. The tutorial and the magnet leave the tap area on when it won't.
    bool AwaitsTap() const { return IsInteractable() && !clicked && !IsInteractionCompleted(); }
    /// The point that a hint should centre on.
    Engine::Vec3 Center() const;

    InteractableObjStruct GetSceneObjStruct() const;

protected:
    /// Only while the target is beneath its group.
    static HiddenObjectRef GetHiddenObjectRef(HiddenObject& target);
    /// The object that the JSON text of a `HiddenObjectRef` names, marked as held.
    static HiddenObject& LoadHiddenObjectRef(const ReferenceTable& refTable, const std::string& text);
    /// The argument that names the held object.
    static const std::string& FirstOf(const std::vector<std::string>& args);

    virtual void OnTap(Engine::Vec2 pos) = 0;
    /// Operates the interactable if this is the first tap that hits it.
    void TakeFirstTap(Engine::Vec2 pos);

    Engine::Handle<Engine::Animator> animator;
    bool clicked = false;

private:
    void OnEnable() override;
    Engine::Routine SetCompletedLater(bool completed);

    float centerOffset = 0; ///< World units upwards.
};

} // namespace Game
