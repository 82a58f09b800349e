/*
 * Draws lists of textured quads with GL, and fills textures in two ways: Allocate and Write work
 * at once in the window's context, while Load hands a picture to a thread with a context that
 * shares it. A load gets a ticket, a Loader queues and makes it, and TakeLoaded moves the finished
 * texture into the table that drawing reads. The renderer's own tables have no lock, so its
 * methods belong in the thread where the window's context is current; the mutex in Loader guards
 * what passes between threads.
 */
#include "Desktop/GlRenderer.h"

#include "Desktop/Window.h"
#include "Engine/Core/Log.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace Desktop {

using namespace Engine;

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2 of a quad.
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};
/// Two start the game sooner than one on a software driver; a third gained nothing.
constexpr int LoaderThreads = 2;

/// GL takes an offset into a buffer as a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// The buffer stays bound, and its name is not kept: Draw and ProvideIndices fill whatever is bound
// to these targets, so nothing else may bind a buffer there.
void BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Applies to the array buffer bound at this moment, so BindNewBuffer must come first. Types
    // other than float are normalized: a tint byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex), Offset(offset));
}

void Describe(PixelFormat format, int levels) {
    // The one stored channel is red; copying it to the other three makes a texel of 128 read as
    // about 0.5 in all four, which is white premultiplied by its alpha.
    if (format == PixelFormat::Alpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    // Blending two levels would be both slower and softer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Leaves the new texture bound to the active unit. Its storage cannot change shape afterwards, so
// another size, format or level count needs a new texture.
GLuint Make(Size size, PixelFormat format, int levels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    Describe(format, levels);
    return name;
}

// Writes to the texture that is bound. The pixels are those of the whole level, not of the band
// alone: with rows of 400 bytes, a first row of 16 starts reading at byte 6400.
void WriteRows(int level, const Pixels& pixels, int firstRow, int rows) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, pixels.size.x, rows,
                    pixels.format == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    pixels.bytes.data() + pixels.RowBytes() * firstRow);
}

/// Takes the drawing in place of the window for as long as it lives.
class OffScreenTarget {
public:
    explicit OffScreenTarget(Size size) {
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    }
    OffScreenTarget(const OffScreenTarget&) = delete;
    OffScreenTarget& operator=(const OffScreenTarget&) = delete;
    ~OffScreenTarget() {
        // Deleting the bound framebuffer binds the window's again, so later drawing goes there.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &storage);
    }

private:
    GLuint storage = 0;
    GLuint framebuffer = 0;
};

// GL reads rows from the bottom up. Of five rows, 0 changes with 4 and 1 with 3, while the middle
// one stays.
void TurnUpsideDown(Pixels& pixels) {
    const auto row = [&](int y) { return pixels.bytes.data() + pixels.RowBytes() * y; };
    for (int y = 0; y < pixels.size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(pixels.size.y - 1 - y));
}

} // namespace

/// Makes textures in a context of its own, one at a time, on a thread of its own, so that frames need not wait while
/// the driver clears and fills their storage.
class GlRenderer::Loader {
    /// Only `Start` makes a loader, as only it checks that the thread could take the context.
    struct Key {
        explicit Key() = default;
    };

public:
    /// Starts the thread, and gives null when the context cannot be made current in it.
    static std::unique_ptr<Loader> Start(std::unique_ptr<Window::SharedContext> context) {
        if (!context)
            return nullptr;
        auto loader = std::make_unique<Loader>(Key{}, std::move(context));
        // Waits until the thread has tried its context. On failure the loader is destroyed here,
        // which joins the thread.
        return loader->started.get_future().get() ? std::move(loader) : nullptr;
    }

