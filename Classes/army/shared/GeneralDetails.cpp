#include "army/shared/GeneralDetails.h"

#include "base/Log.h"
#include "core/data/Format.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Numbers.h"

namespace kestal {
namespace {

constexpr int levelsPerRoleLevel = 2;
constexpr int firesByChance = 1;
constexpr int unitsPerPercent = 100;
constexpr Color bondAtWork{0, 0, 0};
constexpr Color bondIdle{153, 153, 153};

std::string bondText(int bondId) {
    auto* tables = SqliteHelper::getInstance();
    const auto* bond = tables->getXiangxinWithIndex(bondId);
    const auto* bonus = bond ? tables->getPhasePropertyValueWithIndex(bond->f_attribute_id) : nullptr;
    return bonus ? formatText(bond->f_desc, {bonus->f_add_value / unitsPerPercent}) : "";
}

}  // namespace

int growthCap() { return saturated(std::int64_t{levelsPerRoleLevel} * gameData().getRoleInfo()->level()); }

HeroValue* heroOf(const MsgBeanPet& pet) {
    auto* hero = SqliteHelper::getInstance()->getHeroInfoWithIndex(pet.modelid());
    if (!hero) log::warning("there is no general {}", pet.modelid());
    return hero;
}

std::string figureOf(const HeroValue* hero) { return hero ? pictureNamed(hero->f_res_model) : ""; }

void showGeneralAttributes(Node* view, const GeneralAttributeTags& tags, const MsgBeanPet& pet) {
    const std::array values{pet.hp(), pet.atk(), pet.def(), pet.crit(), pet.dodge()};
    for (std::size_t i = 0; i < tags.size(); ++i) view->widget<Label>(tags[i])->setNumber(values[i]);
}

void showBonds(Node* view, std::span<const BondRowTags, 3> rows, const HeroValue* hero, const MsgBeanPet& pet) {
    const std::array atWork{pet.isworkphase1(), pet.isworkphase2(), pet.isworkphase3()};
    for (int i = 0; i < std::ssize(rows); ++i) {
        const int bondId = hero ? hero->f_phase_id[i + 1] : 0;
        view->widget(rows[i].row)->setVisible(bondId > 0);
        auto* mark = view->widget<CheckBox>(rows[i].mark);
        mark->setTouchEnabled(false);
        mark->setSelected(!atWork[i]);
        auto* text = view->widget<Label>(rows[i].text);
        text->setColor(atWork[i] ? bondAtWork : bondIdle);
        text->setText(bondId > 0 ? bondText(bondId) : "");
    }
}

SoldierValue* troopOf(const HeroValue* hero) {
    return hero ? SqliteHelper::getInstance()->getSoldierInfoWithIndex(hero->f_job) : nullptr;
}

void showTroop(Node* view, const TroopTags& tags, const HeroValue* hero, const MsgBeanPet& pet) {
    const auto* soldier = troopOf(hero);
    view->widget<Image>(tags.picture)->setPicture(soldier ? pictureNamed(soldier->f_res_model) : "");
    view->widget<Label>(tags.name)->setText(soldier ? soldier->f_name : "");
    view->widget<Label>(tags.description)->setText(soldier ? soldier->f_desc : "");
    view->widget<Label>(tags.level)->setText(fractionText(pet.soldierlevel(), growthCap()));
}

std::string skillText(const SkillValue& skill, int value, int chance) {
    if (skill.f_trigger_type != firesByChance) return formatText(skill.f_desc, {value});
    return formatText(skill.f_desc, {static_cast<double>(chance) / unitsPerPercent, value});
}

SkillValue* skillWithId(int id) { return id > 0 ? SqliteHelper::getInstance()->getSkillWithIndex(id) : nullptr; }

void showSkill(Node* view, const SkillRowTags& tags, const SkillValue* skill, int level, int value, int chance) {
    view->widget(tags.row)->setVisible(skill);
    if (!skill) return;
    view->widget<Image>(tags.icon)->setPicture(pictureNamed(skill->f_icon));
    view->widget<Label>(tags.level)->setText("LV" + std::to_string(level));
    view->widget<Label>(tags.name)->setText(skill->f_name);
    view->widget<Label>(tags.description)->setText(skillText(*skill, value, chance));
}

}  // namespace kestal
