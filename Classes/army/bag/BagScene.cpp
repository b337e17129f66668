/*
 * Fills the bag's list from the game state, lets the player pick a cell and act on it, and applies
 * the server's answers. Tab taps and answers both lead to tabSelectedIndex, which throws the rows
 * away and builds them again from the stored items. selectedCanva points into those rows, so it
 * holds only until the next rebuild; the id in gameData().selectedBagItemId carries the selection
 * over. buttonHandler merely sends requests or opens a panel: item counts change when the answer
 * reaches requestHandler, which applies it before redrawing.
 */
#include "army/bag/BagScene.h"

#include "army/bag/EquipDecomposePanel.h"
#include "army/bag/ItemResultPanels.h"
#include "core/data/Constants.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Attributes.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Numbers.h"
#include "core/ui/Purses.h"
#include "core/ui/Tabs.h"

namespace kestal {
namespace {

namespace tag {
constexpr int back = 6;
constexpr int coins = 7;
constexpr int ingots = 8;
// The position of a tag here is the number that tabSelectedHandler casts to BagTab, so the order
// must follow the enum.
constexpr int tabs[] = {19, 20, 21, 2562};
constexpr int cellTemplate = 26;
constexpr int itemList = 29;
constexpr int emptyTabHint = 30;
constexpr int useButton = 56;
constexpr int decomposeButton = 2156;
constexpr int composeButton = 2568;

constexpr int noSelectionHint = 11;
constexpr int name = 12;
constexpr int icon = 13;

constexpr int otherInfo = 42;
constexpr int otherDescription = 15;
constexpr int source = 14;
constexpr int sourceRow = 16;

constexpr int equipInfo = 43;
constexpr int equipLevel = 2402;
constexpr AttributeRowTags attributes[] = {
    {2135, 2139, 2138, 2137}, {2140, 2144, 2143, 2142}, {2145, 2149, 2148, 2147}, {2150, 2154, 2153, 2152}};

constexpr int usableInfo = 44;
constexpr int usableDescription = 51;
constexpr int keyRow = 2163;
// Gives the key a picture only; its count goes to keyCount as a fraction instead.
constexpr RewardCell key{RewardCell::none, 53, RewardCell::none, RewardCell::none};
constexpr int keyCount = 54;
constexpr int boxNote = 2164;
}  // namespace tag

// Ties a tab to the member of GameDataManager that holds its items and to the button that acts on
// them; a tab without an action has no button.
struct TabPage {
    BagTab tab;
    GameDataManager::Items GameDataManager::*items;
    std::optional<int> actionButton;
};

// itemsOf indexes this table with the value of BagTab, so the rows must stand in the order of the
// enum.
constexpr TabPage tabPages[] = {
    {BagTab::consumables, &GameDataManager::usableItems, tag::useButton},
    {BagTab::equipment, &GameDataManager::equipItems, tag::decomposeButton},
    {BagTab::other, &GameDataManager::otherItems, {}},
    {BagTab::fragments, &GameDataManager::fragmentItems, tag::composeButton},
};

/// By id; but equipment that is worn comes first, then the higher level, then the lower model.
std::vector<const MsgBeanItemInfo*> itemsOf(BagTab tab) {
    std::vector<const MsgBeanItemInfo*> items;
    // The pointers lead to the items inside the game state, so the list must be used up before the
    // next updateItems.
    for (const auto& [id, item] : gameData().*tabPages[static_cast<int>(tab)].items) items.push_back(&item);
    if (tab == BagTab::equipment) {
        std::ranges::sort(items, {}, [](const MsgBeanItemInfo* piece) {
            // Tuples compare from left to right, and false sorts before true, which puts worn
            // pieces first. The level is negated to sort downwards: worn level 1 (false, -1) comes
            // before unworn level 30 (true, -30), and that before unworn level 12 (true, -12). The
            // item id settles the order of otherwise equal pieces.
            return std::tuple(piece->isuse() == 0, -std::int64_t{piece->level()}, piece->itemmodeid(), piece->itemid());
        });
    }
    return items;
}

// For panels that show a single thing: further records are not shown, and an empty list gives
// null. The pointer leads into the answer, so it must be used while the answer lives.
template <class Record>
const Record* firstOf(const Records<Record>& records) {
    return records.empty() ? nullptr : &records[0];
}

// Each applies an answer to the game state and returns the panel that shows its result, if it has one.

PopUpPanel* applyResult(const Res6004ItemUpdate& result) {
    gameData().updateItems(result.info());
    return nullptr;
}

PopUpPanel* applyResult(const Res6008EquipDecompose& result) {
    gameData().add_coin(result.addcopper());
    // The changed items go into the game state, while the added ones only tell the panel what to
    // show.
    gameData().updateItems(result.changeiteminfos());
    return FenJIeGetItemPanel::create(firstOf(result.additeminfos()), result.addcopper());
}

PopUpPanel* applyResult(const Res6010BoxUseResult& result) {
    gameData().add_coin(result.coin());
    gameData().add_ingot(result.ingot());
    gameData().updateItems(result.changeiteminfos());
    return OpenBoxPanel::create(firstOf(result.additeminfos()), result.coin(), result.ingot());
}

PopUpPanel* applyResult(const Res6012SellItemResult& result) {
    gameData().add_coin(result.coin());
    gameData().updateItems(result.changeiteminfos());
    return nullptr;
}

PopUpPanel* applyResult(const Res6014GiftUseResult& result) {
    auto& data = gameData();
    data.add_coin(result.coin());
    data.add_ingot(result.ingot());
    data.updateItems(result.changeiteminfos());
    data.updatePets(result.addpetinfos());
    data.add_sp(result.sp());
    // Level and experience replace the stored values, unlike the amounts added above, so they are
    // written only if the answer carries them. The panel gets addexp, the gain, and not the new
    // total.
    if (result.has_level()) data.getRoleInfo()->set_level(result.level());
    if (result.has_exp()) data.getRoleInfo()->set_exp(result.exp());
    return LiBaoPanel::create(result.additeminfos(), result.addpetinfos(), result.coin(), result.ingot(), result.sp(),
                              result.addexp());
}

PopUpPanel* applyResult(const Res6016ComposeUseResult& result) {
    gameData().updateItems(result.changeiteminfos());
    gameData().updatePets(result.addpetinfos());
    return HeChengPanel::create(firstOf(result.additeminfos()), firstOf(result.addpetinfos()));
}

// The message code decides as which type the answer is read, and that type picks the overload of
// applyResult. Null means that there is no panel to open.
PopUpPanel* applyAnswer(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resItemUpdate: return applyResult(answer.as<Res6004ItemUpdate>());
        case code::resEquipDecompose: return applyResult(answer.as<Res6008EquipDecompose>());
        case code::resBoxUseResult: return applyResult(answer.as<Res6010BoxUseResult>());
        case code::resSellItemResult: return applyResult(answer.as<Res6012SellItemResult>());
        case code::resGiftUseResult: return applyResult(answer.as<Res6014GiftUseResult>());
        case code::resComposeUseResult: return applyResult(answer.as<Res6016ComposeUseResult>());
        default: return nullptr;
    }
}

}  // namespace

