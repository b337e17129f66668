// The campaign: chapters, stages, chests and sweeps. Also the report that ends a fight of any type.
// A stage is checked when its fight is asked for and again when it is won, and paid for only then: the player may
// leave the preview, or fight again, without telling the server.
#include "modules/Modules.h"
#include "rules/Armies.h"

namespace kestal::server {
namespace {

// Numbers sent by the client. A value without a name here, such as 3, matches no case in win and
// is refused there.
enum class FightType { stage = 1, arena = 2, tower = 4 };
// Sent to the client as numbers by Chapter::describe.
enum class ChestState { locked = 0, earned = 1, opened = 2 };

constexpr int mainChapter = 0;
constexpr int eliteStage = 2;
constexpr int chestsPerMode = 3;
constexpr int dropsPerStage = 2;

// A stage counts as won once it has an entry, even one of 0 stars, so look for the key and not for
// a positive value.
bool isWon(const Player& player, int stage) { return player.state.stage_stars().contains(stage); }

int fightsLeft(const Player& player, const Row& stage) {
    return stage["f_max_count"] - valueAt(player.state.today().stage_fights(), stage.key());
}

/// The common or the elite half of a chapter, as one player stands in it.
struct Mode {
    // The column holds stage ids separated by bars, so "11|12|13" is three stages. The stars are
    // added up once, here, and do not follow later changes to the player.
    Mode(const Player& player, const Row& chapter, std::string_view listColumn, std::string_view name)
        : name(name), stages(splitNumbers(chapter.text(listColumn), '|')) {
        for (const int stage : stages) stars += valueAt(player.state.stage_stars(), stage);
    }

    int possibleStars() const { return mostStars * static_cast<int>(stages.size()); }

    /// As in the columns of its chests.
    std::string_view name;
    // In the order of play, on which isUnlocked relies to find the stage before.
    std::vector<int> stages;
    int stars = 0;
};

class Chapter {
public:
    Chapter(const Player& player, const Row& row)
        : player(player),
          row(row),
          common(player, row, "f_stage", "common"),
          elite(player, row, "f_cream_stage", "cream") {}

    /// Refuses one that he may not enter.
    static Chapter enter(const Player& player, int id) {
        // An unknown id and a chapter that is still closed are refused with the same prompt.
        const auto* row = player.data.find("t_battle", id);
        require(row, Prompt::stageLocked);
        Chapter chapter(player, *row);
        require(chapter.isOpen(), Prompt::stageLocked);
        return chapter;
    }

    bool isOpen() const {
        // A gate of 0 means that no stage has to be won first; the level is asked for either way.
        const int gate = row["f_open_stage"];
        return player.state.level() >= row["f_open_level"] && (gate == 0 || isWon(player, gate));
    }

    // Stages open one after another within their mode. With common stages 11, 12, 13 and elite
    // stages 21, 22, stage 12 needs 11 to be won and 22 needs 21. Stage 11 is open from the start,
    // while 21 needs full stars on all common stages. A stage once won stays open, and an id in
    // neither list is locked.
    bool isUnlocked(int stage) const {
        for (const auto* mode : {&common, &elite}) {
            const auto place = std::ranges::find(mode->stages, stage);
            if (place == mode->stages.end()) continue;
            if (isWon(player, stage)) return true;
            if (place != mode->stages.begin()) return isWon(player, *std::prev(place));
            return mode == &common || common.stars == common.possibleStars();
        }
        return false;
    }

    /// The first that is not won yet, or else the last.
    int currentStage(const Mode& mode) const {
        const auto next = std::ranges::find_if(mode.stages, [this](int stage) { return !isWon(player, stage); });
        // An empty mode gives 0, as there is no last stage to fall back on.
        return next != mode.stages.end() ? *next : mode.stages.empty() ? 0 : mode.stages.back();
    }

