// Walks the database that ships with the game, and finds every row and file that it refers to.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "base/Log.h"
#include "core/data/Constants.h"
#include "core/data/ContentIds.h"
#include "core/data/Format.h"
#include "core/data/SqliteHelper.h"
#include "storage/Files.h"

namespace kestal {
namespace {

using testing::IsEmpty;
using Texts = std::vector<std::string>;

// These tests need no login and no scene: they read the database and the resource files directly.
// Most gather the offending values first, so that one failure names all of them.
class Content : public testing::Test {
protected:
    Content() {
        // The files are set up before the helper is fetched, because the database is one of them.
        files::setUp(KESTAL_RESOURCES, testing::TempDir());
        // A line at any level but info fails the running test, so trouble that a reader merely
        // logs is not overlooked.
        log::divert([](log::Level level, const std::string& line) { EXPECT_EQ(level, log::Level::info) << line; });
        data = SqliteHelper::getInstance();
    }

    // Records made by `create` are used through plain pointers and not released by the tests.
    // Emptying the pool ends their life, so no such pointer may be kept beyond its test.
    ~Content() override { Ref::drainPool(); }

    /// The values of a query's only column.
    static Texts select(const std::string& query) {
        Texts values;
        // Only the first entry of each row is taken, so the query must ask for a single column.
        // Values arrive as text, and ids are therefore compared as text throughout.
        for (const Row& row : DBUtil::getDataInfo("SELECT " + query)) values.push_back(row.begin()->second);
        return values;
    }

    /// Every value other than 0 in the columns of `table` that match `pattern`.
    static std::set<std::string> valuesIn(const std::string& table, const std::string& pattern,
                                          const std::string& condition = "1") {
        // In a GLOB pattern `*` matches any run of characters and `?` exactly one:
        // "f_reward_item?" finds "f_reward_item1" but not "f_reward_item1_count".
        const Texts columns =
            select(fmt::format("name FROM pragma_table_info('{}') WHERE name GLOB '{}'", table, pattern));
        // A misspelt pattern would match no column, give an empty set and let every check on it
        // pass, so it has to fail here.
        EXPECT_FALSE(columns.empty()) << table << " has no column " << pattern;
        std::set<std::string> values;
        for (const auto& column : columns) {
            // The columns are read one by one because `select` takes one value from each row. A
            // condition of "1" is true for all rows.
            for (const auto& value : select(fmt::format("{} FROM {} WHERE {}", column, table, condition))) {
                // In a reference 0 means none, so it is left out. Repeated values are merged by
                // the set.
                if (value != "0") values.insert(value);
            }
        }
        return values;
    }

    template <class Value>
    static void expectColumns(std::initializer_list<const char*> tables) {
        // A record may be filled from a join, so the columns of all its tables are put together
        // and each name has to be in one of them.
        Texts present;
        for (const char* table : tables) {
            for (const auto& name : select(fmt::format("name FROM pragma_table_info('{}')", table))) {
                present.push_back(name);
            }
        }
        // A record made from an empty row is enough to ask for the names of the columns that it
        // reads. A failure prints the first table alone.
        for (const auto& name : Value::create({})->columnNames()) {
            EXPECT_THAT(present, testing::Contains(name)) << *tables.begin();
        }
    }

    static std::set<std::string> framesOf(const std::string& sheet) {
        // The list is of no use without its texture, so both files are looked for.
        EXPECT_NE(files::find(sheet + ".pvr.ccz"), "");
        // An unreadable list counts as empty. It gives no keys, and the frames looked up in it
        // then fail by name.
        const std::string list = files::read(sheet + ".plist").value_or("");
        const std::string opening = "<key>";
        std::set<std::string> keys;
        // Each key runs from its opening tag to the next `<`: "<key>a.png</key>" gives "a.png".
        // Keys that are not frames are gathered too, which does no harm, as the set is only asked
        // for frame names.
        for (size_t at = list.find(opening); at != std::string::npos; at = list.find(opening, at)) {
            at += opening.size();
            keys.insert(list.substr(at, list.find('<', at) - at));
        }
        return keys;
    }

