/*
 * Trades a texture for the store's shared token, which keeps it wanted.
 */
#include "Engine/Graphics/TextureHold.h"

#include "Engine/Graphics/TextureStore.h"

namespace Engine {

TextureHold::TextureHold(const Asset<Texture>& texture) : token(TextureStore::Current().Hold(*texture)) {}

} // namespace Engine
