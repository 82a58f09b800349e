#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Nimbra/SubGame/Dressing/DressingGameConfig.h"
#include "Nimbra/SubGame/Dressing/DressingGameStruct.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

namespace Nimbra {

/// The rules of the dress-up game, and the only entry that its screens use.
class DressingGameManager : public SceneSingletonBase<DressingGameManager> {
public:
    /// In place of an id: the dress that is being worn, or the background that is being shown.
    static constexpr int Current = -1;

    void Init();

    int GetGachaTokenCount() const;
    /// Does nothing when that would leave less than none.
    void AddGachaToken(int amt);
    void SetGachaTokenCount(int amt);
    bool CanTokenGacha() const { return GetGachaTokenCount() >= DressingGameConfig::GACHA_TOKEN_COST; }

    bool CanAdGacha() const { return !IsGachaAdOnCD(); }
    bool IsGachaAdOnCD() const { return GetGachaAdCDTimeLeft() > 0; }
    /// UTC seconds since 1970.
    int GetGachaAdCDStart() const;
    /// In seconds; negative long after the cooldown has ended.
    int GetGachaAdCDTimeLeft() const;
    /// Starts a cooldown.
    void ResetGachaAdCD();

    /// One draw, whose outcome is stored before it returns.
    GachaResultResponse GachaDress(bool useToken);

    bool IsDressUnlocked(int id) const;
    int TotalDressUnlocked() const;
    int GetCurrentDressId() const;
    void SetDress(int id);
    Engine::Asset<Engine::Sprite> GetDressSprite(int id) const;

    bool IsBackgroundUnlocked(int id) const;
    int TotalBackgroundUnlocked() const;
    /// False when it is owned already.
    bool AddBackground(int id);
    int GetCurrentBackground() const;
    void SetBackground(int id);
    Engine::Asset<Engine::Sprite> GetBackgroundSprite(int id) const;

    // The "new" marks. What the player starts with is never new.
    bool IsDressNew(int id) const;
    bool HasNewDress() const;
    void SetDressNew(int id);
    void SetAllDressSeen();
    bool IsBackgroundNew(int id) const;
    bool HasNewBackground() const;
    void SetBackgroundNew(int id);
    void SetAllBackgroundSeen();

    // At most one step of the tutorial is due at a time.
    bool ShouldShowGachaTutorial() const;
    bool ShouldShowDressTutorial() const;
    bool ShouldShowBackgroundTutorial() const;
    void SeenTutorial(std::string_view key);

private:
    static bool HasSeenTutorial(std::string_view key);

    void OnUpdate() override;

    float cloudSaveInterval = 0; ///< Seconds of game time towards the next push.
};

} // namespace Nimbra
