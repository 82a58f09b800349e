/*
 * Answers each ItemFoundEvent that arrives while the widget is enabled by spawning two independent
 * objects from templates: a label under labelRoot and a flying icon under flyRoot. The icon's
 * target and its way of arriving both come from the HUD's progress list, which must therefore be
 * registered by then.
 */
#include "Game/UI/HiddenObjectFoundEffectWidget.h"

#include "Engine/Core/Broadcast.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Game/EventBus/ItemFoundEvent.h"
#include "Game/UI/HiddenObjectFlyIcon.h"
#include "Game/UI/HiddenObjectFoundLabel.h"
#include "Game/UI/HiddenObjectProgressWidget.h"
#include "Game/Utils/Required.h"
#include "Nimbra/Tools/Common/Extension/SceneNodeExtensions.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HiddenObjectFoundEffectWidget> HiddenObjectFoundEffectWidgetType;

constexpr float LabelSeconds = 1;
} // namespace

void HiddenObjectFoundEffectWidget::Describe(Schema<HiddenObjectFoundEffectWidget>& schema) {
    schema.Field("labelTemplate", &HiddenObjectFoundEffectWidget::labelTemplate)
        .Field("flyTemplate", &HiddenObjectFoundEffectWidget::flyTemplate)
        .Field("labelRoot", &HiddenObjectFoundEffectWidget::labelRoot)
        .Field("flyRoot", &HiddenObjectFoundEffectWidget::flyRoot);
}

void HiddenObjectFoundEffectWidget::OnCreate() {
    // Whatever scene data has left under the label root goes, so only labels spawned by finds
    // appear there.
    SceneNodeExtensions::RemoveAllChildren(*labelRoot);
}

void HiddenObjectFoundEffectWidget::OnEnable() {
    WhileEnabled(Broadcast<ItemFoundEvent>::Subscribe([this](const ItemFoundEvent& e) { OnItemFound(e); }));
}

void HiddenObjectFoundEffectWidget::OnItemFound(const ItemFoundEvent& e) const {
    SpawnLabel(e);
    SpawnFlyIcon(e);
}

void HiddenObjectFoundEffectWidget::SpawnLabel(const ItemFoundEvent& e) const {
    Required(labelTemplate).Instantiate(&*labelRoot).Require<HiddenObjectFoundLabel>().Setup(e, LabelSeconds);
}

// The list is asked twice about the same kind: once for the end point, once for whether that point
// is the top edge. A cell in view, or the lower edge, gives Landing.
void HiddenObjectFoundEffectWidget::SpawnFlyIcon(const ItemFoundEvent& e) const {
    auto& list = HiddenObjectProgressWidget::OnHud();
    const Vec3 end = list.GetItemPosition(e.itemName);
    const auto arrival =
        list.LiesAboveView(e.itemName) ? HiddenObjectFlyIcon::Arrival::IntoEdge : HiddenObjectFlyIcon::Arrival::Landing;
    Required(flyTemplate).Instantiate(&*flyRoot).Require<HiddenObjectFlyIcon>().Setup(e, end, arrival);
}

} // namespace Game
