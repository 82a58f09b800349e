#pragma once

#include "Nimbra/SubGame/Dressing/DressingGameConfig.h"
#include "Nimbra/Tools/Common/Singleton/SingletonBase.h"
#include "Services/CloudSave.h"

namespace Nimbra {

/// Owns the wardrobe: dresses, backgrounds and tokens. Every change is stored at once, and later mirrored in the
/// player's cloud record. A device reads that record once, and until it has, it writes nothing over it.
class DressingGameDataManager : public SingletonBase<DressingGameDataManager> {
public:
    static const std::string& GetSaveDataKey(DressingGameConfig::SaveDataEnum key);

    void Init();
    void LoadPlayerData();
    /// Starts the pull of the cloud record, unless one is under way.
    void LoadCloudSaveData();
    /// Starts a push if the wardrobe has changed. While the pull is still owed, starts that instead.
    void PushToCloudSave();

    /// Whether the wardrobe has changed since the last push that succeeded.
    bool IsDataDirty() const;
    void SetDataDirty();
    void SaveDressData();
    void SaveBackgroundData();
    void SaveGachaToken();

    /// In the order in which they were gained.
    const std::vector<int>& GetDressData() const { return dresses; }
    const std::vector<int>& GetBackgroundData() const { return backgrounds; }
    /// False when it is owned already.
    bool AddDress(int id);
    bool AddBackground(int id);
    bool HasDress(int id) const;
    bool HasBackground(int id) const;

    // What is being worn and shown stays on this device.
    int GetCurrentDress() const;
    void SetCurrentDress(int id);
    int GetCurrentBackground() const;
    void SetCurrentBackground(int id);

    int GetGachaTokenCount() const { return gachaTokenCount; }
    void SetGachaToken(int amt);
    /// Adds a signed amount. False, with nothing done, when that would leave less than none.
    bool ModifyGachaToken(int amt);

private:
    static void HandleCloudException(const Services::CloudScriptError& error);

    Engine::Task<> Pull();
    Engine::Task<> Push();
    void Adopt(const Services::CloudSave::Record& record);

    std::vector<int> dresses;
    std::vector<int> backgrounds;
    int gachaTokenCount = 0;

    bool initialized = false;
    bool pulling = false;
    std::uint64_t changes = 0; ///< Counted, so that a push can tell whether it is still up to date.
};

} // namespace Nimbra
