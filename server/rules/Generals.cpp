// The formulas under "Attributes" in assets/data/README.md.
#include "rules/Generals.h"

#include "Log.h"
#include "rules/Dice.h"

namespace kestal::server {
namespace {

/// How skills, bonds and tower buffs name what they raise.
namespace attribute {
constexpr int attack = 2;
constexpr int defence = 3;
constexpr int life = 4;
constexpr int critical = 5;
constexpr int dodge = 6;
// Raises no attribute in the sheet: it tells shownValue() that a skill's value is a share of the
// general's attack.
constexpr int damage = 7;
// Read for the soldiers alone, on top of the army's attack bonus; the general's own attack ignores
// it.
constexpr int soldierAttack = 12;
}  // namespace attribute

enum class BondCondition { fieldedTogether = 1, wearing = 2 };

constexpr int partsPerPercent = whole / 100;
constexpr int lifePerPower = 10;
constexpr int powerPerDefence = 2;

/// In parts of `whole`, by attribute.
using Bonuses = std::map<int, int>;

// The product is formed in 64 bits and the fraction dropped: 250 with a bonus of 1500 gives 250 *
// 11500 / 10000 = 287.
int raised(int64_t value, int bonus) { return static_cast<int>(value * (whole + bonus) / whole); }

// Level 1 has just the initial value: 100 with 12 a level is 148 at level 5.
int grown(const Row& unit, std::string_view name, int level) {
    return unit.at("f_init_{}", name) + unit.at("f_level_add_{}", name) * (level - 1);
}

int skillValue(const Row& skill, int level) { return skill.at("f_level{}_value", level); }

struct Unit {
    /// Defence stays within half the attack, so that in any fight somebody can hurt everybody else.
    Unit(int life, int attack, int defence) : life(life), attack(attack), defence(std::min(defence, attack / 2)) {}

    // Uses the limited defence. Life 1234, attack 200 and defence 50 count as 123 + 200 + 100 =
    // 423.
    int power() const { return life / lifePerPower + attack + powerPerDefence * defence; }

    int life, attack, defence;
};

// Works out one record and is then spent. It keeps references and pointers into the data, the role
// and the general, so all of these must outlive it.
class Sheet {
public:
    Sheet(StaticData& data, const saved::Role& owner, const saved::General& general, std::span<const int> towerBuffs)
        : data(data), owner(owner), general(general), model(data.row("t_pet", general.model())) {
        // The general stores the ids of his equipment, so the pieces themselves are looked up
        // among the owner's items. An id without an item there adds nothing.
        for (const auto& item : owner.items()) {
            if (std::ranges::count(general.equipment(), item.id())) equipment.push_back(&item);
        }
        for (const int id : towerBuffs) {
            const auto& buff = data.row("t_tower_buff", id);
            armyBonuses[buff["f_type"]] += buff["f_value"];
        }
        // The copy must follow the tower buffs, or the general would miss them, and precede the
        // passive skill, or it would wipe out that skill's bonus.
        bonuses = armyBonuses;
        if (const auto* passive = data.find("t_skill", model["f_passive_skill"])) {
            bonuses[(*passive)["f_change_type"]] += skillValue(*passive, general.passive_level());
        }
    }

