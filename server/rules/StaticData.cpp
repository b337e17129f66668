// Reading and indexing the static tables.
#include "rules/StaticData.h"

#include <charconv>
#include <stdexcept>

namespace kestal::server {

// The row keeps only the address of `columns`, so that map must stay in place for as long as the
// row lives. Cells follow the order of the cursor's columns, which is what the positions in the
// map refer to.
Row::Row(const Columns& columns, const sql::Cursor& cursor) : columns(&columns) {
    cells.reserve(columns.size());
    for (int column = 0; column < cursor.columnCount(); ++column) {
        // The type is asked for before the value is read, because SQLite leaves it undefined after
        // a conversion. A text cell such as "7" also gets the number 7, while a cell that is not
        // text keeps an empty string.
        const bool isText = cursor.isText(column);
        cells.push_back({static_cast<int>(cursor.integer(column)), isText ? cursor.text(column) : std::string()});
    }
}

const Row::Cell& Row::cell(std::string_view column) const {
    const auto place = columns->find(column);
    if (place == columns->end()) throw std::runtime_error(fmt::format("the static data has no column {}", column));
    return cells[place->second];
}

StaticData::StaticData(const std::filesystem::path& file) : database(file, sql::Database::Access::read) {}

const StaticData::Table& StaticData::table(std::string_view name) {
    if (const auto known = tables.find(name); known != tables.end()) return known->second;

    // Table names are the server's own literals.
    auto cursor = database.query(fmt::format("SELECT * FROM {} ORDER BY 1", name));
    // Map nodes stay put when further tables are added, so the rows' pointers to `columns` and the
    // references handed out remain valid.
    auto& table = tables[std::string(name)];
    for (int column = 0; column < cursor.columnCount(); ++column) table.columns[cursor.columnName(column)] = column;
    while (cursor.next()) table.rows.emplace_back(table.columns, cursor);
    // The index waits until the last row is in place, since a growing vector moves its rows and
    // would leave these pointers dangling. Of two rows with the same key, `emplace` keeps the
    // first.
    for (const auto& row : table.rows) table.byKey.emplace(row.key(), &row);
    return table;
}

const std::vector<Row>& StaticData::rows(std::string_view name) { return table(name).rows; }

std::vector<const Row*> StaticData::rowsWhere(std::string_view name, std::string_view column, int value) {
    std::vector<const Row*> matching;
    for (const auto& row : rows(name)) {
        if (row[column] == value) matching.push_back(&row);
    }
    return matching;
}

const Row* StaticData::find(std::string_view name, int key) {
    const auto& index = table(name).byKey;
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

const Row& StaticData::row(std::string_view name, int key) {
    if (const auto* found = find(name, key)) return *found;
    throw std::runtime_error(fmt::format("{} has no row {}", name, key));
}

// For example, `firstStaminaPrice` with a step of 2 reads row 14 + 2 = 16.
int StaticData::constant(Constant id, int step) { return row("t_constant", static_cast<int>(id) + step)["f_value"]; }

const std::string& StaticData::text(Constant id) {
    return row("t_constant", static_cast<int>(id)).text("f_string_value");
}

std::vector<int> splitNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    while (!text.empty()) {
        const auto part = text.substr(0, text.find(separator));
        std::from_chars(part.begin(), part.end(), numbers.emplace_back());
        // Drops the part and its separator: "101|102" loses 4 characters, then the remaining 3,
        // where the limit stops at the end. "1||2" gives {1, 0, 2}, but "1|" gives just {1}.
        text.remove_prefix(std::min(text.size(), part.size() + 1));
    }
    return numbers;
}

}  // namespace kestal::server
