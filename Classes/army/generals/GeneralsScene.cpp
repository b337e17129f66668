// The generals screen's list, tabs and buttons, and the server's answers.
#include "army/generals/GeneralsScene.h"

#include "army/generals/AddAmountPanel.h"
#include "army/generals/AddExpPanel.h"
#include "army/generals/LevelUpPanel.h"
#include "army/generals/OusterPanel.h"
#include "army/generals/SkillUpPanel.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Numbers.h"
#include "core/ui/Tabs.h"

namespace kestal {
namespace {

namespace tag {
constexpr int back = 1041;
constexpr int heroList = 1072;
constexpr int heroRow = 1074;
constexpr int heroCount = 1059;
constexpr int noGeneralsHint = 60001;
constexpr int tabBoxes[] = {1038, 1039, 1040, 53335};
constexpr int tabPages[] = {1099, 1085, 1042, 53286};

constexpr int addExperience = 1064;
constexpr int dismiss = 1065;
constexpr int troopSize = 1111;
constexpr int troopLevel = 1112;
constexpr int passiveSkill = 1093;
constexpr int activeSkill = 1094;
}  // namespace tag

constexpr int roomForGenerals = 20;

// Sorts greatest first by the tuple: fielded generals, then higher star, level and id. The id
// settles ties, so equal generals do not change places between rebuilds. updateStarUseList walks
// the rows backwards and needs this order. The pointers lead into gameData().pets and are for use
// before that changes.
std::vector<const MsgBeanPet*> sortedPets() {
    std::vector<const MsgBeanPet*> pets;
    for (const auto& [id, pet] : gameData().pets) pets.push_back(&pet);
    std::ranges::sort(pets, std::greater(), [](const MsgBeanPet* pet) {
        return std::tuple(isFielded(*pet), pet->star(), pet->level(), pet->id());
    });
    return pets;
}

// Fits each answer type that has coin(), ingot() and itemchange(). The answer to strengthening
// names its fields otherwise, so applyStrengthening stores them itself.
template <class Message>
void applyCosts(const Message& answer) {
    gameData().add_coin(answer.coin());
    gameData().add_ingot(answer.ingot());
    gameData().updateItems(answer.itemchange());
}

}  // namespace

bool GeneralsScene::init() {
    if (!initWithLayout("harrick.ExportJson", SceneId::generals, tag::back)) return false;
    heroList = widget<ListView>(tag::heroList);
    // Kept as the pattern that initList clones for each general.
    heroRowTemplate = park(widget(tag::heroRow));
    wireTabs(layout, tag::tabBoxes, std::bind_front(&GeneralsScene::tabSelectedHandler, this));
    wire({tag::addExperience, tag::dismiss, tag::troopSize, tag::troopLevel, tag::passiveSkill, tag::activeSkill},
         &GeneralsScene::buttonHandler);
    initSlots();
    initStarTab();
    initTips();
    listen(this,
           {code::resSkillUpLevel, code::resFirePet, code::resPetUpdate, code::resPetEatBook, code::resPetUpStar,
            code::resPetStarAtt, code::resShopBuySuccess, code::resEquipUplevel},
           &GeneralsScene::requestHandler);
    // Must follow initStarTab, because updateStarUseList clears starList even when another tab is
    // shown.
    tabSelectedIndex(attributesTab);
    initList();
    return true;
}

// Rebuilds all rows and selects the same general as before, found by id because his place may have
// changed. If he is gone, or nobody was selected yet, row 0 is taken. With no generals at all,
// listSelectedIndex returns at once and currentItem stays null.
void GeneralsScene::initList() {
    heroList->clear();
    // Let go before the new selection, or listSelectedIndex would try to unmark a row that has
    // just been cleared.
    currentItem = nullptr;
    widget<Label>(tag::heroCount)->setText(fractionText(gameData().getPetsSize(), roomForGenerals));
    widget(tag::noGeneralsHint)->setVisible(gameData().pets.empty());

    std::size_t selected = 0;
    for (const MsgBeanPet* pet : sortedPets()) {
        // The size before appending is the position the row will get: the first gets 0, the second
        // 1. The tap handler keeps that number, which holds because the list is rebuilt as a
        // whole.
        const std::size_t index = heroList->rows().size();
        if (pet->id() == selectedPetId) selected = index;
        auto* row = HeroListItem::create(heroRowTemplate->clone());
        row->setInfo(*pet);
        row->onTap([this, index](Widget*) { listSelectedIndex(index); });
        heroList->append(row);
    }
    listSelectedIndex(selected);
    if (currentItem) heroList->reveal(currentItem);
    // Selecting a row refreshes the candidates only if that general can still gain a star. This
    // call also covers one who cannot, and an empty list.
    updateStarUseList();
}

void GeneralsScene::listSelectedIndex(std::size_t index) {
    // An index past the end, such as 0 on an empty list, changes nothing.
    if (index >= heroList->rows().size()) return;
    if (currentItem) currentItem->setSelected(false);
    currentItem = static_cast<HeroListItem*>(heroList->rows()[index].get());
    currentItem->setSelected(true);
    // Set before updateStarCover, since the candidate list it may rebuild leaves out the general
    // with this id.
    selectedPetId = currentItem->general.id;
    redrawSelected();
    if (const MsgBeanPet* pet = currentPet()) updateStarCover(pet->star());
}

void GeneralsScene::tabSelectedHandler(int tab) {
    reportToGuide(widget(tag::tabBoxes[tab]));
    tabSelectedIndex(static_cast<Tab>(tab));
}

// The tab's number is also its index in tabBoxes and tabPages, so the enum and both arrays must
// keep one order: starTab is 3 and shows page 53286.
void GeneralsScene::tabSelectedIndex(Tab tab) {
    shownTab = tab;
    markTab(layout, tag::tabBoxes, tab);
    for (const int page : tag::tabPages) widget(page)->setVisible(page == tag::tabPages[tab]);
    // Comes after shownTab is set. It fills the candidates when the star tab appears and empties
    // them when the player leaves it.
    updateStarUseList();
}

void GeneralsScene::buttonHandler(Widget* sender) {
    acknowledgeTapGuideFirst(sender);
    // The panels are built from currentItem, so none opens while the list is empty or its general
    // is gone from the game data.
    if (!currentPet()) return;
    switch (sender->tag()) {
        case tag::addExperience: return open(AddExpPanel::create(currentItem));
        case tag::dismiss: return open(OusterPanel::create(currentItem));
        case tag::troopSize: return open(AddAmountPanel::create(currentItem));
        case tag::troopLevel: return open(LevelUpPanel::create(currentItem));
        case tag::passiveSkill: return open(SkillUpPanel::create(passiveSkill, currentItem));
        case tag::activeSkill: return open(SkillUpPanel::create(activeSkill, currentItem));
    }
}

void GeneralsScene::open(PopUpPanel* panel) {
    // A panel that openPanel turns down does not replace the former one, which then goes on
    // receiving refreshPanel.
    if (openPanel(panel)) currentPanel = panel;
}

// Answers that change data are stored in gameData() before anything is redrawn, because the screen
// and its panels look their generals up there by id.
void GeneralsScene::requestHandler(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resSkillUpLevel: {
            const auto raise = answer.as<Res3002SkillUpLevel>();
            gameData().updateOnePet(raise.changepet());
            applyCosts(raise);
            redrawSelected();
            return refreshPanel();
        }
        case code::resPetEatBook: {
            const auto reading = answer.as<Res3016PetEatBook>();
            gameData().updateOnePet(reading.petinfo());
            gameData().updateItem(reading.itemchange());
            redrawSelected();
            return refreshPanel();
        }
        case code::resFirePet: {
            const auto dismissal = answer.as<Res3006FirePet>();
            gameData().removePetWithOnlyId(dismissal.id());
            applyCosts(dismissal);
            // The set of rows has changed, so redrawing is not enough. If the dismissed general
            // was the selected one, his id is no longer found and the first row is selected.
            return initList();
        }
        case code::resShopBuySuccess: applyMaterialPurchase(answer.as<Res5004ShopBuySuccess>()); return refreshPanel();
        case code::resPetUpdate: return applyUpdate(answer.as<Res3010PetUpdate>());
        case code::resPetUpStar: return applyStarUp(answer.as<Res3018PetUpStar>());
        case code::resPetStarAtt: return showPreview(answer.as<Res3020PetStarAtt>());
        case code::resEquipUplevel: return applyStrengthening(answer.as<Res6006EquipUplevel>());
    }
}

