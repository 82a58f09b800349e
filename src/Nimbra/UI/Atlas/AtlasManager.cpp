/*
 * Fills a map from atlas name to atlas out of the asset catalogue and answers sprite lookups from
 * it. Init has to finish before the first lookup, and has to run again after Clear, since looking
 * in an atlas that is not there throws.
 */
#include "Nimbra/UI/Atlas/AtlasManager.h"

#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<AtlasManager> AtlasManagerType;
}

Routine AtlasManager::Init() {
    const Handle<AtlasManager> self{this}; // The routine runs on its caller's object.
    const auto load = Catalogue::Current().LoadLabel<SpriteAtlas>("gen_runtime_atlas");
    const auto loaded = co_await load;
    // try_emplace keeps an entry that already has the name, so repeating Init replaces nothing,
    // and of two atlases with one name the first wins.
    for (const Asset<SpriteAtlas>& atlas : loaded)
        self->atlases.try_emplace(atlas->Name(), atlas);
}

Asset<Sprite> AtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) const {
    // The map's transparent comparator takes the string_view as it is, without building a string.
    const auto atlas = atlases.find(atlasName);
    if (atlas == atlases.end())
        throw std::runtime_error(fmt::format("sprite not found, atlas: {0}, sprite: {1}", atlasName, spriteName));
    return atlas->second->Find(spriteName);
}

std::vector<Asset<Sprite>> AtlasManager::GetAllSprites(std::string_view atlasName) const {
    const auto atlas = atlases.find(atlasName);
    if (atlas == atlases.end())
        throw std::runtime_error(fmt::format("sprite not found, atlas: {0}", atlasName));
    return atlas->second->Sprites();
}

} // namespace Nimbra