    static void expectFrames(const std::set<std::string>& sheet, const std::string& prefix, int count) {
        // Frames are numbered from 1 with four digits, so a prefix of "a" and a count of 2 need
        // "a_0001.png" and "a_0002.png". A count of 0 needs none.
        for (int number = 1; number <= count; ++number) {
            const std::string frame = fmt::format("{}_{:04}.png", prefix, number);
            EXPECT_TRUE(sheet.contains(frame)) << frame;
        }
    }

    SqliteHelper* data = nullptr;
};

TEST_F(Content, TablesHaveEveryColumnThatTheirRecordsRead) {
    // Equipment takes its columns from two tables, and a name found in either will do.
    expectColumns<EquipItemValue>({"t_equip", "t_item_common"});
    expectColumns<ItemStrengthenValue>({"t_equip_strengthen", "t_item_common"});
    expectColumns<CommonItemValue>({"t_item_common"});
    expectColumns<ItemComposeValue>({"t_item_compose"});
    expectColumns<HeroValue>({"t_pet"});
    expectColumns<SoldierValue>({"t_soldier"});
    expectColumns<MonsterValue>({"t_monster"});
    expectColumns<AnimationValue>({"t_model_info"});
    expectColumns<SkillValue>({"t_skill"});
    expectColumns<SkillEffectValue>({"t_skilleffect"});
    expectColumns<StageValue>({"t_stage"});
    expectColumns<BattleValue>({"t_battle"});
    expectColumns<TowerValue>({"t_tower"});
    expectColumns<TowerBuffValue>({"t_tower_buff"});
    expectColumns<ArenaRewardValue>({"t_arena_reward"});
    expectColumns<RoleLevelValue>({"t_role_level"});
    expectColumns<RoleMpValue>({"t_role_mp"});
    expectColumns<PetUpLevelValue>({"t_pet_uplevel"});
    expectColumns<PetStarUpLevelValue>({"t_pet_star_uplevel"});
    expectColumns<SoldierUpLevelValue>({"t_soldier_uplevel"});
    expectColumns<FireValue>({"t_pet_fire"});
    expectColumns<XiangxinValue>({"t_phase"});
    expectColumns<PhasePropertyValue>({"t_phase_property"});
    expectColumns<PetRandomValue>({"t_pet_random"});
    expectColumns<YuekaValue>({"t_month_card"});
    expectColumns<Login30Value>({"t_activity_login"});
    expectColumns<QiandaoValue>({"t_activity_sign"});
    expectColumns<FundValue>({"t_activity_fund"});
    expectColumns<AchieveValue>({"t_achieve"});
    expectColumns<ConstantValue>({"t_constant"});
    expectColumns<MessageValue>({"t_message"});
    expectColumns<GuideValue>({"t_guide"});
}

TEST_F(Content, EveryIdInATableNamesARow) {
    // Each line says that the values of `columns` in those rows of `table` that meet `condition`
    // must be found under `key` in `target`. The condition applies to the referring table and not
    // to the target. The key may be an expression: with "f_level - 1" a soldier level of 10 needs
    // the row of level 11.
    const struct {
        const char *table, *columns, *target;
        const char* condition = "1";
        const char* key = "f_id";
    } references[] = {
        {"t_item_common", "f_key", "t_item_common"},
        {"t_item_common", "f_id", "t_equip", "f_type = 1"},
        {"t_item_common", "f_id", "t_reward", "f_type IN (2, 3, 8, 10)", "f_group"},
        {"t_item_common", "f_id", "t_item_compose", "f_type = 11", "f_item_id"},
        {"t_item_compose", "f_compose_id", "t_item_common", "f_compose_type = 1"},
        {"t_item_compose", "f_compose_id", "t_pet", "f_compose_type = 2"},
        {"t_equip_strengthen", "f_up_resumeid", "t_item_common"},
        {"t_pet", "f_job", "t_soldier"},
        {"t_pet", "f_res_model", "t_model_info"},
        {"t_pet", "*_skill", "t_skill"},
        {"t_pet", "f_phase_id_?", "t_phase"},
        {"t_phase", "f_attribute_id", "t_phase_property"},
        {"t_phase", "f_condition_parm", "t_pet", "f_condition = 1"},
        {"t_phase", "f_condition_parm", "t_equip", "f_condition = 2"},
        {"t_soldier", "*_model", "t_model_info"},
        {"t_soldier", "f_expand*_item", "t_shop", "1", "f_item_id"},
        {"t_skill", "f_uplevel*_itemid", "t_shop", "1", "f_item_id"},
        {"t_skill", "*_effect", "t_skilleffect"},
        {"t_skill", "f_pet_id", "t_pet"},
        {"t_battle", "*_reward?", "t_item_common"},
        {"t_battle", "f_open_stage", "t_stage"},
        {"t_stage", "f_battle_id", "t_battle"},
        {"t_stage", "f_reward_item?", "t_item_common"},
        {"t_stage", "f_monster*", "t_monster"},
        {"t_tower", "f_monster*", "t_monster"},
        {"t_tower", "f_reward_item_id_?", "t_item_common"},
        {"t_monster", "f_petid", "t_pet"},
        {"t_arena_reward", "f_reward_item?", "t_item_common"},
        {"t_role_level", "f_pet_level", "t_pet_uplevel", "1", "f_level"},
        {"t_role_level", "f_pet_level", "t_pet_fire", "1", "f_level"},
        {"t_role_level", "f_soldier_level", "t_equip_strengthen", "1", "f_level"},
        {"t_role_level", "f_soldier_level", "t_soldier_uplevel", "1", "f_level - 1"},
        {"t_pet_fire", "f_item_id", "t_item_common"},
        {"t_pet_random", "*_token_item", "t_item_common"},
        {"t_month_card", "f_reward_item_id", "t_item_common"},
        {"t_activity_login", "f_item?", "t_item_common"},
        {"t_activity_login", "f_pet", "t_pet"},
        {"t_activity_sign", "f_item?", "t_item_common"},
        {"t_activity_fund", "f_reward_id_1", "t_item_common", "f_reward_type_1 = 1"},
        {"t_activity_fund", "f_reward_id_1", "t_pet", "f_reward_type_1 = 2"},
        {"t_achieve", "f_reward_item?", "t_item_common"},
        {"t_achieve", "f_reward_petid", "t_pet"},
        {"t_achieve", "f_previous", "t_achieve"},
        {"t_shop", "f_item_id", "t_item_common"},
        {"t_reward", "f_goods_id", "t_item_common", "f_type = 2"},
        {"t_reward", "f_goods_id", "t_pet", "f_type = 3"},
        {"t_recharge_reward", "f_reward_group", "t_reward", "1", "f_group"},
        {"t_gift_code", "f_item_id", "t_item_common"},
        {"t_start_pet", "f_pet_id", "t_pet"},
        {"t_guide", "f_pre_ID", "t_guide"},
    };
    for (const auto& [table, columns, target, condition, key] : references) {
        auto dangling = valuesIn(table, columns, condition);
        // Every id that exists is struck from the set, so what remains refers to nothing, and the
        // failure lists it.
        for (const auto& id : select(fmt::format("{} FROM {}", key, target))) dangling.erase(id);
        EXPECT_THAT(dangling, IsEmpty()) << table << "." << columns << " into " << target;
    }
}

TEST_F(Content, EveryChapterOfTheHubListsTenStagesForEachOfItsModes) {
    // Both ends of a range are included, which makes 22, 3 and 11 chapters.
    for (const auto& [first, last] : {std::pair{1, 22}, {501, 503}, {1001, 1011}}) {
        for (int id = first; id <= last; ++id) {
            const auto* chapter = data->getBattleWithIndex(id);
            ASSERT_TRUE(chapter) << id;
            // Counts the stages that belong to the chapter and are also named in its list, so a
            // stage missing on either side lowers the number. The bars put around the list and the
            // id keep whole ids apart: 10 is not found in "|101|102|". An id that is listed twice
            // counts once.
            const auto stagesIn = [&](const std::string& list) {
                return select(
                           fmt::format("f_id FROM t_stage WHERE f_battle_id = {} AND '|{}|' LIKE '%|' || f_id || '|%'",
                                       id, list))
                    .size();
            };
            EXPECT_EQ(stagesIn(chapter->f_stage), 10u) << id;
            // Chapters of type 0 have ten elite stages as well; the others must have none.
            EXPECT_EQ(stagesIn(chapter->f_cream_stage), chapter->f_type == 0 ? 10u : 0u) << id;
        }
    }
}

TEST_F(Content, EveryIdThatTheCodeNamesHasItsRow) {
    using namespace constant;
    // A line with one id stands for that row alone, as `last` takes the value of `first`.
    // Otherwise every id from first to last needs a row, including those between the two that the
    // code may not name.
    const struct {
        const char* table;
        int first, last = first;
    } ranges[] = {
        {"t_constant", shopRefreshPrice},
        {"t_constant", arenaPurchasesPerDay, lastStaminaPrice},
        {"t_constant", soldierOnGeneralReduction, shieldReduction},
        {"t_constant", arenaFightPrice, coinGoodsText},
        {"t_constant", wornEquipmentText, lastAutoCastSeconds},
        {"t_constant", minHurtJob1, minHurtJob9},
        {"t_constant", towerLevel, secondTowerResetPrice},
        {"t_constant", sweepLockedText, sweepRowMilliseconds},
        {"t_constant", towerPaidResets, towerTopReachedText},
        {"t_constant", starUpHpText, starUpNoMaterialText},
        {"t_constant", monthCardText, shopMaxCount},
        {"t_constant", fundPrice},
        {"t_soldier", troop::swords, troop::decoy},
        {"t_skill", skillId::militia, skillId::boulder},
        {"t_skilleffect", effectId::dodge, effectId::critical},
        {"t_skilleffect", effectId::staminaFull, effectId::drawFiveStars},
        {"t_skilleffect", effectId::generalLevelUp},
        {"t_skilleffect", effectId::roleLevelUp, effectId::starUp},
        {"t_item_common", itemId::smallExpBook},
        {"t_item_common", itemId::mediumExpBook},
        {"t_item_common", itemId::largeExpBook},
        {"t_item_common", itemId::firstTavernToken, itemId::firstTavernToken + 2},
        {"t_item_common", itemId::firstTavernGiftToken, itemId::firstTavernGiftToken + 2},
        {"t_arena_reward", arenaRewardId::first, arenaRewardId::last},
    };
    for (const auto& [table, first, last] : ranges) {
        for (int id = first; id <= last; ++id) {
            EXPECT_FALSE(DBUtil::findRow(table, "f_id", id).empty()) << table << " " << id;
        }
    }
}

TEST_F(Content, EveryPatternTakesTheValuesThatItsScreensGiveIt) {
    // The number 777 must turn up in the result, and no placeholder may be left: a percent sign
    // followed by a dot, a digit or a small letter, as in "%d" or "%.1f". A percent sign that
    // belongs to the text passes if something else follows it.
    const auto expectFilled = [](const std::string& text) {
        EXPECT_THAT(text, testing::HasSubstr("777"));
        EXPECT_FALSE(std::regex_search(text, std::regex("%[.0-9a-z]"))) << text;
    };
    // Descriptions of this trigger type are given two values. 777 comes second, so finding it
    // shows that the pattern reached its second placeholder.
    for (const auto& pattern : valuesIn("t_skill", "f_desc", "f_trigger_type = 1")) {
        expectFilled(formatText(pattern, {12.5, 777}));
    }
    // All other skills, and the phases, are given a single value. UNION also merges equal
    // descriptions, so each is tried once.
    for (const auto& pattern :
         select("f_desc FROM t_skill WHERE f_trigger_type != 1 UNION SELECT f_desc FROM t_phase")) {
        expectFilled(formatText(pattern, {777}));
    }
    expectFilled(formatText(constantText(constant::coinGoodsText), {777}));
}

TEST_F(Content, NoUnitCanStallABattle) {
    for (const char* table : {"t_pet", "t_soldier"}) {
        // Attack must be at least twice the defence of the same row, both at the start and in what
        // each level adds, so growth cannot upset the ratio. An initial attack of 100 allows a
        // defence of up to 50. Units are not compared with one another.
        const char* weakOrOverArmoured = "f_init_atk < 2 * f_init_def OR f_level_add_atk < 2 * f_level_add_def";
        EXPECT_THAT(valuesIn(table, "f_name", weakOrOverArmoured), IsEmpty());
    }
    // A general who cannot move is accepted only if his skill is one of those picked out here; its
    // value at level 1 has to be above 0. Any other would be listed by name.
    const char* immobileForEver = R"(f_move_speed = 0 AND f_skill NOT IN (SELECT f_id FROM t_skill WHERE
        f_trigger_type = 0 AND f_range_type = 3 AND f_sequent_type = 1 AND f_hurt_type = 1 AND f_level1_value > 0))";
    EXPECT_THAT(valuesIn("t_pet", "f_name", immobileForEver), IsEmpty());
    // Skills that bring in generals may not bring in one with a speed of 0, whatever skill that
    // one has.
    const char* withImmobileSoldiers =
        "f_pet_count > 0 AND f_pet_id IN (SELECT f_id FROM t_pet WHERE f_move_speed = 0)";
    EXPECT_THAT(valuesIn("t_skill", "f_name", withImmobileSoldiers), IsEmpty());
}

