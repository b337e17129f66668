/*
 * Reads single rows of t_constant, with a blank record in place of a missing one, so that both
 * getters can read a field without a null check.
 */
#include "core/data/Constants.h"

#include "base/Log.h"
#include "core/data/SqliteHelper.h"

namespace kestal {
namespace {

const ConstantValue* rowOrBlank(int id) {
    if (auto* row = SqliteHelper::getInstance()->getConstantValueWithIndex(id)) return row;
    log::warning("t_constant has no row {}", id);
    return ConstantValue::create({});
}

}  // namespace

int constantValue(int id) { return rowOrBlank(id)->f_value; }

std::string constantText(int id) { return rowOrBlank(id)->f_string_value; }

}  // namespace kestal
