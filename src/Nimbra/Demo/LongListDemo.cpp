/*
 * Sets up a scrolling list and answers its requests for content. On start the list gets the cell
 * template and this object as its handler, and then the count; `ProvideData` fills a cell for a
 * given index.
 */
#include "Nimbra/Demo/LongListDemo.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Nimbra/Demo/LongListCell.h"
#include "Nimbra/Tools/Integrations/LoopScroll/CustomLoopScroll.h"

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<LongListDemo> LongListDemoType;

constexpr float JumpSeconds = 0.6F;

} // namespace

void LongListDemo::Describe(Schema<LongListDemo>& schema) {
    schema.Field("list", &LongListDemo::list)
        .Field("cell", &LongListDemo::cell)
        .Field("pictures", &LongListDemo::pictures)
        .Field("count", &LongListDemo::count)
        .Handler("GoToCell", &LongListDemo::GoToCell);
}

void LongListDemo::OnStart() {
    list->Setup(cell, *this);
    list->Refresh(count, true);
}

void LongListDemo::GoToCell(int index) {
    list->ScrollToCellByTime(index, JumpSeconds);
}

void LongListDemo::ProvideData(ICustomLoopScrollItem* item, int index) {
    // The check for pictures also keeps the remainder from dividing by zero. With three pictures,
    // index 4 shows number 5 and the picture at 1.
    if (auto* view = dynamic_cast<LongListCell*>(item); view && !pictures.empty())
        view->Show(index + 1, pictures[static_cast<std::size_t>(index) % pictures.size()]);
}

} // namespace Nimbra
