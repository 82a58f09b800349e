/*
 * Finds the folder by asking the environment first, then the desktop's user-dirs.dirs file, then
 * falling back on a fixed name under the home folder.
 */
#include "Desktop/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace Desktop {

namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as not set.
fs::path FromEnvironment(const char* name, const fs::path& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// The file has lines such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path FromUserDirs(const fs::path& home) {
    constexpr std::string_view Key = "XDG_PICTURES_DIR=";
    constexpr std::string_view Home = "$HOME/";
    std::ifstream file{FromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs"};
    for (std::string line; std::getline(file, line);) {
        std::string folder;
        // `std::quoted` strips the quotes and undoes backslash escapes. An absolute folder such as
        // "/data/Bilder" replaces `home` in the join, while "$HOME/Bilder" loses its prefix and
        // lands under it.
        if (line.starts_with(Key) && std::istringstream{line.substr(Key.size())} >> std::quoted(folder))
            return home / folder.substr(folder.starts_with(Home) ? Home.size() : 0);
    }
    return home / "Pictures";
}

} // namespace

fs::path PicturesFolder() {
    return FromEnvironment("XDG_PICTURES_DIR", FromUserDirs(FromEnvironment("HOME", ".")));
}

} // namespace Desktop
