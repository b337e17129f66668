/*
 * Draws the present and the next level of a general's soldiers side by side and sends the request
 * to raise it. The attribute figures come from the general's message, while the price comes from
 * the tables. The handler only sends: new figures appear when show runs again with a fresh
 * message.
 */
#include "army/generals/LevelUpPanel.h"

#include "army/shared/GeneralDetails.h"
#include "core/data/ContentIds.h"
#include "core/net/HttpConnect.h"
#include "core/ui/Numbers.h"

namespace kestal {
namespace {

namespace tag {
constexpr int level = 1301;
constexpr int nextLevel = 1257;
constexpr int price = 1423;
constexpr int coins = 5050;
constexpr int belowCap = 10230;
constexpr int capNote = 10231;
constexpr int raise = 1264;
constexpr int quickRaise = 6301;

// The labels of one attribute: its present value, and what the next level adds to it.
struct Attribute {
    int value;
    int gain;
};
constexpr Attribute hp{1425, 1426};
constexpr Attribute attack{1430, 1429};
constexpr Attribute defence{1434, 1433};
}  // namespace tag

// The difference is taken in 64 bits. With 120 now and 150 next, the labels read 120 and +30.
void showGain(Node* view, tag::Attribute tags, int value, std::int64_t nextValue) {
    view->widget<Label>(tags.value)->setNumber(value);
    view->widget<Label>(tags.gain)->setText("+" + std::to_string(nextValue - value));
}

}  // namespace

bool LevelUpPanel::init(const HeroListItem* item) {
    if (!initFor(item, "lvup.ExportJson", PanelId::troopLevel)) return false;
    wire({tag::raise, tag::quickRaise}, &LevelUpPanel::buttonHandler);
    updateShow();
    return true;
}

void LevelUpPanel::show(const MsgBeanPet& pet) {
    const int level = pet.soldierlevel();
    // Adding in 64 bits keeps the highest int from overflowing before the sum is brought back to
    // int.
    const int next = saturated(std::int64_t{level} + 1);
    showSoldier(troopOf(general.heroValue));
    widget<Label>(growthTag::subjectLevel)->setText("LV " + std::to_string(level));
    if (lastLevel.rose(level)) celebrate(this, effectId::troopUp);

    showGain(layout, tag::hp, pet.soldierhp(), pet.soldierhpnext());
    showGain(layout, tag::attack, pet.soldieratk(), pet.soldieratknext());
    showGain(layout, tag::defence, pet.soldierdef(), pet.soldierdefnext());
    widget<Label>(tag::level)->setNumber(level);
    widget<Label>(tag::nextLevel)->setNumber(next);
    // The price belongs to the level to be reached, so the row is that of next. Without a row the
    // label is emptied.
    const auto* step = SqliteHelper::getInstance()->getSoldierUpLevelValueWithIndex(next);
    widget<Label>(tag::price)->setText(step ? std::to_string(step->f_resume) : "");
    showCoins(tag::coins);

    // One condition drives both buttons and both notes, so at the cap neither kind of raise can be
    // tapped.
    const bool canRise = level < growthCap();
    widget(tag::raise)->setEnabled(canRise);
    widget(tag::quickRaise)->setEnabled(canRise);
    widget(tag::belowCap)->setVisible(canRise);
    widget(tag::capNote)->setVisible(!canRise);
}

void LevelUpPanel::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    if (sender->tag() == tag::raise) return requestRaise(UPACTION_SOLDIERLEVEL);
    Req3019QuickUpSoldier request;
    request.set_petid(general.id);
    sendRequest(code::reqQuickUpSoldier, request);
}

}  // namespace kestal
