// SQLite with bound parameters, statements prepared once, and errors as exceptions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kestal::server::sql {

/// A parameter that is bytes rather than text.
struct Blob {
    std::string_view bytes;
};

/// The rows of a running statement. One statement text has one cursor at a time.
class Cursor {
public:
    explicit Cursor(sqlite3_stmt* statement);

    /// Moves to the first row, then to each further one; false after the last.
    bool next();
    int64_t integer(int column) const;
    std::string text(int column) const;
    bool isText(int column) const;
    int columnCount() const;
    std::string columnName(int column) const;

private:
    friend class Database;
    void bind(int place, int64_t value);
    void bind(int place, std::string_view value);
    void bind(int place, Blob value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

class Database {
public:
    enum class Access { read, write };
    Database(const std::filesystem::path& file, Access access);

    /// Runs statements that take no parameters.
    void script(const char* statements);

    template <class... Parameters>
    Cursor query(const std::string& statement, const Parameters&... parameters) {
        Cursor cursor(prepared(statement));
        [[maybe_unused]] int place = 0;
        (cursor.bind(++place, parameters), ...);
        return cursor;
    }

    template <class... Parameters>
    void run(const std::string& statement, const Parameters&... parameters) {
        query(statement, parameters...).next();
    }

    /// The first column of the first row, or 0 when there is no row.
    template <class... Parameters>
    int64_t integer(const std::string& statement, const Parameters&... parameters) {
        auto cursor = query(statement, parameters...);
        return cursor.next() ? cursor.integer(0) : 0;
    }

private:
    friend class Transaction;
    sqlite3_stmt* prepared(const std::string& statement);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
};

/// Rolls back unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database;
};

}  // namespace kestal::server::sql
