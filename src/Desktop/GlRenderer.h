#pragma once

#include "Desktop/SpriteShader.h"
#include "Engine/Graphics/Renderer.h"

#include <unordered_map>

namespace Desktop {

class Window;

/// Plays draw lists with OpenGL ES 3. What it makes in GL goes with the window's context.
class GlRenderer : public Engine::Renderer {
public:
    explicit GlRenderer(std::shared_ptr<Window> target);

    void Allocate(Engine::TextureId texture, Engine::Size size, Engine::PixelFormat format, int levels) override;
    void Write(Engine::TextureId texture, int level, const Engine::Pixels& pixels, int firstRow, int rows) override;
    void Drop(Engine::TextureId texture) override;
    void Show(const Engine::DrawList& list) override;
    Engine::Pixels Capture(const Engine::DrawList& list) override;

private:
    struct Storage {
        unsigned name = 0;
        Engine::Size size{0};
        Engine::PixelFormat format = Engine::PixelFormat::Rgba;
        int levels = 0;
    };

    void Draw(const Engine::DrawList& list);
    void ProvideIndices(std::size_t quads);
    void Apply(const Engine::DrawList::Style& style, Engine::Size screen);

    std::shared_ptr<Window> window;
    SpriteShader plainShader{SpriteShader::Effects::Without};
    std::optional<SpriteShader> effectShader; ///< Built when first needed.
    const SpriteShader* shaderInUse = nullptr;
    std::unordered_map<Engine::TextureId, Storage> textures;
    std::size_t indexedQuads = 0;
};

} // namespace Desktop
