/*
 * Reads a material's numbers from a JSON object under "floats", the one key allowed, and keeps
 * them by name.
 */
#include "Engine/Graphics/Material.h"

#include "Engine/Data/Json.h"

namespace Engine {

Material::Material(const AssetFile& file) : name(file.Name()) {
    const Json json = file.ReadJson();
    json.AllowOnly({"floats"});
    for (const Json::Member& property : json.At("floats").Members())
        SetFloat(property.key, property.value.Float());
}

float Material::GetFloat(std::string_view property) const {
    const auto found = floats.find(property);
    return found == floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view property, float value) {
    // Adds the property or replaces its value; the map owns its keys, hence the string.
    floats[std::string{property}] = value;
}

} // namespace Engine
