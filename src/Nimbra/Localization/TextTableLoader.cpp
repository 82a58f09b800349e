/*
 * Fills the LocalizationManager's table synchronously in OnCreate, so the texts are there when
 * that call returns.
 */
#include "Nimbra/Localization/TextTableLoader.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Localization/Manager/LocalizationManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<TextTableLoader> TextTableLoaderType;
}

void TextTableLoader::OnCreate() {
    LocalizationManager::Instance().LoadBuildInData();
}

} // namespace Nimbra
