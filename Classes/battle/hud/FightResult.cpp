// The HUD after the fight: it reports the outcome, and the player sees what he has won, then fights again or returns.
#include "battle/hud/BattleFacts.h"
#include "battle/hud/FightShengjiPanel.h"
#include "battle/hud/FightUIPanel.h"
#include "core/app/Scenes.h"
#include "core/ui/Guidelines.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

namespace tag {
constexpr int lostStageName = 185;
constexpr int whenLost = 186;
constexpr int whenRefused = 187;
constexpr int returnAfterDefeat = 188;
constexpr int lostLeader = 189;

// Index i holds star i + 1, the order in which showStarsWon asks for the time limits.
constexpr std::array stars{110, 111, 112};
constexpr int leader = 120;
constexpr int stageName = 124;
constexpr int time = 125;
constexpr int eliteMark = 126;
constexpr int coins = 130;
constexpr int roleExpGained = 131;
constexpr int petExpGained = 133;
constexpr int noItems = 134;
constexpr RewardCell items[] = {{213, 135, 127, 10269}, {214, 138, 139, 10270}};
constexpr int roleExpBar = 140;
constexpr int roleExp = 142;
constexpr int cardTemplate = 144;
constexpr int rewardList = 216;
constexpr int again = 155;
constexpr int returnAfterVictory = 158;

constexpr int face = 145;
constexpr int level = 147;
constexpr int expGained = 153;
constexpr int levelRose = 154;
constexpr int levelUnchanged = 215;
}  // namespace tag

constexpr int eliteStage = 2;
constexpr std::size_t cardsInRow = 5;
constexpr float cardGap = 10;
constexpr float starInterval = 0.15f;
/// By the stars earned.
constexpr std::array starSounds{sound::oneStar, sound::oneStar, sound::twoStars, sound::threeStars};

/// The game state's, which is brought up to date after the panel is built. An unknown general has not changed.
int levelBefore(const MsgBeanPet& pet) {
    const MsgBeanPet* kept = gameData().getPetWithOnlyId(pet.id());
    return (kept ? *kept : pet).level();
}

class PetItem : public RowWidget {
public:
    static PetItem* create(Widget* card, const MsgBeanPet& pet, int petExp) { return make<PetItem>(card, pet, petExp); }

    bool init(Widget* card, const MsgBeanPet& pet, int petExp) {
        RowWidget::init(card);
        // For a model without a record the picture of the layout stays.
        if (const auto* hero = SqliteHelper::getInstance()->getHeroInfoWithIndex(pet.modelid())) {
            widget<Image>(tag::face)->setPicture(pictureNamed(hero->f_res_face));
        }
        widget<Label>(tag::level)->setNumber(pet.level());
        widget<Label>(tag::expGained)->setNumber(petExp);
        // Equal levels show one mark and a rise shows the other; a level lower than before would
        // show neither.
        widget(tag::levelUnchanged)->setVisible(levelBefore(pet) == pet.level());
        widget(tag::levelRose)->setVisible(levelBefore(pet) < pet.level());
        return true;
    }
};

class SuccessListGroup : public Widget {
public:
    using Generals = std::span<const MsgBeanPet* const>;

    static SuccessListGroup* create(const Widget* card, Generals generals, int petExp) {
        return make<SuccessListGroup>(card, generals, petExp);
    }

    bool init(const Widget* card, Generals generals, int petExp) {
        // The row has room for five cards even when fewer generals are left for it.
        setSize({cardsInRow * card->size().width, card->size().height});
        float x = 0;
        for (const MsgBeanPet* pet : generals) {
            auto* item = PetItem::create(card->clone(), *pet, petExp);
            item->setPosition({x, 0});
            addChild(item);
            // Cards 100 wide stand at 0, 110, 220 and so on.
            x += card->size().width + cardGap;
        }
        return true;
    }
};

void starSound() { audio::playEffect(sound::oneStar); }

