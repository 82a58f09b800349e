/*
 * Declares a card with two roles: a component that refreshes its progress when enabled, and a list
 * item that gains a chapter by Setup and loses it by Dispose. The two meet in the optional data.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/ChapterData.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollItem.h"

#include <optional>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game {

/// The card of one chapter: its next episode, or its lock and how to open it.
class LevelSelectViewChapterCard : public Engine::Component, public Nimbra::ICustomLoopScrollItem {
public:
    static void Describe(Engine::Schema<LevelSelectViewChapterCard>& schema);

    void Setup(const ChapterData& chapter, Engine::Color titleColor);
    // Only the data goes; the texts and pictures stay until the next Setup overwrites them.
    void Dispose() { data.reset(); }
    void UI_OnClick();

private:
    void OnEnable() override { RefreshProgress(); }
    void RefreshProgress() const;

    Engine::Handle<Engine::Image> img;
    Engine::Handle<Engine::Image> chapterTitleBG;
    Engine::Handle<Engine::Text> title;
    Engine::Handle<Engine::Text> episode;
    Engine::Handle<Engine::Object> lockedRoot;
    Engine::Handle<Engine::Object> episodeRoot;
    Engine::Handle<Engine::Object> lockedOverlay;
    Engine::Handle<Engine::Object> lockedTip;
    Engine::Handle<Engine::Text> lockedTipText;
    // Empty until Setup and after Dispose. Refreshes and clicks then do nothing.
    std::optional<ChapterData> data;
};

} // namespace Game
