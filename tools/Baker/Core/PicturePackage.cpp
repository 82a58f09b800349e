/*
 * Builds SVG documents from the bodies in one JSON file of an npm package. The first call to
 * Document fills the map through Load and later calls search it, all under the mutex, which Load
 * itself does not take.
 */
#include "Baker/Core/PicturePackage.h"

#include <nlohmann/json.hpp>

namespace Baker {

Path NodeModule(const Path& file) {
    return Path{TUCKAWAY_NODE_MODULES} / file;
}

Path PicturePackage::File() {
    return NodeModule("@iconify-json/noto/icons.json");
}

std::string PicturePackage::Document(const std::string& name) {
    const std::lock_guard lock{mutex};
    if (bodies.empty())
        Load();
    const auto body = bodies.find(name);
    if (body == bodies.end())
        throw std::runtime_error("the picture package has no \"" + name + "\"");
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">)" + body->second + "</svg>";
}

void PicturePackage::Load() {
    const nlohmann::json package = nlohmann::json::parse(ReadFile(File()));
    for (const auto& picture : package.at("icons").items())
        bodies[picture.key()] = picture.value().at("body");
    // Aliases come after the icons because looking up a parent that has no body yet throws.
    for (const auto& alias : package.at("aliases").items())
        bodies[alias.key()] = bodies.at(alias.value().at("parent"));
}

} // namespace Baker
