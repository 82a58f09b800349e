#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Async/Later.h"
#include "Engine/Core/Handle.h"
#include "Engine/Data/Schema.h"

#include <map>
#include <typeindex>

namespace Engine {

class Object;

/// Finds and loads assets. The content folder is indexed once, and an address is only ever looked up in that index.
///
/// An asset type names its top folder in `Folder`. It is made by its constructor from an `AssetFile`, or is a record
/// with a `Describe`. One that has addresses of its own kind also has `static Asset<T> Resolve(std::string_view)`,
/// which gives null for a plain address.
class Catalogue {
public:
    explicit Catalogue(const std::string& contentFolder);

    static Catalogue& Current() { return Provided<Catalogue>(); }
    /// Adds another folder's files and labels; where an address is taken, the newcomer wins.
    void Index(const std::string& contentFolder);

    /// Loads within the call and keeps the asset for the run. A `DataError` names the address or the file.
    template <class T>
    Asset<T> Get(std::string_view address) {
        return Fetch<T>(address, Hold::ForTheRun);
    }

    /// Loads on a later frame, and keeps the asset until it is released.
    template <class T>
    Task<Asset<T>> Load(std::string address) {
        return AnswerLater([this, address = std::move(address)] { return Fetch<T>(address, Hold::UntilReleased); });
    }

    /// The same for all files with a label, in the order of their paths.
    template <class T>
    Task<std::vector<Asset<T>>> LoadLabel(std::string label) {
        return AnswerLater([this, label = std::move(label)] {
            std::vector<Asset<T>> assets;
            for (const AssetFile* file : Labelled(label))
                assets.push_back(Open<T>(*file, Hold::UntilReleased));
            return assets;
        });
    }

    /// The addresses under which a `T` can be loaded for this one: itself, or none.
    template <class T>
    Task<std::vector<std::string>> Locate(std::string address) {
        return AnswerLater([this, address = std::move(address)] {
            return std::vector<std::string>(FindFile(T::Folder, address) ? 1 : 0, address);
        });
    }

    /// A resource that is built into the application (the folder "builtin"), at once; null when there is none.
    template <class T>
    Asset<T> GetBuiltIn(std::string_view path) {
        const AssetFile* file = FindFile("builtin", path);
        return file ? Open<T>(*file, Hold::ForTheRun) : nullptr;
    }

    /// Undoes one `Load`. Whoever still holds the asset can go on using it.
    void Release(const std::shared_ptr<const void>& asset);
    /// How many loads of the asset have not been released.
    int LoadCount(const std::shared_ptr<const void>& asset) const;

    /// A copy of the template at `address`, which stays loaded until the copy is given to `ReleaseInstance`.
    Object& Instantiate(std::string_view address, Object* parent);
    /// Destroys a copy made by `Instantiate`, at once. False, with nothing done, for any other object.
    bool ReleaseInstance(Object& instance);

    const AssetFile* FindFile(std::string_view folder, std::string_view address) const;
    /// As `FindFile`, but a missing file is a `DataError`.
    const AssetFile& File(std::string_view folder, std::string_view address) const;
    /// The addresses of all files beneath a top folder, sorted.
    std::vector<std::string> Addresses(std::string_view folder) const;
    std::vector<const AssetFile*> Labelled(std::string_view label) const;

private:
    enum class Hold { UntilReleased, ForTheRun };

    using Anything = std::shared_ptr<const void>;

    struct Loaded {
        std::weak_ptr<const void> asset;
        Anything held;
        int loads = 0;
        bool forTheRun = false;
        bool loading = false;
    };

    template <class T>
    Asset<T> Fetch(std::string_view address, Hold hold) {
        if constexpr (requires { T::Resolve(address); }) {
            if (Asset<T> asset = T::Resolve(address))
                return asset;
        }
        return Open<T>(File(T::Folder, address), hold);
    }

    template <class T>
    Asset<T> Open(const AssetFile& file, Hold hold) {
        return std::static_pointer_cast<const T>(Open(file, typeid(T), hold, &Make<T>));
    }

    template <class T>
    static Anything Make(const AssetFile& file) {
        if constexpr (Described<T>) {
            auto record = std::make_shared<T>();
            ReadField({file.ReadJson()}, *record);
            return record;
        } else {
            return std::make_shared<T>(file);
        }
    }

    Anything Open(const AssetFile& file, std::type_index type, Hold hold, Anything (*make)(const AssetFile&));
    std::vector<std::pair<std::string, const AssetFile*>> Beneath(std::string_view folder) const;

    std::map<std::string, AssetFile, std::less<>> files; ///< By path, less a ".json" ending.
    std::map<std::string, std::string, std::less<>> labels;
    std::map<std::pair<const AssetFile*, std::type_index>, Loaded> loaded;
    std::vector<std::pair<EntityId, Anything>> instances;
};

} // namespace Engine
