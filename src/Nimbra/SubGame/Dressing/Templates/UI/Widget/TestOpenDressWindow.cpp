/*
 * Opens the dress-up game's window, with no parameters, when the handler registered under the name
 * OnClickStart is called; the component keeps no state of its own.
 */
#include "Nimbra/SubGame/Dressing/Templates/UI/Widget/TestOpenDressWindow.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<TestOpenDressWindow> TestOpenDressWindowType;
}

void TestOpenDressWindow::Describe(Engine::Schema<TestOpenDressWindow>& schema) {
    schema.Handler("OnClickStart", &TestOpenDressWindow::OnClickStart);
}

void TestOpenDressWindow::OnClickStart() {
    UIManager::OpenWindow(WindowType::DressingGameWindow);
}

} // namespace Nimbra
