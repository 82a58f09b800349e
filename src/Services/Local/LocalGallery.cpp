/*
 * Saves a picture into its album's folder, and numbers the file name when it is taken. Both names
 * are checked before the folder is created, so a bad name leaves nothing on the disk.
 */
#include "Services/Local/LocalGallery.h"

#include "Engine/Async/Later.h"

#include <fmt/core.h>

#include <cstdio>

namespace Services {

using std::filesystem::path;

namespace {

[[noreturn]] void FailToWrite(const path& file, int error) {
    throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
}

/// Keeps a name from leading out of the folder that it is joined to.
path PlainName(const path& name) {
    if (name.empty() || name.has_parent_path() || name == "." || name == "..")
        throw std::invalid_argument("\"" + name.string() + "\" is no name for an album or a picture.");
    return name;
}

/// False when the name is taken. A failure leaves no file behind.
bool WriteNewFile(const path& file, const std::string& bytes) {
    // The "x" makes fopen fail when the file exists. Test and creation are thus one step, and an
    // existing picture is not overwritten.
    std::FILE* stream = std::fopen(file.c_str(), "wbx");
    if (!stream && errno == EEXIST)
        return false;
    if (!stream)
        FailToWrite(file, errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // Buffered bytes may be written only by fclose, so its result counts as well. It stands first
    // in the condition so that the stream is closed after a short write too.
    if (std::fclose(stream) != 0 || !written) {
        // Kept now, because removing the file may change errno.
        const int error = errno;
        std::filesystem::remove(file);
        FailToWrite(file, error);
    }
    return true;
}

} // namespace

Engine::Task<> LocalGallery::SaveImage(std::string png, const std::string& album, const std::string& fileName) {
    return Engine::AnswerLater([this, png = std::move(png), album, fileName] {
        const path folder = pictures / PlainName(album);
        const path wanted = PlainName(fileName);
        std::filesystem::create_directories(folder);
        path name = wanted;
        // If "cat.png" is taken, "cat_2.png" and then "cat_3.png" are tried. Each name is built
        // from the wanted one, so the suffixes do not pile up.
        for (int copy = 2; !WriteNewFile(folder / name, png); ++copy)
            name = fmt::format("{0}_{1}{2}", wanted.stem().string(), copy, wanted.extension().string());
    });
}

} // namespace Services
