#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Nimbra {

/// Ids of dresses or of backgrounds, and their stored form: a compact JSON array.
namespace IdList {

/// Nothing for "null" and for the empty text. Other text that is no array of ids throws an error that names `key`.
std::optional<std::vector<int>> Parse(std::string_view text, std::string_view key);
std::string Format(const std::vector<int>& ids);

bool Contains(const std::vector<int>& ids, int id);
/// Appends the id. False, with nothing done, when it is there already.
bool Add(std::vector<int>& ids, int id);

} // namespace IdList

} // namespace Nimbra
