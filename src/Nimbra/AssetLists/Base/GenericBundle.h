#pragma once

#include "Engine/Scene/SceneFields.h"
#include "Nimbra/AssetLists/Base/BaseBundle.h"

namespace Nimbra {

/// A list of assets of one kind, written as `{"assets": [address, ...]}`.
template <class T>
class GenericBundle : public BaseBundle {
public:
    static void Describe(Engine::Schema<GenericBundle>& schema) {
        schema.Field("folderPaths", &GenericBundle::folderPaths).Field("assets", &GenericBundle::assets);
    }

    /// The game only ever sees finished lists.
    void Build() override {}

    std::vector<Engine::Asset<T>> assets;

protected:
    std::vector<std::string> MakeSearchFolders() const {
        std::vector<std::string> folders;
        for (const std::string& path : folderPaths) {
            if (!path.empty())
                folders.push_back("Assets/" + path);
        }
        return folders;
    }
};

} // namespace Nimbra
