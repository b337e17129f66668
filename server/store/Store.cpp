// A role is one blob; only what roles are looked up or ranked by is repeated in columns.
#include "store/Store.h"

namespace kestal::server {
namespace {

// Runs at each start, so each CREATE has to tolerate what exists. The journal mode is set before
// BEGIN because it cannot change inside a transaction. The index on `arena_rank` is not unique,
// which lets two roles share a rank for the moment between two `setArenaRank` calls.
constexpr auto schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS accounts(
        id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE, edition TEXT, user TEXT UNIQUE, password_hash TEXT);
    CREATE TABLE IF NOT EXISTS roles(
        id INTEGER PRIMARY KEY, account INTEGER UNIQUE, name TEXT NOT NULL UNIQUE, arena_rank INTEGER NOT NULL,
        level INTEGER, exp INTEGER, state BLOB);
    CREATE INDEX IF NOT EXISTS roles_by_arena_rank ON roles(arena_rank);
    CREATE TABLE IF NOT EXISTS orders(
        id TEXT PRIMARY KEY, role INTEGER NOT NULL, product TEXT, is_credited INTEGER NOT NULL DEFAULT 0);
    COMMIT;
)";

saved::Role parseRole(const std::string& bytes) {
    saved::Role role;
    // Empty bytes parse as a valid message with default fields. The test of the id is what turns a
    // row that was not found, which `loadRole` passes on as an empty string, into an exception.
    if (!role.ParseFromString(bytes) || role.id() == 0) throw std::runtime_error("a stored role is missing or damaged");
    return role;
}

// Relies on the column order id, role, product, which the queries in `order` and `ordersDue` must
// both keep.
Store::Order readOrder(const sql::Cursor& row) { return {row.text(0), row.integer(1), row.text(2)}; }

}  // namespace

Store::Store(const std::filesystem::path& file) : database(file, sql::Database::Access::write) {
    database.script(schema);
}

int64_t Store::accountOf(const std::string& identity) {
    // An identity that is already there is left as it is, so repeated calls return the same id.
    database.run("INSERT OR IGNORE INTO accounts(identity) VALUES(?)", identity);
    return database.integer("SELECT id FROM accounts WHERE identity = ?", identity);
}

bool Store::hasAccount(const std::string& identity) {
    return database.integer("SELECT 1 FROM accounts WHERE identity = ?", identity);
}

Store::Credentials Store::credentialsOf(const std::string& user) {
    auto row = database.query("SELECT id, password_hash FROM accounts WHERE user = ?", user);
    return row.next() ? Credentials{row.integer(0), row.text(1)} : Credentials();
}

bool Store::hasUser(int64_t account) {
    // Gives 0 both for an account without a user name and for an account that does not exist.
    return database.integer("SELECT user IS NOT NULL FROM accounts WHERE id = ?", account);
}

void Store::bindUser(int64_t account, const std::string& user, const std::string& passwordHash) {
    database.run("UPDATE accounts SET user = ?, password_hash = ? WHERE id = ?", user, passwordHash, account);
}

void Store::setEdition(int64_t account, const std::string& edition) {
    database.run("UPDATE accounts SET edition = ? WHERE id = ?", edition, account);
}

std::string Store::editionOfRole(int64_t role) {
    // A rival's account is NULL, which equals no id, so the result is empty, as it is for an
    // account whose edition was not set.
    auto row = database.query("SELECT edition FROM accounts WHERE id = (SELECT account FROM roles WHERE id = ?)", role);
    return row.next() ? row.text(0) : std::string();
}

// The highest rank equals the number of roles as long as the ranks run from 1 without gaps, so
// changes of rank must keep them so. Without roles the maximum is NULL, which reads as 0.
int Store::roleCount() { return database.integer("SELECT max(arena_rank) FROM roles"); }

int64_t Store::roleOfAccount(int64_t account) {
    return database.integer("SELECT id FROM roles WHERE account = ?", account);
}

int64_t Store::roleNamed(const std::string& name) {
    return database.integer("SELECT id FROM roles WHERE name = ?", name);
}

