#pragma once

#include "Engine/Scene/Object.h"

/// Gives copies of templates back to the asset catalogue.
namespace Nimbra::AssetCatalogHelper {

/// An instance that the catalogue did not make is destroyed at the end of the frame instead.
void ReleaseInstance(Engine::Object& instance);

/// Always empty: the built game does not know where an asset's source lies.
std::string GetAssetProjectPathByAddress(std::string_view address);

} // namespace Nimbra::AssetCatalogHelper
