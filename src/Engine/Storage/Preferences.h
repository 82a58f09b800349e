#pragma once

#include "Engine/Storage/Database.h"

#include <map>
#include <optional>
#include <set>

namespace Engine {

/// The key-value store that outlasts the run. Reads come from memory; the writes of one frame are stored together or
/// not at all. A key that holds another type reads as absent.
class Preferences {
public:
    /// A damaged file is set aside under another name. Throws when the folder cannot hold a sound one.
    explicit Preferences(const std::string& file);

    static Preferences& Current();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Stores what has changed. A failure is logged once, and the changes wait for the next call.
    void Commit();
    /// From a commit that failed until one that succeeds.
    bool IsFailing() const { return failing; }

private:
    void Open(const std::string& file);
    void Set(std::string_view key, SqlValue value);

    template <class T>
    const T* Find(std::string_view key) const;

    std::string path; ///< Of the file.
    std::optional<Database> database;
    std::map<std::string, SqlValue, std::less<>> values;
    std::set<std::string, std::less<>> changed;
    bool failing = false;
};

} // namespace Engine
