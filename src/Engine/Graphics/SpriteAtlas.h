#pragma once

#include "Engine/Graphics/Sprite.h"

namespace Engine {

/// Named sprites that the baker has packed onto shared pages.
class SpriteAtlas {
public:
    static constexpr std::string_view Folder = "atlases";

    explicit SpriteAtlas(const AssetFile& file);

    const std::string& Name() const { return name; }
    /// Null when the atlas has no sprite of that name.
    Asset<Sprite> Find(std::string_view spriteName) const;
    /// In the order of their names.
    const std::vector<Asset<Sprite>>& Sprites() const { return sprites; }
    const std::vector<Asset<Texture>>& Pages() const { return pages; }

private:
    std::string name;
    std::vector<Asset<Texture>> pages;
    std::vector<Asset<Sprite>> sprites;
};

} // namespace Engine