bool BagScene::init() {
    if (!initWithLayout("pack.ExportJson", SceneId::bag, tag::back)) return false;
    itemList = widget<ListView>(tag::itemList);
    // Every row is made from this template, so it must be in place before the first call of
    // tabSelectedIndex below.
    cellTemplate = park(widget(tag::cellTemplate));
    wireTabs(layout, tag::tabs, std::bind_front(&BagScene::tabSelectedHandler, this));
    wire({tag::useButton, tag::decomposeButton, tag::composeButton}, &BagScene::buttonHandler);
    listen(this,
           {code::resItemUpdate, code::resEquipDecompose, code::resBoxUseResult, code::resSellItemResult,
            code::resGiftUseResult, code::resComposeUseResult},
           &BagScene::requestHandler);
    updateValue();
    tabSelectedIndex(BagTab::consumables, false);
    return true;
}

void BagScene::updateValue() { showPurses(layout, tag::coins, tag::ingots); }

void BagScene::tabSelectedIndex(BagTab tab, bool reselect) {
    // The selected cell sits in a row that is about to be removed, so the pointer is dropped
    // first. updateInfo and selectedHandler below also rely on it being null or current.
    selectedCanva = nullptr;
    itemList->clear();
    // The exchange stores the new tab and yields the old one. The list jumps to the top only on a
    // change of tab, not when an answer rebuilds the same tab.
    if (std::exchange(currentTab, tab) != tab) itemList->scrollToTop();
    markTab(layout, tag::tabs, static_cast<int>(tab));
    for (const auto& page : tabPages) {
        // Depends on the tab alone, not on a selection, which is why buttonHandler checks for a
        // selected cell itself.
        if (page.actionButton) widget(*page.actionButton)->setEnabled(page.tab == tab);
    }

    const auto items = itemsOf(tab);
    widget(tag::emptyTabHint)->setVisible(items.empty());
    // Nothing is selected at this point, so this shows the hint; a remembered item found in the
    // loop replaces it through selectedHandler when `reselect` is true.
    updateInfo();
    // Cuts the list into rows of up to four: ten items give rows of 4, 4 and 2. The span does not
    // own the pointers, so `items` must outlive the loop.
    for (ListItemBox::Items left = items; !left.empty();) {
        const auto inRow = std::min(left.size(), ListItemBox::capacity);
        auto* row = ListItemBox::create(cellTemplate, left.first(inRow));
        left = left.subspan(inRow);
        row->setSelectCallBack(std::bind_front(&BagScene::selectedHandler, this));
        itemList->append(row);
        if (!row->selectedCell) continue;
        // On opening, the remembered item is what the buttons act on, but it is neither marked nor described.
        if (reselect) {
            selectedHandler(row->selectedCell);
        } else {
            selectedCanva = row->selectedCell;
        }
    }
    if (selectedCanva) itemList->reveal(selectedCanva);
}

