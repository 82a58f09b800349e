/*
 * Rebuilds an episode from its JSON as a list of stamps, pictures with a matrix and a draw order,
 * and paints or measures them with cairo. The constructor adds the ground, the hidden groups, the
 * scenery and then the interactables, which come last because they look up and move hidden objects
 * that must already be there. An object finds its stamp by index, so WritePreview sorts a copy of
 * the stamps and leaves the list alone.
 */
#include "Baker/Episodes/BakedEpisode.h"

#include "Baker/Episodes/EpisodeFile.h"
#include "Baker/Episodes/Stamps.h"

#include <numbers>
#include <numeric>

namespace Baker {
namespace {

using nlohmann::json;

constexpr int GroundOrder = -30000;
constexpr double PreviewPixels = 1920;
constexpr double MeasuringPixels = 64;
constexpr int GridStep = 4;

/// A picture of an area of the map.
class Canvas {
public:
    Canvas(const Box& area, double height) {
        const Point size = area.max - area.min;
        // The height sets the scale and the width follows: the 10.125 x 18 units of ScreenAround
        // at a height of 1920 get 106.67 pixels a unit, so the picture is 1080 wide.
        const double scale = height / size.y;
        picture.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(size.x * scale)),
                                                 static_cast<int>(height)));
        pen.reset(cairo_create(picture.get()));
        cairo_scale(Pen(), scale, scale);
        cairo_translate(Pen(), -area.min.x, -area.min.y);
    }

    cairo_t* Pen() const { return pen.get(); }

    // Paints with the pen's current operator, so VisibleShare can use it to erase. The restore
    // drops the stamp's matrix, and the next stamp starts from map units again.
    void Draw(const Stamp& stamp) const {
        cairo_save(Pen());
        cairo_transform(Pen(), &stamp.matrix);
        cairo_set_source_surface(Pen(), stamp.picture, 0, 0);
        cairo_paint(Pen());
        cairo_restore(Pen());
    }

    void Stroke(double width, double red, double green, double blue) const {
        cairo_set_line_width(Pen(), width);
        cairo_set_source_rgb(Pen(), red, green, blue);
        cairo_stroke(Pen());
    }

    double TotalAlpha() const {
        cairo_surface_flush(picture.get());
        // ARGB32 holds alpha in the top byte of a word, and its rows have no padding, so the
        // picture reads as one run of pixels.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture.get()));
        const int count = cairo_image_surface_get_width(picture.get()) * cairo_image_surface_get_height(picture.get());
        return std::accumulate(pixels, pixels + count, 0.0,
                               [](double sum, std::uint32_t word) { return sum + (word >> 24); });
    }

    void Write(const Path& file) const {
        if (cairo_surface_write_to_png(picture.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + file.string());
    }

private:
    Picture picture;
    Owned<cairo_t, cairo_destroy> pen;
};

Point PlaceOf(const json& position) {
    return FromWorld({position.value("x", 0.0), position.value("y", 0.0)});
}

// Flips y, because it grows downwards on the map but upwards within a sprite: at place (10, 20),
// the local point (0, 1) lands on (10, 19).
cairo_matrix_t FrameAt(Point place) {
    return {1, 0, 0, -1, place.x, place.y};
}

cairo_matrix_t FrameOf(const json& placement) {
    cairo_matrix_t frame = FrameAt(PlaceOf(placement));
    // Cairo applies the newest step first, so a point is scaled, then turned, then flipped and
    // moved. Swapping these two calls would skew pieces with unequal scales.
    cairo_matrix_rotate(&frame, placement.value("rotation", 0.0) * std::numbers::pi / 180);
    cairo_matrix_scale(&frame, placement.value("scaleX", 0.0), placement.value("scaleY", 0.0));
    return frame;
}

} // namespace

Box ScreenAround(Point middle) {
    constexpr Point Half{9.0 * 9 / 16, 9};
    return {middle - Half, middle + Half};
}

BakedEpisode::BakedEpisode(const Path& content, const std::string& name) : source(std::make_unique<Stamps>(content)) {
    const json& episode = source->ReadJson("episodes/" + name);
    for (const Quarter& quarter : Quarters) {
        const Point middle = quarter.corner + Point{QuarterSize, QuarterSize} * 0.5;
        const std::string picture = episode.at(quarter.field);
        stamps.push_back(source->OfSprite("SceneBackground/" + picture + ".mips", FrameAt(middle), GroundOrder));
    }
    for (const json& group : episode.at("hiddenGroups"))
        AddGroup(group);
    for (const json& entry : episode.at("sceneObject")) {
        const json& placement = entry.at("obj");
        source->AddObject(stamps, source->Template(entry.at("addressablePath")), FrameOf(placement),
                          placement.value("orderInLayer", 0));
        ++sceneryCount;
    }
    for (const json& entry : episode.value("interactableObject", json::array()))
        AddInteractable(entry);
}

BakedEpisode::~BakedEpisode() = default;

