// A rival is stored as a name and a level; his army follows from those and his id, the same each time.
#include "rules/Armies.h"

#include "rules/Player.h"

namespace kestal::server {
namespace {

constexpr int nameParts = 3;
constexpr int nameTries = 20;

namespace rival {
/// The weakest are this far below the level at which the arena opens, so that a newcomer can beat them.
constexpr int levelsBelowArena = 3;
constexpr int levelsPerSkillLevel = 8;
constexpr int levelsPerExtraSoldier = 7;
constexpr int levelsPerSkillPointPurchase = 4;
constexpr int levelsPerStar = 15;
constexpr int starSpread = 2;
constexpr int soldierLevelPercent = 125;
/// The weakest have trained their troops no more than a newcomer who only fought the campaign, and the others catch
/// up by this many troop levels to a role level.
constexpr int soldierLevelsPerLevel = 3;
/// From the middle of the grid outwards; those who shoot stand behind the front column.
constexpr std::array meleeSlots{9, 5, 13, 1, 17, 10, 6, 14, 2, 18, 11, 7, 15, 3, 19, 12, 8, 16, 4, 20};
constexpr std::array missileSlots{10, 6, 14, 11, 7, 15, 2, 18, 3, 19, 12, 8, 16, 4, 20, 9, 5, 13, 1, 17};
}  // namespace rival

int lowestRivalLevel(StaticData& data) {
    return std::max(1, data.constant(Constant::arenaRoleLevel) - rival::levelsBelowArena);
}

/// Has no equipment and no bond partners to offer.
const saved::Role& nobody() { return saved::Role::default_instance(); }

void train(saved::General& general, int level, int soldierLevel, int skillLevel) {
    general.set_level(level);
    general.set_soldier_level(soldierLevel);
    general.set_passive_level(skillLevel);
    general.set_active_level(skillLevel);
}

class NameMaker {
public:
    explicit NameMaker(World& world) : world(world) {
        for (int part = 1; part <= nameParts; ++part) parts.push_back(world.data.rowsWhere("t_name", "f_part", part));
    }

    std::string next() {
        for (int tried = 0;; ++tried) {
            std::string name;
            for (const auto& choices : parts) name += choices.at(world.dice.below(choices.size()))->text("f_text");
            if (tried >= nameTries) name += std::to_string(tried);
            if (!world.store.roleNamed(name)) return name;
        }
    }

private:
    World& world;
    std::vector<std::vector<const Row*>> parts;
};

int freeSlot(const saved::Role& role, bool shoots) {
    return *std::ranges::find_if(shoots ? rival::missileSlots : rival::meleeSlots, [&role](int slot) {
        return std::ranges::count(role.generals(), slot, &saved::General::slot) == 0;
    });
}

void raiseArmy(StaticData& data, saved::Role& role) {
    const int level = role.level();
    const int skillLevel = std::min(1 + level / rival::levelsPerSkillLevel, topSkillLevel);
    for (const int skill : roleSkills) (*role.mutable_skill_levels())[skill] = skillLevel;
    role.set_skill_point_purchases(level / rival::levelsPerSkillPointPurchase);

    const int soldierLevel = std::clamp(1 + (level - lowestRivalLevel(data)) * rival::soldierLevelsPerLevel, 1,
                                        level * rival::soldierLevelPercent / 100);

    const int lowestStar = 1 + (level - 1) / rival::levelsPerStar;
    auto candidates = data.rowsWhere("t_pet", "f_extract", 1);
    std::erase_if(candidates, [lowestStar](const Row* model) {
        const int star = (*model)["f_star"];
        return star < lowestStar || star > lowestStar + rival::starSpread;
    });

    Dice dice(static_cast<uint32_t>(role.id()));
    for (int places = data.row("t_role_level", level)["f_pet_count"]; places > 0 && !candidates.empty(); --places) {
        const Row* model = dice.pick(candidates);
        std::erase(candidates, model);
        auto general = newGeneral(data, model->key());
        train(general, level, soldierLevel, skillLevel);
        general.set_soldier_count(general.soldier_count() + (level - 1) / rival::levelsPerExtraSoldier);
        general.set_slot(freeSlot(role, (*model)["f_missile"]));
        general.set_id(general.slot());
        *role.add_generals() = std::move(general);
    }
}

}  // namespace

GeneralRecords defendersOf(StaticData& data, const Row& place) {
    GeneralRecords defenders;
    for (int slot = 1; slot <= formationSlots; ++slot) {
        const int monsterId = place.at("f_monster{}", slot);
        if (monsterId <= 0) continue;
        const auto& monster = data.row("t_monster", monsterId);
        auto general = newGeneral(data, monster["f_petid"]);
        train(general, monster["f_pet_level"], monster["f_soldier_level"], monster["f_skill_level"]);
        general.set_star(monster["f_quality"]);
        general.set_soldier_count(monster["f_soldier"]);
        general.set_slot(slot);
        general.set_id(slot);
        auto record = generalRecord(data, nobody(), general);
        record.set_name(monster.text("f_name"));
        defenders.Add(std::move(record));
    }
    return defenders;
}

std::string freeName(World& world) { return NameMaker(world).next(); }

void addRivals(World& world) {
    auto& data = world.data;
    const int count = data.constant(Constant::rivalCount);
    const int lowest = lowestRivalLevel(data);
    const int highest = data.rows("t_role_level").back().key();
    NameMaker names(world);
    for (int weaker = count; weaker > 0; --weaker) {
        saved::Role role;
        role.set_is_rival(true);
        role.set_name(names.next());
        // Squared, so that few are strong and many are within a newcomer's reach.
        role.set_level(lowest + int64_t{highest - lowest} * weaker * weaker / count / count);
        role.set_exp(world.dice.below(data.row("t_role_level", role.level())["f_exp"]));
        world.store.addRole(0, role);
    }
}

saved::Role loadOpponent(World& world, int64_t roleId) {
    auto role = world.store.loadRole(roleId);
    if (role.is_rival()) raiseArmy(world.data, role);
    return role;
}

}  // namespace kestal::server
