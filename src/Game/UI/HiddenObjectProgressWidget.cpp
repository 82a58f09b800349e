/*
 * Fills the HUD's scrolling list with the level's kinds and tells flying icons where to go. Setup
 * copies the level's progress records into _progresses and sorts them; that order gives each kind
 * its index in the list. The scroll hands cells over through ProvideData and takes them back
 * through ResetData, and both keep visibleItems in step. Position queries look there first and
 * fall back to comparing indices for kinds that have no cell.
 */
#include "Game/UI/HiddenObjectProgressWidget.h"

#include "Engine/Core/Broadcast.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/ChapterData.h"
#include "Game/EventBus/ItemFoundEvent.h"
#include "Game/GameManager.h"
#include "Game/LevelController.h"
#include "Game/LevelHiddenObjectProgress.h"
#include "Game/LevelResourceManager.h"
#include "Game/UI/HiddenObjectItem.h"
#include "Game/UI/Utils/CellAs.h"
#include "Nimbra/Tools/Common/Extension/SceneNodeExtensions.h"
#include "Nimbra/Tools/Common/Helper/DeferredCallHelper.h"
#include "Nimbra/Tools/Integrations/LoopScroll/CustomLoopScroll.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollItem.h"
#include "Nimbra/UI/UIManager/HUDWidgetType.h"
#include "Nimbra/UI/UIManager/UIManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HiddenObjectProgressWidget> HiddenObjectProgressWidgetType;
} // namespace

void HiddenObjectProgressWidget::Describe(Schema<HiddenObjectProgressWidget>& schema) {
    schema.Field("itemCellTemplate", &HiddenObjectProgressWidget::itemCellTemplate)
        .Field("loopScroll", &HiddenObjectProgressWidget::loopScroll)
        .Field("totalCnt", &HiddenObjectProgressWidget::totalCnt)
        .Field("chapterName", &HiddenObjectProgressWidget::chapterName)
        .Field("moreSign", &HiddenObjectProgressWidget::moreSign)
        .Handler("UI_LayoutUpdated", &HiddenObjectProgressWidget::UI_LayoutUpdated)
        .Handler("UI_OnClickHome", &HiddenObjectProgressWidget::UI_OnClickHome)
        .Handler("UI_OnClickSetting", &HiddenObjectProgressWidget::UI_OnClickSetting);
}

HiddenObjectProgressWidget& HiddenObjectProgressWidget::OnHud() {
    return UIManager::GetHUDWidget(HUDWidgetType::HiddenObjectProgression)
        ->Owner()
        .Require<HiddenObjectProgressWidget>();
}

void HiddenObjectProgressWidget::OnCreate() {
    loopScroll->Setup(itemCellTemplate, *this);
}

void HiddenObjectProgressWidget::OnEnable() {
    WhileEnabled(Broadcast<ItemFoundEvent>::Subscribe([this](const ItemFoundEvent&) { ShowTotal(); }));
    // Finds made while the widget was off were not heard, so the total is brought up to date here.
    // An empty list means that Setup has had no level to show yet.
    if (!_progresses.empty())
        ShowTotal();
}

void HiddenObjectProgressWidget::OnStart() {
    // The widget's own layout is rebuilt before its parent's, so the parent arranges itself around
    // the new size.
    DeferredCallHelper::Instance()->WaitForEndOfFrame([widget = Handle{Owner()}] {
        SceneNodeExtensions::ForceRebuildLayout(*widget);
        if (Object* parent = widget->Parent())
            SceneNodeExtensions::ForceRebuildLayout(*parent);
    });
}

void HiddenObjectProgressWidget::OnDestroy() {
    // The scroll may already be gone when the widget is destroyed.
    if (loopScroll)
        loopScroll->Clear();
}

