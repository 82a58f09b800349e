#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Object.h"

namespace Engine {

class Blueprint;
class Json;

/// A tree of objects to make copies of.
class Template {
public:
    static constexpr std::string_view Folder = "templates";

    explicit Template(const AssetFile& file);
    /// For scene data that is not in a file.
    Template(const Json& json, std::string defaultName);

    const std::string& Name() const;
    Vec3 LocalPosition() const;
    Vec3 LocalScale() const;

    /// Makes a copy, with the template's name and local placement, and brings it to life. Broken data throws and
    /// leaves nothing behind.
    Object& Instantiate(Object* parent = nullptr) const;
    /// Makes a copy outside the scene, where none of its components runs. Enough to show that the data is sound.
    std::unique_ptr<Object> Build() const;

    const Blueprint& GetBlueprint() const { return *blueprint; }

private:
    std::shared_ptr<const Blueprint> blueprint;
};

/// A template whose children become the top of the scene.
class SceneFile : public Template {
public:
    static constexpr std::string_view Folder = "scenes";

    using Template::Template;
};

} // namespace Engine
