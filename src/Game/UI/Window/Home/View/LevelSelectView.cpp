/*
 * Feeds the chapters to a scroll list and acts as its handler. OnStart gives the list the card
 * template and the number of chapters; ProvideData fills a cell for an index and ResetData empties
 * it.
 */
#include "Game/UI/Window/Home/View/LevelSelectView.h"

#include "Engine/Data/Json.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Game/ChapterData.h"
#include "Game/LevelResourceManager.h"
#include "Game/UI/Utils/CellAs.h"
#include "Game/UI/Window/Home/View/LevelSelectViewChapterCard.h"
#include "Nimbra/Tools/Integrations/LoopScroll/CustomLoopScroll.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollItem.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<LevelSelectView> LevelSelectViewType;
} // namespace

void LevelSelectView::Describe(Schema<LevelSelectView>& schema) {
    // Brings in the fields that HomeWindowView describes, such as the toggle that selects this
    // tab.
    schema.Base<HomeWindowView>()
        .Field("chapterCard", &LevelSelectView::chapterCard)
        .Field("loopScroll", &LevelSelectView::loopScroll)
        .Field("titleColor", &LevelSelectView::titleColor);
}

void LevelSelectView::OnStart() {
    // The list has to know its template and handler before Refresh tells it how many cells there
    // are.
    loopScroll->Setup(chapterCard, *this);
    loopScroll->Refresh(LevelResourceManager::Instance().AllChapterData().Count(), false);
}

void LevelSelectView::OnDestroy() {
    // The list may already be gone when the scene is torn down.
    if (loopScroll)
        loopScroll->Clear();
}

void LevelSelectView::ResetData(ICustomLoopScrollItem* item) {
    CellAs<LevelSelectViewChapterCard>(item).Dispose();
}

void LevelSelectView::ProvideData(ICustomLoopScrollItem* item, int index) {
    // Checked first, since the modulo below would divide by zero.
    if (titleColor.empty())
        throw DataError{"titleColor has no colour"};
    // Cells count from 0 and chapters from 1, so cell 0 takes chapter 1. With three colours, cell
    // 4 takes colour 4 % 3 = 1.
    const ChapterData& chapter = LevelResourceManager::Instance().AllChapterData().At(index + 1);
    CellAs<LevelSelectViewChapterCard>(item).Setup(chapter, titleColor[index % titleColor.size()]);
}

} // namespace Game
