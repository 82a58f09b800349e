#pragma once

#include "Game/UI/Popup/EpisodeClearPopup.h"

#include <string>

namespace Game {

/// The clear popup after a chapter's last episode, which leads home.
class ChapterClearPopup : public EpisodeClearPopup {
public:
    static void Describe(Engine::Schema<ChapterClearPopup>& schema);

    void UI_OnClickReturnHome();

private:
    void OnWatchAdCompleted() override;
    std::string GetWatchAdReason() const override { return "chapter_clear_reward"; }
};

} // namespace Game
