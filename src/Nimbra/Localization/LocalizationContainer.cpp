/*
 * Builds a flat list of text entries from a JSON table or from an authoring tool's rows.
 */
#include "Nimbra/Localization/LocalizationContainer.h"

#include "Engine/Scene/SceneFields.h"

namespace Nimbra {

using namespace Engine;

LocalizationContainer::LocalizationContainer(const AssetFile& file) {
    const Json table = file.ReadJson();
    for (const Json::Member& member : table.Members()) {
        // Included texts land at this member's place in the order, and a repeated id stays as a
        // second entry.
        if (member.key == "@include")
            Include(member.value);
        else
            data.push_back({std::string{member.key}, member.value.Text()});
    }
}

void LocalizationContainer::Include(const Json& addresses) {
    std::vector<Asset<LocalizationContainer>> parts;
    ReadField({addresses}, parts);
    for (const auto& part : parts)
        data.insert(data.end(), part->data.begin(), part->data.end());
}

void LocalizationContainer::Process(std::span<const std::any> rawData) {
    data.clear();
    for (const std::any& row : rawData) {
        // The pointer form yields null for a row of another type, which is skipped.
        if (const auto* pair = std::any_cast<KeyPairValue>(&row))
            data.push_back(*pair);
    }
}

} // namespace Nimbra
