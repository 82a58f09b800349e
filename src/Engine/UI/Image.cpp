#include "Engine/UI/Image.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Painter.h"

#include <glm/common.hpp>

namespace Engine {

namespace {
const ComponentType<Image> ImageType;

/// A sprite that is one unit wide in the world is this wide on a canvas, which sets the size of its border.
constexpr float CanvasUnitsPerUnit = 100;

/// The four lines along each axis that cut a rectangle into nine.
struct Cuts {
    Cuts(const Rect& area, const Insets& border)
        : lines{area.min, area.min + border.low, area.max - border.high, area.max} {}

    Rect Piece(std::size_t column, std::size_t row) const {
        return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    }

    std::array<Vec2, 4> lines;
};

Insets BorderOf(const Sprite& sprite, Vec2 scale) {
    const Sprite::Edges& edges = sprite.Border();
    return {Vec2{edges.left, edges.bottom} * scale, Vec2{edges.right, edges.top} * scale};
}

/// Draws as much of a piece as lies in `shown`.
void DrawPiece(const Painter& painter, const Sprite& sprite, float grey, Rect piece, Rect part, Rect shown) {
    const Rect cut{glm::max(piece.min, shown.min), glm::min(piece.max, shown.max)};
    constexpr float Sliver = 1e-3F; // What rounding leaves between borders that meet.
    if (cut.Width() < Sliver || cut.Height() < Sliver)
        return;
    const auto inSprite = [&](Vec2 point) { return part.min + part.Extent() * (point - piece.min) / piece.Extent(); };
    painter.list.AddSprite(sprite, painter.space, cut, painter.color, grey, {inSprite(cut.min), inSprite(cut.max)});
}
} // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("material", &Image::material)
        .Field("aspect", &Image::aspect)
        .Field("fillAxis", &Image::fillAxis)
        .Field("fillAmount", &Image::fillAmount)
        .Field("borderScale", &Image::borderScale);
}

void Image::SetSprite(Asset<Sprite> value) {
    sprite = std::move(value);
    plainWithoutSprite = false;
}

void Image::Draw(const Painter& painter) {
    Rect shown = Rectangle().LocalRect();
    shown.max[fillAxis] -= shown.Extent()[fillAxis] * (1 - fillAmount);
    if (painter.color.a <= 0 || !(shown.Width() > 0 && shown.Height() > 0))
        return;
    const float grey = std::max(painter.grey, material ? material->Grey() : 0);
    if (sprite)
        DrawSprite(painter, shown, grey);
    else if (plainWithoutSprite)
        painter.list.AddFill(painter.space, shown, painter.color, grey);
}

void Image::DrawSprite(const Painter& painter, const Rect& shown, float grey) const {
    Rect area = SpriteArea();
    if (sprite->Border() == Sprite::Edges{}) {
        DrawPiece(painter, *sprite, grey, area, DrawList::Whole, shown);
        return;
    }

    // Borders that would overlap shrink, by the same factor all round so that corners keep their shape.
    const Vec2 fitting = area.Extent() / BorderOf(*sprite, Vec2{1}).Total();
    const float scale = std::min({borderScale * CanvasUnitsPerUnit / sprite->PixelsPerUnit(), fitting.x, fitting.y});
    const Insets border = BorderOf(*sprite, Vec2{scale});
    // A partly filled bar keeps its far end for as long as both ends have room.
    area.max[fillAxis] =
        std::min(area.max[fillAxis], std::max(shown.max[fillAxis], area.min[fillAxis] + border.Total()[fillAxis]));

    const Cuts pieces{area, border};
    const Cuts parts{DrawList::Whole, BorderOf(*sprite, 1.0F / sprite->PixelSize())};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            DrawPiece(painter, *sprite, grey, pieces.Piece(column, row), parts.Piece(column, row), shown);
    }
}

Rect Image::SpriteArea() const {
    const Rect area = Rectangle().LocalRect();
    if (aspect == Aspect::Stretch)
        return area;
    const Vec2 ratio = area.Extent() / sprite->PixelSize();
    const float scale = aspect == Aspect::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Rect::Around(area.Centre(), sprite->PixelSize() * scale);
}

} // namespace Engine
