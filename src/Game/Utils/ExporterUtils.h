#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Object;
} // namespace Engine

namespace Game {

/// Looks up addresses for the export of an episode. Only an editor knows where a placed object has come from, so in the
/// game every address is empty.
class ExporterUtils {
public:
    static std::string GetCatalogAddressFromTemplateInstance(const Engine::Object& /*instance*/) { return {}; }
    static std::string GetAddressFromObject(std::string_view /*assetPath*/) { return {}; }
    static std::string GetAddressFromObject(const std::shared_ptr<const void>& /*asset*/) { return {}; }
};

} // namespace Game
