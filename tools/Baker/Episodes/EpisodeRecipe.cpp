/*
 * Turns what lies under plans/ into jobs, and holds the functions that those jobs run.
 * AddEpisodeJobs ties each output path to a function here. An ArtBook expands sketches into SVG;
 * props, banners and kinds then go to BakeAtlas as a list of sprites, while an episode writes its
 * own file and renders its ground in quarters. Lengths come in map units, in art units at 100 to a
 * unit, and in pixels, at 128 to a unit for props.
 */
#include "Baker/Episodes/EpisodeRecipe.h"

#include "Baker/Core/Blame.h"
#include "Baker/Episodes/EpisodeFile.h"
#include "Baker/Episodes/SceneryTemplates.h"
#include "Baker/Pictures/Atlas.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Baker {
namespace {

constexpr int QuarterPixels = 2048;
constexpr double PixelsPerUnit = 128;
/// How far a drawing may reach beyond the size that its prop declares.
constexpr double Overhang = 0.5;
constexpr double KindPixels = 192;
constexpr Box BannerArea{{0, 0}, {9, 4.2}};
constexpr const char* KindList = "plans/kinds.json";
constexpr const char* KindAtlas = "atlases/Runtime/Runtime_HiddenObjects.json";
constexpr const char* BannerAtlas = "atlases/Runtime/Runtime_ChapterBanners.json";

/// The part of an area that a sketch paints on, in whole pixels, with one to spare for smooth edges.
Box PaintedPart(Job& job, const ArtBook& art, const Sketch& sketch, const Box& area) {
    const Bitmap bitmap = Svg{job, art.Document(sketch, area)}.Render(PixelsPerUnit / ArtUnits);
    // The box starts inside out, with its minimum at the far corner and its maximum at zero, so
    // the first painted pixel sets both. If no pixel is painted, Area() clamps the negative sides
    // and gives 0.
    Box painted{{1.0 * bitmap.Width(), 1.0 * bitmap.Height()}, {}};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.At(x, y).a > 0)
                painted = painted.With({1.0 * x, 1.0 * y}).With({x + 1.0, y + 1.0});
        }
    }
    if (painted.Area() == 0)
        throw std::runtime_error("it paints nothing");
    painted = painted.Grown(1);
    // With the spare pixel added, the box must still fit in the bitmap. Paint in the outermost row
    // or column is refused too, since it may have been cut off there.
    if (painted.ShareIn({{}, {1.0 * bitmap.Width(), 1.0 * bitmap.Height()}}) < 1)
        throw std::runtime_error("it is drawn larger than its size");
    // Pixels become units again: in an area that starts at x = -1.5, a box from pixel 64 starts at
    // -1.5 + 64 / 128 = -1.
    return {area.min + painted.min * (1 / PixelsPerUnit), area.min + painted.max * (1 / PixelsPerUnit)};
}

SpriteSource DrawProp(Job& job, const ArtBook& art, const Prop& prop, std::size_t variant) {
    const Sketch& sketch = prop.variants[variant];
    const Box box = PaintedPart(job, art, sketch, prop.box.Grown(Overhang));
    const Point size = box.max - box.min;
    // The pivot is the prop's origin as a share of the sprite, counted from the left and from the
    // bottom. A box from (-1, -3) to (1, 1) gives 1 / 2 and 1 / 4.
    return {prop.SpriteName(variant),
            Svg{job, art.Document(sketch, box)},
            {.scale = PixelsPerUnit / ArtUnits,
             .pixelsPerUnit = PixelsPerUnit,
             .pivot = {-box.min.x / size.x, box.max.y / size.y}}};
}

void BakeProps(Job& job, const std::string& setName, const Path& atlas) {
    const ArtBook art{job};
    const PropSet set{job, setName};
    std::vector<SpriteSource> sprites;
    for (const auto& entry : set.Props()) {
        const Prop& prop = entry.second;
        for (std::size_t variant = 0; variant < prop.variants.size(); ++variant) {
            sprites.push_back(Blame(prop.name, [&] { return DrawProp(job, art, prop, variant); }));
            WritePropTemplate(job, prop, variant);
        }
    }
    BakeAtlas(job, atlas, sprites);
}

/// Throws if the scenery shows the picture of a kind that is sought, which the player would tap in vain.
void CheckForLookAlikes(Job& job, const ArtBook& art, const Plan& plan) {
    // A set of pointers, so that a sketch is expanded once however many pieces show it.
    std::set<const Sketch*> sketches;
    for (const Piece& piece : plan.Pieces())
        sketches.insert(&piece.prop->variants[piece.variant]);
    for (const Route& route : plan.Routes())
        sketches.insert(&route.Traveller().prop->variants[route.Traveller().variant]);
    std::string everything = art.Expand(plan.SketchGround());
    for (const Sketch* sketch : sketches)
        everything += art.Expand(*sketch);

    const nlohmann::json kinds = job.ReadJson(KindList);
    for (const HiddenObject& object : plan.Objects()) {
        // This has to come before the lookup below, because operator[] on a constant json object
        // needs a key that exists.
        if (!kinds.contains(object.kind))
            throw std::runtime_error(fmt::format("there is no kind \"{}\"", object.kind));
        // The quotes are part of the search, so a longer name that merely starts with the sought
        // one does not match.
        if (everything.find(fmt::format("\"noto:{}\"", kinds[object.kind].get<std::string>())) != std::string::npos)
            throw std::runtime_error(fmt::format("the scenery shows \"{}\", which is sought here", object.kind));
    }
}