    /// Chests are numbered from 0, the common mode's first.
    ChestState chest(int index) const {
        // One number per chapter holds a bit for each opened chest: with chests 0 and 4 opened it
        // is 1 + 16 = 17. It is read from the player each time, unlike the stars, which were
        // summed when the chapter was built.
        if (valueAt(player.state.chests_opened(), row.key()) & (1 << index)) return ChestState::opened;
        const auto& mode = modeOfChest(index);
        // A mode without stages has 0 stars, which would satisfy a chest that asks for 0, so it is
        // ruled out first.
        const bool isEarned = !mode.stages.empty() && mode.stars >= chestColumn(index, "star");
        return isEarned ? ChestState::earned : ChestState::locked;
    }

    int chestItem(int index) const { return chestColumn(index, "reward"); }

    /// What the answers 2002 and 2006 have in common.
    template <class Message>
    Message describe() const {
        Message answer;
        answer.set_battleid(row.key());
        for (const auto* mode : {&common, &elite}) {
            for (const int stage : mode->stages) *answer.add_stages() = stageRecord(stage);
        }
        int index = 0;
        // The message has six separate fields instead of a list, so their setters are walked in
        // order. Chest 0 goes to the first field, and the elite chests 3 to 5 go to the last
        // three. Reordering them would show chests in the wrong places.
        for (const auto setChest : {&Message::set_reward1, &Message::set_reward2, &Message::set_reward3,
                                    &Message::set_reward4, &Message::set_reward5, &Message::set_reward6}) {
            (answer.*setChest)(static_cast<int>(chest(index++)));
        }
        return answer;
    }

    // The player and the row are held by reference, so a chapter must not outlive them.
    const Player& player;
    const Row& row;
    const Mode common;
    const Mode elite;

private:
    const Mode& modeOfChest(int index) const { return index < chestsPerMode ? common : elite; }

    int chestColumn(int index, std::string_view what) const {
        // Chests are numbered through both modes, but the columns count from 1 in each: chest 4 is
        // the second elite one, and its stars are in f_cream_star2.
        return row.at("f_{}_{}{}", modeOfChest(index).name, what, index % chestsPerMode + 1);
    }

