#pragma once

#include "Engine/Scene/ComponentType.h"

namespace Engine {

/// An object of scene data with its nested templates and overrides worked in. See docs/scene-data.md.
class Blueprint {
public:
    /// Reads a file's root object.
    static Blueprint Read(const Json& json, std::string defaultName);

    /// Makes the tree, outside the scene and asleep, with every field set and every reference resolved.
    std::unique_ptr<Object> Build(Layer inheritedLayer) const;

    std::string name;
    Vec3 position{0};
    Vec3 scale{1};

private:
    struct FieldPlan {
        const TypeTable::Field* field;
        Json value;
        int depthInFile; ///< How far the object lies beneath the root of the file that has set the field.
    };

    struct ComponentPlan {
        const ComponentInfo* type;
        std::string label;
        bool enabled = true;
        std::vector<FieldPlan> fields;
    };

    static Blueprint Read(const Json& json, int depthInFile);
    void Apply(const Json& json, int depthInFile);
    void ApplyPlacement(const Json& json);
    void ApplyComponent(const Json::Member& entry, int depthInFile);
    void ApplyOverride(const Json::Member& entry, int depthInFile);
    void AddChild(const Json& json, int depthInFile);
    std::size_t CountObjects() const;

    std::unique_ptr<Object> MakeObjects(Layer inheritedLayer) const;
    void SetFields(Object& object) const;

    std::string tag;
    std::optional<Layer> layer;
    bool active = true;
    Vec3 rotation{0};
    std::vector<ComponentPlan> components;
    std::vector<Blueprint> children;
};

} // namespace Engine
