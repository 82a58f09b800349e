#pragma once

#include "Engine/Assets/Asset.h"
#include "Nimbra/UI/UIManager/BaseHUDWidgetBehaviour.h"

namespace Engine {
class Template;
} // namespace Engine

namespace Game {

struct ItemFoundEvent;

/// Answers every find with a label at its place and an icon that flies to the list.
class HiddenObjectFoundEffectWidget : public Nimbra::BaseHUDWidgetBehaviour {
public:
    static void Describe(Engine::Schema<HiddenObjectFoundEffectWidget>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnItemFound(const ItemFoundEvent& e) const;
    void SpawnLabel(const ItemFoundEvent& e) const;
    void SpawnFlyIcon(const ItemFoundEvent& e) const;

    Engine::Asset<Engine::Template> labelTemplate;
    Engine::Asset<Engine::Template> flyTemplate;
    Engine::Handle<Engine::Object> labelRoot;
    Engine::Handle<Engine::Object> flyRoot;
};

} // namespace Game