    MsgBeanStage stageRecord(int stage) const {
        MsgBeanStage record;
        record.set_stageid(stage);
        record.set_stars(valueAt(player.state.stage_stars(), stage));
        record.set_daycount(valueAt(player.state.today().stage_fights(), stage));
        record.set_isable(isUnlocked(stage));
        return record;
    }
};

/// Refuses a stage that he may not fight, or not that often.
const Row& stageToFight(const Player& player, int id, int fights = 1) {
    // Used for starting, winning and sweeping, so all three ask for the same things. The chapter
    // comes from the stage's own row, and enter refuses by itself if that chapter is closed.
    const auto* stage = player.data.find("t_stage", id);
    require(stage && Chapter::enter(player, (*stage)["f_battle_id"]).isUnlocked(id), Prompt::stageLocked);
    const int cost = (*stage)["f_resume_sp"];
    // A sweep of 0 is what the client asks for when fights or stamina have run out: say which.
    require(fightsLeft(player, *stage) >= std::max(fights, 1), Prompt::noneLeftToday);
    // The count of fights has already been limited by the line above, so a huge request does not
    // reach this product.
    require(player.state.stamina() >= cost * std::max(fights, 1), Prompt::tooLittleStamina);
    // Comes after the two checks above so that a count of 0 or less, tested there as 1, first gets
    // the prompt that says what has run out.
    require(fights > 0, Prompt::badRequest);
    // A slot of 0 means that the general is not fielded; at least one must be.
    require(std::ranges::any_of(player.state.generals(), &saved::General::slot), Prompt::emptyFormation);
    return *stage;
}

// Books one victory and returns its spoils without giving them; both callers do that. The stage
// must have passed stageToFight, as nothing is checked again here.
Spoils winStage(Player& player, const Row& stage, int stars) {
    player.payStamina(stage["f_resume_sp"]);
    ++(*player.today().mutable_stage_fights())[stage.key()];
    // Looking the stage up creates its entry if there is none, and that entry is what makes isWon
    // true, even when the fight earned 0 stars.
    auto& best = (*player.state.mutable_stage_stars())[stage.key()];
    // A worse repeat does not lower the record: 3 stars followed by 1 stay 3.
    best = std::max(best, stars);
    player.note(Deed::campaignWins);

    Spoils spoils{stage["f_reward_coin"], stage["f_reward_exp"], stage["f_reward_officer_exp"]};
    int drop = 0;
    for (const auto& item : itemColumns(stage, "f_reward_item{}", "f_reward_item{}_count", dropsPerStage)) {
        // Each item is rolled for separately, so a win can bring both, one or none. The number
        // goes up with each item to pick the matching column, so the first is tested against
        // f_rewarditem1_prob.
        if (player.world.dice.chance(stage.at("f_rewarditem{}_prob", ++drop))) spoils.items.push_back(item);
    }
    return spoils;
}

Answer listChapters(Player& player, const Req2009GetBattleList&) {
    Res2010BattleList answer;
    for (const auto& row : player.data.rows("t_battle")) {
        // Built directly and not through enter, which would refuse the closed chapters that this
        // list has to show too.
        const Chapter chapter(player, row);
        auto& record = *answer.add_battleinfos();
        record.set_battleid(row.key());
        record.set_isopen(chapter.isOpen());
        record.set_type(row["f_type"]);
        record.set_star(chapter.common.stars + chapter.elite.stars);
        record.set_maxstar(chapter.common.possibleStars() + chapter.elite.possibleStars());
    }
    return answer;
}

Answer describeChapter(Player& player, const Req2001QueryBattleStage& request) {
    const auto chapter = Chapter::enter(player, request.battleid());
    auto answer = chapter.describe<Res2002Battle>();
    answer.set_commonstageid(chapter.currentStage(chapter.common));
    answer.set_creamstageid(chapter.currentStage(chapter.elite));
    answer.set_ismonthcard(player.hasMonthCard());
    return answer;
}

Answer openChest(Player& player, const Req2005GetStarReward& request) {
    const auto chapter = Chapter::enter(player, request.battleid());
    const int index = request.rewardindex();
    // Checked before the index is used, since it becomes both a bit position and part of a column
    // name. Valid ones are 0 to 5.
    require(index >= 0 && index < 2 * chestsPerMode, Prompt::badRequest);
    // An opened chest is told apart first, so that asking twice gets a different prompt from
    // asking too early.
    require(chapter.chest(index) != ChestState::opened, Prompt::alreadyClaimed);
    require(chapter.chest(index) == ChestState::earned, Prompt::notEarned);
    (*player.state.mutable_chests_opened())[request.battleid()] |= 1 << index;
    player.give(Reward::item(chapter.chestItem(index)));

    // The chapter reads the opened chests from the player, so this shows the new state although it
    // was built before the chest was opened.
    auto answer = chapter.describe<Res2006GetStarRewardSuccess>();
    *answer.mutable_changeinfos() = changedItems(player);
    return answer;
}

Answer startFight(Player& player, const Req2007CheckFightStart& request) {
    const auto& stage = stageToFight(player, request.stageid());
    auto answer = fightBetween<Res2008ResultFightStart>(fieldedRecords(player.data, player.state),
                                                        defendersOf(player.data, stage));
    answer.set_result(true);
    return answer;
}

/// For the answers 2004 and 2012, whose amounts are only shown.
template <class Message>
void reportNewState(const Player& player, Message& answer) {
    *answer.mutable_roleinfo() = roleRecord(player);
    *answer.mutable_petinfo() = fieldedRecords(player.data, player.state);
    *answer.mutable_infos() = changedItems(player);
}

// Each type does its own checks and bookkeeping and returns the spoils, which endFight then gives
// in one place.
Spoils win(Player& player, const Req2003FightStage& report) {
    require(report.stars() >= 0 && report.stars() <= mostStars, Prompt::badRequest);
    switch (FightType{report.type()}) {
        case FightType::stage: return winStage(player, stageToFight(player, report.stageid()), report.stars());
        case FightType::arena: return winDuel(player, report.roleid());
        case FightType::tower: return winFloor(player, report.towerlevel(), report.stars());
    }
    throw Refusal{Prompt::badRequest};
}

// Looks at no more than the daily count and the stamina, as the stage has just been fought and
// won. It is asked after that fight was paid for, so it speaks of the next one.
bool canFightAgain(const Player& player, const Row& stage) {
    return fightsLeft(player, stage) > 0 && player.state.stamina() >= stage["f_resume_sp"];
}

// Only the ids that belong to the report's type count; the others are left over from earlier fights.
Answer endFight(Player& player, const Req2003FightStage& report) {
    const FightType type{report.type()};
    // A lost stage costs nothing and leaves no trace here. The arena and the tower are told, as
    // they keep books on losses too.
    if (!report.win()) {
        if (type == FightType::arena) loseDuel(player, report.roleid());
        if (type == FightType::tower) loseFloor(player, report.towerlevel());
        // The client would show any 2004 as a victory.
        return {};
    }
    const auto spoils = win(player, report);
    // Given before the answer is filled, so the role and generals are shown with their gains
    // included.
    player.give(spoils);

    Res2004FightState answer;
    reportNewState(player, answer);
    answer.set_type(report.type());
    answer.set_stars(report.stars());
    answer.set_coin(spoils.coins);
    answer.set_roleexp(spoils.roleExp);
    answer.set_petexp(spoils.generalExp);
    *answer.mutable_additems() = rewardLines(player.data, spoils.items);
    // The type is tested first, so that a stage id left over from another fight is not looked up
    // after a duel or a tower floor.
    answer.set_isag(type == FightType::stage && canFightAgain(player, player.data.row("t_stage", report.stageid())));
    return answer;
}

Answer sweep(Player& player, const Req2011QuickFightStage& request) {
    require(player.hasMonthCard(), Prompt::needsMonthCard);
    // The record must hold full stars; the sweep then passes the same number on, so it leaves the
    // record unchanged.
    require(valueAt(player.state.stage_stars(), request.stageid()) == mostStars, Prompt::needsThreeStars);
    // The whole sweep is checked at once, before anything is paid: 5 fights at 6 stamina need 30
    // in hand. So it is either refused as a whole or run to its end, not broken off halfway.
    const auto& stage = stageToFight(player, request.stageid(), request.count());

    Res2012QuickFightFinish answer;
    for (int done = 0; done < request.count(); ++done) {
        // Each round pays its own stamina, counts towards the day and rolls its own drops, which
        // is why each gets its own line in the answer.
        const auto spoils = winStage(player, stage, mostStars);
        player.give(spoils);
        auto& line = *answer.add_rewards();
        line.set_coin(spoils.coins);
        line.set_exp(spoils.roleExp);
        line.set_petexp(spoils.generalExp);
        *line.mutable_additems() = rewardLines(player.data, spoils.items);
    }
    // Reported once, after the last round, as it shows the final state and not the steps.
    reportNewState(player, answer);
    return answer;
}

}  // namespace

// Counts afresh from the stored stars instead of keeping a tally, so repeating a stage does not
// add to the stages won. A deed other than the three named below gives 0.
int campaignProgress(const Player& player, Deed deed) {
    int progress = 0;
    for (const auto& [id, stars] : player.state.stage_stars()) {
        const auto& stage = player.data.row("t_stage", id);
        const bool isElite = stage["f_type"] == eliteStage;
        if (deed == Deed::campaignStars) progress += stars;
        if (deed == Deed::eliteStagesWon) progress += isElite;
        if (deed == Deed::commonStagesWon) {
            // A common stage counts if its chapter is also of the main type, so those in other
            // chapters are left out. Elite stages and stars are counted whatever the chapter.
            progress += !isElite && player.data.row("t_battle", stage["f_battle_id"])["f_type"] == mainChapter;
        }
    }
    return progress;
}

void addBattle(Routes& routes) {
    routes.add(listChapters);
    routes.add(describeChapter);
    routes.add(openChest);
    routes.add(startFight);
    routes.add(endFight);
    routes.add(sweep);
}

}  // namespace kestal::server
