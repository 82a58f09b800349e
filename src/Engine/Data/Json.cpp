/*
 * Parses a text into one constant tree and hands out values that are each a pointer to a node plus
 * a share in the tree's ownership. Any value therefore keeps the whole tree alive, and a node's
 * address stays valid and identifies its place. The typed getters check the kind first, and
 * failures end in Fail, which finds the path by searching the tree for that address.
 */
#include "Engine/Data/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {

namespace {

using Node = nlohmann::ordered_json;

// Lists and records count together: 96 open at once are accepted, and the next one ends the parse.
constexpr int MaxDepth = 96;

/// Copying and walking a value recurse, so a hostile text must be refused while it is read.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Node> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // These hide the base's functions rather than override them; they are called because sax_parse
    // is a template over the builder's type. Returning false stops the parse.
    bool start_object(std::size_t size) { return ++depth <= MaxDepth && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return ++depth <= MaxDepth && json_sax_dom_parser::start_array(size); }
    bool end_object() { return --depth >= 0 && json_sax_dom_parser::end_object(); }
    bool end_array() { return --depth >= 0 && json_sax_dom_parser::end_array(); }

private:
    int depth = 0;
};

std::string StepInto(const Node& parent, const std::string& key, const Node& child) {
    if (parent.is_object())
        return "." + key;
    // A list element is named by its "name" text if it has one, otherwise by its index. Looking up
    // a key in a child that is no record gives end().
    const auto name = child.find("name");
    return fmt::format("[{0}]", name != child.end() && name->is_string() ? name->get<std::string>() : key);
}

/// Worked out only when something is wrong, so that values need not carry their place around.
std::optional<std::string> PathTo(const Node& wanted, const Node& from) {
    // Compares addresses, not contents, since equal values may stand in several places.
    if (&from == &wanted)
        return "";
    if (!from.is_structured())
        return {};
    // In `{"a": [{"name": "b", "c": 1}]}` the path to the 1 is built from the inside out as ".c",
    // "[b].c" and ".a[b].c". An empty path is a match, while no result means that this branch
    // lacks the node.
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(wanted, item.value()))
            return StepInto(from, item.key(), item.value()) + *rest;
    }
    return {};
}

} // namespace

struct Json::Document {
    std::string source;
    Node root;
};

// The node must lie in the owner's tree, since only the owner keeps the pointer valid.
Json::Json(std::shared_ptr<const Document> owner, const Node& node) : document(std::move(owner)), value(&node) {}

Json Json::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    try {
        DepthLimitedBuilder builder{document->root};
        const bool strict = true;
        const bool ignoreComments = true;
        // Syntax errors throw, so a plain false can only come from the depth limit. The DataError
        // is no Node::exception and passes the catch below.
        if (!Node::sax_parse(text, &builder, Node::input_format_t::json, strict, ignoreComments))
            throw DataError(document->source + ": nested too deeply");
    } catch (const Node::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed prefix. If there is no ']', npos + 1 wraps to 0 and the
        // whole message stays.
        throw DataError(fmt::format("{0}:{1}", document->source, message.substr(message.find(']') + 1)));
    }
    return {document, document->root};
}

bool Json::IsNull() const {
    return value->is_null();
}

bool Json::IsNumber() const {
    return value->is_number();
}

bool Json::IsText() const {
    return value->is_string();
}

bool Json::IsArray() const {
    return value->is_array();
}

bool Json::IsObject() const {
    return value->is_object();
}

bool Json::Bool() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

// Accepts 3.0 as 3 and refuses 3.5. The result is taken from the node and not from the double,
// which cannot hold every whole number above 2^53.
std::int64_t Json::Integer(std::int64_t least, std::int64_t most) const {
    constexpr double Limit = 0x1p63;
    const double number = Number();
    Expect(number == std::trunc(number), "a whole number");
    // Converting a floating value outside the 64-bit range would be undefined, so the size is
    // checked first.
    if (std::abs(number) < Limit) {
        if (const auto whole = value->get<std::int64_t>(); least <= whole && whole <= most)
            return whole;
    }
    Fail(fmt::format("expected a number from {0} to {1}", least, most));
}

double Json::Number() const {
    Expect(IsNumber(), "a number");
    return value->get<double>();
}

float Json::Float() const {
    const double number = Number();
    // Checked before the cast, which is undefined for a value out of range: 1e39 fails here.
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(number);
}

// The reference points into the tree and holds as long as some value of the same document lives.
const std::string& Json::Text() const {
    Expect(IsText(), "a text");
    return value->get_ref<const std::string&>();
}

std::vector<Json> Json::Items() const {
    Expect(IsArray(), "a list");
    std::vector<Json> items;
    items.reserve(value->size());
    for (const Node& item : *value)
        items.push_back({document, item});
    return items;
}

std::vector<Json::Member> Json::Members() const {
    Expect(IsObject(), "a record");
    std::vector<Member> members;
    members.reserve(value->size());
    // The key views the string stored in the tree, which the member's own value keeps alive.
    for (const auto& [key, member] : value->get_ref<const Node::object_t&>())
        members.push_back({key, {document, member}});
    return members;
}

// Only an absent key gives an empty result; a key set to null gives a value whose IsNull is true.
std::optional<Json> Json::Find(std::string_view key) const {
    Expect(IsObject(), "a record");
    const auto found = value->find(key);
    if (found == value->end())
        return {};
    return Json{document, *found};
}

Json Json::At(std::string_view key) const {
    if (auto found = Find(key))
        return *found;
    // Points at the record that lacks the key, as there is no node for the missing member.
    Fail(fmt::format("\"{0}\" is missing", key));
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Member& member : Members()) {
        if (std::find(keys.begin(), keys.end(), member.key) == keys.end())
            member.value.Fail("unknown key");
    }
}

std::string Json::Dump() const {
    return value->dump();
}

void Json::Fail(std::string_view problem) const {
    const std::string path = PathTo(*value, document->root).value_or("");
    if (path.empty())
        throw DataError(fmt::format("{0}: {1}", document->source, problem));
    // A path may start with '.' or '[': ".a[b].c" is shown as "a[b].c", "[0]" as it is. The root's
    // own path is empty and was handled above.
    throw DataError(fmt::format("{0}: {1}: {2}", document->source, path.substr(path[0] == '.' ? 1 : 0), problem));
}

void Json::Expect(bool holds, std::string_view kind) const {
    if (!holds)
        Fail(fmt::format("expected {0}", kind));
}

} // namespace Engine
