/*
 * Runs SQL on one SQLite connection and translates between its columns and SqlValue. Run and
 * Salvage both gather rows through Collect and differ in what they do with the last result: Run
 * checks it and throws, Salvage drops it and keeps the rows. Check turns result codes into
 * exceptions and decides whether the file is to blame.
 */
#include "Engine/Storage/Database.h"

#include <sqlite3.h>

namespace Engine {

namespace {

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    // SQLITE_STATIC makes SQLite use the text without copying it, so the arguments must stay in
    // place until the statement is done.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

SqlValue Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default:
        // Text and blobs both end up here and keep zero bytes inside them. The pointer is fetched
        // before the size, the order that SQLite asks for.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return std::string{bytes, bytes + sqlite3_column_bytes(statement, index)};
    }
}

} // namespace

Database::Database(std::string file, bool onlyToRead) : path(std::move(file)), connection(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        path.c_str(), &opened, onlyToRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that the message can be read from it and it is still closed.
    connection.reset(opened);
    Check(result);
    if (onlyToRead)
        return;
    // Both settings serve writing: recent writes go to a log beside the file, and a commit waits
    // until they have reached the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
}

std::vector<SqlRow> Database::Run(std::string_view sql, const SqlRow& arguments) {
    std::vector<SqlRow> rows;
    Check(Collect(sql, arguments, rows));
    return rows;
}

std::vector<SqlRow> Database::Salvage(std::string_view sql) {
    std::vector<SqlRow> rows;
    try {
        Collect(sql, {}, rows);
    } catch (const DatabaseError&) {
        // A statement that cannot even be prepared yields nothing.
    }
    return rows;
}

int Database::Collect(std::string_view sql, const SqlRow& arguments, std::vector<SqlRow>& rows) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    // Finalises the statement on the way out, also when binding or reading throws; sqlite3_close
    // refuses while a statement is open.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner{statement, &sqlite3_finalize};
    int position = 0;
    // SQLite counts question marks from 1, hence the increment before use.
    for (const SqlValue& argument : arguments)
        Check(Bind(statement, ++position, argument));

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(Column(statement, column));
    }
    return result;
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at once, so a busy database fails before the work begins. It stands
    // outside the try because a failed BEGIN leaves nothing to roll back.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, so this may fail harmlessly.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The result of the rollback goes unread, so the caller gets the error that started it.
        throw;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    // A plain error from a statement that is known to be right means that a table is not the expected one.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(path + ": " + sqlite3_errmsg(connection.get()), damaged);
}

} // namespace Engine
