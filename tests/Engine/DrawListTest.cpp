/*
 * Checks what the display puts into its draw list, without a window or GL. Squares carry a number
 * in their colour, so the vertices of a frame tell which ones were drawn and in what order. Other
 * tests look at corners and texture coordinates, at a drawable that throws, and at the capture of
 * a screen that no real renderer has drawn.
 */
#include "Engine/Assets/Catalogue.h"
#include "Engine/Cameras/Camera.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Platform/Screen.h"
#include "Support/TestApp.h"
#include "Support/TestPictures.h"

#include <gmock/gmock.h>

#include <random>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* Atlas = R"({
    "pages": [{"file": "Kit-0.mips", "width": 128, "height": 128}],
    "sprites": {"tree": {"page": 0, "rect": [32, 0, 64, 32], "pivot": [0.25, 0], "pixelsPerUnit": 32,
                         "border": [1, 2, 3, 4]}}})";

/// A screen of 100 x 100 pixels that shows 10 x 10 units.
class Drawing : public testing::Test {
protected:
    Drawing() { Screen::SetSize({100, 100}); }

    /// A square of one unit. Its number is told by its colour.
    SpriteRenderer& AddSquare(int number, Vec3 position = Vec3{0}, int order = 0) {
        // The number becomes the red byte of the vertices, so it must lie between 0 and 255.
        auto& square = Object::Create("Square").Add<SpriteRenderer>();
        square.Owner().SetPosition(position);
        square.SetSprite(Catalogue::Current().Get<Sprite>("square.mips"));
        square.SetColor({static_cast<float>(number) / 255, 0, 0, 1});
        square.SetSortingOrder(order);
        return square;
    }

    std::vector<int> DrawnNumbers() {
        app.Step();
        std::vector<int> numbers;
        // A square has four vertices of the same colour; the first is enough.
        for (std::size_t i = 0; i < List().Vertices().size(); i += 4)
            numbers.push_back(List().Vertices()[i].color[0]);
        return numbers;
    }

    static const DrawList& List() { return Display::Current().List(); }

