/*
 * Converts id lists between vectors and JSON text, and treats a vector as a set that keeps the
 * order of insertion.
 */
#include "Nimbra/SubGame/Dressing/IdList.h"

#include "Engine/Data/Schema.h"

namespace Nimbra {

std::optional<std::vector<int>> IdList::Parse(std::string_view text, std::string_view key) {
    // Empty text is not valid JSON, so it is caught before the parser sees it.
    if (text.empty())
        return std::nullopt;
    return Engine::FromJson<std::optional<std::vector<int>>>(text, std::string{key});
}

std::string IdList::Format(const std::vector<int>& ids) {
    return Engine::ToJson(ids);
}

bool IdList::Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool IdList::Add(std::vector<int>& ids, int id) {
    if (Contains(ids, id))
        return false;
    ids.push_back(id);
    return true;
}

} // namespace Nimbra
