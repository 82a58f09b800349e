#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "Nimbra/Tools/Integrations/LoopScroll/ICustomLoopScrollHandler.h"

namespace Engine {
class Sprite;
class Template;
} // namespace Engine

namespace Nimbra {

class CustomLoopScroll;

/// Fills the recycled list on its object with numbered pictures, and jumps about in it.
class LongListDemo : public Engine::Component, public ICustomLoopScrollHandler {
public:
    static void Describe(Engine::Schema<LongListDemo>& schema);

    void GoToCell(int index);

    void ResetData(ICustomLoopScrollItem* /*item*/) override {}
    void ProvideData(ICustomLoopScrollItem* item, int index) override;

private:
    void OnStart() override;

    Engine::Handle<CustomLoopScroll> list;
    Engine::Asset<Engine::Template> cell;
    std::vector<Engine::Asset<Engine::Sprite>> pictures; ///< The cells take turns with them.
    int count = 0;
};

} // namespace Nimbra
