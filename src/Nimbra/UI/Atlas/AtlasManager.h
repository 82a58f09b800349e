#pragma once

#include "Engine/Assets/Asset.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

#include <map>

namespace Engine {
class Sprite;
class SpriteAtlas;
} // namespace Engine

namespace Nimbra {

/// Loads the atlases whose sprites are chosen at run time, and hands those out by name. Naming an atlas that is not
/// loaded is an error.
class AtlasManager : public SceneSingletonBase<AtlasManager> {
public:
    /// To be awaited. Atlases that are already here are passed over.
    Engine::Routine Init();

    /// Null when the atlas has no such sprite.
    Engine::Asset<Engine::Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName) const;
    std::vector<Engine::Asset<Engine::Sprite>> GetAllSprites(std::string_view atlasName) const;
    void Clear() { atlases.clear(); }

private:
    std::map<std::string, Engine::Asset<Engine::SpriteAtlas>, std::less<>> atlases;
};

} // namespace Nimbra