TEST_F(Content, EveryPictureAndMapIsAFile) {
    // The braces in `file` are replaced by the value of the column. The month card's icon already
    // holds a full file name, so its pattern adds nothing.
    const struct {
        const char *table, *columns, *file;
    } references[] = {
        {"t_item_common", "f_ico", "{}.png"},     {"t_pet", "f_res_*", "{}.png"},
        {"t_pet", "f_icon_id", "{}.png"},         {"t_soldier", "f_res_model", "{}.png"},
        {"t_skill", "f_icon", "{}.png"},          {"t_activity", "f_icon", "{}.png"},
        {"t_month_card", "f_icon", "{}"},         {"t_stage", "f_theme_image", "map/{}.tmx"},
        {"t_tower", "f_backgroud", "map/{}.tmx"},
    };
    for (const auto& [table, columns, file] : references) {
        for (const auto& value : valuesIn(table, columns)) {
            // The pattern comes from the table above and not from a literal, so `fmt::runtime` is
            // needed to pass it on unchecked by the compiler.
            const std::string name = fmt::format(fmt::runtime(file), value);
            EXPECT_FALSE(files::find(name).empty()) << name << " of " << table;
        }
    }
    // The arena's map is named by a constant and by no column of the table above, so it is looked
    // up on its own.
    EXPECT_NE(files::find("map/" + constantText(constant::arenaMap) + ".tmx"), "");
}

