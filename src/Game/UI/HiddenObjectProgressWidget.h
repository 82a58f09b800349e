#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Game/Utils/OrderedMap.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollHandler.h"
#include "Nimbra/UI/UIManager/BaseHUDWidgetBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Template;
class Text;
} // namespace Engine

namespace Nimbra {
class CustomLoopScroll;
class ICustomLoopScrollItem;
} // namespace Nimbra

namespace Game {

class HiddenObjectItem;
struct LevelHiddenObjectProgress;

/// The HUD's list of kinds, with the level's title and total.
class HiddenObjectProgressWidget : public Nimbra::BaseHUDWidgetBehaviour, public Nimbra::ICustomLoopScrollHandler {
public:
    static void Describe(Engine::Schema<HiddenObjectProgressWidget>& schema);
    /// The one that is registered with the HUD.
    static HiddenObjectProgressWidget& OnHud();

    /// Shows the level that is being set up.
    void Setup();
    /// Where the kind's cell is, in the HUD's space. When it is scrolled out of view, the list's edge on the side where
    /// it lies: the sign of more below, the top edge above.
    Engine::Vec3 GetItemPosition(const std::string& itemName);
    /// Whether the kind's cell is scrolled out of view above, so that `GetItemPosition` gives the list's top edge.
    bool LiesAboveView(const std::string& itemName) const;

    void ResetData(Nimbra::ICustomLoopScrollItem* item) override;
    void ProvideData(Nimbra::ICustomLoopScrollItem* item, int index) override;

    void UI_LayoutUpdated();
    void UI_OnClickHome() {}
    void UI_OnClickSetting() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void Forget(HiddenObjectItem& cell);
    void ShowTotal() const;
    void ShowTitle() const;
    int IndexOf(const std::string& itemName) const;
    int FirstInView() const;
    Engine::Vec3 EdgeTowards(const std::string& itemName) const;

    Engine::Asset<Engine::Template> itemCellTemplate;
    Engine::Handle<Nimbra::CustomLoopScroll> loopScroll;
    Engine::Handle<Engine::Text> totalCnt;
    Engine::Handle<Engine::Text> chapterName;
    Engine::Handle<Engine::Object> moreSign; ///< The sign beneath the list that there are more kinds; optional.
    std::vector<std::shared_ptr<LevelHiddenObjectProgress>> _progresses;
    OrderedMap<std::string, Engine::Handle<HiddenObjectItem>> visibleItems{"kind"};
};

} // namespace Game
