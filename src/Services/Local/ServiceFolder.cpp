/*
 * Keeps the local services' small files in one folder and handles each as a whole. Read and Write
 * both get their path from PathOf, which creates the folder first, so neither depends on an
 * earlier setup call.
 */
#include "Services/Local/ServiceFolder.h"

#include "Engine/Application.h"

#include <fstream>

namespace Services {

std::filesystem::path ServiceFolder::PathOf(std::string_view file) {
    const auto folder = Engine::Application::Current().DataFolder() / "services";
    std::filesystem::create_directories(folder);
    return folder / file;
}

std::optional<std::string> ServiceFolder::Read(std::string_view file) {
    const auto path = PathOf(file);
    if (!std::filesystem::exists(path))
        return std::nullopt;
    std::string text(std::filesystem::file_size(path), '\0');
    if (!std::ifstream{path, std::ios::binary}.read(text.data(), std::ssize(text)))
        throw std::runtime_error("Cannot read " + path.string());
    return text;
}

void ServiceFolder::Write(std::string_view file, std::string_view text) {
    const auto path = PathOf(file);
    // The draft lies beside the real file and replaces it by a rename only after the flush has
    // succeeded, so a write that fails halfway never touches the old content.
    const auto draft = path.string() + ".new";
    if (!(std::ofstream{draft, std::ios::binary} << text).flush())
        throw std::runtime_error("Cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

} // namespace Services
