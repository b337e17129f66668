// Reading records from a small database made for the purpose.
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "base/Log.h"
#include "core/data/Constants.h"
#include "core/data/SqliteHelper.h"
#include "storage/Files.h"

namespace kestal {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StaticData : public testing::Test {
protected:
    StaticData() {
        files::setUp(folder, folder);
        log::divert([this](log::Level level, const std::string& line) {
            if (level == log::Level::warning) warnings.push_back(line);
        });
    }

    ~StaticData() override {
        Ref::drainPool();
        log::divert({});
        fs::remove_all(folder);
    }

    // Has to run before a test's first look-up, which settles the database for the whole process;
    // the tests that write tables therefore each need a process of their own.
    void write(const char* statements) {
        const std::string path = folder / databaseFile;
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, statements, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    static SqliteHelper* data() { return SqliteHelper::getInstance(); }

    const fs::path folder = fs::temp_directory_path() / ("kestal-data-" + std::to_string(getpid()));
    std::vector<std::string> warnings;
};

TEST_F(StaticData, ColumnsAreReadByNameFromTheFirstRow) {
    write(R"(CREATE TABLE t_pet(f_name, f_id, f_star, f_job, f_cost, f_skill, f_desc, f_phase_id_3, f_unread);
             INSERT INTO t_pet VALUES('关羽', -1, '12abc', ' -7', 'abc', NULL, NULL, 9, 1),
                                     ('张飞', -1, 0, 0, 0, 0, '', 0, 0))");
    // Both rows have the id -1 and the first one wins. Numbers are taken from the front of a text:
    // '12abc' gives 12, ' -7' gives -7, 'abc' gives 0. A NULL text reads as "0", while a column
    // that the table lacks, such as f_res_face, leaves the field blank.
    const auto* hero = data()->getHeroInfoWithIndex(-1);
    ASSERT_TRUE(hero);
    EXPECT_THAT((std::vector{hero->f_name, hero->f_desc, hero->f_res_face}), ElementsAre("关羽", "0", ""));
    EXPECT_THAT((std::vector{hero->f_star, hero->f_job, hero->f_cost, hero->f_skill, hero->f_init_hp}),
                ElementsAre(12, -7, 0, 0, 0));
    EXPECT_THAT(std::vector(hero->f_phase_id.begin(), hero->f_phase_id.end()), ElementsAre(0, 0, 9));
    EXPECT_NE(data()->getHeroInfoWithIndex(-1), hero);
    EXPECT_FALSE(data()->getHeroInfoWithIndex(2));
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(StaticData, DerivedItemRecordsKeepTheirTablesApart) {
    write(R"(CREATE TABLE t_item_common(f_id, f_name, f_type, f_atk);
             INSERT INTO t_item_common VALUES(1, '铁盔', 1, 99), (2, '木盔', 1, 99);
             CREATE TABLE t_equip(f_id, f_name, f_type, f_atk); INSERT INTO t_equip VALUES(1, 'other', 9, 30);
             CREATE TABLE t_equip_strengthen(f_id, f_level, f_up_num1, f_up_num5, f_split_coin2);
             INSERT INTO t_equip_strengthen VALUES(8, 3, 11, 55, 22))");
    // The name comes from t_item_common, the type and attack from t_equip: 9 and 30 instead of 1
    // and 99. isEquipment() holds although f_type reads 9.
    const auto* helmet = data()->getEquipItemWithIndex(1);
    EXPECT_EQ(helmet->f_name, "铁盔");
    EXPECT_TRUE(helmet->isEquipment());
    EXPECT_EQ(helmet->f_type, 9);
    EXPECT_EQ(helmet->f_atk, 30);
    // An item without a row in t_equip is still returned, with zeros and not with the 1 and 99 of
    // its common row.
    const auto* bare = data()->getEquipItemWithIndex(2);
    EXPECT_EQ(bare->f_type + bare->f_atk, 0);

    // The 3 is matched with f_level, and the row's f_id of 8 is not taken over. Numbers that have
    // no column here, 0 and 6, give 0.
    const auto* step = data()->getItemStrengthenValueWithIndex(3);
    EXPECT_THAT((std::vector{step->f_id, step->getResumeNum(0), step->getResumeNum(1), step->getResumeNum(5),
                             step->getResumeNum(6), step->getSplitCoinNum(2)}),
                ElementsAre(0, 0, 11, 55, 0, 22));
}

TEST_F(StaticData, TheCostOfASkillGrowsWithEachCastAndNeverWraps) {
    // Each cost is the last one times 1.5, rounded: 10, 15, 22.5 to 23, 34.5 to 35. The braces
    // evaluate from left to right, so stepPoint is read before the first call.
    auto* skill = SkillValue::create({{"f_first_mp", "10"}, {"f_mp", "15000"}});
    EXPECT_THAT((std::vector{skill->stepPoint, skill->nextStepPoint(), skill->nextStepPoint(), skill->nextStepPoint()}),
                ElementsAre(10, 15, 23, 35));
    // Growth by half would pass the signed 32-bit range after about 45 of these casts.
    for (int cast = 0; cast < 100; ++cast) ASSERT_GT(skill->nextStepPoint(), 35);
}

TEST_F(StaticData, TutorialStepsAreGroupedByScreenAndOutliveTheFrame) {
    write("CREATE TABLE t_guide(f_id, f_need_scene); INSERT INTO t_guide VALUES(3, 1), (1, 2), (2, 1)");
    SqliteHelper::Guides guides{{1, {GuideValue::create({{"f_id", "7"}})}}};
    data()->getAllGuide(guides);
    Ref::drainPool();
    ASSERT_EQ(guides[1].size(), 3u);
    // Rows are appended in table order to what the map already holds: 7, then 3 and 2, unsorted.
    // The pool is drained by now, so the map must keep the records alive itself.
    EXPECT_THAT((std::vector{guides[1][0]->f_id, guides[1][1]->f_id, guides[1][2]->f_id}), ElementsAre(7, 3, 2));
    EXPECT_EQ(guides[2].size(), 1u);
}

TEST_F(StaticData, TheFirstLookUpOpensTheDatabaseForTheWholeProcess) {
    EXPECT_FALSE(data()->getMessageValueWithIndex(1));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("打开数据库失败"), HasSubstr("查询数据失败")));
    EXPECT_FALSE(fs::exists(SqliteHelper::sqlPath)) << "no empty file stands in for the real one";

    write("CREATE TABLE t_message(f_id); INSERT INTO t_message VALUES(1)");
    // The failed opening is not tried again, so the table written afterwards is not found.
    EXPECT_FALSE(data()->getMessageValueWithIndex(1));
}

TEST_F(StaticData, AMissingConstantIsBlankAndReported) {
    write("CREATE TABLE t_constant(f_id, f_value, f_string_value); INSERT INTO t_constant VALUES(1, 20, '元宝')");
    EXPECT_EQ(constantValue(1), 20);
    EXPECT_EQ(constantText(1), "元宝");
    // Unlike a hero id without a row, a constant without one logs a warning at each look-up, hence
    // two.
    EXPECT_EQ(constantValue(2), 0);
    EXPECT_EQ(constantText(2), "");
    EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace kestal
