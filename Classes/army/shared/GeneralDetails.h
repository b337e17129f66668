// The parts of a general's description that the generals screen and the tavern both show. A static record that is
// null leaves its part empty.
#pragma once

#include "Messages.h"
#include "core/data/SqliteHelper.h"
#include "core/ui/Screen.h"

namespace kestal {

/// The highest level of a troop or of a piece of equipment: twice the role's.
int growthCap();

/// Null, with a warning, when the tables do not know him.
HeroValue* heroOf(const MsgBeanPet& pet);

/// The picture of his full figure.
std::string figureOf(const HeroValue* hero);

/// The labels of life, attack, defence, critical and dodge.
using GeneralAttributeTags = std::array<int, 5>;
void showGeneralAttributes(Node* view, const GeneralAttributeTags& tags, const MsgBeanPet& pet);

struct BondRowTags {
    int row;
    int text;
    int mark;  ///< a check box, selected while the bond is NOT at work
};
void showBonds(Node* view, std::span<const BondRowTags, 3> rows, const HeroValue* hero, const MsgBeanPet& pet);

struct TroopTags {
    int picture;
    int name;
    int description;
    int level;  ///< "3/10"
};
SoldierValue* troopOf(const HeroValue* hero);
void showTroop(Node* view, const TroopTags& tags, const HeroValue* hero, const MsgBeanPet& pet);

/// The description with `value` in it, and before that `chance` (in ten-thousandths) for a skill that fires by chance.
std::string skillText(const SkillValue& skill, int value, int chance = 0);

struct SkillRowTags {
    int row;
    int icon;
    int level;
    int name;
    int description;
};
/// Null for an id below 1, which stands for no skill.
SkillValue* skillWithId(int id);
/// The row is hidden for no skill. `value` and `chance` are those of `skillText`.
void showSkill(Node* view, const SkillRowTags& tags, const SkillValue* skill, int level, int value, int chance = 0);

}  // namespace kestal
