#pragma once

#include "Engine/Scene/Component.h"
#include "Game/StageStruct.h"

namespace Game {

/// Lets a piece of scenery be exported to an episode file.
class SceneObject : public Engine::Component {
public:
    SceneObjStruct GetSceneObjStruct() const;
};

} // namespace Game