void BakeEpisode(Job& job, const Path& source) {
    const ArtBook art{job};
    const Plan plan{job, source};
    Blame(source, [&] { CheckForLookAlikes(job, art, plan); });
    WriteEpisodeFile(job, plan);

    // One drawing of the whole map serves all quarters. Each cuts out its region in art units, so
    // neighbours meet without a seam in the drawing.
    const Svg ground{job, art.Document(plan.SketchGround(), WholeMap)};
    job.ForEach(Quarters.size(), [&](std::size_t index) {
        const Point corner = Quarters[index].corner * ArtUnits;
        const Region region{corner.x, corner.y, QuarterSize * ArtUnits, QuarterSize * ArtUnits};
        job.Write(fmt::format("sprites/SceneBackground/{}.mips", Quarters[index].PictureName(plan.Name())),
                  ground.Render(region, QuarterPixels, QuarterPixels).EncodeMipmaps());
    });
}

SpriteSource DrawBanner(Job& job, const ArtBook& art, const Path& source) {
    const Plan plan{job, source};
    std::vector<Piece> pieces = plan.Pieces();
    // Later pieces paint over earlier ones, so they go by order. The sort is stable to keep pieces
    // of equal order as the plan has them.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.Order() < b.Order(); });
    std::string body = art.Expand(plan.SketchGround());
    int number = 0;
    for (const Piece& piece : pieces) {
        const Pose& pose = piece.pose;
        const Point origin = pose.Locate({}) * ArtUnits;
        // SVG applies these from right to left: mirror and scale, then turn, then move. The turn
        // changes its sign because a positive SVG angle runs clockwise on the screen.
        body += fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {})">{}</g>)svg", origin.x,
                            origin.y, -pose.turn, pose.mirrored ? -pose.size : pose.size, pose.size,
                            art.Expand(piece.prop->variants[piece.variant], fmt::format("piece{}-", ++number)));
    }
    return {plan.Name(), Svg{job, ArtBook::Frame(body, BannerArea)}, {.pixelsPerUnit = ArtUnits}};
}

void BakeBanners(Job& job, const std::vector<Path>& sources) {
    const ArtBook art{job};
    std::vector<SpriteSource> banners;
    banners.reserve(sources.size());
    for (const Path& source : sources)
        banners.push_back(DrawBanner(job, art, source));
    BakeAtlas(job, BannerAtlas, banners);
}

void BakeKinds(Job& job) {
    // A faint contour keeps a white sock apart from the snow, and a straw hat from the sand.
    constexpr const char* Drawing = R"svg(<svg viewBox="0 0 {0} {0}"><filter id="contour">
        <feMorphology in="SourceAlpha" operator="dilate" radius="3" result="grown"/>
        <feFlood flood-color="#3B3340" flood-opacity="0.5"/><feComposite in2="grown" operator="in"/>
        <feComposite in="SourceGraphic"/></filter>
        <g filter="url(#contour)"><image href="noto:{1}" x="3" y="3" width="{2}"/></g></svg>)svg";
    const nlohmann::json kinds = job.ReadJson(KindList);
    std::vector<SpriteSource> sprites;
    for (const auto& kind : kinds.items()) {
        // The image is 6 pixels narrower than its frame and starts at 3, which leaves the contour
        // its radius of 3 on both sides: 3 + 186 + 3 = 192.
        const std::string document = fmt::format(Drawing, KindPixels, kind.value().get<std::string>(), KindPixels - 6);
        sprites.push_back({kind.key(), Svg{job, document}, {.pixelsPerUnit = KindPixels}});
    }
    BakeAtlas(job, KindAtlas, sprites);
}

} // namespace

void AddEpisodeJobs(JobList& jobs) {
    for (const Path& list : jobs.Take("plans/props")) {
        const std::string atlas = "atlases/" + Prop{.set = list.stem()}.AtlasName() + ".json";
        // The job holds copies of the paths, as the loop variables end before a stored job could
        // run.
        jobs.Add(atlas, [=](Job& job) { BakeProps(job, list.stem(), atlas); });
    }
    for (const Path& source : jobs.Take("plans/episodes"))
        jobs.Add("episodes/" + source.stem().string() + ".json", [=](Job& job) { BakeEpisode(job, source); });
    // The paths taken here only decide whether there is a job; the job lists the folder itself.
    if (!jobs.Take("plans/banners").empty())
        jobs.Add(BannerAtlas, [](Job& job) { BakeBanners(job, job.List("plans/banners")); });
    if (!jobs.Take("plans").empty())
        jobs.Add(KindAtlas, BakeKinds);
}

} // namespace Baker
