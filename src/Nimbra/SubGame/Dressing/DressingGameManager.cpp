/*
 * Puts the rules of the dress-up game on top of DressingGameDataManager: the price of a gacha, the
 * refund for duplicates, the ad cooldown and the timer for cloud saves. Ownership, tokens and the
 * current selection are passed on to that class, while the marks for new items, the tutorial flags
 * and the cooldown's start are read from the preferences at each query. Init must run before the
 * timer can lead to a push, as the data manager ignores earlier requests.
 */
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Storage/Preferences.h"
#include "Nimbra/SubGame/Dressing/DressingGameDataManager.h"
#include "Nimbra/SubGame/Dressing/IdList.h"
#include "Nimbra/Tools/Common/EventBus/EventBus.h"
#include "Nimbra/Tools/Common/Extension/ZorvExtension.h"
#include "Nimbra/Tools/Integrations/AnalyticsManager.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

namespace Nimbra {

using namespace Engine;
using Config = DressingGameConfig;

namespace {

const ComponentType<DressingGameManager> DressingGameManagerType;

DressingGameDataManager& Wardrobe() {
    return DressingGameDataManager::Instance();
}

int Now() {
    return ZorvExtension::GetUnixTimeSec(WallClock::Current().Utc());
}

std::vector<int> Marks(std::string_view key) {
    // When Parse yields no list, nothing counts as marked.
    return IdList::Parse(Preferences::Current().GetString(key), key).value_or(std::vector<int>{});
}

void SetMarks(std::string_view key, const std::vector<int>& ids) {
    Preferences::Current().SetString(key, IdList::Format(ids));
}

bool IsMarked(std::string_view key, int id) {
    // Id 0 is the item that a default wardrobe already holds, so it is never reported as new, even
    // if it has been marked.
    return id != 0 && IdList::Contains(Marks(key), id);
}

void Mark(std::string_view key, int id) {
    std::vector<int> ids = Marks(key);
    IdList::Add(ids, id);
    SetMarks(key, ids);
}

} // namespace

void DressingGameManager::Init() {
    Wardrobe().Init();
    // Wardrobe().Init() has just made its own cloud request, so the next one is due a full
    // interval from now.
    cloudSaveInterval = 0;
}

void DressingGameManager::OnUpdate() {
    cloudSaveInterval += Time::Delta();
    if (cloudSaveInterval > Config::CLOUD_SAVE_INTERVAL) {
        Wardrobe().PushToCloudSave();
        // Subtracting keeps the surplus: 300.4 seconds leave 0.4, so late frames do not make the
        // interval drift.
        cloudSaveInterval -= Config::CLOUD_SAVE_INTERVAL;
    }
}

int DressingGameManager::GetGachaTokenCount() const {
    return Wardrobe().GetGachaTokenCount();
}

void DressingGameManager::AddGachaToken(int amt) {
    // A refused change, such as a negative amount larger than the balance, sends no event.
    if (!Wardrobe().ModifyGachaToken(amt))
        return;
    AnalyticsManager::Instance()->SendEvent(
        "dress_add_token",
        {{"ammount_added", std::to_string(amt)}, {"current_amount", std::to_string(GetGachaTokenCount())}});
    EventBus::Instance().Publish(EventBusEventType::DRESSING_GACHA_TOKEN_UPDATED);
}

void DressingGameManager::SetGachaTokenCount(int amt) {
    Wardrobe().SetGachaToken(amt);
}

int DressingGameManager::GetGachaAdCDStart() const {
    return Preferences::Current().GetInt(Config::GACHA_AD_PLAYER_PREF_KEY);
}

int DressingGameManager::GetGachaAdCDTimeLeft() const {
    // With a start at 1000, the result is 180 at 1120 and 0 at 1300. Later it turns negative, so
    // callers must treat zero and below as ready. The sum is made in 64 bits to keep it from
    // overflowing.
    return Saturate(std::int64_t{Config::GACHA_AD_COOLDOWN} + GetGachaAdCDStart() - Now());
}

void DressingGameManager::ResetGachaAdCD() {
    Preferences::Current().SetInt(Config::GACHA_AD_PLAYER_PREF_KEY, Now());
}

GachaResultResponse DressingGameManager::GachaDress(bool useToken) {
    // Payment comes before the draw, so a player with too few tokens gets the error and nothing
    // changes. Without useToken nothing is charged, and the ad cooldown is neither checked nor
    // restarted here.
    if (useToken && !Wardrobe().ModifyGachaToken(-Config::GACHA_TOKEN_COST))
        return {.error = "Error trying to gacha!"};

    const int id = Random::Range(1, Config::DRESS_COUNT); // Everybody starts with dress 0.
    const bool added = Wardrobe().AddDress(id);
    // The refund also applies to a free draw. A paid duplicate costs 9 in all: 30 tokens become
    // 20, then 21, and the event below reports the 21.
    if (!added)
        Wardrobe().ModifyGachaToken(Config::GACHA_DUPLICATED_TOKEN);
    AnalyticsManager::Instance()->SendEvent(
        "dress_gacha_result",
        {{"dress_id", std::to_string(id)}, {"new_token_amount", std::to_string(GetGachaTokenCount())}});
    return {.gachaResult = id, .duplicated = !added};
}

bool DressingGameManager::IsDressUnlocked(int id) const {
    return Wardrobe().HasDress(id);
}

int DressingGameManager::TotalDressUnlocked() const {
    return static_cast<int>(Wardrobe().GetDressData().size());
}

int DressingGameManager::GetCurrentDressId() const {
    return Wardrobe().GetCurrentDress();
}

void DressingGameManager::SetDress(int id) {
    Wardrobe().SetCurrentDress(id);
}

Asset<Sprite> DressingGameManager::GetDressSprite(int id) const {
    // Current stands for the dress being worn and is resolved at the time of the call. Id 7 asks
    // the atlas for "dressup_model_7".
    const std::string name = "dressup_model_" + std::to_string(id == Current ? GetCurrentDressId() : id);
    return AtlasManager::Instance()->GetSprite(Config::DRESS_ATLAS, name);
}

bool DressingGameManager::IsBackgroundUnlocked(int id) const {
    return Wardrobe().HasBackground(id);
}

int DressingGameManager::TotalBackgroundUnlocked() const {
    return static_cast<int>(Wardrobe().GetBackgroundData().size());
}

bool DressingGameManager::AddBackground(int id) {
    const bool added = Wardrobe().AddBackground(id);
    // Sent for a first unlock only, so repeated grants of one background do not inflate the count.
    if (added)
        AnalyticsManager::Instance()->SendEvent("dress_add_background", {{"new_background", std::to_string(id)}});
    return added;
}

int DressingGameManager::GetCurrentBackground() const {
    return Wardrobe().GetCurrentBackground();
}

void DressingGameManager::SetBackground(int id) {
    Wardrobe().SetCurrentBackground(id);
}

Asset<Sprite> DressingGameManager::GetBackgroundSprite(int id) const {
    // Id 4 gives "Spain_1". An id that is not in the table makes at() throw std::out_of_range, so
    // Current has to be replaced by a real id first.
    const std::string& name = Config::BACKGROUNDS.at(id == Current ? GetCurrentBackground() : id);
    return AtlasManager::Instance()->GetSprite(Config::BG_ATLAS, name);
}

bool DressingGameManager::IsDressNew(int id) const {
    return IsMarked(Config::DRESS_NEW_PREF_KEY, id);
}

bool DressingGameManager::HasNewDress() const {
    return !Marks(Config::DRESS_NEW_PREF_KEY).empty();
}

void DressingGameManager::SetDressNew(int id) {
    Mark(Config::DRESS_NEW_PREF_KEY, id);
}

void DressingGameManager::SetAllDressSeen() {
    // Stores an empty list, which clears the marks without touching ownership.
    SetMarks(Config::DRESS_NEW_PREF_KEY, {});
}

bool DressingGameManager::IsBackgroundNew(int id) const {
    return IsMarked(Config::BACKGROUND_NEW_PREF_KEY, id);
}

bool DressingGameManager::HasNewBackground() const {
    return !Marks(Config::BACKGROUND_NEW_PREF_KEY).empty();
}

void DressingGameManager::SetBackgroundNew(int id) {
    Mark(Config::BACKGROUND_NEW_PREF_KEY, id);
}

void DressingGameManager::SetAllBackgroundSeen() {
    SetMarks(Config::BACKGROUND_NEW_PREF_KEY, {});
}

bool DressingGameManager::ShouldShowGachaTutorial() const {
    return !HasSeenTutorial(Config::GACHA_TUTORIAL_PREF_KEY) && CanTokenGacha();
}

bool DressingGameManager::ShouldShowDressTutorial() const {
    // An unseen gacha tutorial holds this one back only while it can be shown itself; without the
    // means for a token gacha, the dress tutorial may come first.
    return !ShouldShowGachaTutorial() && !HasSeenTutorial(Config::DRESS_TUTORIAL_PREF_KEY) && HasNewDress();
}

bool DressingGameManager::ShouldShowBackgroundTutorial() const {
    // The checks rank the tutorials as gacha, dress, background, so at most one of the three is
    // due at a time.
    return !ShouldShowGachaTutorial() && !ShouldShowDressTutorial() &&
           !HasSeenTutorial(Config::BACKGROUND_TUTORIAL_PREF_KEY) && HasNewBackground();
}

void DressingGameManager::SeenTutorial(std::string_view key) {
    // Stored before the event goes out, so that a listener asking which tutorial is due already
    // sees this one as done.
    Preferences::Current().SetInt(key, 1);
    EventBus::Instance().Publish(EventBusEventType::DRESSING_TUTORIAL_UPDATED);
}

bool DressingGameManager::HasSeenTutorial(std::string_view key) {
    return Preferences::Current().GetInt(key) == 1;
}

} // namespace Nimbra
