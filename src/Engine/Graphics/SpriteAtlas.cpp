/*
 * Reads a baked atlas from JSON into textures for its pages and sprites that point into them, then
 * keeps the sprites sorted so that lookup by name can be a binary search.
 */
#include "Engine/Graphics/SpriteAtlas.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {

namespace {

std::string_view SortKey(const Asset<Sprite>& sprite) {
    return sprite->Name();
}

Asset<Texture> ReadPage(const Json& page) {
    const auto side = [&](std::string_view key) { return page.At(key).Integer(1, std::numeric_limits<int>::max()); };
    return std::make_shared<Texture>(Catalogue::Current().File("pages", page.At("file").Text()),
                                     Size{side("width"), side("height")});
}

} // namespace

SpriteAtlas::SpriteAtlas(const AssetFile& file) : name(file.Name()) {
    const Json json = file.ReadJson();
    // Pages come first, because each sprite entry names its page by an index into this list.
    for (const Json& page : json.At("pages").Items())
        pages.push_back(ReadPage(page));
    for (const Json::Member& entry : json.At("sprites").Members())
        sprites.push_back(std::make_shared<Sprite>(std::string{entry.key}, entry.value, pages));
    std::ranges::sort(sprites, {}, SortKey);
}

Asset<Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
    // `lower_bound` gives the first name not less than the wanted one, so it still has to be
    // compared.
    const auto found = std::ranges::lower_bound(sprites, spriteName, {}, SortKey);
    return found != sprites.end() && SortKey(*found) == spriteName ? *found : nullptr;
}

} // namespace Engine
