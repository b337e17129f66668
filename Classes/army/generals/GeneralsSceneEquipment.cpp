// The five equipment slots of the generals screen, and the way from a slot through the equipment panels.
#include "army/generals/EquipUpLevelPanel.h"
#include "army/generals/EuipOperationPanel.h"
#include "army/generals/GeneralsScene.h"
#include "army/generals/SelectEquipPanel.h"
#include "core/state/GameDataManager.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Stars.h"

namespace kestal {
namespace {

namespace tag {
struct Slot {
    int button;
    int picture;
    int quality;
    int level;
};
// Entry i belongs to slot i + 1 and to entry i of equipmentOf, so the order matters. updateSlots
// also needs a row here for each entry that equipmentOf returns.
constexpr Slot slots[] = {{1043, 3089, 6605, 51172},
                          {1044, 3090, 6606, 51174},
                          {1045, 3091, 6607, 51175},
                          {1046, 3092, 6608, 51176},
                          {1047, 3093, 6609, 51177}};
}  // namespace tag

}  // namespace

void GeneralsScene::initSlots() {
    for (int slot = 1; slot <= std::ssize(tag::slots); ++slot) {
        widget(tag::slots[slot - 1].button)->onTap([this, slot](Widget* sender) {
            acknowledgeTapGuideFirst(sender);
            clickItemCanvas(slot);
        });
    }
}

void GeneralsScene::updateSlots(const MsgBeanPet& pet) {
    const auto worn = equipmentOf(pet);
    for (std::size_t i = 0; i < worn.size(); ++i) {
        const tag::Slot& slot = tag::slots[i];
        const MsgBeanItemInfo* item = worn[i] > 0 ? gameData().getEquipment(worn[i]) : nullptr;
        // A null record stands for an empty slot, whether nothing is worn, the piece is not in the
        // game data or its model is not in the table. The picture is then hidden and the stars
        // drop to 0.
        const auto* record = item ? SqliteHelper::getInstance()->getCommonItemWithIndex(item->itemmodeid()) : nullptr;
        widget(slot.picture)->setVisible(record);
        showStars(widget<LoadingBar>(slot.quality), record ? record->f_quality : 0);
        if (!record) continue;
        widget<Image>(slot.picture)->setPicture(pictureNamed(record->f_ico));
        widget<Label>(slot.level)->setText("Lv " + std::to_string(item->level()));
    }
}

void GeneralsScene::clickItemCanvas(int slot) {
    const MsgBeanPet* pet = currentPet();
    if (!pet) return;
    // Slot 3 is entry 2. An id above 0 means that a piece is worn and can be handled; otherwise
    // the player chooses one to put on.
    if (const auto itemId = equipmentOf(*pet)[slot - 1]; itemId > 0) {
        equipOperationPanel(itemId);
    } else {
        selectItemPanel(slot);
    }
}

bool GeneralsScene::selectItemPanel(int slot) {
    if (!currentPet()) return false;
    std::vector<Piece> fitting;
    for (const auto& [id, item] : gameData().equipItems) {
        // Pieces in use are not offered, whoever wears them.
        if (item.isuse() > 0) continue;
        // equipValue is tested first, so a piece without a record is passed over before its slot
        // is asked for.
        if (Piece piece(item); piece.equipValue && piece.slot() == slot) fitting.push_back(std::move(piece));
    }
    if (fitting.empty()) {
        GlobalMessage::showMessage("当前没有可以使用的装备！");
        return false;
    }
    open(SelectEquipPanel::create(currentItem, std::move(fitting)));
    return true;
}

void GeneralsScene::equipOperationPanel(std::int64_t itemId) {
    const MsgBeanItemInfo* item = gameData().getEquipment(itemId);
    if (!item) return;
    operationPanel = EuipOperationPanel::create(currentItem, Piece(*item));
    // Set before the panel opens, so that no tap can find it without a callback.
    operationPanel->setSelectCallBack([this](Widget* button) { selectedHandler(button); });
    open(operationPanel);
}

// Opens the successor first and closes the operation panel last, because piece is a reference into
// that panel. Taking off opens nothing and goes straight to closing. A change for which no piece
// fits returns early and leaves the panel open with its other choices.
void GeneralsScene::selectedHandler(Widget* button) {
    if (!operationPanel) return;
    const Piece& piece = operationPanel->piece;
    if (button->tag() == EuipOperationPanel::strengthenTag) open(EquipUpLevelPanel::create(piece));
    if (button->tag() == EuipOperationPanel::changeTag && !selectItemPanel(piece.slot())) return;

    // Closing tells the tutorial that no panel is open, which is untrue when another has just opened.
    const PanelId successor = currentPanel.get() == operationPanel.get() ? PanelId::none : gameData().currentPanelId;
    operationPanel->onClosePanelHandler(nullptr);
    // After taking off, currentPanel is still the operation panel, so this is none. Once a
    // successor has opened, it is the id saved before closing.
    gameData().currentPanelId = successor;
}

}  // namespace kestal
