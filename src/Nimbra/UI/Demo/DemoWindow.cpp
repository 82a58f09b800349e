/*
 * Shows the title that the opener hands over.
 */
#include "Nimbra/UI/Demo/DemoWindow.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Text.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<DemoWindow> DemoWindowType;
}

void DemoWindow::Describe(Schema<DemoWindow>& schema) {
    schema.Field("titleText", &DemoWindow::titleText);
}

void DemoWindow::OnOpenWindow(const IWindowParams* windowParams) {
    // The opener must pass a DemoWindowParams, as the title is read through that type.
    titleText->SetText(ParamsAs<DemoWindowParams>(windowParams).title);
}

} // namespace Nimbra
