#pragma once

#include "Engine/Core/Math.h"
#include "Game/Interactable/InteractableBase.h"

#include <string>
#include <vector>

namespace Game {

class HiddenObject;

/// An interactable whose animation brings its object out with one tap.
class InteractableSimple : public InteractableBase {
public:
    static void Describe(Engine::Schema<InteractableSimple>& schema);

    void Setup() override;
    std::vector<std::string> GetSceneObjArgs() const override;
    void LoadReference(const std::vector<std::string>& args, const ReferenceTable& refTable) override;
    bool IsInteractionCompleted() const override;
    void Interact() override;

private:
    void OnTap(Engine::Vec2 pos) override { TakeFirstTap(pos); }

    Engine::Handle<HiddenObject> hiddenObjectToReveal;
    Engine::Handle<Engine::Object> hiddenObjectPlaceHolder; ///< Carries the object through the animation.
    std::string trigger = "clicked";
};

} // namespace Game