void GeneralsScene::applyUpdate(const Res3010PetUpdate& update) {
    const MsgBeanPet& after = update.petinfo();
    const MsgBeanPet* before = gameData().getPetWithOnlyId(after.id());
    // Compared before updateOnePet replaces the stored values. A troop going from level 3 to 4
    // counts as a change, as does the general's own level; a general not yet stored counts as
    // none.
    const bool levelChanged =
        before && (before->level() != after.level() || before->soldierlevel() != after.soldierlevel());
    if (levelChanged) audio::playEffect(sound::armyLevelUp);
    gameData().updateOnePet(after);
    applyCosts(update);
    redrawSelected();
    // Reading the flag also clears it, so later updates stay silent until it is set again.
    if (std::exchange(gameData().equipWornFlag, false)) audio::playEffect(sound::equipment);
    // The quick raise of a troop is answered this way, with its panel still open.
    if (levelChanged) refreshPanel();
}

void GeneralsScene::applyStarUp(const Res3018PetUpStar& starUp) {
    const MsgBeanPet* before = gameData().getPetWithOnlyId(starUp.topet().id());
    // Needs the old star, so it precedes updateOnePet. Going from 4 to 5 shows the effect;
    // progress gained within star 4 does not, though the sound at the end plays in both cases.
    if (before && before->star() < starUp.topet().star()) showStarUpEffect();
    gameData().updateOnePet(starUp.topet());
    for (const auto id : starUp.frompetids()) gameData().removePetWithOnlyId(id);
    gameData().updateItems(starUp.itemchange());
    // The materials have left and a new star can move the general up, so the list is sorted anew.
    initList();
    audio::playEffect(sound::upgradeDone);
}

void GeneralsScene::applyStrengthening(const Res6006EquipUplevel& result) {
    gameData().add_coin(result.addcopper());
    gameData().updateItem(result.iteminfo());
    gameData().updateItems(result.changeiteminfos());
    gameData().updateOnePet(result.petinfo());
    // The piece and the general are both stored by now; updateSlots reads the piece's new level
    // from there.
    redrawSelected();
    audio::playEffect(sound::upgradeDone);
    refreshPanel();
}

void GeneralsScene::refreshPanel() {
    if (currentPanel) currentPanel->updateShow();
}

}  // namespace kestal
