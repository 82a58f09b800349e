#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollItem.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game {

struct LevelHiddenObjectProgress;

/// The cell of one kind in the HUD's list.
class HiddenObjectItem : public Engine::Component, public Nimbra::ICustomLoopScrollItem {
public:
    static void Describe(Engine::Schema<HiddenObjectItem>& schema);

    void Setup(std::shared_ptr<LevelHiddenObjectProgress> data);
    void Clear();
    void UpdateInstantly();
    /// Empty while the cell is cleared.
    std::string ItemName() const;

private:
    void OnEnable() override;
    void OnProgressUpdate();
    Engine::Routine UpdateLater();

    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> progress;
    Engine::Handle<Engine::Text> nameText;
    Engine::Handle<Engine::Object> completedRoot;
    Engine::Handle<Engine::Object> nameTagRoot;
    Engine::Signal<> onCounted; ///< For a flourish in scene data, when the count goes up before the player's eyes.
    std::shared_ptr<LevelHiddenObjectProgress> _data;
    Engine::Subscription subscription;
};

} // namespace Game
