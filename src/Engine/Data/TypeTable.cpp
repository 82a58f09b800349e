/*
 * Finds, reads and writes the fields of an instance known only by a `void*`, through the functions
 * stored in each entry. Inherit copies a base class's entries and wraps their functions so that
 * the pointer is converted to the base first.
 */
#include "Engine/Data/TypeTable.h"

namespace Engine {

namespace {
// The first match wins when a name occurs twice. The pointer goes into the vector and holds only
// until that changes.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}
} // namespace

const TypeTable::Field* TypeTable::FindField(std::string_view name) const {
    return FindNamed(fields, name);
}

const TypeTable::Handler* TypeTable::FindHandler(std::string_view name) const {
    return FindNamed(handlers, name);
}

void TypeTable::Read(void* record, const FieldSource& source) const {
    for (const Json::Member& member : source.json.Members()) {
        const Field* field = FindField(member.key);
        if (!field && source.strict)
            member.value.Fail("unknown field");
        // When not strict, null leaves the field as it was; when strict, it goes to the field's
        // reader, which may refuse it.
        if (field && (source.strict || !member.value.IsNull()))
            field->read(record, source.With(member.value));
    }
}

void TypeTable::Write(const void* record, JsonWriter& json) const {
    json.BeginObject();
    for (const Field& field : fields) {
        // The key is written only together with a value, so a field without a writer leaves no
        // trace.
        if (field.write)
            field.write(record, json.Key(field.name));
    }
    json.EndObject();
}

void TypeTable::Inherit(const TypeTable& base, void* (*toBase)(void*)) {
    for (const Field& field : base.fields) {
        Field& own = fields.emplace_back(field);
        // Captures the base's entry and not the copy, which moves when `fields` grows. The base
        // table must therefore outlive this one and stay unchanged, as the static tables of
        // TableOf do.
        own.read = [&field, toBase](void* self, const FieldSource& source) { field.read(toBase(self), source); };
        if (field.write) {
            own.write = [&field, toBase](const void* self, JsonWriter& json) {
                // The cast only serves toBase, which takes a plain `void*`; the writer receives
                // the result as const again.
                field.write(toBase(const_cast<void*>(self)), json);
            };
        }
    }
    for (const Handler& handler : base.handlers) {
        handlers.emplace_back(handler).call = [&handler, toBase](void* self, const void* argument) {
            handler.call(toBase(self), argument);
        };
    }
}

} // namespace Engine
