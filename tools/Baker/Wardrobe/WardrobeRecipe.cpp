/*
 * Registers two atlas jobs, one for the dressed models and one for the backdrops. Each job loads
 * its own folder of pieces into a PieceBox, composes one SVG per outfit or backdrop, and hands the
 * resulting sprites to BakeAtlas. Outfits come from a JSON table that also supplies the variables
 * and the palette; backdrops use no variables.
 */
#include "Baker/Wardrobe/WardrobeRecipe.h"

#include "Baker/Core/Blame.h"
#include "Baker/Pictures/Atlas.h"
#include "Baker/Wardrobe/PieceBox.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <iterator>
#include <sstream>

namespace Baker {
namespace {

using nlohmann::json;

constexpr auto ModelAtlas = "atlases/Runtime/Runtime_dressing_Model.json";
constexpr auto BackdropAtlas = "atlases/Runtime/Runtime_dressing_Background.json";
constexpr SpriteStyle ModelStyle{.pixelsPerUnit = 100, .preview = 320};
constexpr SpriteStyle BackdropStyle{.pixelsPerUnit = 100, .preview = 240};

/// What the words of an outfit's "colours" paint, in their order.
constexpr std::array ColourRoles{"skin", "hair", "eyes", "skirt", "top", "trim", "accent"};

// Splits on any run of whitespace; a JSON value that isn't a string throws.
std::vector<std::string> Words(const json& text) {
    std::istringstream stream{text.get<std::string>()};
    return {std::istream_iterator<std::string>{stream}, {}};
}

PieceBox ReadPieces(Job& job, const Path& folder) {
    PieceBox pieces;
    for (const Path& sheet : job.List(folder))
        Blame(sheet, [&] { pieces.AddSheet(job.Read(sheet)); });
    return pieces;
}

Variables VariablesOf(const json& outfit, const json& table) {
    Variables variables;
    // Defaults go in first, so that an outfit's setting of the same name replaces them. Each key
    // of the outfit becomes a variable, "wears" and "colours" included, so each value must be a
    // string.
    for (const json* settings : {&table.at("defaults"), &outfit}) {
        for (const auto& setting : settings->items())
            variables.Set(setting.key(), setting.value().get<std::string>());
    }
    const std::vector<std::string> colours = Words(outfit.at("colours"));
    // Colours are matched to roles by position, so a missing word would shift the rest.
    if (colours.size() != ColourRoles.size())
        throw std::runtime_error(fmt::format("it needs {} colours", ColourRoles.size()));
    // If the third word is "green", the palette's "green" sets `$eyes`, `$eyes-dark` and
    // `$eyes-light`. Coming last, these override settings of the same name.
    for (std::size_t index = 0; index < colours.size(); ++index)
        variables.SetColour(ColourRoles[index], table.at("palette").at(colours[index]).get<std::string>());
    return variables;
}

std::vector<SpriteSource> DressModels(Job& job) {
    const PieceBox pieces = ReadPieces(job, "wardrobe/pieces");
    const std::string model = job.Read("wardrobe/model.svg");
    const json table = job.ReadJson("wardrobe/outfits.json");
    std::vector<SpriteSource> sprites;
    for (const json& outfit : table.at("outfits")) {
        const Svg drawing = Blame(fmt::format("wardrobe/outfits.json: {}", outfit.value("name", "")), [&] {
            return Svg{job, pieces.Compose(model, Words(outfit.at("wears")), VariablesOf(outfit, table))};
        });
        // The number is the outfit's place in the table, from dressup_model_0, so reordering
        // outfits renames their sprites.
        sprites.push_back({fmt::format("dressup_model_{}", sprites.size()), drawing, ModelStyle});
    }
    return sprites;
}

std::vector<SpriteSource> ComposeBackdrops(Job& job) {
    const PieceBox pieces = ReadPieces(job, "wardrobe/scenery");
    std::vector<SpriteSource> sprites;
    for (const Path& source : job.List("wardrobe/backdrops")) {
        // With no variables passed, a `$name` in a backdrop or in scenery it pulls in is an error.
        const Svg drawing = Blame(source, [&] { return Svg{job, pieces.Compose(job.Read(source))}; });
        sprites.push_back({source.stem(), drawing, BackdropStyle});
    }
    return sprites;
}

} // namespace

void AddWardrobeJobs(JobList& jobs) {
    // Without wardrobe sources neither atlas is registered.
    if (jobs.Take("wardrobe").empty())
        return;
    jobs.Add(BackdropAtlas, [](Job& job) { BakeAtlas(job, BackdropAtlas, ComposeBackdrops(job)); });
    jobs.Add(ModelAtlas, [](Job& job) { BakeAtlas(job, ModelAtlas, DressModels(job)); });
}

} // namespace Baker
