#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Game/UI/Window/Home/HomeWindowView.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollHandler.h"

#include <vector>

namespace Engine {
class Template;
} // namespace Engine

namespace Nimbra {
class CustomLoopScroll;
class ICustomLoopScrollItem;
} // namespace Nimbra

namespace Game {

/// The tab that lists the chapters.
class LevelSelectView : public HomeWindowView, public Nimbra::ICustomLoopScrollHandler {
public:
    static void Describe(Engine::Schema<LevelSelectView>& schema);

    void ResetData(Nimbra::ICustomLoopScrollItem* item) override;
    void ProvideData(Nimbra::ICustomLoopScrollItem* item, int index) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Engine::Asset<Engine::Template> chapterCard;
    Engine::Handle<Nimbra::CustomLoopScroll> loopScroll;
    std::vector<Engine::Color> titleColor; ///< The cards take them in turn.
};

} // namespace Game
