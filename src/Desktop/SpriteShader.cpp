/*
 * Compiles and links the program that draws quads, from one pair of sources that a define switches
 * between a plain form and one with grey and masks. The uniform setters write to whichever program
 * GL has in use, so `Use` has to come before `SetEffects`.
 */
#include "Desktop/SpriteShader.h"

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>

#include <stdexcept>

namespace Desktop {

using namespace Engine;

namespace {

// Positions are in pixels from the bottom left and become clip coordinates from -1 to 1: on a
// screen 540 wide, x = 135 gives 135 / 540 * 2 - 1 = -0.5.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = cornerUv;
    tint = cornerTint;
}
)";

// `place` is the pixel's position within the mask, from 0 to 1 along each side. Outside that range
// the clamp changes it, the comparison yields 0, and the pixel vanishes.
constexpr const char* FragmentSource = R"(
precision highp float;
in vec2 uv;
in vec4 tint;
out vec4 color;
uniform sampler2D picture;

// The nearest mipmap level may have fewer pixels than the screen, which blurs. This takes the next larger one instead.
const float Sharpen = -0.5;

#ifdef EFFECTS
uniform float grey;
uniform sampler2D mask;
uniform vec2 maskOrigin;
uniform mat2 screenToMask;
uniform vec4 maskUvs;
#endif

void main() {
    color = texture(picture, uv, Sharpen) * tint;
#ifdef EFFECTS
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grey);
    vec2 place = screenToMask * (gl_FragCoord.xy - maskOrigin);
    color *= texture(mask, mix(maskUvs.xy, maskUvs.zw, place), Sharpen).a * float(place == clamp(place, 0.0, 1.0));
#endif
}
)";

void Attach(GLuint program, GLenum stage, SpriteShader::Effects effects, const char* source) {
    // GL joins the parts in this order. The version has to come before anything else, so the
    // define can't stand in front of it.
    const std::array parts{"#version 300 es\n", effects == SpriteShader::Effects::With ? "#define EFFECTS\n" : "",
                           source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    // A source that fails to compile shows up in `Link`, as the program then can't link.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string{"The graphics driver refuses the game's shader: "} + reason.data());
    }
}

} // namespace

SpriteShader::SpriteShader(Effects effects) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, effects, VertexSource);
    Attach(program, GL_FRAGMENT_SHADER, effects, FragmentSource);
    Link(program);
    glUseProgram(program);
    // Without effects there is no such uniform; its location is then -1, which GL ignores.
    glUniform1i(Uniform("mask"), 1);
}

void SpriteShader::Use(Size screen) const {
    const Vec2 size = screen;
    glUseProgram(program);
    glUniform2f(Uniform("screenSize"), size.x, size.y);
}

void SpriteShader::SetEffects(const DrawList::Style& style) const {
    // Without a mask, every pixel falls on one point of the white texture.
    const DrawList::Mask mask = style.mask.value_or(DrawList::Mask{});
    // The columns are the mask's sides in pixels, and the inverse turns pixels into fractions of
    // them. With sides (200, 0) and (0, 100), a pixel at (50, 25) from the origin gets (0.25,
    // 0.25).
    const glm::mat2 screenToMask = style.mask ? glm::inverse(glm::mat2{mask.across, mask.up}) : glm::mat2{0};
    glUniform1f(Uniform("grey"), style.grey);
    glUniform2f(Uniform("maskOrigin"), mask.origin.x, mask.origin.y);
    glUniformMatrix2fv(Uniform("screenToMask"), 1, GL_FALSE, &screenToMask[0].x);
    glUniform4f(Uniform("maskUvs"), mask.bottomLeftUv.x, mask.bottomLeftUv.y, mask.topRightUv.x, mask.topRightUv.y);
}

int SpriteShader::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}

} // namespace Desktop
