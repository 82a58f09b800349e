/*
 * Answers a memory counter by name from the process, the texture store or the latest draw list.
 */
#include "Engine/Graphics/MemoryCounter.h"

#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/TextureStore.h"

#include <unistd.h>

#include <fstream>

namespace Engine {

namespace {
std::optional<std::int64_t> ResidentBytes() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    // The first two fields of `statm` count pages, so 5000 resident pages of 4096 bytes give
    // 20480000.
    if (std::ifstream{"/proc/self/statm"} >> mappedPages >> residentPages)
        return residentPages * sysconf(_SC_PAGESIZE);
    return {};
}
} // namespace

std::optional<std::int64_t> ReadMemoryCounter(std::string_view name) {
    if (name == "Total Reserved Memory")
        return ResidentBytes();
    if (name == "Texture Memory")
        return TextureStore::Current().Bytes();
    // Counts the list's vertices, 80 bytes a quad.
    if (name == "Mesh Memory")
        return Display::Current().List().Vertices().size_bytes();
    return {};
}

} // namespace Engine
