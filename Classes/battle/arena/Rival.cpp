#include "battle/arena/Rival.h"

#include "core/data/ContentIds.h"
#include "core/data/SqliteHelper.h"

namespace kestal {
namespace {

/// A role has no picture of its own, so its id picks a general to stand for it.
std::string figureOf(std::uint64_t roleId) {
    const int general = generalId::first + static_cast<int>(roleId % (generalId::last - generalId::first + 1));
    const auto* row = SqliteHelper::getInstance()->getHeroInfoWithIndex(general);
    return row ? pictureNamed(row->f_res_model) : "";
}

}  // namespace

void RivalTags::show(Node* view, const MsgBeanArenaInfo& rival) const {
    view->widget<Label>(level)->setText("Lv " + std::to_string(rival.level()));
    view->widget<Label>(name)->setText(rival.name());
    view->widget<Label>(fightPower)->setNumber(rival.fightpower());
    view->widget<Image>(figure)->setPicture(figureOf(rival.roleid()));
}

}  // namespace kestal
