#pragma once

#include "Nimbra/Tools/Integrations/LoopScroll/CustomLoopScroll.h"

namespace Nimbra {

/// A sample client: two lists of twenty cells that show what their templates hold.
class LoopScrollDemo : public Engine::Component, public ICustomLoopScrollHandler {
public:
    static void Describe(Engine::Schema<LoopScrollDemo>& schema);

    void ResetData(ICustomLoopScrollItem* /*item*/) override {}
    void ProvideData(ICustomLoopScrollItem* /*item*/, int /*index*/) override {}

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Handle<CustomLoopScroll> verticalLoopScroll;
    Engine::Asset<Engine::Template> verticalItemTemplate;
    Engine::Handle<CustomLoopScroll> horizontalLoopScroll;
    Engine::Asset<Engine::Template> horizontalItemTemplate;
};

} // namespace Nimbra
