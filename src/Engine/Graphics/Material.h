#pragma once

#include "Engine/Assets/Asset.h"

#include <map>

namespace Engine {

/// Named numbers that change how a picture is painted. To change one, make a copy:
/// `std::make_shared<Material>(*asset)`, which converts to an `Asset<Material>`.
class Material {
public:
    static constexpr std::string_view Folder = "materials";

    explicit Material(const AssetFile& file);

    const std::string& Name() const { return name; }

    /// 0 for a property that is not set.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    /// From 0, full colour, to 1, all grey.
    float Grey() const { return GetFloat("_GrayscaleAmount"); }

private:
    std::string name;
    std::map<std::string, float, std::less<>> floats;
};

} // namespace Engine
