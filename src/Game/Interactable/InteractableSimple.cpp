/*
 * Puts the held object under a placeholder of the interactable and fires one animation trigger on
 * the first tap. `LoadReference` must have run before the other methods use the object.
 */
#include "Game/Interactable/InteractableSimple.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/HiddenObject.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<InteractableSimple> InteractableSimpleType;
} // namespace

void InteractableSimple::Describe(Schema<InteractableSimple>& schema) {
    schema.Base<InteractableBase>()
        .Field("hiddenObjectPlaceHolder", &InteractableSimple::hiddenObjectPlaceHolder)
        .Field("trigger", &InteractableSimple::trigger);
}

// The parent comes first, as the local position is relative to it. This takes the object out from
// beneath its group, which `GetSceneObjArgs` needs it to be under, so export has to happen before.
void InteractableSimple::Setup() {
    Object& held = hiddenObjectToReveal->Owner();
    held.SetParent(&*hiddenObjectPlaceHolder);
    held.SetLocalPosition(Vec3{0});
}

std::vector<std::string> InteractableSimple::GetSceneObjArgs() const {
    return {ToJson(GetHiddenObjectRef(*hiddenObjectToReveal))};
}

void InteractableSimple::LoadReference(const std::vector<std::string>& args, const ReferenceTable& refTable) {
    hiddenObjectToReveal = LoadHiddenObjectRef(refTable, FirstOf(args));
}

bool InteractableSimple::IsInteractionCompleted() const {
    return hiddenObjectToReveal->GetIsFound();
}

// Only starts the animation. The interaction counts as completed once the object itself is found.
void InteractableSimple::Interact() {
    animator->SetTrigger(trigger);
    clicked = true;
}

} // namespace Game