    TestApp app{{.files = {{"sprites/square.mips", PlainPicture(128)},
                           {"pages/Kit-0.mips", PlainPicture(128)},
                           {"atlases/Runtime/Kit.json", Atlas}}}};
    Camera& camera = app.Spawn(R"({"components": {"Camera": {"backgroundColor": "#204060"}}})").Require<Camera>();
};

// The second camera has the greater depth and draws last, so 6 comes at the end in spite of its
// order of -9. For the other camera the order decides first, then the greater z goes behind the
// smaller: 5 is farthest away but has the highest order. Squares 3 and 4 tie, and the older goes
// first.
TEST_F(Drawing, GoesByCameraThenOrderThenDepthThenAge) {
    app.Spawn(R"({"components": {"Camera": {"depth": 1, "layers": ["UI"]}}})");
    AddSquare(6, Vec3{0}, -9).Owner().SetLayer(Layer::UI);
    AddSquare(5, {0, 0, 9}, 1);
    SpriteRenderer& older = AddSquare(3, {4, 4, 0});
    AddSquare(4, {-4, -4, 0});
    AddSquare(2, {0, 0, 1});
    AddSquare(1, {0, 0, -9}, -1);
    older.SetEnabled(false);
    // Being switched off and on must not make it younger, or 4 would come before it.
    older.SetEnabled(true);

    EXPECT_THAT(DrawnNumbers(), ElementsAre(1, 2, 3, 4, 5, 6));
    // All the squares share one texture, so even the change of camera needs no new batch.
    EXPECT_EQ(List().Batches().size(), 1);
}

TEST_F(Drawing, ShowsExactlyWhatReachesIntoTheViewWhateverHappensToTheScene) {
    // A fixed seed makes a failing round come up again in the next run.
    std::mt19937 random{7};
    const auto between = [&](float low, float high) { return std::uniform_real_distribution{low, high}(random); };
    // The far places share their cells with the near ones.
    const auto somewhere = [&] { return Vec3{between(-20, 20) + (random() % 4 == 0 ? 512 : 0), between(-20, 20), 0}; };
    Object& group = Object::Create("Group");
    std::vector<Handle<SpriteRenderer>> squares(200);

    for (int round = 0; round < 200; ++round) {
        for (int change = 0; change < 20; ++change) {
            const int number = static_cast<int>(random() % squares.size());
            // The handle is empty at first and again once its square is destroyed. The number
            // serves as the sorting order too, so squares are drawn in the order of the vector,
            // just as they are collected below.
            if (!squares[number])
                squares[number] = AddSquare(number, somewhere(), number);
            Object& object = squares[number]->Owner();
            const std::array<std::function<void()>, 6> changes{
                [&] { object.SetPosition(somewhere()); },  [&] { object.SetLocalScale(Vec3{between(-12, 12)}); },
                [&] { object.SetAngle(between(0, 360)); }, [&] { object.SetActive(!object.IsActive()); },
                [&] { object.SetParent(&group); },         [&] { object.DestroyImmediately(); }};
            // Only the chosen change runs and draws its random numbers.
            changes[random() % changes.size()]();
        }
        // Moves the squares under the group without touching them directly; their places must be
        // up to date all the same.
        group.SetPosition({between(-5, 5), 0, 0});
        camera.Owner().SetPosition(somewhere());
        // Every tenth round takes a far larger view than the others, which go up to 15.
        camera.SetOrthographicSize(round % 10 == 0 ? 600 : between(1, 15));

        const std::vector<int> drawn = DrawnNumbers();
        std::vector<int> expected;
        // Asks every square in turn, the slow but simple way, what the display must find out for
        // itself.
        for (const auto& square : squares) {
            if (square && square->IsRunning() && square->Bounds().Overlaps(camera.VisibleArea()))
                expected.push_back(square->SortingOrder());
        }
        ASSERT_EQ(drawn, expected) << "round " << round;
    }
}

TEST_F(Drawing, ASpriteOfAnAtlasStandsOnItsPivot) {
    Object& tree = app.Spawn(R"({"position": [1, 2], "components": {"SpriteRenderer": {"sprite": "Kit:tree"}}})");
    app.Step();

    EXPECT_EQ(tree.Require<SpriteRenderer>().GetSprite()->Border(), (Sprite::Edges{1, 2, 3, 4}));
    const auto corners = List().Vertices();
    ASSERT_EQ(corners.size(), 4);
    // 64 x 32 pixels at 32 to the unit make 2 x 1 units, or 20 x 10 on the screen. The pivot
    // stands at (60, 70), and a quarter of the width lies to its left: from 55 to 75.
    EXPECT_EQ((Rect{corners[0].position, corners[2].position}), (Rect{{55, 70}, {75, 80}}));
    // On the page of 128 the sprite goes from 32 to 96 across and from 0 to 32 down. Rows count
    // from the top, so the bottom corner has the greater v.
    EXPECT_EQ((Rect{corners[0].uv, corners[2].uv}), (Rect{{0.25, 0.25}, {0.75, 0}}));
    EXPECT_THAT([] { Catalogue::Current().Get<Sprite>("Kit:bush"); },
                testing::ThrowsMessage<DataError>(HasSubstr("bush")));
}

TEST_F(Drawing, AnErrorInOneDrawableLeavesTheOthersWhole) {
    struct Broken : Drawable {
        void Draw(DrawList& list) override {
            // Throws with a clip still open, and what it left half done must not spoil the square
            // that follows.
            list.PushClip({});
            throw std::runtime_error("out of paint");
        }
    };
    Object::Create("Broken").Add<Broken>();
    AddSquare(1);

    EXPECT_THAT(DrawnNumbers(), ElementsAre(1));
    EXPECT_THAT(app.TakeProblems(), ElementsAre(HasSubstr("Broken: out of paint")));
}

TEST_F(Drawing, ACaptureWithoutAWindowIsAPlainPictureOfTheScreensSize) {
    Screen::SetSize({30, 20});
    const Pixels picture = Pixels::DecodePng(Display::Current().CapturePng());

    EXPECT_EQ(picture.size, Size(30, 20));
    // The last pixel has the camera's background colour, fully opaque.
    EXPECT_THAT(std::span{picture.bytes}.last(4), ElementsAre(0x20, 0x40, 0x60, 255));
}

} // namespace
} // namespace Tests
