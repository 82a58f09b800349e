#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Game {

/// One place in the collection.
class ItemCollectionCard : public Engine::Component {
public:
    static void Describe(Engine::Schema<ItemCollectionCard>& schema);

    void Setup(int recordIndex) const;

private:
    Engine::Handle<Engine::Object> notFoundRoot;
    Engine::Handle<Engine::Object> foundRoot;
    Engine::Handle<Engine::Image> icon;
};

} // namespace Game
