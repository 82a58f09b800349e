/*
 * Links each registered component type into a chain as it is constructed, and searches that chain
 * from the newest.
 */
#include "Engine/Scene/ComponentType.h"

#include "Engine/Core/TypeName.h"

namespace Engine {

ComponentInfo::ComponentInfo(const std::type_info& componentType, std::unique_ptr<Component> (*factory)(),
                             const TypeTable& (*describe)())
    : older(std::exchange(newest, this)), type(componentType), name(TypeName(componentType)), make(factory),
      table(describe) {}

const ComponentInfo* ComponentInfo::Named(std::string_view name) {
    const ComponentInfo* info = newest;
    while (info && info->name != name)
        info = info->older;
    return info;
}

const ComponentInfo* ComponentInfo::Of(const Component& component) {
    const ComponentInfo* info = newest;
    // Compares the exact type, so an unregistered class is not found through a registered base.
    while (info && info->type != typeid(component))
        info = info->older;
    return info;
}

} // namespace Engine
