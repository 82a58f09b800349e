#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
template <class T>
class Schema;
} // namespace Engine

namespace Game {

/// Where one object stands in its parent.
struct ObjStruct {
    static void Describe(Engine::Schema<ObjStruct>& schema);
    /// The object's placement, with the sorting order of the first sprite renderer on or beneath it.
    static ObjStruct Of(Engine::Object& object);

    /// Sets position, scale and rotation, but no sorting order.
    void Place(Engine::Object& object) const;

    float x = 0;
    float y = 0;
    float scaleX = 0;
    float scaleY = 0;
    float rotation = 0; ///< Degrees, in world space.
    int orderInLayer = 0;
};

/// All hidden objects of one kind.
struct ObjGroup {
    static void Describe(Engine::Schema<ObjGroup>& schema);

    std::string addressablePath; ///< The name of the kind and of its sprite.
    std::vector<ObjStruct> obj;
};

/// One piece of scenery.
struct SceneObjStruct {
    static void Describe(Engine::Schema<SceneObjStruct>& schema);

    std::string addressablePath; ///< Of its template.
    ObjStruct obj;
};

/// One interactable.
struct InteractableObjStruct {
    static void Describe(Engine::Schema<InteractableObjStruct>& schema);

    std::string addressablePath;   ///< Of its template.
    std::vector<std::string> args; ///< Each is the JSON text of a record that the interactable reads.
    ObjStruct obj;
};

/// An episode file.
struct StageStruct {
    static void Describe(Engine::Schema<StageStruct>& schema);
    /// Broken text is a `DataError` that names `source` and the field.
    static StageStruct Parse(std::string_view text, const std::string& source);
    static std::string BackgroundAddress(const std::string& pictureName);

    std::string name; ///< Episodes are looked up by the name of their file, not by this.
    std::string bgTopLeft;
    std::string bgTopRight;
    std::string bgBtmLeft;
    std::string bgBtmRight;
    std::vector<ObjGroup> hiddenGroups;
    std::vector<SceneObjStruct> sceneObject;
    std::vector<InteractableObjStruct> interactableObject; ///< The only list that a file may leave out.
};

} // namespace Game