    // The order matters: bonds add to the bonuses that fillUnits() reads, and fillSkills() reads
    // the attack that fillUnits() has put into the sheet. A second run would add the bonds again
    // and find the message moved away, so it is called on a temporary.
    MsgBeanPet record() && {
        fillProgress();
        sheet.set_isworkphase1(applyBond(model["f_phase_id_1"]));
        sheet.set_isworkphase2(applyBond(model["f_phase_id_2"]));
        sheet.set_isworkphase3(applyBond(model["f_phase_id_3"]));
        fillUnits();
        fillSkills();
        return std::move(sheet);
    }

private:
    void fillProgress() {
        sheet.set_id(general.id());
        sheet.set_modelid(general.model());
        sheet.set_name(model.text("f_name"));
        sheet.set_level(general.level());
        sheet.set_currentexp(general.exp());
        sheet.set_maxexp(data.row("t_pet_uplevel", general.level())["f_need_exp"]);
        sheet.set_star(general.star());
        sheet.set_starprog(general.star_exp());
        sheet.set_rewardstarexp(worthAsMaterial(data, general));
        sheet.set_soldierlevel(general.soldier_level());
        sheet.set_soldiercount(general.soldier_count());
        sheet.set_passiveskilllevel(general.passive_level());
        sheet.set_initiativeskilllevel(general.active_level());
        sheet.set_position(general.slot());
        const auto& worn = general.equipment();
        if (worn.size() < equipmentPlaces) {
            say("general {} has only {} equipment places; the others show empty", general.id(), worn.size());
        }
        int place = 0;
        // The setters stand in the order of the places. With two places stored, the last three get
        // 0 instead of reading past the end.
        for (const auto wear : {&MsgBeanPet::set_equip1, &MsgBeanPet::set_equip2, &MsgBeanPet::set_equip3,
                                &MsgBeanPet::set_equip4, &MsgBeanPet::set_equip5}) {
            (sheet.*wear)(place < worn.size() ? worn[place] : 0);
            ++place;
        }
    }

    // Returns whether the bond holds and, if so, adds its effect to the general's own bonuses,
    // where effects on the same attribute add up. An id without a row counts as a bond that does
    // not hold.
    bool applyBond(int id) {
        const auto* bond = data.find("t_phase", id);
        if (!bond || !holds(BondCondition{(*bond)["f_condition"]}, (*bond)["f_condition_parm"])) return false;
        const auto& effect = data.row("t_phase_property", (*bond)["f_attribute_id"]);
        bonuses[effect["f_type"]] += effect["f_add_value"];
        return true;
    }

    // `partner` is an item model for a wearing bond and a general's model otherwise. In the second
    // case both generals must have a slot above 0; owning the partner is not enough.
    bool holds(BondCondition condition, int partner) const {
        if (condition == BondCondition::wearing) return std::ranges::count(equipment, partner, &saved::Item::model);
        return general.slot() > 0 && std::ranges::any_of(owner.generals(), [partner](const auto& other) {
                   return other.model() == partner && other.slot() > 0;
               });
    }

    void fillUnits() {
        const Unit leader(strength("hp", attribute::life), strength("atk", attribute::attack),
                          strength("def", attribute::defence));
        sheet.set_hp(leader.life);
        sheet.set_atk(leader.attack);
        sheet.set_def(leader.defence);
        sheet.set_crit(chance("crit", attribute::critical));
        sheet.set_dodge(chance("dodge", attribute::dodge));
        sheet.set_atkspeed(model["f_atk_rate"]);
        sheet.set_movespeed(model["f_move_speed"]);

        const auto present = soldier(general.soldier_level());
        sheet.set_soldierhp(present.life);
        sheet.set_soldieratk(present.attack);
        sheet.set_soldierdef(present.defence);
        const auto next = soldier(general.soldier_level() + 1);
        sheet.set_soldierhpnext(next.life);
        sheet.set_soldieratknext(next.attack);
        sheet.set_soldierdefnext(next.defence);
        sheet.set_fightpower(leader.power() + general.soldier_count() * present.power());
    }

    // A piece at level 1 gives its base value: 40 with 6 a level is 52 at level 3.
    int worn(std::string_view name) const {
        int sum = 0;
        for (const auto* item : equipment) {
            const auto& piece = data.row("t_equip", item->model());
            sum += piece.at("f_{}", name) + piece.at("f_add_{}", name) * (item->level() - 1);
        }
        return sum;
    }

    // Stars raise the grown value alone, then equipment is added, then the bonuses raise the
    // whole. With 1000 grown, a star bonus of 1000, 100 worn and a bonus of 2000, the value goes
    // from 1000 to 1100, 1200 and 1440. Only stars beyond the model's own count.
    int strength(std::string_view name, int code) {
        const int starBonus = data.constant(Constant::gainPerStar) * (general.star() - model["f_star"]);
        return raised(raised(grown(model, name, general.level()), starBonus) + worn(name), bonuses[code]);
    }

