/*
 * Builds a row for each role skill that the tables know, opens the panels for training and for
 * buying points, and takes in the server's answers. A tap on a row's upgrade button goes through
 * its callback to the scene, which notes the row and opens a panel for its skill. On the way back,
 * requestHandler writes the answer into the game data first and then redraws the panel and the
 * purses. The noted row is how an answer of training finds what to redraw.
 */
#include "army/school/SchoolScene.h"

#include "army/school/RoleSkill.h"
#include "army/school/SkillPointPanel.h"
#include "army/school/StudySkillPanel.h"
#include "army/shared/MaterialCost.h"
#include "base/Log.h"
#include "core/data/ContentIds.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Purses.h"

namespace kestal {
namespace {

namespace tag {
constexpr int skillPoints = 10;
constexpr int buySkillPoints = 12;
constexpr int coins = 13;
constexpr int ingots = 17;
constexpr int back = 20;
constexpr int skillList = 40;
constexpr int rowTemplate = 42;

constexpr int name = 24;
constexpr int icon = 43;
constexpr int cost = 23;
constexpr int level = 26;
constexpr int effect = 29;
constexpr int summonGroup = 31;
constexpr int troopSize = 28;
// In the order of RoleSkill::summonAttributes, since showSummon pairs the two by index.
constexpr int summonAttributes[] = {34, 35, 38};
constexpr int lockCover = 59;
constexpr int unlockText = 61;
constexpr int upgradeGroup = 1783;
constexpr int upgrade = 39;
}  // namespace tag

void applySkillPoints(const res7004AddMp& purchase) {
    // An answer without the new total must not wipe out the points that the role has.
    if (purchase.has_mp()) {
        gameData().getRoleInfo()->set_mp(purchase.mp());
        gameData().getRoleInfo()->set_mpcount(purchase.count());
    }
    // The coins are passed on as a change, whereas the points above are set as a new total. They
    // count even when the answer has no total.
    gameData().add_coin(purchase.coin());
}

}  // namespace

// One skill of the list. The row keeps only the table record and reads level and lock from the
// game data at each updateShow, so it can be redrawn without arguments.
class SchoolListItem : public RowWidget {
public:
    static SchoolListItem* create(Widget* row) { return make<SchoolListItem>(row); }

    void setUpLevelCallBack(std::function<void(SchoolListItem*)> callback) { upLevelCallback = std::move(callback); }

    void setInfo(SkillValue* record) {
        // This has to come before updateShow, which reads the record through skill.
        skill = record;
        widget<Label>(tag::name)->setText(skill->f_name);
        widget<Image>(tag::icon)->setPicture(pictureNamed(skill->f_icon));
        widget(tag::upgrade)->onTap(this, &SchoolListItem::buttonHandler);
        updateShow();
    }

    void updateShow() {
        // RoleSkill fixes its level when it is built, so each redraw needs a new one to see a
        // raise.
        const RoleSkill learnt(*skill);
        widget<Label>(tag::cost)->setNumber(skill->f_first_mp);
        widget<Label>(tag::level)->setNumber(learnt.level);
        widget<Label>(tag::effect)->setText(learnt.description());
        widget(tag::summonGroup)->setVisible(learnt.summons());
        if (learnt.summons()) showSummon(learnt);

        // With an active level of 10, a role at level 9 sees the cover and a role at level 10 does
        // not.
        const bool locked = gameData().getRoleInfo()->level() < skill->f_active_level;
        widget(tag::lockCover)->setVisible(locked);
        widget<Label>(tag::unlockText)->setText(fmt::format("等级达到{}级解锁", skill->f_active_level));
        // Training is offered only for a skill that is both unlocked and below the top level.
        widget(tag::upgradeGroup)->setVisible(!locked && learnt.level < topSkillLevel);
    }

    Handle<SkillValue> skill;

private:
    void showSummon(const RoleSkill& learnt) {
        // Widened before the addition, so the highest int does not overflow.
        widget<Label>(tag::troopSize)->setNumber(std::int64_t{skill->f_pet_count} + 1);
        const auto attributes = learnt.summonAttributes();
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            widget<Label>(tag::summonAttributes[i])->setNumber(attributes[i].value);
        }
    }

    void buttonHandler(Widget* sender) {
        acknowledgeTapGuideFirst(sender);
        // setUpLevelCallBack must have run before a tap, because an empty std::function throws
        // when called.
        upLevelCallback(this);
    }

    std::function<void(SchoolListItem*)> upLevelCallback;
};

bool SchoolScene::init() {
    if (!initWithLayout("xueyuan.ExportJson", SceneId::school, tag::back)) return false;
    const auto rowTemplate = park(widget(tag::rowTemplate));
    auto* skillList = widget<ListView>(tag::skillList);
    for (const int id : skillId::roleSkills) {
        auto* skill = SqliteHelper::getInstance()->getSkillWithIndex(id);
        // A gap in the tables costs one row, not the whole scene.
        if (!skill) {
            log::warning("there is no skill {}", id);
            continue;
        }
        auto* row = SchoolListItem::create(rowTemplate->clone());
        row->setUpLevelCallBack(std::bind_front(&SchoolScene::upLevelHandler, this));
        // A tap on the row itself only notes it. Opening the panel is left to the upgrade button.
        row->onTap([this, row](Widget*) { touchedRow = row; });
        row->setInfo(skill);
        skillList->append(row);
    }
    wire({tag::buySkillPoints}, &SchoolScene::buttonHandler);
    // The panels send their requests but do not listen here for the answers: these arrive at the
    // scene, which redraws the panel.
    listen(this, {code::resSkillUpdate, code::resAddMp, code::resShopBuySuccess}, &SchoolScene::requestHandler);
    updateValue();
    return true;
}

void SchoolScene::updateValue() {
    widget<Label>(tag::skillPoints)->setNumber(gameData().getRoleInfo()->mp());
    showPurses(layout, tag::coins, tag::ingots);
}

void SchoolScene::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    currentPanel = openPanel(SkillPointPanel::create());
}

void SchoolScene::upLevelHandler(SchoolListItem* row) {
    // Noted before the panel opens, so that a later answer of training redraws this row.
    touchedRow = row;
    currentPanel = openPanel(StudySkillPanel::create(row->skill));
}

void SchoolScene::requestHandler(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resSkillUpdate: applyTraining(answer.as<res7002SkillUpdate>()); break;
        case code::resAddMp: applySkillPoints(answer.as<res7004AddMp>()); break;
        case code::resShopBuySuccess: applyMaterialPurchase(answer.as<Res5004ShopBuySuccess>()); break;
    }
    // The panel may be gone or closing when the answer arrives; the one for skill points closes
    // itself right after sending. This comes after the switch because the panel draws from the
    // data changed there.
    if (currentPanel && !currentPanel->isClosing()) currentPanel->updateShow();
    updateValue();
}

void SchoolScene::applyTraining(const res7002SkillUpdate& training) {
    // An answer without info leaves the level alone, yet its coins and items are still taken in.
    if (training.has_info()) gameData().changeSkillLevel(training.info().skillid(), training.info().skilllevel());
    gameData().add_coin(training.coin());
    gameData().updateItems(training.iteminfo());
    // Only the row last touched is redrawn: the others keep the lock of the role's level when the screen was built.
    if (touchedRow) touchedRow->updateShow();
}

}  // namespace kestal
