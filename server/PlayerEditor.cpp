// Short cuts to states that would take hours of play to reach.
#include "rules/Player.h"

namespace kestal::server {

// Stores the key of the level's row in t_role_level, not the argument itself. Experience starts
// again from 0, so nothing earned towards the former level counts towards the new one.
void PlayerEditor::setLevel(int level) {
    player.state.set_level(player.data.row("t_role_level", level).key());
    player.state.set_exp(0);
}

void PlayerEditor::setSchooling(int skillLevel, int pointPurchases) {
    // Writing through the map's index adds a skill that has no entry yet, so each of roleSkills
    // ends at this level, whether or not it had been learned.
    for (const int skill : roleSkills) (*player.state.mutable_skill_levels())[skill] = skillLevel;
    player.state.set_skill_point_purchases(pointPurchases);
}

// With 30 coins, an amount of -50 gives max(0, -20), which leaves 0 rather than a debt.
void PlayerEditor::addCoins(int amount) { player.state.set_coins(std::max(0, player.state.coins() + amount)); }

void PlayerEditor::addIngots(int amount) { player.state.set_ingots(std::max(0, player.state.ingots() + amount)); }

void PlayerEditor::addStamina(int amount) { player.state.set_stamina(std::max(0, player.state.stamina() + amount)); }

int64_t PlayerEditor::addItem(int model, int count) { return player.addItems(model, count).id(); }

int64_t PlayerEditor::addGeneral(const General& wanted) {
    // Runs before the new general exists, or it would bench him too. With a wanted slot of 0 it
    // changes nothing, since it only finds those who already stand at 0.
    for (auto& other : *player.state.mutable_generals()) {
        if (other.slot() == wanted.slot) other.set_slot(0);
    }
    auto& general = player.addGeneral(wanted.model);
    general.set_level(wanted.level);
    general.set_soldier_level(wanted.soldierLevel);
    // Adds to the count that addGeneral has set, so this line must come after it.
    general.set_soldier_count(general.soldier_count() + wanted.extraSoldiers);
    general.set_active_level(wanted.skillLevel);
    general.set_passive_level(wanted.skillLevel);
    general.set_slot(wanted.slot);
    if (wanted.star > 0) general.set_star(wanted.star);
    return general.id();
}

void PlayerEditor::wear(int64_t generalId, int itemModel) {
    const int place = player.data.row("t_equip", itemModel)["f_position"];
    auto& worn = *player.general(generalId).mutable_equipment();
    // Places count from 1, and 0 stands for an empty one. A piece for place 4 on a general with
    // two entries lengthens the list to four and is written at index 3; a list that is long enough
    // keeps its length.
    worn.Resize(std::max(worn.size(), place), 0);
    worn[place - 1] = player.addItems(itemModel, 1).id();
}

void PlayerEditor::removeGenerals() { player.state.clear_generals(); }

void PlayerEditor::clearStage(int stageId, int stars) {
    (*player.state.mutable_stage_stars())[player.data.row("t_stage", stageId).key()] = stars;
}

void PlayerEditor::reopenStage(int stageId) {
    // Erasing a stage that has no entry does nothing, so a stage never won or fought may be passed
    // too.
    player.state.mutable_stage_stars()->erase(stageId);
    player.today().mutable_stage_fights()->erase(stageId);
}

void PlayerEditor::clearChapter(int chapterId, int stars) {
    // The chapter's row holds its stages as one text: "101|102|103" clears those three, each with
    // the same stars.
    for (const int stage : splitNumbers(player.data.row("t_battle", chapterId).text("f_stage"), '|')) {
        clearStage(stage, stars);
    }
}

void PlayerEditor::climbTowerTo(int floor) {
    // For floor 5, four floors are won and the list of floor stars gets four entries. The
    // achievements take the best floor from the length of that list, so it has to agree with the
    // count.
    const int won = floor - 1;
    player.state.mutable_climb()->set_floors_won(won);
    player.state.mutable_climb()->set_stars(won * mostStars);
    player.state.mutable_floor_stars()->Resize(won, mostStars);
    player.state.mutable_climb()->set_failures(0);
}

void PlayerEditor::giveMonthCard() { player.addMonthCard(player.data.rows("t_month_card").at(0)); }

void PlayerEditor::finishGuideSteps(const std::vector<int>& steps) {
    player.state.mutable_guide_steps()->Add(steps.begin(), steps.end());
}

void PlayerEditor::finishTutorial() {
    // Emptied first, so that steps added before by finishGuideSteps are not listed twice.
    player.state.clear_guide_steps();
    for (const auto& step : player.data.rows("t_guide")) player.state.add_guide_steps(step.key());
}

void PlayerEditor::sendMail(const std::string& title, const std::string& text, const std::vector<Reward>& attachments) {
    // The sender is the one named in the first row of t_mail, whatever the title and text.
    player.addMail(title, player.data.rows("t_mail").at(0).text("f_sender"), text, attachments);
}

}  // namespace kestal::server
