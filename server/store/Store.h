// "players.db": accounts, roles with their places in both rankings, and payment orders.
// An id of 0 means that there is no such account or role.
#pragma once

#include <optional>
#include <vector>

#include "store/Saved.pb.h"
#include "store/Sql.h"

namespace kestal::server {

class Store {
public:
    struct Credentials {
        int64_t account = 0;
        std::string passwordHash = {};
    };
    struct Order {
        std::string id;
        int64_t role;
        /// Empty until it is paid.
        std::string product;
    };

    explicit Store(const std::filesystem::path& file);

    sql::Transaction begin() { return sql::Transaction(database); }

    /// `identity` is the digest of a device's or a platform user's id. Opens the account if there is none.
    int64_t accountOf(const std::string& identity);
    bool hasAccount(const std::string& identity);
    Credentials credentialsOf(const std::string& user);
    bool hasUser(int64_t account);
    void bindUser(int64_t account, const std::string& user, const std::string& passwordHash);
    void setEdition(int64_t account, const std::string& edition);
    std::string editionOfRole(int64_t role);

    int roleCount();
    int64_t roleOfAccount(int64_t account);
    int64_t roleNamed(const std::string& name);
    bool hasRole(int64_t role);
    /// Gives the role its id and the arena's last rank. A rival has no account.
    void addRole(int64_t account, saved::Role& role);
    saved::Role loadRole(int64_t role);
    void saveRole(const saved::Role& role);

    int arenaRank(int64_t role);
    int64_t roleAtArenaRank(int rank);
    void setArenaRank(int64_t role, int rank);
    int levelRank(const saved::Role& role);
    std::vector<saved::Role> rolesByLevel(int skipped, int count);

    void addOrder(const std::string& id, int64_t role);
    std::optional<Order> order(const std::string& id);
    void markPaid(const std::string& id, const std::string& product);
    /// The role's orders that are paid and not yet credited.
    std::vector<Order> ordersDue(int64_t role);
    void markCredited(const std::string& id);
    int timesSold(const std::string& product);

private:
    sql::Database database;
};

}  // namespace kestal::server
