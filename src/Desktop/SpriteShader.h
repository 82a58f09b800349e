#pragma once

#include "Engine/Graphics/DrawList.h"

namespace Desktop {

/// The program that paints quads. It reads the picture from texture unit 0 and the mask from unit 1, and lives as long
/// as the GL context.
class SpriteShader {
public:
    /// The attribute locations.
    static constexpr unsigned Position = 0;
    static constexpr unsigned Uv = 1;
    static constexpr unsigned Tint = 2;

    /// Grey and masks cost every pixel something, so they are built into a second program.
    enum class Effects { Without, With };

    explicit SpriteShader(Effects effects);

    void Use(Engine::Size screen) const;
    /// For a shader with effects that is in use.
    void SetEffects(const Engine::DrawList::Style& style) const;

private:
    int Uniform(const char* name) const;

    unsigned program;
};

} // namespace Desktop
