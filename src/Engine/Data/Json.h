#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// Broken data. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a parsed JSON text, read-only and cheap to copy. Asking it for what it is not throws a `DataError`.
class Json {
public:
    struct Member;

    /// `source` names the text in error messages.
    static Json Parse(std::string_view text, std::string source);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t least, std::int64_t most) const;
    double Number() const;
    float Float() const;
    const std::string& Text() const;

    std::vector<Json> Items() const;
    /// In the order of the text.
    std::vector<Member> Members() const;
    std::optional<Json> Find(std::string_view key) const;
    Json At(std::string_view key) const;
    /// Fails at the first member that is none of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The value as compact JSON text.
    std::string Dump() const;

    /// Throws a `DataError` that points at this value.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> owner, const nlohmann::ordered_json& node);
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;
};

struct Json::Member {
    std::string_view key;
    Json value;
};

} // namespace Engine
