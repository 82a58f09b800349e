/*
 * Turns the lines of a prop list into finished props, with their boxes, nooks and variants. The
 * shared palettes are read before the list itself, because a prop looks up its palettes as soon as
 * its line is added. A look likewise has to stand above the lines that are like it. A variant
 * pairs one of the line's drawings with swaps that are worked out from its number.
 */
#include "Baker/Episodes/PropSet.h"

#include "Baker/Core/Blame.h"
#include "Baker/Episodes/Dice.h"

#include <fmt/core.h>

namespace Baker {
namespace {

/// The package's pictures leave a little room beneath their feet.
constexpr double PictureMargin = 0.04;

Footing ReadFooting(const Line& line) {
    if (line.Has("floats"))
        return Footing::Water;
    return line.Has("anywhere") ? Footing::Anywhere : Footing::Land;
}

std::vector<std::string> ReadBodies(const Line& line) {
    std::vector<std::string> bodies;
    // The picture is a square as high as the prop, hung so that its lower margin falls beneath the
    // feet: a side of 100 reaches from y -96 to 4.
    const double side = line.Pair("size").y * ArtUnits;
    for (const std::string& picture : line.List("picture")) {
        bodies.push_back(fmt::format(R"(<image href="noto:{0}" x="{1}" y="{2}" width="{3}" height="{3}"/>)", picture,
                                     -side / 2, side * (PictureMargin - 1), side));
    }
    // Pictures win over `art`, and a line with neither draws the art of its own name.
    if (bodies.empty()) {
        for (const std::string& art : Split(line.Option("art", line.Name()), '|'))
            bodies.push_back(
                fmt::format(R"svg(<use href="#{}" transform="scale({})"/>)svg", art, line.Number("scale", 1)));
    }
    return bodies;
}

std::vector<Nook> ReadNooks(const Line& line) {
    std::vector<Nook> nooks;
    for (const Point offset : line.PointList("behind"))
        nooks.push_back({offset, false});
    for (const Point offset : line.PointList("upon"))
        nooks.push_back({offset, true});
    return nooks;
}

/// Both sides may be several things joined by '+'. A single replacement stands for all of them.
void AddSwap(Swaps& swaps, const std::string& originals, const std::string& replacements) {
    const std::vector<std::string> from = Split(originals, '+');
    const std::vector<std::string> to = Split(replacements, '+');
    if (to.empty())
        throw std::runtime_error("nothing replaces " + originals);
    // Replacements are dealt in turn: `a+b+c` to `x+y` turns a and c into x, and b into y. A later
    // swap of the same original overwrites an earlier one.
    for (std::size_t index = 0; index < from.size(); ++index)
        swaps[from[index]] = to[index % to.size()];
}

} // namespace

PropSet::PropSet(Job& job, std::string name) : name(std::move(name)) {
    // The parameter has been moved from by now, so the path has to use the member.
    for (const std::string& file : {std::string{"plans/palettes.list"}, "plans/props/" + this->name + ".list"}) {
        for (const Line& line : Line::ReadAll(job, file))
            Blame(line.Place(), [&] { Add(line); });
    }
}

void PropSet::Add(Line line) {
    if (line.Has("like")) {
        if (!looks.contains(line.Option("like")))
            throw std::runtime_error(fmt::format("there is no look \"{}\"", line.Option("like")));
        // The line's own options win. A look is stored only after this step, so it can build on an
        // earlier look.
        line.Inherit(looks.at(line.Option("like")));
    }
    if (line.Verb() == "palette")
        palettes.emplace(line.Name(), line);
    else if (line.Verb() == "look")
        looks.emplace(line.Name(), line);
    else if (line.Verb() != "prop")
        throw std::runtime_error(fmt::format("unknown verb \"{}\"", line.Verb()));
    else if (!props.emplace(line.Name(), ReadProp(line)).second)
        throw std::runtime_error(fmt::format("\"{}\" is listed twice", line.Name()));
}

Prop PropSet::ReadProp(const Line& line) const {
    line.Allow("like art scale picture size centred foot shadow floats anywhere motion gait interactable behind upon "
               "variants vary swap");
    const Point size = line.Pair("size");
    // Here y grows downwards. A size of 2,3 gives a box from -1,-3 to 1,0, or with `centred` one
    // from -1,-1.5 to 1,1.5.
    const double below = line.Has("centred") ? size.y / 2 : 0;
    Prop prop{.set = name,
              .name = line.Name(),
              .box = {{-size.x / 2, below - size.y}, {size.x / 2, below}},
              .foot = line.Number("foot", size.x * 0.85),
              .footing = ReadFooting(line),
              .motion = line.Option("motion", ""),
              .gait = line.Option("gait", "Glide"),
              .interactable = line.Option("interactable", ""),
              .nooks = ReadNooks(line)};
    prop.shadow = line.Number("shadow", prop.footing == Footing::Land ? size.x : 0);
    if (!prop.interactable.empty())
        return prop;

    const std::vector<std::string> bodies = ReadBodies(line);
    // With `variants=5` and two bodies, the variants use bodies 0, 1, 0, 1, 0. A number below that
    // of the bodies leaves the last ones out.
    const auto count = static_cast<std::size_t>(line.Number("variants", static_cast<double>(bodies.size())));
    for (std::size_t variant = 0; variant < count; ++variant)
        prop.variants.push_back({bodies[variant % bodies.size()], SwapsFor(line, variant)});
    return prop;
}

Swaps PropSet::SwapsFor(const Line& line, std::size_t variant) const {
    Swaps swaps;
    // Seeded by the prop's name and the variant's number, so that adding props or variants does
    // not change what the others get.
    Dice dice{line.Name() + std::to_string(variant)};
    for (const std::string& paletteName : line.List("vary")) {
        const Line& palette = Palette(paletteName);
        const std::vector<std::string> choices = Split(palette.Option("to"), '|');
        // The first palette is taken in order, so that a plan can ask for a variant by its number.
        AddSwap(swaps, palette.Option("from"), swaps.empty() ? choices[variant % choices.size()] : dice.Pick(choices));
    }
    // These come after the palettes so that they override them.
    for (const std::string& swap : line.List("swap"))
        AddSwap(swaps, swap.substr(0, swap.find(':')), swap.substr(swap.find(':') + 1));
    return swaps;
}

const Line& PropSet::Palette(const std::string& paletteName) const {
    // A palette without choices counts as missing, because SwapsFor divides by their number.
    if (!palettes.contains(paletteName) || palettes.at(paletteName).List("to").empty())
        throw std::runtime_error(fmt::format("there is no palette \"{}\"", paletteName));
    return palettes.at(paletteName);
}

} // namespace Baker
