// The tables of "KestalData.db", each read into memory when first asked for. assets/data/README.md explains them.
// A table, column or referenced row that is missing is a fault of the data, and throws.
#pragma once

#include <fmt/core.h>

#include <map>
#include <unordered_map>
#include <vector>

#include "store/Sql.h"

namespace kestal::server {

/// Rows of t_constant.
enum class Constant {
    shopRefreshPrice = 11,
    duelPurchasesPerDay = 13,
    firstStaminaPrice = 14,
    duelPrice = 45,
    towerRoleLevel = 110,
    firstFailurePrice = 111,
    firstTowerResetPrice = 116,
    paidTowerResets = 122,
    failurePurchasesPerDay = 123,
    freeTowerResets = 127,
    monthCardText = 145,
    fundPrice = 153,
    staminaCap = 201,
    staminaSeconds = 202,
    staminaPerPurchase = 203,
    firstSkillPoints = 204,
    gainPerStar = 205,
    shopSlots = 206,
    shopRefreshSeconds = 207,
    arenaRoleLevel = 208,
    freeDuels = 209,
    arenaGiftSeconds = 210,
    rivalCount = 211,
    duelCoins = 212,
    duelRoleExp = 213,
    duelGeneralExp = 214,
    failuresPerClimb = 215,
    fundSaleSeconds = 216,
    fundProduct = 217,
    serverName = 218,
    notice = 219,
};

class Row {
public:
    using Columns = std::map<std::string, int, std::less<>>;
    Row(const Columns& columns, const sql::Cursor& cursor);

    /// The first column.
    int key() const { return cells.front().number; }
    int operator[](std::string_view column) const { return cell(column).number; }
    const std::string& text(std::string_view column) const { return cell(column).text; }

    /// One of a family of columns: `at("f_up_coin{}", 3)`.
    template <class... Parts>
    int at(fmt::format_string<const Parts&...> pattern, const Parts&... parts) const {
        return (*this)[fmt::format(pattern, parts...)];
    }

private:
    struct Cell {
        int number;
        std::string text;
    };
    const Cell& cell(std::string_view column) const;

    const Columns* columns;
    std::vector<Cell> cells;
};

class StaticData {
public:
    explicit StaticData(const std::filesystem::path& file);

    /// In the order of their keys.
    const std::vector<Row>& rows(std::string_view table);
    std::vector<const Row*> rowsWhere(std::string_view table, std::string_view column, int value);
    /// For a key that came from a client; null when there is no such row.
    const Row* find(std::string_view table, int key);
    /// For a key that came from the data or from a stored role.
    const Row& row(std::string_view table, int key);

    /// `step` counts on from `id` through a run of prices.
    int constant(Constant id, int step = 0);
    const std::string& text(Constant id);

private:
    struct Table {
        Row::Columns columns;
        std::vector<Row> rows;
        std::unordered_map<int, const Row*> byKey;
    };
    const Table& table(std::string_view name);

    sql::Database database;
    std::map<std::string, Table, std::less<>> tables;
};

/// {101, 102} for "101|102". A part that is no number counts as 0.
std::vector<int> splitNumbers(std::string_view text, char separator);

}  // namespace kestal::server
