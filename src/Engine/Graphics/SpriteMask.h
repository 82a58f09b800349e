#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Object.h"

namespace Engine {

/// The silhouette within which the masked sprite renderers on and beneath its object show. It draws nothing itself.
class SpriteMask : public Component {
public:
    static void Describe(Schema<SpriteMask>& schema);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }

private:
    Asset<Sprite> sprite;
};

} // namespace Engine
