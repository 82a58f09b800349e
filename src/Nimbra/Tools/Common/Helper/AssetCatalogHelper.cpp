/*
 * Offers an instance to the catalogue first and destroys it only when the catalogue declines, so
 * callers need not track its origin.
 */
#include "Nimbra/Tools/Common/Helper/AssetCatalogHelper.h"

#include "Engine/Assets/Catalogue.h"

namespace Nimbra::AssetCatalogHelper {

void ReleaseInstance(Engine::Object& instance) {
    if (!Engine::Catalogue::Current().ReleaseInstance(instance))
        instance.Destroy();
}

std::string GetAssetProjectPathByAddress(std::string_view /*address*/) {
    return {};
}

} // namespace Nimbra::AssetCatalogHelper