    Loader(Key /*key*/, std::unique_ptr<Window::SharedContext> shared)
        : context(std::move(shared)), thread([this] { Run(); }) {}
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    ~Loader() {
        {
            const std::scoped_lock lock{mutex};
            // Set under the lock, so that the thread cannot miss it between testing its condition
            // and going to sleep. Jobs still queued are given up; one under way is finished before
            // the join returns.
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    void Load(TextureId texture, Ticket ticket, std::shared_ptr<const std::vector<Pixels>> levels) {
        {
            const std::scoped_lock lock{mutex};
            queue.push_back({texture, ticket, std::move(levels)});
        }
        wake.notify_one();
    }

    /// Moves a job that is still waiting to the front of the queue.
    void Hurry(Ticket ticket) {
        const std::scoped_lock lock{mutex};
        const auto found = std::ranges::find(queue, ticket, &Job::ticket);
        if (found != queue.end())
            std::rotate(queue.begin(), found, std::next(found));
    }

    /// Forgets a job that is still waiting. One that has begun is made all the same, and comes with the others.
    void Cancel(Ticket ticket) {
        std::optional<Job> cancelled; // Its pixels go once the lock is let go.
        const std::scoped_lock lock{mutex};
        const auto found = std::ranges::find(queue, ticket, &Job::ticket);
        if (found != queue.end()) {
            cancelled = std::move(*found);
            queue.erase(found);
        }
    }

    /// Those that are whole, for the window's context to use.
    std::vector<Made> TakeMade() {
        const std::scoped_lock lock{mutex};
        return std::exchange(made, {});
    }

private:
    void Run() {
        // A context is current per thread, so it must be taken here rather than in the
        // constructor, and released here before the loader destroys it.
        const bool current = context->MakeCurrent();
        started.set_value(current);
        if (current)
            MakeUntilStopped();
        context->Release();
    }

    void MakeUntilStopped() {
        // This setting belongs to each context, so the one made in the renderer's constructor does
        // not count here.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        while (std::optional<Job> job = Next()) {
            const Made done = MakeFrom(*job->levels, job->texture, job->ticket);
            job.reset(); // Nothing of the picture is kept here once it is handed over.
            const std::scoped_lock lock{mutex};
            made.push_back(done);
        }
    }

    // Needs at least one level: the first gives the size and format of the texture, and the number
    // of levels its mipmap count. The summed bytes later tell GiveBackUnclaimed what deleting it
    // costs.
    static Made MakeFrom(const std::vector<Pixels>& levels, TextureId texture, Ticket ticket) {
        const Pixels& full = levels.front();
        const int count = static_cast<int>(levels.size());
        Made done{texture, ticket, {Make(full.size, full.format, count), full.size, full.format, count}};
        for (int level = 0; level < count; ++level) {
            WriteRows(level, levels[level], 0, levels[level].size.y);
            done.bytes += std::ssize(levels[level].bytes);
        }
        // A texture bound here would keep its storage after the window's context has deleted it.
        glBindTexture(GL_TEXTURE_2D, 0);
        glFinish(); // Then the other context sees all of it, once it binds the texture.
        return done;
    }

    struct Job {
        TextureId texture;
        Ticket ticket;
        std::shared_ptr<const std::vector<Pixels>> levels;
    };

    std::optional<Job> Next() {
        std::unique_lock lock{mutex};
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        // Stopping goes before any work that is left. The job is moved out under the lock, and
        // from then on Hurry and Cancel no longer find it.
        if (stopping)
            return std::nullopt;
        Job job = std::move(queue.front());
        queue.pop_front();
        return job;
    }

    std::unique_ptr<Window::SharedContext> context;
    // Set once by Run and read once by Start.
    std::promise<bool> started;
    // Guards the queue, the made textures and the stopping flag.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::vector<Made> made;
    bool stopping = false;
    std::thread thread; ///< Last, so that it starts once the rest is there.
};

GlRenderer::GlRenderer(std::shared_ptr<Window> target) : window(std::move(target)) {
    for (int made = 0; made < LoaderThreads; ++made) {
        if (auto loader = Loader::Start(window->ShareContext()))
            loaders.push_back(std::move(loader));
    }
    if (loaders.empty())
        Log::Info("pictures go to GL in bands, a few in each frame, as no context shares the window's in a thread: {0}",
                  window->SharingRefusal());
    else
        Log::Info("pictures go to GL on {0} threads of their own, in contexts that share the window's", loaders.size());
    BindNewBuffer(GL_ARRAY_BUFFER);
    BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    DescribeAttribute(SpriteShader::Position, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DescribeAttribute(SpriteShader::Uv, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(SpriteShader::Tint, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    // Expects colours already multiplied by their alpha, as the source is added at full strength.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows are packed without padding: an alpha picture 3 pixels wide has rows of 3 bytes, where
    // GL's usual alignment would step by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // One white texel, which Apply binds as the mask when a style has none.
    Pixels white{{1, 1}};
    std::ranges::fill(white.bytes, 255);
    Upload(TextureId::White, {&white, 1});
}

GlRenderer::~GlRenderer() {
    // Joins the threads first, so that no loader is still making textures while the rest is torn
    // down.
    loaders.clear();
    for (const auto& [texture, storage] : textures)
        glDeleteTextures(1, &storage.name);
    for (const Made& made : unclaimed)
        glDeleteTextures(1, &made.storage.name);
}

void GlRenderer::Allocate(TextureId texture, Size size, PixelFormat format, int levels) {
    Storage& storage = textures[texture];
    if (storage.name != 0 && storage.size == size && storage.format == format && storage.levels == levels)
        return; // Storage of that shape is kept, since making it costs as much as filling it.
    // A new entry has the name 0, which GL ignores here.
    glDeleteTextures(1, &storage.name);
    storage = {Make(size, format, levels), size, format, levels};
}

void GlRenderer::Write(TextureId texture, int level, const Pixels& pixels, int firstRow, int rows) {
    glBindTexture(GL_TEXTURE_2D, textures.at(texture).name);
    WriteRows(level, pixels, firstRow, rows);
}

void GlRenderer::Drop(TextureId texture) {
    const auto waiting = loading.find(texture);
    if (waiting != loading.end()) {
        // If the loader has already begun, cancelling finds nothing. Erasing the ticket then makes
        // TakeLoaded put the finished texture with the unclaimed.
        LoaderOf(waiting->second).Cancel(waiting->second);
        loading.erase(waiting);
    }
    const auto found = textures.find(texture);
    if (found != textures.end()) {
        glDeleteTextures(1, &found->second.name);
        textures.erase(found);
    }
}

bool GlRenderer::Load(TextureId texture, std::shared_ptr<const std::vector<Pixels>> levels) {
    // False leaves the texture as it was, and the caller has to fill it with Allocate and Write.
    if (loaders.empty())
        return false;
    // Clears the old texture and any older load, so that the new ticket is the one that counts.
    Drop(texture);
    const Ticket ticket = ++lastTicket;
    loading[texture] = ticket;
    LoaderOf(ticket).Load(texture, ticket, std::move(levels));
    return true;
}

GlRenderer::Loader& GlRenderer::LoaderOf(Ticket ticket) const {
    // The loaders stay the same from the constructor to the destructor, so a ticket leads back to
    // the loader that got it. With two, ticket 6 goes to the first and 7 to the second.
    return *loaders[ticket % loaders.size()];
}

void GlRenderer::Hurry(TextureId texture) {
    const auto waiting = loading.find(texture);
    if (waiting != loading.end())
        LoaderOf(waiting->second).Hurry(waiting->second);
}

void GlRenderer::TakeLoaded() {
    for (const auto& loader : loaders) {
        for (const Made& made : loader->TakeMade()) {
            const auto waiting = loading.find(made.texture);
            // Say a texture is loaded with ticket 7, dropped once that is being made, and loaded
            // again with 8. When 7 arrives it does not match and is unclaimed; 8 matches and is
            // shown.
            if (waiting != loading.end() && waiting->second == made.ticket) {
                loading.erase(waiting);
                textures[made.texture] = made.storage;
            } else {
                unclaimed.push_back(made);
            }
        }
    }
}

void GlRenderer::GiveBackUnclaimed(FrameShare& share) {
    std::erase_if(unclaimed, [&](const Made& made) {
        // What the share refuses stays in the list for a later call.
        if (!share.Take(made.bytes))
            return false;
        glDeleteTextures(1, &made.storage.name);
        return true;
    });
}

bool GlRenderer::IsLoaded(TextureId texture) const {
    // True also for a texture that was dropped or was never given to Load. A finished one counts
    // from the next TakeLoaded.
    return !loading.contains(texture);
}

void GlRenderer::Show(const DrawList& list) {
    Draw(list);
    window->Present();
}

Pixels GlRenderer::Capture(const DrawList& list) {
    Pixels pixels{list.ScreenSize()};
    // Must stand before Draw and live until the pixels are read, as both use the framebuffer that
    // it binds.
    const OffScreenTarget target{pixels.size};
    Draw(list);
    glReadPixels(0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    TurnUpsideDown(pixels);
    return pixels;
}

void GlRenderer::Draw(const DrawList& list) {
    const Color background = list.Background();
    glViewport(0, 0, list.ScreenSize().x, list.ScreenSize().y);
    // The scissor also limits clearing, and the last batch left its own clip set.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    const auto vertices = list.Vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // Four vertices make a quad.
    ProvideIndices(vertices.size() / 4);
    // Forgetting the shader makes the first batch call Use again, which passes on this list's
    // screen size.
    shaderInUse = nullptr;
    for (const DrawList::Batch& batch : list.Batches()) {
        Apply(batch.style, list.ScreenSize());
        // A batch of 2 quads from quad 3 draws 12 indices from byte 3 * 24 = 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QuadIndices.size()), GL_UNSIGNED_INT,
                       Offset(batch.firstQuad * sizeof QuadIndices));
    }
}

void GlRenderer::ProvideIndices(std::size_t quads) {
    if (quads <= indexedQuads)
        return;
    // Rounding up to a power of two keeps refills rare: 5 quads make room for 8, and lists of up
    // to 8 then reuse them. Quad 1 gets the indices 4, 5, 6, 4, 6, 7.
    indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads; ++quad) {
        for (const GLuint corner : QuadIndices)
            indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexedQuads * sizeof QuadIndices), indices.data(),
                 GL_STATIC_DRAW);
}

void GlRenderer::Apply(const DrawList::Style& style, Size screen) {
    const bool hasEffects = style.grey > 0 || style.mask;
    if (hasEffects && !effectShader)
        effectShader.emplace(SpriteShader::Effects::With);
    const SpriteShader& shader = hasEffects ? *effectShader : plainShader;
    // Batches in a row with the same shader set it up once. The effects below are set for each
    // batch, after Use.
    if (std::exchange(shaderInUse, &shader) != &shader)
        shader.Use(screen);
    if (hasEffects) {
        shader.SetEffects(style);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures.at(style.mask ? style.mask->texture : TextureId::White).name);
        // Unit 0 must be active again, as the picture below and the binds in Make and Write go to
        // the active unit.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, textures.at(style.texture).name);

    // GL counts the scissor from the bottom left, and the clip is passed on without turning it
    // over.
    const Size corner = style.clip.min;
    const Size extent = style.clip.Extent();
    glScissor(corner.x, corner.y, extent.x, extent.y);
    (style.opaque ? glDisable : glEnable)(GL_BLEND);
}

} // namespace Desktop