    // Unlike in strength(), the bonus is added, not multiplied, and stars play no part: 500 grown,
    // 200 worn and a bonus of 1000 make 1700, cut to 1500 if that is the model's maximum.
    int chance(std::string_view name, int code) {
        return std::min(grown(model, name, general.level()) + worn(name) + bonuses[code], model.at("f_max_{}", name));
    }

    // The general's stars and equipment do not reach his soldiers, and his passive skill and bonds
    // do so only through soldierAttack. Attack 100 with an army bonus of 500 and a soldierAttack
    // of 1000 gives 115.
    Unit soldier(int level) {
        const auto& troop = data.row("t_soldier", model["f_job"]);
        return {raised(grown(troop, "hp", level), armyBonuses[attribute::life]),
                raised(grown(troop, "atk", level), armyBonuses[attribute::attack] + bonuses[attribute::soldierAttack]),
                raised(grown(troop, "def", level), armyBonuses[attribute::defence])};
    }

    void fillSkills() {
        // At the top level the "next" fields repeat the present value.
        const auto after = [](int level) { return std::min(level + 1, topSkillLevel); };
        if (const auto* passive = data.find("t_skill", model["f_passive_skill"])) {
            sheet.set_passskilldamage(shownValue(*passive, general.passive_level()));
            sheet.set_passskilldamagenext(shownValue(*passive, after(general.passive_level())));
        }
        if (const auto* active = data.find("t_skill", model["f_skill"])) {
            sheet.set_skilldamage(shownValue(*active, general.active_level()));
            sheet.set_skilldamagenext(shownValue(*active, after(general.active_level())));
            sheet.set_skillprobability(skillChance(*active, general.active_level()));
            sheet.set_skillprobabilitynext(skillChance(*active, after(general.active_level())));
        }
    }

    // Needs the attack already in the sheet. A damage skill of 12000 with attack 300 shows 360;
    // other skills show whole percent, so 1250 shows 12.
    int shownValue(const Row& skill, int level) const {
        const int64_t value = skillValue(skill, level);
        return skill["f_change_type"] == attribute::damage ? value * sheet.atk() / whole : value / partsPerPercent;
    }

    // A star and a level beyond the first add the same step: 2000 with a coefficient of 100, 3
    // stars and level 5 gives 2000 + 100 * (2 + 4) = 2600.
    int skillChance(const Row& skill, int level) const {
        return skill["f_trigger_parm_1"] + skill["f_prob_star_coefficient"] * ((general.star() - 1) + (level - 1));
    }

    StaticData& data;
    const saved::Role& owner;
    const saved::General& general;
    const Row& model;
    std::vector<const saved::Item*> equipment;
    /// For the general and his soldiers alike.
    Bonuses armyBonuses;
    /// Those, and the general's own.
    Bonuses bonuses;
    MsgBeanPet sheet;
};

}  // namespace

saved::General newGeneral(StaticData& data, int model) {
    const auto& row = data.row("t_pet", model);
    saved::General general;
    general.set_model(model);
    general.set_star(row["f_star"]);
    general.set_soldier_count(row["f_init_soldier"]);
    general.set_level(1);
    general.set_soldier_level(1);
    general.set_passive_level(1);
    general.set_active_level(1);
    // Zeros mark empty places, so a place can be set by its index from the start, and
    // fillProgress() finds the full number.
    general.mutable_equipment()->Resize(equipmentPlaces, 0);
    return general;
}

int worthAsMaterial(StaticData& data, const saved::General& general) {
    return data.row("t_pet_star_uplevel", general.star())["f_material_exp"];
}

MsgBeanPet generalRecord(StaticData& data, const saved::Role& owner, const saved::General& general,
                         std::span<const int> towerBuffs) {
    return Sheet(data, owner, general, towerBuffs).record();
}

// The records follow the order of the role's generals, not of their slots.
GeneralRecords fieldedRecords(StaticData& data, const saved::Role& owner, std::span<const int> towerBuffs) {
    GeneralRecords army;
    for (const auto& general : owner.generals()) {
        if (general.slot() > 0) army.Add(generalRecord(data, owner, general, towerBuffs));
    }
    return army;
}

int fightPower(const GeneralRecords& army) {
    int power = 0;
    for (const auto& general : army) power += general.fightpower();
    return power;
}

}  // namespace kestal::server