void BakedEpisode::AddGroup(const json& group) {
    const std::string kind = group.at("addressablePath");
    for (const json& placement : group.at("obj")) {
        // The stamp index is the list's size before the push below, so the two must stay together.
        objects.push_back({kind, PlaceOf(placement), std::abs(placement.value("scaleY", 0.0)), {}, stamps.size()});
        stamps.push_back(source->OfSprite("Runtime/Runtime_HiddenObjects:" + kind, FrameOf(placement),
                                          placement.value("orderInLayer", 0)));
    }
}

// Moves the held object to where the player ends up finding it. The first argument names the
// object and the others are stops: with two stops there are three taps, and the object waits at
// the third. Without stops it appears where the opened interactable holds it, which is worked out
// in local units and brought to the map by the frame.
void BakedEpisode::AddInteractable(const json& entry) {
    const json& placement = entry.at("obj");
    const json interactable = source->Template(entry.at("addressablePath"));
    const cairo_matrix_t frame = FrameOf(placement);
    source->AddObject(stamps, interactable, frame, placement.value("orderInLayer", 0));

    const std::vector<std::string> args = entry.at("args");
    Object& object = Held(json::parse(args.at(0)));
    object.taps = {PlaceOf(placement)};
    for (std::size_t index = 1; index < args.size(); ++index)
        object.taps.push_back(PlaceOf(json::parse(args[index]).at("wayPointRef")));
    Point place = object.taps.back();
    if (args.size() == 1) {
        place = OpenedPlace(interactable);
        cairo_matrix_transform_point(&frame, &place.x, &place.y);
    }
    // Shifts the stamp by the distance moved, so its turn and scale remain. The old middle is
    // needed here and is replaced only afterwards.
    stamps[object.stamp].matrix.x0 += place.x - object.middle.x;
    stamps[object.stamp].matrix.y0 += place.y - object.middle.y;
    object.middle = place;
}

BakedEpisode::Object& BakedEpisode::Held(const json& reference) {
    int index = reference.at("index");
    for (Object& object : objects) {
        // The index counts objects of one kind only, as it goes down just when the kind matches.
        // For index 1, the first match lowers it to 0 and the second is returned.
        if (object.kind == reference.at("id") && index-- == 0)
            return object;
    }
    throw std::runtime_error("there is no object " + reference.dump());
}

Point BakedEpisode::OpenedPlace(const json& interactable) {
    const json& components = interactable.at("components");
    const std::string holder = components.at("InteractableSimple").at("hiddenObjectPlaceHolder");
    Point place;
    for (const json& child : interactable.at("children")) {
        if (child.at("name") == holder)
            place = {child.at("position").at(0), child.at("position").at(1)};
    }
    const std::string animation = components.at("Animator").at("animation");
    for (const json& track : source->ReadJson("animations/" + animation).at("states").at("Open").at("tracks")) {
        // The last key is where the animation comes to rest. It adds to the child's position: a
        // holder at (0, 1) with a y track that ends at 0.5 gives (0, 1.5).
        const double value = track.at("keys").back().at(1);
        if (track.at("path") == holder)
            place = place + Point{track.at("property") == "x" ? value : 0, track.at("property") == "y" ? value : 0};
    }
    return place;
}

double BakedEpisode::VisibleShare(const Object& object) const {
    const Canvas canvas{Box::Around(object.middle, object.size * std::numbers::sqrt2), MeasuringPixels};
    const Stamp& own = stamps[object.stamp];
    canvas.Draw(own);
    const double whole = canvas.TotalAlpha();
    // From here on, drawing takes away alpha instead of adding colour: a half-transparent stamp
    // over the object leaves half of it. What remains, divided by the whole, is the share.
    cairo_set_operator(canvas.Pen(), CAIRO_OPERATOR_DEST_OUT);
    for (std::size_t index = 0; index < stamps.size(); ++index) {
        // Picks the stamps that paint over this one. On a tie the later stamp wins, as in the
        // stable sort of WritePreview, and the object's own stamp drops out because it is not
        // behind itself.
        if (index > object.stamp ? !stamps[index].IsBehind(own) : own.IsBehind(stamps[index]))
            canvas.Draw(stamps[index]);
    }
    return canvas.TotalAlpha() / whole;
}

void BakedEpisode::WritePreview(const Path& file, const Box& area, bool marks) const {
    const Canvas canvas{area, PreviewPixels};
    std::vector<Stamp> sorted = stamps;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Stamp& a, const Stamp& b) { return a.IsBehind(b); });
    for (const Stamp& stamp : sorted)
        canvas.Draw(stamp);
    if (marks) {
        for (int line = GridStep; line < MapSize; line += GridStep) {
            // Just one edge of each rectangle crosses the map, the left one here and the top one
            // below. The others lie outside it.
            cairo_rectangle(canvas.Pen(), line, -1, MapSize, MapSize + 2);
            cairo_rectangle(canvas.Pen(), -1, line, MapSize + 2, MapSize);
        }
        canvas.Stroke(0.012, 0, 0, 0);
        for (const Object& object : objects) {
            cairo_arc(canvas.Pen(), object.middle.x, object.middle.y, object.size * 0.75, 0, 2 * std::numbers::pi);
            // Stroking clears the path. If the rings shared one, cairo_arc would join each to the
            // last with a line.
            canvas.Stroke(0.05, 1, 0, 1);
        }
    }
    canvas.Write(file);
}

} // namespace Baker