void BagScene::updateInfo() {
    // Null if nothing is selected, but also if the selected item's model is unknown; both cases
    // show the hint.
    const CommonItemValue* record = selectedCanva ? selectedCanva->record.get() : nullptr;
    // Everything that depends on the type is hidden first, so each branch below turns on just what
    // it needs. The level label is switched separately from the equipment part.
    for (const int part : {tag::equipInfo, tag::usableInfo, tag::otherInfo, tag::equipLevel}) {
        widget(part)->setVisible(false);
    }
    for (const int part : {tag::name, tag::icon}) widget(part)->setVisible(record);
    widget(tag::noSelectionHint)->setVisible(!record);
    if (!record) return;

    widget<Label>(tag::name)->setText(record->f_name);
    widget<Image>(tag::icon)->setPicture(pictureNamed(record->f_ico));
    switch (record->type()) {
        case ItemType::equipment: return showEquipInfo(selectedCanva->item);
        case ItemType::giftPack:
        case ItemType::box:
        case ItemType::supply:
        case ItemType::lockedBox: return showUsableInfo(*record);
        case ItemType::expBook:
        case ItemType::material:
        case ItemType::key:
        case ItemType::tavernToken:
        case ItemType::troopMaterial:
        case ItemType::fragment: return showOtherInfo(*record);
    }
}

void BagScene::showUsableInfo(const CommonItemValue& record) {
    widget(tag::usableInfo)->setVisible(true);
    widget<Label>(tag::usableDescription)->setText(record.f_desc);
    widget(tag::boxNote)->setVisible(record.type() == ItemType::box || record.type() == ItemType::lockedBox);
    // A key id above zero means that one such key is needed. With three of them in the bag, the
    // count is made from 3 and 1.
    const bool locked = record.f_key > 0;
    widget(tag::keyRow)->setVisible(locked);
    if (!locked) return;
    tag::key.show(layout, Reward::item(record.f_key, 1));
    widget<Label>(tag::keyCount)->setText(fractionText(gameData().itemCount(record.f_key), 1));
}

void BagScene::showEquipInfo(const MsgBeanItemInfo& item) {
    widget(tag::equipInfo)->setVisible(true);
    showAttributes(layout, tag::attributes, SqliteHelper::getInstance()->getEquipItemWithIndex(item.itemmodeid()),
                   item.level());
    auto* level = widget<Label>(tag::equipLevel);
    level->setText("Lv " + std::to_string(item.level()));
    level->setVisible(true);
}

void BagScene::showOtherInfo(const CommonItemValue& record) {
    // The text "0" in the record stands for no source; the row is then hidden and its text
    // emptied.
    const bool hasSource = record.f_ource_desc != "0";
    widget(tag::otherInfo)->setVisible(true);
    widget<Label>(tag::otherDescription)->setText(record.f_desc);
    widget<Label>(tag::source)->setText(hasSource ? record.f_ource_desc : "");
    widget(tag::sourceRow)->setVisible(hasSource);
}

void BagScene::tabSelectedHandler(int tab) {
    reportToGuide(widget(tag::tabs[tab]));
    tabSelectedIndex(static_cast<BagTab>(tab), true);
}

// Unmarks the old cell before marking the new one, so the scene keeps one marked cell at a time.
// The stored id is what ListItemBox looks for at the next rebuild.
void BagScene::selectedHandler(ItemCanva* cell) {
    if (selectedCanva) selectedCanva->isSelected(false);
    selectedCanva = cell;
    cell->isSelected(true);
    gameData().selectedBagItemId = cell->item.itemid();
    updateInfo();
}

void BagScene::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    if (!selectedCanva) return;
    const auto& item = selectedCanva->item;
    // Using and composing send the same request, for one piece; the item itself tells the server
    // what is meant. Decomposing goes through a panel first, and is refused here for worn
    // equipment.
    if (sender->tag() != tag::decomposeButton) {
        Req6003UseItem request;
        request.set_itemid(item.itemid());
        request.set_num(1);
        sendRequest(code::reqUseItem, request);
    } else if (item.isuse() > 0) {
        GlobalMessage::showMessage(constantText(constant::wornEquipmentText));
    } else {
        openPanel(EquipDecomposePanel::create(item));
    }
}

void BagScene::requestHandler(const Answer& answer) {
    // The answer must be applied before the list and the purses are redrawn, since both read the
    // game state. The rebuild also replaces cells whose items may have changed or gone.
    auto* resultPanel = applyAnswer(answer);
    tabSelectedIndex(currentTab, true);
    updateValue();
    openPanel(resultPanel);
    if (answer.msgCode == code::resBoxUseResult || answer.msgCode == code::resGiftUseResult) {
        audio::playEffect(sound::chestOpens);
    }
}

}  // namespace kestal
