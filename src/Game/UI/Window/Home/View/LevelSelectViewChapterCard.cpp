/*
 * Fills a chapter card in two parts: Setup writes what is fixed for the chapter and keeps its
 * data, and RefreshProgress writes what depends on the player. The second part also runs when the
 * card is enabled, so a card shown again after play has the current episode and lock. A click
 * works from the same data.
 */
#include "Game/UI/Window/Home/View/LevelSelectViewChapterCard.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/GameEnum.h"
#include "Game/GameManager.h"
#include "Game/PlayerDataManager.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<LevelSelectViewChapterCard> LevelSelectViewChapterCardType;
} // namespace

void LevelSelectViewChapterCard::Describe(Schema<LevelSelectViewChapterCard>& schema) {
    schema.Field("img", &LevelSelectViewChapterCard::img)
        .Field("chapterTitleBG", &LevelSelectViewChapterCard::chapterTitleBG)
        .Field("title", &LevelSelectViewChapterCard::title)
        .Field("episode", &LevelSelectViewChapterCard::episode)
        .Field("lockedRoot", &LevelSelectViewChapterCard::lockedRoot)
        .Field("episodeRoot", &LevelSelectViewChapterCard::episodeRoot)
        .Field("lockedOverlay", &LevelSelectViewChapterCard::lockedOverlay)
        .Field("lockedTip", &LevelSelectViewChapterCard::lockedTip)
        .Field("lockedTipText", &LevelSelectViewChapterCard::lockedTipText)
        .Handler("UI_OnClick", &LevelSelectViewChapterCard::UI_OnClick);
}

void LevelSelectViewChapterCard::Setup(const ChapterData& chapter, Color titleColor) {
    // Has to come before RefreshProgress, which reads the member and not the parameter.
    data = chapter;
    chapterTitleBG->SetColor(titleColor);
    img->SetSprite(AtlasManager::Instance()->GetSprite(AtlasType::ChapterBanner, chapter.chapterBanner));
    title->SetText(chapter.chapterName);
    // Written for unlocked chapters too, since the lock can change without another Setup. A
    // prerequisite of chapter 2, episode 5 gives "Complete chapter 2 episode 5 to unlock".
    lockedTipText->SetText(
        fmt::format("Complete chapter {0} episode {1} to unlock", chapter.prereqChapter, chapter.prereqEpisode));
    RefreshProgress();
}

void LevelSelectViewChapterCard::RefreshProgress() const {
    // The card can be enabled before its first Setup or after Dispose, when it has no chapter.
    if (!data)
        return;
    episode->SetText(
        fmt::format("Episode {0}", PlayerDataManager::Instance().GetPlayerChapterCurrentEpisodeId(data->id)));
    const bool locked = GameManager::Instance()->IsChapterLocked(*data);
    // Both states are written out in full, as a reused card may still have the look of another
    // chapter.
    episodeRoot->SetActive(!locked);
    lockedRoot->SetActive(locked);
    lockedOverlay->SetActive(locked);
    // Hidden even on a locked card: a click brings the tip up, and the next refresh takes it away.
    lockedTip->SetActive(false);
}

void LevelSelectViewChapterCard::UI_OnClick() {
    if (!data)
        return;
    // Asked again instead of read off the card, so the click obeys the lock as it is now.
    if (GameManager::Instance()->IsChapterLocked(*data))
        lockedTip->SetActive(true);
    else
        GameManager::Instance()->LoadLevel(data->id);
}

} // namespace Game
