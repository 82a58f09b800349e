#pragma once

#include "Desktop/SpriteShader.h"
#include "Engine/Graphics/Renderer.h"

#include <cstdint>
#include <unordered_map>

namespace Desktop {

class Window;

/// Plays draw lists with OpenGL ES 3. What it makes in GL goes with the window's context. Pictures are made on threads
/// of its own, in contexts that share the window's, where the driver offers them.
class GlRenderer : public Engine::Renderer {
public:
    explicit GlRenderer(std::shared_ptr<Window> target);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override;

    void Allocate(Engine::TextureId texture, Engine::Size size, Engine::PixelFormat format, int levels) override;
    void Write(Engine::TextureId texture, int level, const Engine::Pixels& pixels, int firstRow, int rows) override;
    void Drop(Engine::TextureId texture) override;
    bool Load(Engine::TextureId texture, std::shared_ptr<const std::vector<Engine::Pixels>> levels) override;
    void Hurry(Engine::TextureId texture) override;
    void TakeLoaded() override;
    bool IsLoaded(Engine::TextureId texture) const override;
    void GiveBackUnclaimed(Engine::FrameShare& share) override;
    void Show(const Engine::DrawList& list) override;
    Engine::Pixels Capture(const Engine::DrawList& list) override;

private:
    class Loader;

    struct Storage {
        unsigned name = 0;
        Engine::Size size{0};
        Engine::PixelFormat format = Engine::PixelFormat::Rgba;
        int levels = 0;
    };

    /// Which load of a texture a job is, as a texture that is dropped and loaded again has two under way.
    using Ticket = std::uint64_t;

    /// A texture that a loader has made.
    struct Made {
        Engine::TextureId texture;
        Ticket ticket = 0;
        Storage storage;
        std::int64_t bytes = 0;
    };

    Loader& LoaderOf(Ticket ticket) const;
    void Draw(const Engine::DrawList& list);
    void ProvideIndices(std::size_t quads);
    void Apply(const Engine::DrawList::Style& style, Engine::Size screen);

    std::shared_ptr<Window> window;
    SpriteShader plainShader{SpriteShader::Effects::Without};
    std::optional<SpriteShader> effectShader; ///< Built when first needed.
    const SpriteShader* shaderInUse = nullptr;
    std::unordered_map<Engine::TextureId, Storage> textures;
    std::vector<std::unique_ptr<Loader>> loaders; ///< None where the driver cannot share a context.
    Ticket lastTicket = 0;
    /// Given to a loader and not yet taken from it, with the ticket of the load that counts.
    std::unordered_map<Engine::TextureId, Ticket> loading;
    std::vector<Made> unclaimed; ///< Made although dropped meanwhile, and not yet given back.
    std::size_t indexedQuads = 0;
};

} // namespace Desktop
