#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// The bytes that a counter stands at: "Total Reserved Memory", "Texture Memory" or "Mesh Memory". Any other name, and
/// a counter that this machine lacks, gives nothing.
std::optional<std::int64_t> ReadMemoryCounter(std::string_view name);

} // namespace Engine
