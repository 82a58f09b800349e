/*
 * Writes the JSON templates through which props and travellers appear in an episode. A standing
 * prop needs a template alone, while a route also gets an animation under the same address, by
 * which its template refers to it.
 */
#include "Baker/Episodes/SceneryTemplates.h"

#include <nlohmann/json.hpp>

namespace Baker {
namespace {

using nlohmann::json;

void WriteJson(Job& job, const std::string& folder, const std::string& address, const json& content) {
    // The ending is appended to the address, whose slashes become folders.
    job.Write(Path{folder} / (address + ".json"), content.dump() + '\n');
}

} // namespace

void WritePropTemplate(Job& job, const Prop& prop, std::size_t variant) {
    json object{{"template", prop.motion.empty() ? "Scenery/Still" : "Scenery/Lively"}};
    // A still prop carries the sprite itself. A lively one has its Animator at the root and the
    // sprite on its child "Picture".
    json& picture = prop.motion.empty() ? object : object["overrides"]["Picture"];
    picture["components"]["SpriteRenderer"]["sprite"] = prop.SpriteAddress(variant);
    if (!prop.motion.empty())
        object["components"]["Animator"]["animation"] = "Scenery/" + prop.motion;
    WriteJson(job, "templates", prop.TemplateAddress(variant), object);
}

void WriteRouteTemplate(Job& job, const std::string& address, const Route& route) {
    const Piece& traveller = route.Traveller();
    const Prop& prop = *traveller.prop;
    json object{{"template", "Scenery/Traveller"}};
    object["components"]["Animator"]["animation"] = address;
    json& overrides = object["overrides"];
    // Two animations run at once: the root's moves the body along the way, and the body's own
    // plays the gait.
    overrides["Body"]["components"]["Animator"]["animation"] = "Scenery/Gaits/" + prop.gait;
    overrides["Body/Model/Picture"]["components"]["SpriteRenderer"]["sprite"] = prop.SpriteAddress(traveller.variant);
    // A one-way traveller has no shadow, because its animation fades only the picture and the
    // shadow would be seen leaping back.
    if (traveller.IsOnGround() && prop.shadow > 0 && !route.IsOneWay())
        overrides["Body/Shadow"]["scale"] = prop.shadow;
    else
        overrides["Body/Shadow"]["active"] = false;
    WriteJson(job, "templates", address, object);
    WriteJson(job, "animations", address, route.Animation());
}

} // namespace Baker