void popStar(Node* star, float delay) {
    constexpr float seconds = 0.2f;
    star->setScale(3);
    star->setOpacity(0);
    // The star waits unseen, enlarged and transparent. After the delay it is shown, shrinks to its
    // proper size while it fades in, and sounds as it lands.
    star->setVisible(false);
    star->run(act::sequence({act::delay(delay), act::show(),
                             act::together({act::scaleTo(seconds, 1), act::fadeIn(seconds)}), act::call(starSound)}));
}

}  // namespace

void FightUIPanel::showSuccess() {
    // A victory shows nothing yet: takeResult builds the panel when the answer to the report
    // arrives, and this phase is what lets it.
    phase = Phase::awaitingResult;
    removeLayout();
    reportBattle(true);
}

void FightUIPanel::showFail() {
    phase = Phase::over;
    setTimeScale(1);
    removeLayout();
    reportBattle(false);
    // A defeat is shown at once, without waiting for the server's answer.
    showReturnOnly(true);
    audio::playEffect(sound::defeat);
}

void FightUIPanel::reportBattle(bool won) {
    const auto& battle = gameData();
    Req2003FightStage report;
    report.set_battleid(battle.battleId);
    report.set_stageid(battle.stageId);
    report.set_win(won);
    report.set_usetime(battle.fightSeconds);
    report.set_type(battle.fightType);
    // A defeat fills in all the optional fields, with 0 stars. A victory sends only what its kind
    // of fight needs: stars for a stage, the opponent's id for an arena duel, stars and floor for
    // the tower.
    if (!won || battleHasStars()) report.set_stars(won ? starsEarned() : 0);
    if (!won || battle.fightType == FightTypeArena) report.set_roleid(battle.enemyRoleId);
    if (!won || battle.fightType == FightTypeTower) report.set_towerlevel(battle.towerLevel);
    sendRequest(code::reqFightStage, report);
}

void FightUIPanel::showReturnOnly(bool lost) {
    setTimeScale(1);
    showLayout("fightfl.ExportJson");
    // One layout serves two cases, and exactly one of the two messages is visible.
    widget(tag::whenLost)->setVisible(lost);
    widget(tag::whenRefused)->setVisible(!lost);
    widget<Image>(tag::lostLeader)->setPicture(leaderFigure(myPets));
    widget(tag::lostStageName)->setVisible(stageRecord != nullptr);
    widget<Label>(tag::lostStageName)->setText(opponentName());
    wire({tag::returnAfterDefeat}, &FightUIPanel::resultButtonHandler);
}

// The panel is built for each answer once the battle is reported, after a defeat too.
void FightUIPanel::takeResult(const Res2004FightState& result) {
    const bool reported = phase == Phase::awaitingResult || phase == Phase::over;
    // Must come before the updates below. The panel compares the answer with the game state, and
    // once that is up to date no general or player would seem to have risen.
    if (reported) showSuccessPanel(result);
    gameData().updateItems(result.infos());
    gameData().updatePets(result.petinfo());
    gameData().setRoleInfo(result.roleinfo());
    if (reported) audio::playEffect(sound::victory);
}

void FightUIPanel::showSuccessPanel(const Res2004FightState& result) {
    phase = Phase::over;
    setTimeScale(1);
    Guidelines::checkPanel(PanelId::fightResult);
    // Over what is on show, a defeat too.
    addLayout("fightrt.ExportJson");
    showStarsWon();
    widget<Image>(tag::leader)->setPicture(leaderFigure(myPets));
    showStageNamed();
    widget<Label>(tag::time)->setText(clockText(gameData().fightSeconds));
    showGains(result);
    showGenerals(result);

    const MsgBeanPersion& oldRole = *gameData().getRoleInfo();
    // An answer without a role leaves the present one in both places, so no rise in level is
    // announced.
    const MsgBeanPersion& role = result.has_roleinfo() ? result.roleinfo() : oldRole;
    const auto* level = SqliteHelper::getInstance()->getRoleLevelValueWithIndex(role.level());
    widget<LoadingBar>(tag::roleExpBar)->setShare(role.exp(), level ? level->f_exp : 0);
    widget<Label>(tag::roleExp)->setNumber(role.exp());

    widget(tag::again)->setVisible(result.isag() != 0);
    wire({tag::again, tag::returnAfterVictory}, &FightUIPanel::resultButtonHandler);
    if (role.level() > oldRole.level()) addChild(FightShengjiPanel::create(role, level));
}

