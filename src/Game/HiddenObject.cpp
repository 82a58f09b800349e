/*
 * Shows, hides and hints at a single object and keeps its found flag in the preferences. The
 * flag's key is built from the chapter, the episode, the sprite's name and the object's place
 * among its siblings, so `OnCreated` and `Setup` must both have run before the flag is read or
 * written. Switching the object on or off emits the signals, whichever code does it.
 */
#include "Game/HiddenObject.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Json.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Engine/Storage/Preferences.h"
#include "Game/GameManager.h"
#include "Game/LevelResourceManager.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;

namespace {
const ComponentType<HiddenObject> HiddenObjectType;

constexpr Color TransparentColor{1, 1, 1, 0};
constexpr float FadeSeconds = 3;
} // namespace

void HiddenObject::Describe(Schema<HiddenObject>& schema) {
    schema.Base<Clickable>().Field("spriteRenderer", &HiddenObject::spriteRenderer);
}

void HiddenObject::OnCreated(Asset<Sprite> icon, int orderInLayer) {
    spriteRenderer->SetSprite(std::move(icon));
    spriteRenderer->SetSortingOrder(orderInLayer);
}

void HiddenObject::Setup() {
    siblingIndex = Owner().SiblingIndex();
}

// Without a sprite this throws, and so do the found flag's getter and setter when they have to
// build the key.
const std::string& HiddenObject::Id() const {
    if (!spriteRenderer->GetSprite())
        throw DataError{"the hidden object " + Owner().Path() + " has no sprite"};
    return spriteRenderer->GetSprite()->Name();
}

// Chapter 2, episode 5, sprite "cup" and sibling index 3 give "2_5_cup_3". Stored flags thus
// depend on the order of the objects: moving one among its siblings gives it another key.
const std::string& HiddenObject::GetItemUniqueKey() {
    if (cachedKey.empty()) {
        const GameManager& game = *GameManager::Instance();
        cachedKey =
            fmt::format("{0}_{1}_{2}_{3}", game.CurrentChapterId(), game.CurrentEpisodeId(), Id(), siblingIndex);
    }
    return cachedKey;
}

bool HiddenObject::GetIsFound() {
    return Preferences::Current().GetInt(GetItemUniqueKey()) == 1;
}

void HiddenObject::SetIsFound(bool isFound) {
    Preferences::Current().SetInt(GetItemUniqueKey(), isFound ? 1 : 0);
}

void HiddenObject::Hide() {
    Owner().SetActive(false);
    Tweens::Complete(*spriteRenderer);
}

// An earlier fade is killed before the colour is set, or it would go on changing the new one.
// Without `instant`, alpha then climbs from 0 to 1 in three seconds.
void HiddenObject::Show(bool instant) {
    Owner().SetActive(true);
    Tweens::Kill(*spriteRenderer);
    spriteRenderer->SetColor(instant ? White : TransparentColor);
    if (!instant)
        Tweens::Fade(*spriteRenderer, 1, FadeSeconds);
    Log::Info("item {0} turned visible", GetItemUniqueKey());
}

// The mask doubles as the mark that the hint was given: an object that has one is left alone.
void HiddenObject::Flash() {
    if (Owner().Get<SpriteMask>())
        return;
    Owner().Add<SpriteMask>().SetSprite(spriteRenderer->GetSprite());
    LevelResourceManager::Instance().GetPreloadObject(FlashTemplate).Instantiate(&Owner());
    Log::Info("item {0} flashed", GetItemUniqueKey());
}

// The key is dropped after the signal, and the next use builds it from the chapter and episode of
// that time. `siblingIndex` stays, so a move to another parent doesn't alter the key.
void HiddenObject::OnDisable() {
    OnDeactivate.Emit();
    cachedKey.clear();
}

} // namespace Game
