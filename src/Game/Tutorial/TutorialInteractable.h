#pragma once

#include "Game/Tutorial/TutorialBase.h"

namespace Game {

class InteractableBase;

/// Holds the view on an interactable until the player has operated it.
class TutorialInteractable : public TutorialBase {
public:
    static void Describe(Engine::Schema<TutorialInteractable>& schema);

    void UI_ClickStep1();

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Handle<InteractableBase> interactable;
};

} // namespace Game