/// Outside the campaign and the tower the stars stand as the layout has them.
void FightUIPanel::showStarsWon() {
    if (battleHasStars()) {
        // With limits of 90, 60 and 30 seconds, a fight of 45 seconds shows the first two stars,
        // and starsEarned counts down from 3 to 2.
        for (int i = 0; i < mostStars; ++i) widget(tag::stars[i])->setVisible(isInTimeFor(i + 1));
        audio::playEffect(starSounds[starsEarned()]);
    }
    for (int i = 0; i < mostStars; ++i) {
        // The visibility is read before popStar hides the star for its delay, so stars that were
        // not won stay hidden and silent.
        if (Widget* star = widget(tag::stars[i]); star->isVisible()) {
            // The stars follow one another at 0, 0.15 and 0.3 seconds.
            popStar(star, starInterval * static_cast<float>(i));
        }
    }
}

/// A tower floor leaves the name and the kind of stage as the layout has them; an arena duel has neither.
void FightUIPanel::showStageNamed() {
    const FightType type = gameData().fightType;
    if (type == FightTypeTower) return;
    if (type != FightTypeStage) {
        widget(tag::stageName)->setVisible(false);
        widget(tag::eliteMark)->setVisible(false);
        return;
    }
    widget<Label>(tag::stageName)->setText(opponentName());
    // A stage of type 1 shows the mark unticked and type 2 shows it ticked; type 3, or no record,
    // hides it.
    widget(tag::eliteMark)->setVisible(stageRecord && stageRecord->f_type <= eliteStage);
    widget<CheckBox>(tag::eliteMark)->setSelected(stageRecord && stageRecord->f_type == eliteStage);
}

void FightUIPanel::showGains(const Res2004FightState& result) {
    widget<Label>(tag::coins)->setNumber(result.coin());
    widget<Label>(tag::roleExpGained)->setNumber(result.roleexp());
    widget<Label>(tag::petExpGained)->setNumber(result.petexp());
    std::vector<Reward> items;
    for (const auto& item : result.additems()) items.push_back(Reward::item(item.itemmodeid(), item.num()));
    showRewards(layout, tag::items, items, RewardCell::Count::timesAlways);
    // Also true for an empty list, so the notice appears when the answer brings no items at all.
    widget(tag::noItems)->setVisible(std::ranges::all_of(items, &Reward::isEmpty));
}

void FightUIPanel::showGenerals(const Res2004FightState& result) {
    std::vector<const MsgBeanPet*> generals;
    // The list holds pointers into the answer, so it must not outlive this call.
    for (const auto& pet : result.petinfo()) {
        // Generals who rose go to the front, each before the last, and the others to the end: if A
        // and C rose and B did not, the order is C, A, B.
        generals.insert(pet.level() > levelBefore(pet) ? generals.begin() : generals.end(), &pet);
    }
    const Handle<Widget> card = park(widget(tag::cardTemplate));
    auto* rewardList = widget<ListView>(tag::rewardList);
    for (std::size_t first = 0; first < generals.size(); first += cardsInRow) {
        // Twelve generals make rows of 5, 5 and 2; the minimum keeps the last span within the
        // list.
        const auto row = std::span(generals).subspan(first, std::min(cardsInRow, generals.size() - first));
        rewardList->append(SuccessListGroup::create(card, row, result.petexp()));
    }
}

void FightUIPanel::resultButtonHandler(Widget* sender) {
    acknowledgeTap(sender);
    // Both return buttons end up here, after a victory and after a defeat; the rest prepares
    // another fight.
    if (sender->tag() != tag::again) return leaveBattle();
    clearFormationArr();
    // The units are let go here, and not again when the old map leaves.
    gameData().releaseCharactors();
    gameData().releaseFlag = false;
    scenes::showBattle();
}

}  // namespace kestal
