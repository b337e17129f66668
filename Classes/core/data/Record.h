// What all records of the static database share: a field is declared once and is filled from the column of its name.
#pragma once

#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "base/Ref.h"
#include "core/data/DBUtil.h"

/// A field filled from the column of the same name.
#define KESTAL_INT(name) int name = bind(&name, #name)
#define KESTAL_TEXT(name) std::string name = bind(&name, #name)

/// A field filled from the columns that `pattern` names with `first` to `last` in place of its "{}".
#define KESTAL_NUMBERED(name, first, last, pattern) Numbered<first, last> name = bind(&name, pattern)

namespace kestal {

/// Integer columns that differ only in a number. Iterates in ascending order of that number.
template <int First, int Last>
struct Numbered {
    static constexpr int first = First;
    static constexpr int last = Last;

    /// The column with that number; 0 when there is none.
    int operator[](int number) const { return number < First || number > Last ? 0 : values[number - First]; }

    auto begin() const { return std::begin(values); }
    auto end() const { return std::end(values); }

    int values[Last - First + 1] = {};
};

/// The number that `text` begins with, after white space and a sign; 0 when there is none.
int leadingInteger(const std::string& text);

class Record : public Ref {
public:
    /// A column that the row lacks reads as 0 or as empty text. Never fails.
    bool init(const Row& row);

    /// In the order of declaration, inherited ones first.
    std::vector<std::string> columnNames() const;

protected:
    int bind(int* field, std::string name);
    std::string bind(std::string* field, std::string name);

    template <int First, int Last>
    Numbered<First, Last> bind(Numbered<First, Last>* field, const char* pattern) {
        bindNumbered(field->values, First, Last, pattern);
        return {};
    }

    /// How many columns have been declared so far.
    size_t columnCount() const { return columns.size(); }

    /// Fills the fields declared from position `from` on.
    void read(const Row& row, size_t from);

private:
    struct Column {
        std::string name;
        std::variant<int*, std::string*> field;
    };

    void bindNumbered(int* fields, int first, int last, const char* pattern);

    std::vector<Column> columns;
};

/// Gives the record class `Self` its `create`.
template <class Self, class Base = Record>
class RecordOf : public Base {
public:
    static Self* create(const Row& row) { return make<Self>(row); }
};

}  // namespace kestal
