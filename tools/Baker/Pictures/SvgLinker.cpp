/*
 * Parses SVG documents and rewrites them so that their images need no other file. Link walks the
 * elements and hands each image to Replace, which turns it into a use of the symbol that SymbolFor
 * returns. SymbolFor reads a picture the first time that its source and fit occur together, has
 * Define copy it into the shared definitions, and calls Link on the copy, so nested images go the
 * same way.
 */
#include "Baker/Pictures/SvgLinker.h"

#include "Baker/Core/Blame.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace Baker {
namespace {

constexpr std::string_view PackagePrefix = "noto:";

pugi::xml_attribute Ensure(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? attribute : element.append_attribute(name);
}

template <class Value>
void SetIfAbsent(pugi::xml_node element, const char* name, Value value) {
    if (!element.attribute(name))
        element.append_attribute(name) = value;
}

void CompleteSize(pugi::xml_node root) {
    const double width = root.attribute("width").as_double();
    const double height = root.attribute("height").as_double();
    // A missing width or height reads as 0, so the box made here passes the check below only if
    // both are given. An existing view box is kept, and supplies whichever side is missing.
    SetIfAbsent(root, "viewBox", fmt::format("0 0 {} {}", width, height).c_str());
    const std::vector<double> box = ParseNumbers(root.attribute("viewBox").value());
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        throw std::runtime_error("the <svg> needs a viewBox, or a width and a height");
    Ensure(root, "width") = width > 0 ? width : box[2];
    Ensure(root, "height") = height > 0 ? height : box[3];
}

// With the prefix "placed1-", the id "a" becomes "placed1-a", "#a" becomes "#placed1-a" and
// "url(#a)" becomes "url(#placed1-a)". Ids and the references to them must change alike, or
// gradients and clips would come loose.
std::string WithPrefixedIds(std::string_view name, std::string value, const std::string& prefix) {
    if (name == "id")
        return prefix + value;
    if (name.ends_with("href") && value.starts_with('#'))
        return value.insert(1, prefix);
    // One value, such as a style, may hold several references, so the search goes on after each.
    for (std::size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 1)) {
        if (const std::size_t hash = value.find('#', at); hash != std::string::npos)
            value.insert(hash + 1, prefix);
    }
    return value;
}

void PrefixIds(pugi::xml_node element, const std::string& prefix) {
    for (pugi::xml_attribute attribute : element.attributes())
        attribute = WithPrefixedIds(attribute.name(), attribute.value(), prefix).c_str();
    for (const pugi::xml_node child : element.children())
        PrefixIds(child, prefix);
}

/// Some pictures draw outside their view box.
void AddClip(pugi::xml_node symbol, const std::string& id) {
    pugi::xml_node clip = symbol.append_child("clipPath");
    clip.append_attribute("id") = id.c_str();
    pugi::xml_node rectangle = clip.append_child("rect");
    // The view box comes from a picture that went through ParseSvg, so it has exactly four
    // numbers.
    const std::vector<double> box = ParseNumbers(symbol.attribute("viewBox").value());
    constexpr std::array Names{"x", "y", "width", "height"};
    for (std::size_t index = 0; index < Names.size(); ++index)
        rectangle.append_attribute(Names[index]) = box[index];
}

} // namespace

std::vector<double> ParseNumbers(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream{text};
    std::vector<double> numbers;
    for (double number = 0; stream >> number;)
        numbers.push_back(number);
    // The loop ends at the first failed read. Only at the end of the text is that no error: "10%"
    // throws, while an empty text gives an empty list.
    if (!stream.eof())
        throw std::runtime_error(fmt::format("\"{}\" is not a list of numbers", text));
    return numbers;
}

