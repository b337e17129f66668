/*
 * Builds one row of the stage list from the stage's record and the server's state for it. init
 * decides once whether the row is locked, and that decides which template is cloned and which
 * labels are filled.
 */
#include "battle/stages/LevelState.h"

#include "base/Log.h"
#include "core/data/SqliteHelper.h"
#include "core/ui/Numbers.h"

namespace kestal {
namespace {

namespace tag {
constexpr int number = 197;
constexpr int name = 198;
constexpr int fights = 192;
constexpr int selection = 193;
constexpr int stars[LevelState::mostStars] = {194, 195, 196};
}  // namespace tag

}  // namespace

bool LevelState::init(const Templates& templates, int levelNumber, int stageId, const MsgBeanStage& state) {
    stageRecord = SqliteHelper::getInstance()->getStageWithIndex(stageId);
    // A missing record does not stop the row: it is shown locked and without a name, and the
    // numbers of the rows after it stay right.
    if (!stageRecord) log::warning("there is no stage {}", stageId);
    locked = !stageRecord || state.isable() < 1;
    fightsToday = state.daycount();
    stars = state.stars();

    RowWidget::init((locked ? templates.locked : templates.open)->clone());
    widget<Label>(tag::number)->setNumber(levelNumber);
    if (stageRecord) widget<Label>(tag::name)->setText(stageRecord->f_name);
    // The fights and stars are filled for an open row only, which is sure to have a record to read
    // the limit from.
    if (locked) return true;
    widget<Label>(tag::fights)->setText(fractionText(fightsToday, stageRecord->f_max_count));
    // With 2 stars the pictures 0 and 1 are shown and 2 is hidden.
    for (int i = 0; i < mostStars; ++i) widget(tag::stars[i])->setVisible(stars > i);
    return true;
}

void LevelState::setSelected(bool selected) { widget<CheckBox>(tag::selection)->setSelected(selected); }

int LevelState::fightsLeft() const { return saturated(std::int64_t{stageRecord->f_max_count} - fightsToday); }

}  // namespace kestal
