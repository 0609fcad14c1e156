/*
 * Turns preference values into the bytes of an SQLite database and back. Read opens a file, checks
 * that it is whole and gathers its rows. Encode builds a database in memory and returns a copy of
 * its bytes, so putting them on disk is left to the caller. Both run their SQL through a small
 * statement class that turns SQLite errors into exceptions.
 */
#include "platform/desktop/SaveFormat.h"

#include "platform/Log.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace tarnvale::SaveFormat {
namespace {

/// How long to wait for someone who is looking at the save with another program.
constexpr int kBusyMilliseconds = 2000;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database Open(const char* name) {
    sqlite3* handle = nullptr;
    // With no create flag, a missing file is an error and does not become an empty database.
    const int result = sqlite3_open_v2(name, &handle, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand out a handle even when opening fails, and it must still be closed, so it
    // gets its owner before the result is checked.
    Database database(handle, sqlite3_close);
    if (result != SQLITE_OK)
        throw std::runtime_error(sqlite3_errstr(result));
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    return database;
}

// A prepared statement, finalized on destruction. It must go before its database, because
// sqlite3_close refuses while statements remain; declaring it after the database sees to that.
class Statement {
public:
    Statement(const Database& database, const char* sql) : database(database.get()) {
        // If this throws, the destructor does not run, but a failed prepare leaves no statement to
        // finalize.
        Check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(handle, index, value)); }
    void Bind(int index, double value) { Check(sqlite3_bind_double(handle, index, value)); }
    void Bind(int index, const std::string& text) {
        // SQLITE_STATIC means that SQLite makes no copy, so the text must stay alive and unchanged
        // until the statement has run. Encode binds strings that stay in its map.
        Check(sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row. After the last, the statement can be bound and run again.
    bool Step() {
        if (sqlite3_step(handle) == SQLITE_ROW)
            return true;
        // Reset returns the error of the step before it, so this one check tells a normal end from
        // a failure.
        Check(sqlite3_reset(handle));
        return false;
    }

    std::int64_t Integer(int column) const { return sqlite3_column_int64(handle, column); }

    std::string Text(int column) const {
        // The text is fetched before its length, because fetching may convert the value and change
        // its size.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }

    std::optional<MemoryStore::Value> Value(int column) const {
        // The type is asked for before any value is read, since a conversion would make it
        // unreliable. NULL and blobs give nothing.
        switch (sqlite3_column_type(handle, column)) {
        case SQLITE_INTEGER:
            return Integer(column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(handle, column);
        case SQLITE_TEXT:
            return Text(column);
        default:
            return std::nullopt;
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(database));
    }

    sqlite3* database;
    sqlite3_stmt* handle = nullptr;
};

void CheckWhole(const Database& database, const std::filesystem::path& file) {
    Statement integrity(database, "PRAGMA integrity_check(1)");
    // The check stops at its first finding, and a sound database gives the single row "ok".
    if (!integrity.Step() || integrity.Text(0) != "ok")
        throw std::runtime_error("it fails its integrity check");
    // SQLite reads the lost end of a last page as zeros, and may find nothing wrong with them.
    Statement pageSize(database, "PRAGMA page_size");
    // With pages of 4096 bytes, a file of 10000 leaves a remainder of 1808 and is refused.
    if (!pageSize.Step() || std::filesystem::file_size(file) % pageSize.Integer(0) != 0)
        throw std::runtime_error("it is cut short");
}

} // namespace

MemoryStore::Values Read(const std::filesystem::path& file) {
    const Database database = Open(std::filesystem::absolute(file).c_str());
    CheckWhole(database, file);
    MemoryStore::Values values;
    for (Statement rows(database, "SELECT key, value FROM prefs"); rows.Step();) {
        if (auto value = rows.Value(1))
            values.emplace(rows.Text(0), std::move(*value));
        else
            Log::Error("The saved value of \"{}\" is no number or text; using its default", rows.Text(0));
    }
    return values;
}

std::string Encode(const MemoryStore::Values& values) {
    const Database database = Open(":memory:");
    Statement(database, "BEGIN").Step();
    Statement(database, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)").Step();
    Statement insert(database, "INSERT INTO prefs VALUES(?, ?)");
    for (const auto& [key, value] : values) {
        insert.Bind(1, key);
        // The type held in the variant picks the overload of Bind.
        std::visit([&](const auto& held) { insert.Bind(2, held); }, value);
        // An insert gives no row, so this one call also resets the statement. Without the reset,
        // the next Bind would fail.
        insert.Step();
    }
    Statement(database, "COMMIT").Step();

    sqlite3_int64 size = 0;
    // The bytes belong to SQLite's allocator, so sqlite3_free must release them.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(database.get(), "main", &size, 0), sqlite3_free);
    if (!bytes)
        throw std::runtime_error("out of memory");
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

} // namespace tarnvale::SaveFormat
