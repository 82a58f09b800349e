/*
 * Gives the tests a scratch folder to bake in and reads the results back. TryBake starts a new
 * Bakery with the options as they stand at that moment, so a test may change them between bakes;
 * Bake adds the expectation that nothing failed.
 */
#include "Kitchen.h"

#include "Baker/Pictures/PictureRecipes.h"
#include "Baker/Recipes.h"
#include "Baker/Sound/SoundRecipe.h"
#include "Engine/Graphics/MipmapFile.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstring>
#include <sstream>

namespace Baker {

Kitchen::Kitchen() : Kitchen({AddSoundJobs, AddAtlasJobs, AddSpriteJobs, AddCopyJobs}) {}

Kitchen::Kitchen(std::vector<Recipe> recipes) : recipes(std::move(recipes)) {
    options.source = folder / "sources";
    options.output = folder / "content";
    std::filesystem::create_directory(options.source);
}

BakeResult Kitchen::TryBake() const {
    std::ostringstream progress;
    return Bakery{options, progress}.Bake(recipes);
}

std::set<std::string> Kitchen::Bake() const {
    const BakeResult result = TryBake();
    // An ASSERT would need a function that returns nothing, so the test goes on after a failure
    // and still gets the list.
    EXPECT_THAT(result.failures, testing::IsEmpty());
    return result.baked;
}

Bitmap Kitchen::Picture(const Path& file) const {
    const Engine::MipmapFile::Level full = Engine::MipmapFile::Decode(ReadFile(Output(file))).levels.front();
    Bitmap picture(full.width, full.height);
    // Relies on both sides holding full rows of four-byte RGBA pixels without gaps.
    std::memcpy(&picture.At(0, 0), full.rgba.data(), full.rgba.size());
    return picture;
}

std::string Drawing(int width, int height, std::string_view body, std::string_view attributes) {
    return fmt::format("<svg viewBox='0 0 {} {}' {}>{}</svg>", width, height, attributes, body);
}

} // namespace Baker