bool Store::hasRole(int64_t role) { return database.integer("SELECT 1 FROM roles WHERE id = ?", role); }

void Store::addRole(int64_t account, saved::Role& role) {
    // An account of 0 is stored as NULL, because the unique column accepts many NULLs but just one
    // 0. With 5 roles present the new one gets rank 6. A name already taken makes the insert
    // throw.
    database.run("INSERT INTO roles(account, name, arena_rank) VALUES(nullif(?, 0), ?, ?)", account, role.name(),
                 roleCount() + 1);
    // The id exists only after the insert, and the saved state contains it, so the state is
    // written in a second step. Another insert in between would change what this returns.
    role.set_id(database.integer("SELECT last_insert_rowid()"));
    saveRole(role);
}

saved::Role Store::loadRole(int64_t role) {
    auto row = database.query("SELECT state FROM roles WHERE id = ?", role);
    return parseRole(row.next() ? row.text(0) : std::string());
}

// Level and experience are written along with the state they are copied from, which keeps the
// ranking queries in step with it. The name and arena rank columns are not touched.
void Store::saveRole(const saved::Role& role) {
    database.run("UPDATE roles SET level = ?, exp = ?, state = ? WHERE id = ?", role.level(), role.exp(),
                 sql::Blob{role.SerializeAsString()}, role.id());
}

int Store::arenaRank(int64_t role) { return database.integer("SELECT arena_rank FROM roles WHERE id = ?", role); }

int64_t Store::roleAtArenaRank(int rank) { return database.integer("SELECT id FROM roles WHERE arena_rank = ?", rank); }

void Store::setArenaRank(int64_t role, int rank) {
    database.run("UPDATE roles SET arena_rank = ? WHERE id = ?", rank, role);
}

int Store::levelRank(const saved::Role& role) {
    // Counts the roles ahead and adds 1. Values are compared from left to right, and the negated
    // id puts the older role first in a tie: at equal level and experience, role 3 is ahead of
    // role 7, as -3 > -7. `rolesByLevel` must sort by the same rule.
    return database.integer("SELECT count(*) + 1 FROM roles WHERE (level, exp, -id) > (?, ?, -?)", role.level(),
                            role.exp(), role.id());
}

std::vector<saved::Role> Store::rolesByLevel(int skipped, int count) {
    // LIMIT takes the number to skip first: 10 and 5 give places 11 to 15.
    auto rows = database.query("SELECT state FROM roles ORDER BY level DESC, exp DESC, id LIMIT ?, ?", skipped, count);
    std::vector<saved::Role> roles;
    while (rows.next()) roles.push_back(parseRole(rows.text(0)));
    return roles;
}

// The product stays NULL until `markPaid` fills it, which is how an unpaid order is recognised. An
// id used twice breaks the primary key and throws.
void Store::addOrder(const std::string& id, int64_t role) {
    database.run("INSERT INTO orders(id, role) VALUES(?, ?)", id, role);
}

std::optional<Store::Order> Store::order(const std::string& id) {
    auto row = database.query("SELECT id, role, product FROM orders WHERE id = ?", id);
    return row.next() ? std::optional(readOrder(row)) : std::nullopt;
}

void Store::markPaid(const std::string& id, const std::string& product) {
    database.run("UPDATE orders SET product = ? WHERE id = ?", product, id);
}

std::vector<Store::Order> Store::ordersDue(int64_t role) {
    auto rows = database.query(
        "SELECT id, role, product FROM orders WHERE role = ? AND product IS NOT NULL AND NOT is_credited", role);
    std::vector<Order> orders;
    while (rows.next()) orders.push_back(readOrder(rows));
    return orders;
}

void Store::markCredited(const std::string& id) { database.run("UPDATE orders SET is_credited = 1 WHERE id = ?", id); }

// Counts paid orders whether or not they are credited; unpaid ones have no product to match.
int Store::timesSold(const std::string& product) {
    return database.integer("SELECT count(*) FROM orders WHERE product = ?", product);
}

}  // namespace kestal::server
