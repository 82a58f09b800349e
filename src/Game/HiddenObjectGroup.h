#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Game/StageStruct.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
class Template;
} // namespace Engine

namespace Game {

class HiddenObject;

/// All hidden objects of one kind. It tests them against every tap and reports their finds.
class HiddenObjectGroup : public Engine::Component {
public:
    static constexpr const char* FindSound = "UI/Click_Hidden";

    static void Describe(Engine::Schema<HiddenObjectGroup>& schema);

    void SetHiddenObjectSprite(Engine::Asset<Engine::Sprite> sprite) { hiddenObjectSprite = std::move(sprite); }
    /// The name of the sprite.
    const std::string& Kind() const;

    HiddenObject& AddObject(int orderInLayer);
    /// Lists the objects, and counts and removes those found on earlier visits.
    void Setup();
    /// Lists the active objects only.
    void RefreshList();
    const std::vector<Engine::Handle<HiddenObject>>& ObjectList() const { return objectList; }

    /// Stores and reports the find, without a sound. Does nothing for an object that is found already.
    void FindObject(HiddenObject& obj);
    int GetFound() const { return counter; }
    int GetTotalObj() const { return static_cast<int>(objectList.size()); }

    ObjGroup GetObjGroupStruct() const;

    /// With the kind and the place in the world.
    Engine::Signal<const std::string&, Engine::Vec3> OnObjectFound;

private:
    void OnEnable() override;
    void OnTap(Engine::Vec2 screenPos);
    void ListObjects(Engine::Search search);

    Engine::Asset<Engine::Template> objectContainer;
    Engine::Asset<Engine::Sprite> hiddenObjectSprite;
    std::vector<Engine::Handle<HiddenObject>> objectList;
    int counter = 0;
    std::string objectName;
};

} // namespace Game