TEST_F(Content, EveryFrameIsOnTheSheetThatItIsDrawnFrom) {
    // Each sheet is read once and kept for both loops, as every frame of every row is looked up in
    // one of the three.
    const auto units = framesOf("soldier"), battle = framesOf("skills"), screens = framesOf("uiEffect");
    for (const Row& row : DBUtil::getDataInfo("SELECT * FROM t_model_info")) {
        const auto* model = AnimationValue::create(row);
        expectFrames(units, model->f_prefix + "_daiji", model->f_idle_frame_num);
        expectFrames(units, model->f_prefix + "_yidong", model->f_walk_frame_num);
        expectFrames(units, model->f_prefix + "_gongji", model->f_attack_frame_num);
        expectFrames(units, model->f_prefix + "_siwang", model->f_die_frame_num);
        expectFrames(units, model->f_prefix + "_chongfeng", model->f_assault_frame_num);
        // A trajectory of "0" means none. Any other value is a complete frame name, so it is
        // looked up as it stands, without a number or an ending.
        EXPECT_TRUE(model->f_trajectory == "0" || units.contains(model->f_trajectory)) << model->f_trajectory;
    }

    // These are the ids of the effects that skills name in their sub-effect columns, kept as text
    // and therefore compared with the text of `f_id` below.
    const auto onUnits = valuesIn("t_skill", "f_sub_effect");
    for (const Row& row : DBUtil::getDataInfo("SELECT * FROM t_skilleffect")) {
        const auto* effect = SkillEffectValue::create(row);
        const bool isOnUnit = effect->f_loop == 1;
        // The id decides first: from `staminaFull` on an effect belongs to the screens, even if it
        // loops. Below that, looping effects are looked up among the units and the rest among the
        // battle's skills.
        const auto& sheet = effect->f_id >= effectId::staminaFull ? screens : isOnUnit ? units : battle;
        expectFrames(sheet, effect->f_prefix, effect->f_frame_num);
        // An effect that a skill names as its sub-effect has to loop, because one that plays a
        // single time would take its buff along when it ends.
        EXPECT_TRUE(isOnUnit || !onUnits.contains(row.at("f_id"))) << effect->f_prefix << " would end its buff early";
    }
}

}  // namespace
}  // namespace kestal