pugi::xml_document ParseSvg(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const std::string_view before = text.substr(0, result.offset);
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    const pugi::xml_node root = document.child("svg");
    if (!root)
        throw std::runtime_error("there is no <svg> element");
    SetIfAbsent(root, "xmlns", "http://www.w3.org/2000/svg");
    SetIfAbsent(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    CompleteSize(root);
    return document;
}

// The definitions are a node of the caller's document, which must outlive the linker. As the first
// child they are still empty when Link walks the root; SymbolFor links what is added later.
SvgLinker::SvgLinker(Job& job, pugi::xml_node root) : job(job), definitions(root.prepend_child("defs")) {}

void SvgLinker::Link(pugi::xml_node element, const Path& folder) {
    for (const pugi::xml_node child : element.children()) {
        const std::string_view name = child.name();
        if (name == "text")
            throw std::runtime_error("<text> would look different on each machine: draw the letters as paths");
        if (name == "image")
            Replace(child, folder);
        else
            Link(child, folder);
    }
}

void SvgLinker::Replace(pugi::xml_node image, const Path& folder) {
    std::string source = image.attribute("href").as_string(image.attribute("xlink:href").value());
    // Normal form lets "a/../b.svg" and "b.svg" share one symbol, and lets a circle of references
    // be recognised.
    if (!source.starts_with(PackagePrefix))
        source = (folder / source).lexically_normal();
    const std::string aspect = image.attribute("preserveAspectRatio").as_string("xMidYMid");
    const Symbol& symbol = SymbolFor(source, aspect);

    image.set_name("use");
    image.remove_attribute("xlink:href");
    Ensure(image, "href") = ("#" + symbol.id).c_str();
    // For a picture of 40 by 20, a width of 100 alone gives a height of 50, a height of 10 alone
    // gives a width of 20, and neither gives 40 by 20. The width must be settled first, since the
    // height is derived from it.
    const double height = image.attribute("height").as_double(symbol.height);
    SetIfAbsent(image, "width", height * symbol.width / symbol.height);
    SetIfAbsent(image, "height", image.attribute("width").as_double() * symbol.height / symbol.width);
}

const SvgLinker::Symbol& SvgLinker::SymbolFor(const std::string& source, const std::string& aspect) {
    if (const auto known = symbols.find({source, aspect}); known != symbols.end())
        return known->second;
    // Holds the sources that are now being linked, one inside another. Meeting one again means a
    // circle, which would otherwise recurse without end; the fit does not matter here.
    if (!beingLinked.insert(source).second)
        throw std::runtime_error(source + " places itself");

    const std::string text =
        source.starts_with(PackagePrefix) ? job.Picture(source.substr(PackagePrefix.size())) : job.Read(source);
    const Symbol symbol = Blame(source, [&] {
        Symbol defined = Define(ParseSvg(text).document_element(), aspect);
        // The last child is the symbol that Define has just appended. Linking must follow Define,
        // whose prefixing would otherwise also change the references to nested symbols.
        Link(definitions.last_child(), Path{source}.parent_path());
        return defined;
    });
    beingLinked.erase(source);
    return symbols[{source, aspect}] = symbol;
}

SvgLinker::Symbol SvgLinker::Define(pugi::xml_node picture, const std::string& aspect) {
    // The source in progress counts too, so the first id is "placed1" and a picture nested in it
    // gets "placed2". Finishing one moves it from one count to the other, so the sum never repeats
    // for a new symbol.
    const std::string id = fmt::format("placed{}", symbols.size() + beingLinked.size());
    pugi::xml_node symbol = definitions.append_child("symbol");
    symbol.append_attribute("id") = id.c_str();
    symbol.append_attribute("viewBox") = picture.attribute("viewBox").value();
    symbol.append_attribute("preserveAspectRatio") = aspect.c_str();
    AddClip(symbol, id + "_box");

    // Unlike an image, a symbol would inherit the paint of the place where it is used.
    pugi::xml_node group = symbol.append_child("g");
    group.append_attribute("style") = "fill:#000;fill-rule:nonzero;fill-opacity:1;stroke:none;stroke-width:1;"
                                      "stroke-opacity:1;stroke-dasharray:none";
    group.append_attribute("clip-path") = fmt::format("url(#{}_box)", id).c_str();
    pugi::xml_node copy = group.append_copy(picture);
    // As a plain group, the former root no longer sets up a viewport of its own, and the symbol's
    // view box alone does the scaling.
    copy.set_name("g");
    PrefixIds(copy, id + "-");
    return {id, picture.attribute("width").as_double(), picture.attribute("height").as_double()};
}

} // namespace Baker
