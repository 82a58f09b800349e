#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Signal.h"
#include "Game/Clickable.h"
#include "Game/StageStruct.h"

#include <string>

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Game {

/// One thing to find. It stores its own found flag.
class HiddenObject : public Clickable {
public:
    static constexpr const char* FlashTemplate = "HiddenObjectFlashing";

    static void Describe(Engine::Schema<HiddenObject>& schema);

    void OnCreated(Engine::Asset<Engine::Sprite> icon, int orderInLayer);
    /// Fixes the object's key, before an interactable can take it out of its group.
    void Setup();

    /// The name of the kind.
    const std::string& Id() const;
    const std::string& GetItemUniqueKey();
    bool GetIsFound();
    void SetIsFound(bool isFound);

    bool UsedByInteractable() const { return usedByInteractable; }
    void SetUsedByInteractable(bool value) { usedByInteractable = value; }
    /// Still to be found, and not held by an interactable.
    bool IsLoose() { return !usedByInteractable && !GetIsFound(); }

    void Hide();
    /// Fades in, unless `instant`.
    void Show(bool instant);
    /// Gives the object a hint effect, once.
    void Flash();

    Engine::SpriteRenderer& Renderer() const { return *spriteRenderer; }
    ObjStruct GetObjStruct() const { return ObjStruct::Of(Owner()); }

    /// The object has come into the scene, whoever has revealed it.
    Engine::Signal<> OnActivate;
    /// The object has been found, hidden or destroyed.
    Engine::Signal<> OnDeactivate;

private:
    void OnEnable() override { OnActivate.Emit(); }
    void OnDisable() override;

    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    int siblingIndex = 0;
    std::string cachedKey;
    bool usedByInteractable = false;
};

} // namespace Game
