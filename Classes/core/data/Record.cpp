/*
 * Keeps a list of column names and field addresses, and fills the fields from a row by matching
 * names. The list grows through `bind` while a record's members are being initialised, so it is
 * complete before `init` reads a row.
 */
#include "core/data/Record.h"

#include <fmt/core.h>

#include <cstdlib>

namespace kestal {

int leadingInteger(const std::string& text) {
    constexpr int decimal = 10;
    return static_cast<int>(std::strtoll(text.c_str(), nullptr, decimal));
}

bool Record::init(const Row& row) {
    read(row, 0);
    return true;
}

std::vector<std::string> Record::columnNames() const {
    std::vector<std::string> names;
    for (const auto& column : columns) names.push_back(column.name);
    return names;
}

int Record::bind(int* field, std::string name) {
    columns.push_back({std::move(name), field});
    // The result initialises the field that is being bound, so it holds 0 until `read` runs.
    return 0;
}

std::string Record::bind(std::string* field, std::string name) {
    columns.push_back({std::move(name), field});
    return {};
}

void Record::bindNumbered(int* fields, int first, int last, const char* pattern) {
    for (int number = first; number <= last; ++number) {
        // The array starts at `first`, not at 0: with 11 to 20, column 11 goes to element 0 and
        // column 20 to element 9.
        bind(fields + (number - first), fmt::format(fmt::runtime(pattern), number));
    }
}

void Record::read(const Row& row, size_t from) {
    for (size_t i = from; i < columns.size(); ++i) {
        const auto& [name, field] = columns[i];
        const auto found = row.find(name);
        std::string text = found == row.end() ? "" : found->second;
        if (auto* number = std::get_if<int*>(&field)) {
            **number = leadingInteger(text);
        } else {
            *std::get<std::string*>(field) = std::move(text);
        }
    }
}

}  // namespace kestal
