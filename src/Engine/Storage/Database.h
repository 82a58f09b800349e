#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Engine {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool fileAtFault) : std::runtime_error(message), damaged(fileAtFault) {}

    /// True when the file holds something else than it should; false when the disk is full, say.
    bool IsDamage() const { return damaged; }

private:
    bool damaged;
};

/// One SQLite file, made when it is missing. Every failure is a `DatabaseError`.
class Database {
public:
    /// One opened only to read is left as it is, which suits a damaged file that is being kept.
    explicit Database(std::string file, bool onlyToRead = false);

    /// Runs one statement with `arguments` in place of its question marks, and gives the rows it yields.
    std::vector<SqlRow> Run(std::string_view sql, const SqlRow& arguments = {});
    /// Runs a statement as far as it goes: the rows that it yields before it fails, and no word of the failure.
    std::vector<SqlRow> Salvage(std::string_view sql);
    /// Stores all that `work` writes or, when anything throws, none of it.
    void Transact(const std::function<void()>& work);

private:
    /// Adds the rows to `rows`, and gives the result of the last step.
    int Collect(std::string_view sql, const SqlRow& arguments, std::vector<SqlRow>& rows);
    void Check(int result) const;

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace Engine
