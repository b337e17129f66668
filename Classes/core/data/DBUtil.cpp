/*
 * Keeps one read-only SQLite connection and turns each result row into a map of texts. Without a
 * connection a query logs a warning and returns no rows.
 */
#include "core/data/DBUtil.h"

#include <sqlite3.h>

#include <memory>

#include "base/Log.h"

namespace kestal::DBUtil {
namespace {

std::unique_ptr<sqlite3, int (*)(sqlite3*)> pDB{nullptr, sqlite3_close};

int loadRecord(void* result, int columnCount, char** values, char** names) {
    Row& row = static_cast<std::vector<Row>*>(result)->emplace_back();
    // SQLite passes NULL as a null pointer, from which no std::string may be built. If two columns
    // share a name, `emplace` keeps the first.
    for (int i = 0; i < columnCount; ++i) row.emplace(names[i], values[i] ? values[i] : "0");
    return SQLITE_OK;
}

}  // namespace

void openDB(const std::string& path) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually returns a handle even when opening fails; owning it at once lets the message
    // below be read from it before it is closed.
    pDB.reset(opened);
    if (code == SQLITE_OK) return;
    log::warning("打开数据库失败，错误码:{} ，错误原因:{}", code, sqlite3_errmsg(opened));
    pDB.reset();
}

std::vector<Row> getDataInfo(const std::string& statement) {
    std::vector<Row> rows;
    const int code = pDB ? sqlite3_exec(pDB.get(), statement.c_str(), loadRecord, &rows, nullptr) : SQLITE_CANTOPEN;
    if (code != SQLITE_OK) {
        const char* errMsg = pDB ? sqlite3_errmsg(pDB.get()) : sqlite3_errstr(code);
        log::warning("查询数据失败，错误码:{} ，错误原因:{}", code, errMsg);
    }
    return rows;
}

Row findRow(const char* table, const char* column, int key) {
    auto rows = getDataInfo(fmt::format("SELECT * FROM {} WHERE {}={}", table, column, key));
    return rows.empty() ? Row{} : std::move(rows.front());
}

}  // namespace kestal::DBUtil
