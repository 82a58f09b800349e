/*
 * Declares a list cell that pairs a text with an image, both bound through `Describe` and filled
 * together by `Show`.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollItem.h"

namespace Nimbra {

/// A cell of the `LongListDemo`.
class LongListCell : public Engine::Component, public ICustomLoopScrollItem {
public:
    static void Describe(Engine::Schema<LongListCell>& schema);

    void Show(int number, Engine::Asset<Engine::Sprite> sprite);

private:
    Engine::Handle<Engine::Text> label;
    Engine::Handle<Engine::Image> picture;
};

} // namespace Nimbra
