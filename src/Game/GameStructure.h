#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Object.h"
#include "Game/Interactable/InteractableBase.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Game {

struct InteractableObjStruct;
struct ObjGroup;
struct SceneObjStruct;
struct StageStruct;

/// Builds the scene of an episode from its file, out of what `LevelResourceManager` has preloaded for it.
class GameStructure : public Nimbra::SceneSingletonBase<GameStructure> {
public:
    static void Describe(Engine::Schema<GameStructure>& schema);

    /// Of the atlas "Runtime_" + `atlasName`; null when it lacks the sprite.
    static Engine::Asset<Engine::Sprite> GetAtlasSprite(const std::string& addressablePath,
                                                        const std::string& atlasName);

    /// One entry for each child, null for a child without a `T`.
    template <class T>
    static std::vector<T*> GetAllFirstDepthComponent(const Engine::Object& parent) {
        std::vector<T*> components;
        for (const Engine::Object* child : parent.Children())
            components.push_back(child->Get<T>());
        return components;
    }

    void LoadJson(std::string_view jsonString);
    /// Replaces the episode. Broken data stops it at that point, with an error that names the field; given `onFault`,
    /// it reports the message there and goes on with the next entry.
    void LoadJson(const StageStruct& stage, const std::function<void(const std::string&)>& onFault = {});
    void ClearContent();

    const std::string& GetName() const { return stageName; }
    Engine::Object& InteractableContent() const { return *interactableContent; }

    // An editor's hooks, without effect in the game.
    void Save(const std::string& /*name*/) const {}
    void Load(const std::string& /*name*/) const {}

private:
    void AddGroup(const ObjGroup& entry, ReferenceTable& refTable) const;
    void AddScenery(const SceneObjStruct& entry) const;
    void AddInteractable(const InteractableObjStruct& entry, const ReferenceTable& refTable) const;

    void ClearHiddenObject() const;
    void ClearSceneObject() const;
    void ClearBackground() const;
    void ClearInteractableObject() const;

    Engine::Handle<Engine::Object> hiddenContent;
    Engine::Handle<Engine::Object> sceneContent;
    Engine::Handle<Engine::Object> interactableContent;
    Engine::Handle<Engine::SpriteRenderer> bgTopLeft;
    Engine::Handle<Engine::SpriteRenderer> bgTopRight;
    Engine::Handle<Engine::SpriteRenderer> bgBtmLeft;
    Engine::Handle<Engine::SpriteRenderer> bgBtmRight;
    std::string stageName = "Stage XXX";
};

} // namespace Game
