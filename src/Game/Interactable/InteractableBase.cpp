/*
 * Holds what interactables share: the response to the first tap, the switching of the tap area and
 * the references to hidden objects. Enabling one connects it to the tap event, and the derived
 * `OnTap` decides what a tap does, usually by way of `TakeFirstTap`. References run both ways:
 * `GetHiddenObjectRef` turns an object into a kind and an index, and `LoadHiddenObjectRef` finds
 * it again in the table of the episode.
 */
#include "Game/Interactable/InteractableBase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneFields.h"
#include "Game/HiddenObject.h"
#include "Game/HiddenObjectGroup.h"
#include "Game/PanAndZoom.h"
#include "Game/Utils/Blame.h"
#include "Game/Utils/ExporterUtils.h"

#include <fmt/core.h>

#include <algorithm>

namespace Game {

using namespace Engine;

namespace {
constexpr std::string_view Completed = "completed";
constexpr float OpeningSeconds = 1;
} // namespace

void InteractableBase::HiddenObjectRef::Describe(Schema<HiddenObjectRef>& schema) {
    schema.Field("id", &HiddenObjectRef::id).Field("index", &HiddenObjectRef::index);
}

void InteractableBase::Describe(Schema<InteractableBase>& schema) {
    schema.Base<Clickable>()
        .Field("centerOffset", &InteractableBase::centerOffset)
        .Field("animator", &InteractableBase::animator);
}

void InteractableBase::OnEnable() {
    WhileEnabled(PanAndZoom::Events().onTap.Connect([this](Vec2 pos) { OnTap(pos); }));
}

// Nothing here sets `clicked`, so `Interact` has to do it in each derived class. The tap area goes
// off at once, while the animator hears of the completion a second later.
void InteractableBase::TakeFirstTap(Vec2 pos) {
    if (clicked || !IsTouched(pos))
        return;
    Interact();
    ToggleInteractable(false, false);
}

void InteractableBase::ToggleInteractable(bool interactable, bool animationInstantUpdate) {
    TapArea().SetEnabled(interactable);
    if (animationInstantUpdate)
        animator->SetBool(Completed, !interactable);
    else
        StartRoutine(SetCompletedLater(!interactable));
}

Routine InteractableBase::SetCompletedLater(bool completed) {
    co_await Seconds{OpeningSeconds};
    animator->SetBool(Completed, completed);
}

bool InteractableBase::IsInteractable() const {
    return TapArea().IsEnabled();
}

Vec3 InteractableBase::Center() const {
    return Owner().Position() + Vec3{0, centerOffset, 0};
}

InteractableObjStruct InteractableBase::GetSceneObjStruct() const {
    return {ExporterUtils::GetCatalogAddressFromTemplateInstance(Owner()), GetSceneObjArgs(), ObjStruct::Of(Owner())};
}

// The third object in its group's list gets index 2. One that the list lacks gets -1, which
// `LoadHiddenObjectRef` refuses.
InteractableBase::HiddenObjectRef InteractableBase::GetHiddenObjectRef(HiddenObject& target) {
    const Handle group{target.Owner().GetInParents<HiddenObjectGroup>()};
    const auto& objects = group->ObjectList();
    const auto place = std::ranges::find(objects, Handle{target});
    return {group->Kind(), place == objects.end() ? -1 : static_cast<int>(place - objects.begin())};
}

const std::string& InteractableBase::FirstOf(const std::vector<std::string>& args) {
    if (args.empty())
        throw DataError{"args: no hidden object is named"};
    return args.front();
}

HiddenObject& InteractableBase::LoadHiddenObjectRef(const ReferenceTable& refTable, const std::string& text) {
    const auto ref = FromJson<HiddenObjectRef>(text, "args[0]");
    const auto objects = Blame("args[0]: id", [&] { return refTable.At(ref.id); });
    // With three objects, 0 to 2 are valid.
    if (ref.index < 0 || ref.index >= std::ssize(objects))
        throw DataError{fmt::format("args[0]: index: the kind \"{0}\" has no object {1}", ref.id, ref.index)};
    HiddenObject& object = *objects[ref.index];
    // From here on `IsLoose` is false for the object. It is marked only after the checks, so a bad
    // reference marks nothing.
    object.SetUsedByInteractable(true);
    return object;
}

} // namespace Game
