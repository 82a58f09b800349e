#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {

class Texture;

/// Has a texture's pixels loaded, shown or not, and keeps them for as long as it lives.
class TextureHold {
public:
    TextureHold() = default;
    explicit TextureHold(const Asset<Texture>& texture);

private:
    std::shared_ptr<const void> token;
};

} // namespace Engine
