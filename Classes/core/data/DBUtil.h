// The process's one connection to the static database, and statements run on it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kestal {

/// Column name to value. NULL reads as "0".
using Row = std::map<std::string, std::string, std::less<>>;

namespace DBUtil {

/// Replaces the connection by a read-only one. A missing file is not created: every statement then fails.
void openDB(const std::string& path);

/// The statement's rows in SQLite's order; after a failure, which is logged, those read before it.
std::vector<Row> getDataInfo(const std::string& statement);

/// The first row of `table` whose `column` holds `key`; empty when there is none.
Row findRow(const char* table, const char* column, int key);

}  // namespace DBUtil
}  // namespace kestal
