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

    void Upload(Engine::TextureId texture, std::span<const Engine::Pixels> levels) override;
    void Drop(Engine::TextureId texture) override;
    void Show(const Engine::DrawList& list) override;
    Engine::Pixels Capture(const Engine::DrawList& list) override;

private:
    void Draw(const Engine::DrawList& list);
    void ProvideIndices(std::size_t quads);
    void Apply(const Engine::DrawList::Style& style, Engine::Size screen);

    std::shared_ptr<Window> window;
    SpriteShader plainShader{SpriteShader::Effects::Without};
    std::optional<SpriteShader> effectShader; ///< Built when first needed.
    const SpriteShader* shaderInUse = nullptr;
    std::unordered_map<Engine::TextureId, unsigned> textures;
    std::size_t indexedQuads = 0;
};

} // namespace Desktop
