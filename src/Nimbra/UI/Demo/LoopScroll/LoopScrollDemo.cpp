/*
 * Sets up a vertical and a horizontal list, each with its own template and both with this
 * component as handler, then refreshes them with the same cell count.
 */
#include "Nimbra/UI/Demo/LoopScroll/LoopScrollDemo.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {

const Engine::ComponentType<LoopScrollDemo> LoopScrollDemoType;

constexpr int CellCount = 20;

} // namespace

void LoopScrollDemo::Describe(Engine::Schema<LoopScrollDemo>& schema) {
    schema.Field("verticalLoopScroll", &LoopScrollDemo::verticalLoopScroll)
        .Field("verticalItemTemplate", &LoopScrollDemo::verticalItemTemplate)
        .Field("horizontalLoopScroll", &LoopScrollDemo::horizontalLoopScroll)
        .Field("horizontalItemTemplate", &LoopScrollDemo::horizontalItemTemplate);
}

void LoopScrollDemo::OnCreate() {
    // Setup belongs in OnCreate and Refresh in OnStart, so that both lists have their template and
    // handler before cells are asked for.
    verticalLoopScroll->Setup(verticalItemTemplate, *this);
    horizontalLoopScroll->Setup(horizontalItemTemplate, *this);
}

void LoopScrollDemo::OnStart() {
    verticalLoopScroll->Refresh(CellCount, true);
    horizontalLoopScroll->Refresh(CellCount, true);
}

} // namespace Nimbra
