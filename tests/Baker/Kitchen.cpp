#include "Kitchen.h"

#include "Baker/Core/Owned.h"
#include "Baker/Pictures/PictureRecipes.h"
#include "Baker/Recipes.h"
#include "Baker/Sound/SoundRecipe.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spng.h>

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
    EXPECT_THAT(result.failures, testing::IsEmpty());
    return result.baked;
}

Bitmap Kitchen::Picture(const Path& file) const {
    const std::string bytes = ReadFile(Output(file));
    const Owned<spng_ctx, spng_ctx_free> png{spng_ctx_new(0)};
    spng_set_png_buffer(png.get(), bytes.data(), bytes.size());
    spng_ihdr header{};
    if (spng_get_ihdr(png.get(), &header) != 0)
        throw std::runtime_error(file.string() + " is not a PNG");
    Bitmap picture(static_cast<int>(header.width), static_cast<int>(header.height));
    const std::size_t size = sizeof(Pixel) * header.width * header.height;
    EXPECT_EQ(spng_decode_image(png.get(), &picture.At(0, 0), size, SPNG_FMT_RGBA8, 0), 0);
    return picture;
}

std::string Drawing(int width, int height, std::string_view body, std::string_view attributes) {
    return fmt::format("<svg viewBox='0 0 {} {}' {}>{}</svg>", width, height, attributes, body);
}

} // namespace Baker
