/*
 * Leads home from the chapter's clear popup, either directly by its button or, after a watched ad,
 * once the reward has been granted.
 */
#include "Game/UI/Popup/ChapterClearPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/GameManager.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<ChapterClearPopup> ChapterClearPopupType;
} // namespace

void ChapterClearPopup::Describe(Schema<ChapterClearPopup>& schema) {
    schema.Base<EpisodeClearPopup>().Handler("UI_OnClickReturnHome", &ChapterClearPopup::UI_OnClickReturnHome);
}

void ChapterClearPopup::UI_OnClickReturnHome() {
    GameManager::Instance()->ReturnHome();
}

void ChapterClearPopup::OnWatchAdCompleted() {
    // Going home is passed as a callback, leaving GrantReward to decide when to leave.
    GrantReward([popup = Handle{this}] { popup->UI_OnClickReturnHome(); });
}

} // namespace Game
