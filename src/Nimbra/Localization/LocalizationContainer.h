#pragma once

#include "Engine/Assets/Asset.h"

#include <any>
#include <span>
#include <vector>

namespace Nimbra {

struct KeyPairValue {
    std::string key; ///< The text id.
    std::string value;
};

/// A text table, or a part of one, written as `{"id": "text", ...}`. The member "@include" lists the addresses of
/// further tables whose texts it takes in.
class LocalizationContainer {
public:
    static constexpr std::string_view Folder{};

    LocalizationContainer() = default;
    explicit LocalizationContainer(const Engine::AssetFile& file);

    /// Replaces the table with the `KeyPairValue`s among an authoring tool's rows.
    void Process(std::span<const std::any> rawData);

    std::vector<KeyPairValue> data;

private:
    void Include(const Engine::Json& addresses);
};

} // namespace Nimbra