void HiddenObjectProgressWidget::Setup() {
    // Entries of the previous level must go before Refresh, or position queries could find cells
    // by kinds that are no longer listed.
    visibleItems.Clear();
    _progresses.clear();
    for (const auto& [kind, progress] : LevelController::Instance()->LevelProgresses())
        _progresses.push_back(progress);
    // IndexOf and the comparisons of above and below rest on this order, so sorting has to come
    // before Refresh.
    std::ranges::sort(_progresses, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    loopScroll->Refresh(static_cast<int>(_progresses.size()), false);
    ShowTotal();
    ShowTitle();
    UI_LayoutUpdated();
}

void HiddenObjectProgressWidget::ShowTotal() const {
    const LevelController& level = *LevelController::Instance();
    totalCnt->SetText(fmt::format("{0}/{1}", level.FoundObjectCount(), level.TotalObjectCount()));
}

void HiddenObjectProgressWidget::ShowTitle() const {
    const GameManager& game = *GameManager::Instance();
    const ChapterData* chapter = LevelResourceManager::Instance().AllChapterData().Find(game.CurrentChapterId());
    // A chapter id without data leaves the title empty.
    chapterName->SetText(chapter ? fmt::format("{0} Episode {1}", chapter->chapterName, game.CurrentEpisodeId()) : "");
}

void HiddenObjectProgressWidget::UI_LayoutUpdated() {
    SceneNodeExtensions::ForceRebuildLayout(Owner());
}

void HiddenObjectProgressWidget::ProvideData(ICustomLoopScrollItem* item, int index) {
    auto& cell = CellAs<HiddenObjectItem>(item);
    // A reused cell may still be entered under its former kind. Without this, that kind would
    // appear to be in view at a cell that now shows another.
    Forget(cell);
    cell.Setup(_progresses.at(index));
    // If another cell already stands for this kind, its entry is kept.
    if (!visibleItems.Find(cell.ItemName()))
        visibleItems.Add(cell.ItemName(), cell);
}

void HiddenObjectProgressWidget::ResetData(ICustomLoopScrollItem* item) {
    auto& cell = CellAs<HiddenObjectItem>(item);
    // Comes before Clear, so that visibleItems never holds a cell without data.
    Forget(cell);
    cell.Clear();
}

void HiddenObjectProgressWidget::Forget(HiddenObjectItem& cell) {
    // The search goes by the cell's address, not its name, so it works whatever kind the cell was
    // entered under.
    visibleItems.RemoveIf([&](const auto& entry) { return entry.second.Get() == &cell; });
}

Vec3 HiddenObjectProgressWidget::GetItemPosition(const std::string& itemName) {
    // With no cell in view there is neither a cell nor a first index to go by, so the list is
    // refreshed and this call answers with the origin.
    if (visibleItems.Count() == 0) {
        Log::Error("progression widget get item position not found");
        loopScroll->Refresh(static_cast<int>(_progresses.size()), true);
        return Vec3{0};
    }
    if (const auto* cell = visibleItems.Find(itemName))
        return (*cell)->Owner().Position();
    return EdgeTowards(itemName);
}

int HiddenObjectProgressWidget::IndexOf(const std::string& itemName) const {
    const auto entry = std::ranges::find(_progresses, itemName,
                                         [](const auto& progress) -> const std::string& { return progress->name; });
    // An unknown name gives the size of the list, one past the last index, and so counts as lying
    // below the view.
    return static_cast<int>(entry - _progresses.begin());
}

bool HiddenObjectProgressWidget::LiesAboveView(const std::string& itemName) const {
    // With indices 3 to 6 in view, a kind at 1 lies above, one at 8 does not, and one at 4 has a
    // cell. The count is checked because FirstInView gives the largest int for an empty view,
    // which would put every kind above.
    return visibleItems.Count() > 0 && !visibleItems.Find(itemName) && IndexOf(itemName) < FirstInView();
}

int HiddenObjectProgressWidget::FirstInView() const {
    int first = std::numeric_limits<int>::max();
    // The map is not relied on to follow the list's order, so every entry is compared.
    for (const auto& [kind, cell] : visibleItems)
        first = std::min(first, IndexOf(kind));
    return first;
}

// Flying into the nearest cell in view would show the find as one of another kind.
Vec3 HiddenObjectProgressWidget::EdgeTowards(const std::string& itemName) const {
    // Comparing with the first index in view is enough, because the caller has ruled out kinds
    // that have a cell: with 3 to 6 in view, 8 can only be below.
    const bool below = IndexOf(itemName) > FirstInView();
    // The sign is optional and may be hidden; the list's bottom edge then takes its place.
    if (below && moreSign && moreSign->IsActiveInHierarchy())
        return moreSign->Position();
    Object& list = loopScroll->RecycledList().Owner();
    const Rect area = RectTransform::Of(list).WorldRect();
    // The end point is centred across the list and keeps the list's depth. The smaller y is the
    // bottom edge.
    return {area.Centre().x, below ? area.min.y : area.max.y, list.Position().z};
}

} // namespace Game
