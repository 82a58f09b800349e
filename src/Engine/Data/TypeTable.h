#pragma once

#include "Engine/Data/Fields.h"

#include <functional>
#include <typeinfo>

namespace Engine {

/// A class's fields and handlers with the types taken out. `Schema` fills it; the `void*` are instances of the class.
struct TypeTable {
    struct Field {
        std::string_view name;
        std::function<void(void*, const FieldSource&)> read;
        std::function<void(const void*, JsonWriter&)> write; ///< Empty for a field that only scene data has.
    };

    struct Handler {
        std::string_view name;
        const std::type_info* parameter; ///< Null when it takes none.
        std::function<void(void*, const void* argument)> call;
        /// Null unless the parameter can be written in scene data.
        std::shared_ptr<const void> (*readArgument)(const FieldSource&);
    };

    const Field* FindField(std::string_view name) const;
    const Handler* FindHandler(std::string_view name) const;

    /// Fields that the JSON lacks keep their values.
    void Read(void* record, const FieldSource& source) const;
    void Write(const void* record, JsonWriter& json) const;

    /// Takes over the entries of a base class.
    void Inherit(const TypeTable& base, void* (*toBase)(void*));

    std::vector<Field> fields;
    std::vector<Handler> handlers;
};

} // namespace Engine
