#pragma once

#include "Engine/Data/Schema.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneFields.h"

namespace Engine {

/// A kind of component as scene data knows it.
class ComponentInfo {
public:
    ComponentInfo(const ComponentInfo&) = delete;
    ComponentInfo& operator=(const ComponentInfo&) = delete;

    static const ComponentInfo* Named(std::string_view name);
    /// Null for a component that is not registered.
    static const ComponentInfo* Of(const Component& component);

    const std::string& Name() const { return name; }
    std::unique_ptr<Component> Make() const { return make(); }
    const TypeTable& Table() const { return table(); }

protected:
    ComponentInfo(const std::type_info& componentType, std::unique_ptr<Component> (*factory)(),
                  const TypeTable& (*describe)());

private:
    /// The types form a chain, linked before `main` and constant from then on.
    static inline const ComponentInfo* newest = nullptr;

    const ComponentInfo* older;
    const std::type_info& type;
    std::string name;
    std::unique_ptr<Component> (*make)();
    const TypeTable& (*table)();
};

/// Makes a component known to scene data under its class name. One line in the component's source file does it:
///
///     const Engine::ComponentType<DelayHide> DelayHideType;
template <std::derived_from<Component> T>
class ComponentType : public ComponentInfo {
public:
    ComponentType()
        : ComponentInfo(
              typeid(T), [] { return std::unique_ptr<Component>{std::make_unique<T>()}; }, &TableOf<T>) {}
};

} // namespace Engine
