#pragma once

#include "Nimbra/Tools/Common/Singleton/SingletonBase.h"

#include <string>

namespace Game {

/// The player's stored progress, apart from the flag that each hidden object keeps itself. It holds nothing in memory.
class PlayerDataManager : public Nimbra::SingletonBase<PlayerDataManager> {
public:
    /// Notes which version of the game has last used the store.
    void Initialize();

    int GetPlayerLastPlayedChapter() const;
    void SetPlayerLastPlayedChapter(int chapterId);
    /// The next episode to play, from 1. A finished chapter stays on its last.
    int GetPlayerChapterCurrentEpisodeId(int chapterId) const;
    void SetPlayerChapterCurrentEpisodeId(int chapterId, int episodeId);

    int GetPowerUpCnt(const std::string& powerUpId) const;
    /// Every change of a count is broadcast as a `PowerUpInventoryChangedEvent`.
    void SetPowerUpCnt(const std::string& powerUpId, int cnt);
    /// Stops at the limits of 32 bits.
    void AddPowerUpCnt(const std::string& powerUpId, int amt);
    /// False, with nothing changed, when the player has fewer than `amt`.
    bool ReducePowerUpCnt(const std::string& powerUpId, int amt);

    /// How many kinds the collection holds.
    int GetTotalItemFound() const;
    void SetTotalItemFound(int amt);
    /// The kind at that place in the collection; empty when there is none.
    std::string GetItemFoundByRecordIndex(int index) const;
    void SetItemFoundRecordIndex(const std::string& itemId, int index);
    bool IsItemFound(const std::string& itemId) const;
    /// Appends the kind to the collection, unless it is there already.
    void SetItemFound(const std::string& itemId);

    bool IsTutorialSeen(int id, int ep) const;
    void SetTutorialSeen(int id, int ep);
};

} // namespace Game
