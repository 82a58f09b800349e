/*
 * Counts the finds of one kind, signals each addition once the new count is in place, and compares
 * kinds by name.
 */
#include "Game/LevelHiddenObjectProgress.h"

#include <fmt/core.h>

#include <cctype>

namespace Game {

namespace {
std::string Lowered(std::string text) {
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}
} // namespace

void LevelHiddenObjectProgress::AddFound(int cnt) {
    found += cnt;
    OnProgressUpdated.Emit();
}

std::string LevelHiddenObjectProgress::ToString() const {
    return fmt::format("{0}/{1}", found, total);
}

int LevelHiddenObjectProgress::CompareTo(const LevelHiddenObjectProgress& other) const {
    const int order = Lowered(name).compare(Lowered(other.name));
    return order != 0 ? order : other.name.compare(name); // Small letters come before capitals.
}

} // namespace Game
