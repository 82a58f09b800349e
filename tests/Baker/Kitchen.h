#pragma once

#include "Baker/Core/Bakery.h"
#include "Baker/Core/ScratchFolder.h"
#include "Baker/Pictures/Bitmap.h"

namespace Baker {

/// A temporary folder of sources and the content folder that is baked from it.
class Kitchen {
public:
    /// Bakes with the recipes for sound, atlases, sprites and copies unless it is given others.
    Kitchen();
    explicit Kitchen(std::vector<Recipe> recipes);

    void Put(const Path& source, std::string_view text) const { WriteFile(options.source / source, text); }
    void Remove(const Path& source) const { std::filesystem::remove(options.source / source); }

    BakeResult TryBake() const;
    /// Expects no failure, and returns the jobs that ran.
    std::set<std::string> Bake() const;

    Path Output(const Path& file) const { return options.output / file; }
    std::vector<Path> Outputs() const { return ListFiles(options.output); }
    Bitmap Picture(const Path& file) const;

    BakeOptions options;

private:
    ScratchFolder folder;
    std::vector<Recipe> recipes;
};

/// An SVG document of the given size.
std::string Drawing(int width, int height, std::string_view body, std::string_view attributes = {});

} // namespace Baker
