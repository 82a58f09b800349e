#pragma once

#include "Services/Gallery.h"

#include <filesystem>

namespace Services {

/// Each album is a folder among the user's pictures.
class LocalGallery : public Gallery {
public:
    explicit LocalGallery(std::filesystem::path picturesFolder) : pictures(std::move(picturesFolder)) {}

    Engine::Task<> SaveImage(std::string png, const std::string& album, const std::string& fileName) override;

private:
    std::filesystem::path pictures;
};

} // namespace Services
