/*
 * Keeps the wardrobe in memory, writes each change through to the preferences and mirrors it in
 * the cloud. Init loads the local data and then calls PushToCloudSave, which pulls as long as
 * PulledKey is absent and afterwards pushes when the dirty flag is set. A pull merges the cloud
 * record into the local data and marks the result dirty, so a later push sends the merged state
 * back. The dirty flag lives in the preferences and so survives a restart, while the change
 * counter serves pushes within one run.
 */
#include "Nimbra/SubGame/Dressing/DressingGameDataManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Schema.h"
#include "Engine/Storage/Preferences.h"
#include "Nimbra/SubGame/Dressing/IdList.h"
#include "Nimbra/Tools/Common/EventBus/EventBus.h"
#include "Nimbra/Tools/Integrations/CloudScriptStatusCode.h"

#include <utility>

namespace Nimbra {

using namespace Engine;
using Services::CloudSave;
using enum DressingGameConfig::SaveDataEnum;

namespace {

constexpr std::string_view DirtyKey = "DressDataDirty";
constexpr std::string_view PulledKey = "PullServerDataFromCloud";

void LoadIds(std::vector<int>& ids, const std::string& key, std::string_view fallback) {
    // A missing key is read as the fallback. When Parse yields no list, ids keeps what it held.
    if (auto stored = IdList::Parse(Preferences::Current().GetString(key, fallback), key))
        ids = std::move(*stored);
}

// The reference points into the record, so it is valid only as long as the record is.
const std::string& ValueOf(const CloudSave::Record& record, const std::string& key) {
    const auto found = record.find(key);
    if (found == record.end())
        throw DataError("The cloud record lacks \"" + key + "\".");
    return found->second;
}

/// The pulled ids, followed by those that only this device has.
std::vector<int> Merged(std::optional<std::vector<int>> pulled, const std::vector<int>& owned) {
    // Pulled ids 0, 5 and owned ids 0, 3 give 0, 5, 3. Without a pulled list the owned one is
    // returned as it is.
    std::vector<int> ids = std::move(pulled).value_or(owned);
    for (const int id : owned)
        IdList::Add(ids, id);
    return ids;
}

} // namespace

const std::string& DressingGameDataManager::GetSaveDataKey(DressingGameConfig::SaveDataEnum key) {
    return DressingGameConfig::SAVE_DATA_KEY.at(key);
}

void DressingGameDataManager::Init() {
    LoadPlayerData();
    // Must be set before the next call, because PushToCloudSave returns at once while it is false.
    initialized = true;
    PushToCloudSave();
}

void DressingGameDataManager::LoadPlayerData() {
    LoadIds(dresses, GetSaveDataKey(DRESS_DATA), DressingGameConfig::DEFAULT_DRESS_DATA);
    LoadIds(backgrounds, GetSaveDataKey(BACKGROUND_DATA), DressingGameConfig::DEFAULT_BACKGROUND_DATA);
    gachaTokenCount =
        Preferences::Current().GetInt(GetSaveDataKey(GACHA_TOKEN), DressingGameConfig::DEFAULT_GACHA_TOKEN_COUNT);
}

void DressingGameDataManager::LoadCloudSaveData() {
    // The exchange tests and sets the flag in one step, so a second call during a pull starts
    // nothing. The flag drops when the pull ends, which lets a later call try again.
    if (!std::exchange(pulling, true))
        Pull().Then([this](const Task<>&) { pulling = false; });
}

void DressingGameDataManager::PushToCloudSave() {
    if (!initialized)
        return;
    if (!Preferences::Current().HasKey(PulledKey))
        LoadCloudSaveData();
    else if (IsDataDirty())
        Push();
}

Task<> DressingGameDataManager::Pull() {
    try {
        const std::vector<std::string> keys{GetSaveDataKey(DRESS_DATA), GetSaveDataKey(BACKGROUND_DATA),
                                            GetSaveDataKey(GACHA_TOKEN)};
        const auto loading = Provided<CloudSave>().Load(keys);
        const CloudSave::Record record = co_await loading;
        if (!record.empty())
            Adopt(record);
        // Set only after Adopt has succeeded. If loading or parsing throws, the key stays absent
        // and the next PushToCloudSave pulls again instead of overwriting the cloud record. An
        // empty record counts as pulled, since there is nothing to merge.
        Preferences::Current().SetInt(PulledKey, 1);
        if (!record.empty()) {
            EventBus::Instance().Publish(EventBusEventType::DRESSING_DATA_UPDATED);
            // The token counter and an open token gacha listen for this alone.
            EventBus::Instance().Publish(EventBusEventType::DRESSING_GACHA_TOKEN_UPDATED);
        }
    } catch (const Services::CloudScriptError& error) {
        HandleCloudException(error);
    }
}

void DressingGameDataManager::Adopt(const CloudSave::Record& record) {
    // All is parsed before anything is changed, so that a bad value changes nothing.
    const auto idsUnder = [&](const std::string& key) { return IdList::Parse(ValueOf(record, key), key); };
    auto pulledDresses = idsUnder(GetSaveDataKey(DRESS_DATA));
    auto pulledBackgrounds = idsUnder(GetSaveDataKey(BACKGROUND_DATA));
    const int pulledTokens = FromJson<int>(ValueOf(record, GetSaveDataKey(GACHA_TOKEN)), GetSaveDataKey(GACHA_TOKEN));

    // A pull can be started before Init. Without this load the merge would see empty lists, and
    // the saves below would overwrite the dresses and backgrounds stored on this device.
    if (!initialized)
        LoadPlayerData();
    dresses = Merged(std::move(pulledDresses), dresses);
    backgrounds = Merged(std::move(pulledBackgrounds), backgrounds);
    // Lists are merged, but the count is replaced: 30 tokens here and 12 in the cloud leave 12.
    gachaTokenCount = pulledTokens;
    SaveDressData();
    SaveBackgroundData();
    SaveGachaToken();
}

Task<> DressingGameDataManager::Push() {
    // The wardrobe can change while the save is awaited. If the counter was 4 here and AddDress
    // makes it 5, the dirty flag stays set and the next call pushes again. The flag alone could
    // not show this, as it is already 1 during a push.
    const std::uint64_t pushedChanges = changes;
    CloudSave::Record record;
    record[GetSaveDataKey(DRESS_DATA)] = IdList::Format(dresses);
    record[GetSaveDataKey(BACKGROUND_DATA)] = IdList::Format(backgrounds);
    record[GetSaveDataKey(GACHA_TOKEN)] = std::to_string(gachaTokenCount);
    const Task<> saving = Provided<CloudSave>().ForceSave(record);
    co_await saving;
    // Not reached when the save throws, so the wardrobe stays dirty and is pushed again later.
    if (changes == pushedChanges)
        Preferences::Current().SetInt(DirtyKey, 0);
}

void DressingGameDataManager::HandleCloudException(const Services::CloudScriptError& error) {
    // The type is tested before the codes, because the waiting time has to be read from the
    // derived error.
    if (const auto* limit = dynamic_cast<const Services::CloudScriptRateLimitError*>(&error))
        Log::Info("Server refresh rate limit exceeded. Wait {0} seconds and try again.", limit->RetryAfter());
    else if (error.Code() == CloudScriptStatusCode::CloudScriptMissingScriptExceptionStatusCode)
        Log::Info("Couldn't find requested Script. Please Contact Support.");
    else if (error.Code() == CloudScriptStatusCode::CloudScriptRateLimitExceptionStatusCode)
        Log::Info("Rate Limit Exceeded. Please Try Again");
}

bool DressingGameDataManager::IsDataDirty() const {
    return Preferences::Current().GetInt(DirtyKey) == 1;
}

void DressingGameDataManager::SetDataDirty() {
    // Every path that stores dresses, backgrounds or tokens passes through here, which is what
    // lets Push notice a change made during its wait.
    ++changes;
    Preferences::Current().SetInt(DirtyKey, 1);
}

void DressingGameDataManager::SaveDressData() {
    SetDataDirty();
    Preferences::Current().SetString(GetSaveDataKey(DRESS_DATA), IdList::Format(dresses));
}

void DressingGameDataManager::SaveBackgroundData() {
    SetDataDirty();
    Preferences::Current().SetString(GetSaveDataKey(BACKGROUND_DATA), IdList::Format(backgrounds));
}

void DressingGameDataManager::SaveGachaToken() {
    SetDataDirty();
    Preferences::Current().SetInt(GetSaveDataKey(GACHA_TOKEN), gachaTokenCount);
}

bool DressingGameDataManager::AddDress(int id) {
    // A duplicate neither rewrites the stored list nor marks the wardrobe dirty.
    const bool added = IdList::Add(dresses, id);
    if (added)
        SaveDressData();
    return added;
}

bool DressingGameDataManager::AddBackground(int id) {
    const bool added = IdList::Add(backgrounds, id);
    if (added)
        SaveBackgroundData();
    return added;
}

bool DressingGameDataManager::HasDress(int id) const {
    return IdList::Contains(dresses, id);
}

bool DressingGameDataManager::HasBackground(int id) const {
    return IdList::Contains(backgrounds, id);
}

int DressingGameDataManager::GetCurrentDress() const {
    return Preferences::Current().GetInt(GetSaveDataKey(CURRENT_DRESS));
}

void DressingGameDataManager::SetCurrentDress(int id) {
    // Does not mark the wardrobe dirty, because the current dress is not part of the pushed
    // record.
    Preferences::Current().SetInt(GetSaveDataKey(CURRENT_DRESS), id);
    EventBus::Instance().Publish(EventBusEventType::DRESSING_CURRENT_DRESS_UPDATED);
}

int DressingGameDataManager::GetCurrentBackground() const {
    return Preferences::Current().GetInt(GetSaveDataKey(CURRENT_BACKGROUND));
}

void DressingGameDataManager::SetCurrentBackground(int id) {
    Preferences::Current().SetInt(GetSaveDataKey(CURRENT_BACKGROUND), id);
    EventBus::Instance().Publish(EventBusEventType::DRESSING_CURRENT_BACKGROUND_UPDATED);
}

void DressingGameDataManager::SetGachaToken(int amt) {
    gachaTokenCount = amt;
    SaveGachaToken();
    EventBus::Instance().Publish(EventBusEventType::DRESSING_GACHA_TOKEN_UPDATED);
}

bool DressingGameDataManager::ModifyGachaToken(int amt) {
    // Added in 64 bits, so that a large amount cannot overflow before the check. With 30 tokens,
    // -10 leaves 20, while -40 gives -10 and is refused.
    const std::int64_t total = std::int64_t{gachaTokenCount} + amt;
    if (total < 0)
        return false;
    SetGachaToken(Saturate(total));
    EventBus::Instance().Publish(EventBusEventType::DRESSING_GACHA_TOKEN_UPDATED);
    return true;
}

} // namespace Nimbra
