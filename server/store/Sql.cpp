// The server's only calls into SQLite.
#include "store/Sql.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace kestal::server::sql {
namespace {

// How long a statement waits for a lock held by another connection before it fails.
constexpr int busyTimeoutMilliseconds = 2000;

// Reads the connection's latest error, so it has to run before another SQLite call replaces the
// message.
[[noreturn]] void fail(sqlite3* connection) {
    throw std::runtime_error(
        fmt::format("{}: {}", sqlite3_db_filename(connection, "main"), sqlite3_errmsg(connection)));
}

void check(int result, sqlite3_stmt* statement) {
    if (result != SQLITE_OK) fail(sqlite3_db_handle(statement));
}

}  // namespace

// The deleter resets the statement instead of finalizing it: the cursor borrows it from the
// `Database`, and its end makes the statement ready for the next query with the same text.
Cursor::Cursor(sqlite3_stmt* statement) : statement(statement, sqlite3_reset) {}

bool Cursor::next() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail(sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

int64_t Cursor::integer(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string Cursor::text(int column) const {
    // Read as a blob with its length, so zero bytes inside a serialized role survive. NULL and an
    // empty value both come back as an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

bool Cursor::isText(int column) const { return sqlite3_column_type(statement.get(), column) == SQLITE_TEXT; }

int Cursor::columnCount() const { return sqlite3_column_count(statement.get()); }

std::string Cursor::columnName(int column) const { return sqlite3_column_name(statement.get(), column); }

void Cursor::bind(int place, int64_t value) {
    check(sqlite3_bind_int64(statement.get(), place, value), statement.get());
}

void Cursor::bind(int place, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes. `query` returns its cursor before the first
    // step, by which time a temporary argument may be gone.
    check(sqlite3_bind_text64(statement.get(), place, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          statement.get());
}

void Cursor::bind(int place, Blob value) {
    check(sqlite3_bind_blob64(statement.get(), place, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT),
          statement.get());
}

Database::Database(const std::filesystem::path& file, Access access) : connection(nullptr, sqlite3_close) {
    const int flags = access == Access::read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // Taken over before the result is checked, because SQLite usually hands out a connection even
    // when opening fails, and that one must be closed too. The message comes from the result code,
    // as the handle may be null.
    connection.reset(opened);
    if (result != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errstr(result)));
    sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
}

void Database::script(const char* statements) {
    if (sqlite3_exec(connection.get(), statements, nullptr, nullptr, nullptr) != SQLITE_OK) fail(connection.get());
}

sqlite3_stmt* Database::prepared(const std::string& statement) {
    if (const auto known = statements.find(statement); known != statements.end()) return known->second.get();
    sqlite3_stmt* fresh = nullptr;
    if (sqlite3_prepare_v2(connection.get(), statement.c_str(), -1, &fresh, nullptr) != SQLITE_OK) {
        fail(connection.get());
    }
    // Statements are kept under their exact text, so values belong in parameters; formatted into
    // the text, each would add another entry. `connection` is declared before `statements`, so
    // they are finalized before it closes.
    statements.try_emplace(statement, fresh, sqlite3_finalize);
    return fresh;
}

// IMMEDIATE takes the write lock at once. Waiting for another writer thus happens here and not
// halfway through the work, after something has been read.
Transaction::Transaction(Database& database) : database(database) { database.run("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    auto* connection = database.connection.get();
    // Autocommit is back on after a commit, or when SQLite has itself rolled back after an error;
    // then there is nothing to undo. The direct call ignores its result, since `run` could throw
    // from a destructor.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() { database.run("COMMIT"); }

}  // namespace kestal::server::sql
