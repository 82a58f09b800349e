/*
 * Holds the preferences in memory and stores them in a SQLite table. Reads are answered from the
 * map; Set and the deletions alter the map and note the key in the set of changed ones, and Commit
 * writes those keys in one transaction. When the file turns out damaged at the start, it is
 * renamed, a new one takes its place, and what can still be read from the old one is carried over.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/RunState.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

/// Renames the file, with its log of recent writes, to a name that is free.
std::string SetAside(const std::string& file) {
    std::string name = file + ".damaged";
    // The names tried are .damaged, .damaged-2, .damaged-3 and so on, so an earlier damaged file
    // is not overwritten.
    for (int number = 2; fs::exists(name); ++number)
        name = fmt::format("{0}.damaged-{1}", file, number);
    // SQLite finds the log by the name of its database. Left behind, it would be lost to the old
    // file and lie beside the new one.
    for (const char* ending : {"", "-wal", "-shm"}) {
        if (fs::exists(file + ending))
            fs::rename(file + ending, name + ending);
    }
    return name;
}

/// What keeps the folder from taking writes, in the player's words, when it is plain; else nothing. SQLite's own words
/// for both can be as vague as "disk I/O error".
std::string Hindrance(const fs::path& folder) {
    // errno means something just after a failed call, so it is looked at second. Other reasons,
    // such as a missing folder, are left to SQLite's message.
    if (access(folder.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES))
        return fmt::format("The folder {0} is read-only. ", folder.string());
    std::error_code error;
    if (const auto space = fs::space(folder, error); !error && space.available < 64 * 1024)
        return fmt::format("The disk that holds {0} is full. ", folder.string());
    return {};
}

/// What can still be read from a damaged file. A scan stops at the first damaged page that it meets, so the table is
/// read from both ends, in its own order and in that of its index.
std::map<std::string, SqlValue, std::less<>> Readable(const std::string& file) {
    std::map<std::string, SqlValue, std::less<>> values;
    try {
        Database damaged{file, true};
        for (const char* order : {"rowid", "rowid DESC", "key", "key DESC"}) {
            for (SqlRow& row : damaged.Salvage(fmt::format("SELECT key, value FROM preferences ORDER BY {0}", order))) {
                // emplace keeps the value that was found first, so the later scans just fill gaps.
                // If the first stops at key 40 of 100, the one from the other end can still bring
                // in the last ones. Rows whose key is not text are passed over.
                if (const auto* key = std::get_if<std::string>(&row.front()))
                    values.emplace(*key, std::move(row.back()));
            }
        }
    } catch (const DatabaseError&) {
        // Not even a database any more.
    }
    return values;
}

} // namespace

Preferences::Preferences(const std::string& file) : path(file) {
    try {
        Open(file);
    } catch (const DatabaseError& error) {
        // Setting the file aside would not help against a full disk or a folder without write
        // access, and the file may be sound, so it stays where it is.
        if (!error.IsDamage())
            throw std::runtime_error(fmt::format("Progress cannot be stored, so the game does not start. {0}{1}",
                                                 Hindrance(fs::path{file}.parent_path()), error.what()));
        // The connection is closed before its files are renamed.
        database.reset();
        const std::string aside = SetAside(file);
        Open(file);
        values = Readable(aside);
        // The new file is still empty. Marking the rescued keys as changed makes the next Commit
        // write them.
        for (const auto& entry : values)
            changed.insert(entry.first);
        if (values.empty())
            Log::Warning("{0}. It has been set aside as {1}, and the game starts fresh.", error.what(), aside);
        else
            Log::Warning("{0}. It has been set aside as {1}, and the game goes on with the {2} entries that could be "
                         "read from it.",
                         error.what(), aside, values.size());
    }
}

Preferences& Preferences::Current() {
    return Provided<Preferences>();
}

void Preferences::Open(const std::string& file) {
    database.emplace(file);
    // A sound file answers with the single row "ok"; the 1 ends the check at the first problem.
    if (database->Run("PRAGMA quick_check(1)") != std::vector<SqlRow>{{"ok"}})
        throw DatabaseError(file + ": the file is damaged", true);
    // The value column has no type, so SQLite stores integers, reals and text as they are given.
    // Find depends on that, since it asks for a value by its type.
    database->Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    for (SqlRow& row : database->Run("SELECT key, value FROM preferences")) {
        if (const auto* key = std::get_if<std::string>(&row.front()))
            values[*key] = std::move(row.back());
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    // A value of another type counts as missing: GetFloat gives its fallback for a key that was
    // stored as an integer.
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value ? Saturate(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    // A double such as 1e300 does not fit a float, and converting it would be undefined, so the
    // fallback is used. NaN fails the comparison and ends the same way.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string{fallback};
}

void Preferences::Set(std::string_view key, SqlValue value) {
    SqlValue& stored = values[std::string{key}];
    // An unchanged value is not marked, which spares the next Commit a write.
    if (stored == value)
        return;
    stored = std::move(value);
    changed.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // The key is gone from the map but noted as changed, and this is how Commit knows that it must
    // delete the row.
    if (values.erase(std::string{key}) > 0)
        changed.emplace(key);
}

void Preferences::DeleteAll() {
    // The map is emptied first, while the loop goes over its old content. A key that is set again
    // before the Commit is then written, not deleted.
    for (const auto& entry : std::exchange(values, {}))
        changed.insert(entry.first);
}

void Preferences::Commit() {
    if (changed.empty())
        return;
    try {
        database->Transact([this] {
            for (const std::string& key : changed) {
                // What counts is the state at this moment: a key set three times is written once,
                // and one set and then deleted is just deleted.
                if (const auto value = values.find(key); value != values.end())
                    database->Run("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, value->second});
                else
                    database->Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        });
        // Reached after the transaction has succeeded. If it throws, the keys stay marked and the
        // next Commit tries them again.
        changed.clear();
        failing = false;
    } catch (const DatabaseError& error) {
        // Logs the first failure in a row and keeps quiet about the rest until a Commit succeeds.
        if (!std::exchange(failing, true))
            Log::Error("Progress could not be stored; it is kept and tried again. {0}{1}",
                       Hindrance(fs::path{path}.parent_path()), error.what());
    }
}

} // namespace Engine
