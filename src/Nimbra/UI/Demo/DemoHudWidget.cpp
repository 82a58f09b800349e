/*
 * Opens the demo window from a handler, with a fixed title as its argument.
 */
#include "Nimbra/UI/Demo/DemoHudWidget.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/Demo/DemoWindow.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<DemoHudWidget> DemoHudWidgetType;
}

void DemoHudWidget::Describe(Schema<DemoHudWidget>& schema) {
    schema.Handler("OpenDemoWindow", &DemoHudWidget::OpenDemoWindow);
}

void DemoHudWidget::OpenDemoWindow() {
    // The window type and the params type belong together, as DemoWindow reads its argument as
    // DemoWindowParams.
    UIManager::OpenWindow(WindowType::DemoWindow, DemoWindowParams{"Demo Window Title"});
}

} // namespace Nimbra
