/*
 * Lets the player arrange his generals by dragging cards between a sorted reserve list and a grid
 * of slots. initList splits the generals of the game state into reserve and fielded, and
 * updateList draws both afresh. A grab stores the general in drag and hands a copy of the handle
 * to the drag layer, whose callback leads to dropItemHandler. Drops alter the two lists and
 * slotChanges; the game state follows when the server answers a save, after which the lists are
 * rebuilt and the screen closes.
 */
#include "battle/formation/FormationScene.h"

#include "battle/formation/DragItemLayer.h"
#include "core/state/GameDataManager.h"
#include "core/ui/FormationGrid.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Guidelines.h"
#include "core/ui/Numbers.h"
#include "core/ui/Stars.h"

namespace kestal {
namespace {

namespace tag {
constexpr int back = 4;
constexpr int heroList = 6;
constexpr int listCell = 8;
constexpr int reserveCount = 16;
constexpr int emptyReserve = 17;
constexpr int cardTemplate = 21;
constexpr int fightPower = 29;
constexpr int fieldedCount = 30;
constexpr int help = 33;
constexpr int full = 35;
constexpr int firstSlot = 217;
constexpr int save = 584;

constexpr int cardHandle = 38;
constexpr GeneralCard card{.face = 24, .troop = 19, .level = 22, .name = 1070};

constexpr int cellHandle = 37;
constexpr GeneralCard cell{.face = 13, .troop = 12, .level = 10, .name = 9};
constexpr int cellStars = 11;
constexpr int cellExtraStars = 687;

constexpr int closeHelp = 52;
}  // namespace tag

using DragCallback = std::function<void(const MsgBeanPet&, const Widget* handle)>;

void makeDraggable(Widget* handle, const MsgBeanPet& pet, const DragCallback& dragCallback) {
    // The closure copies the general and the callback, so neither has to outlive this call; the
    // handle is kept as a bare pointer.
    onGrab(handle, [=] { dragCallback(pet, handle); });
}

class FormationAppearItem : public RowWidget {
public:
    static FormationAppearItem* create(Widget* card) { return make<FormationAppearItem>(card); }

    void setInfo(const MsgBeanPet& pet, const DragCallback& dragCallback) {
        tag::card.show(this, pet, pet.name());
        makeDraggable(widget(tag::cardHandle), pet, dragCallback);
    }
};

/// A row of the reserve: two generals side by side.
class FormationHeroListItem : public RowWidget {
public:
    static FormationHeroListItem* create(Widget* cell) { return make<FormationHeroListItem>(cell); }

    bool init(Widget* leftCell) {
        RowWidget::init(leftCell);
        rightCell = leftCell->clone();
        // The second cell starts where the first ends: cells 200 wide put it at x 200 and make the
        // row 400 wide.
        rightCell->setPosition({size().width, 0});
        addChild(rightCell);
        setSize({2 * size().width, size().height});
        return true;
    }

    void setInfo(const MsgBeanPet& first, const MsgBeanPet* second, const DragCallback& dragCallback) {
        showHero(content, &first, dragCallback);
        showHero(rightCell, second, dragCallback);
    }

private:
    static void showHero(Widget* cell, const MsgBeanPet* pet, const DragCallback& dragCallback) {
        // With an odd number of generals the right cell of the last row has nobody to show and is
        // hidden.
        cell->setVisible(pet != nullptr);
        if (!pet) return;
        tag::cell.show(cell, *pet);
        cell->widget<Label>(tag::cell.level)->setText("LV " + std::to_string(pet->level()));
        showStars(cell->widget<LoadingBar>(tag::cellStars), cell->widget<Label>(tag::cellExtraStars), pet->star());
        makeDraggable(cell->widget(tag::cellHandle), *pet, dragCallback);
    }

    Widget* rightCell = nullptr;
};

class FormationAppearHelpPanel : public PopUpPanel {
public:
    static FormationAppearHelpPanel* create() { return make<FormationAppearHelpPanel>(); }
    bool init() { return initWithLayout("shangzhen.ExportJson", PanelId::none, tag::closeHelp); }
};

/// One who was taken off the field on this screen still has his position, and so leads the reserve.
bool compareFormationGenerals(const MsgBeanPet& a, const MsgBeanPet& b) {
    const auto rank = [](const MsgBeanPet& pet) {
        return std::tuple(pet.position() > 0, pet.star(), pet.level(), pet.id());
    };
    // The tuples compare from left to right, and the greater one comes first. The id settles ties
    // between equal stars and levels, so that the order does not change from one redraw to the
    // next.
    return rank(a) > rank(b);
}

void removeGeneral(std::vector<MsgBeanPet>& generals, std::int64_t id) {
    std::erase_if(generals, [id](const auto& pet) { return pet.id() == id; });
}

/// False when the tutorial wants the general on another slot. A drop on the one it wants finishes its step.
bool passTutorial(int slot) {
    Guidelines* guide = gameData().guideLayer;
    // Without a guide, or while it wants no particular slot, each slot will do.
    if (!guide || !guide->wantedSlot()) return true;
    if (guide->wantedSlot() != slot) return false;
    guide->finshCurGuideStep();
    return true;
}

/// Always false. The tutorial lets the player reach no other general and no other slot, so a refused drop on the slot
/// it wants must not hold it up: its step ends all the same.
bool refuse(int slot) {
    passTutorial(slot);
    return false;
}

}  // namespace

bool FormationScene::init() {
    if (!initWithLayout("formation.ExportJson", SceneId::formation, tag::back)) return false;
    heroList = widget<ListView>(tag::heroList);
    listItemTemplate = park(widget(tag::listCell));
    cardTemplate = park(widget(tag::cardTemplate));
    // Without a record for the level fieldLimit gives 0, so the formation counts as full and the
    // reserve can only be exchanged with fielded generals.
    levelRecord = SqliteHelper::getInstance()->getRoleLevelValueWithIndex(gameData().getRoleInfo()->level());
    // Draws at once, so the list, both templates and the level record must be set before it.
    initList();
    wire({tag::help, tag::save}, &FormationScene::buttonHandler);
    fullImage = widget(tag::full);
    fullImage->setVisible(false);
    dragLayer = DragItemLayer::create();
    dragLayer->setDropCallBack(std::bind_front(&FormationScene::dropItemHandler, this));
    addChild(dragLayer);
    listen(this, {code::resChangePosition}, &FormationScene::requestHandler);
    return true;
}

// Sorts the generals by their recorded position alone: a valid slot means fielded, anything else
// means reserve.
void FormationScene::initList() {
    reserve.clear();
    fielded.clear();
    for (const auto& [id, pet] : gameData().pets)
        (FormationGrid::isSlot(pet.position()) ? fielded : reserve).push_back(pet);
    updateList();
}

void FormationScene::updateList() {
    std::ranges::sort(reserve, compareFormationGenerals);
    heroList->clear();
    // Takes the generals in pairs: five of them make three rows, the last with a null second.
    for (std::size_t i = 0; i < reserve.size(); i += 2) {
        auto* row = FormationHeroListItem::create(listItemTemplate->clone());
        row->setInfo(reserve[i], i + 1 < reserve.size() ? &reserve[i + 1] : nullptr,
                     std::bind_front(&FormationScene::startDragHandler, this, Origin::list));
        heroList->append(row);
    }
    widget(tag::emptyReserve)->setVisible(reserve.empty());

    // The cards are all made anew, so the grid is emptied first. Each goes to its pending slot if
    // it was dragged, which its record does not yet know.
    FormationGrid(layout, tag::firstSlot).clear();
    std::int64_t fightPower = 0;
    for (const auto& pet : fielded) {
        addAppearItem(pet, slotChanges.getPetPosition(pet));
        fightPower += pet.fightpower();
    }
    widget<Label>(tag::fightPower)->setNumber(fightPower);
    widget<Label>(tag::fieldedCount)->setText(fractionText(std::ssize(fielded), fieldLimit()));
    widget<Label>(tag::reserveCount)
        ->setText(fractionText(std::ssize(reserve), levelRecord ? levelRecord->f_pet_max : 0));
}

void FormationScene::addAppearItem(const MsgBeanPet& pet, int slot) {
    auto* card = FormationAppearItem::create(cardTemplate->clone());
    card->setInfo(pet, std::bind_front(&FormationScene::startDragHandler, this, Origin::card));
    FormationGrid(layout, tag::firstSlot).put(slot, card);
}

void FormationScene::startDragHandler(Origin origin, const MsgBeanPet& pet, const Widget* handle) {
    // The general is copied, since the lists may change while the finger is down.
    drag = Drag{pet, origin};
    // The sign for a full formation concerns only generals who would be added, not those who move
    // within the field.
    fullImage->setVisible(origin == Origin::list && isFull());
    dragLayer->setDragItem(handle->clone());
}

void FormationScene::dropItemHandler(Node*, Vec2 point) {
    fullImage->setVisible(false);
    // Taking the drag out clears it, so one grab can lead to one drop at most.
    const auto dropped = std::exchange(drag, std::nullopt);
    if (!dropped) return;
    const auto slot = FormationGrid(layout, tag::firstSlot).slotAt(point);
    // From the reserve, a drop on a slot tries to field the general, and one elsewhere merely
    // redraws. From the field, a drop beside the slots sends him to the reserve, and one on
    // another slot moves him or swaps two generals. On his own slot changePosition returns false
    // and no sound plays.
    if (dropped->origin == Origin::list) {
        // A refused drop changed nothing, so there is nothing to draw again.
        if (slot && !dropFromList(dropped->general, *slot)) return;
    } else if (!slot) {
        putInList(dropped->general);
    } else if (slotChanges.changePosition(fielded, dropped->general, *slot)) {
        audio::playEffect(sound::equipment);
    }
    after(DragItemLayer::redrawSeconds, &FormationScene::updateList);
}

bool FormationScene::dropFromList(const MsgBeanPet& pet, int slot) {
    // A full formation only allows exchanges.
    if (isFull() && !slotChanges.findPositionPet(fielded, slot)) return refuse(slot);
    // Generals of one model are doubles even if their ids differ. The occupant of the slot is
    // counted too, so a general cannot be exchanged for his own double.
    if (std::ranges::count(fielded, pet.modelid(), &MsgBeanPet::modelid)) {
        GlobalMessage::showMessage("不能同时上阵相同武将！");
        return refuse(slot);
    }
    // Asked after the other checks, because a pass already ends the guide's step.
    if (!passTutorial(slot)) return false;
    putInFighting(pet, slot);
    return true;
}

void FormationScene::putInFighting(const MsgBeanPet& pet, int slot) {
    // The occupant must leave before the newcomer is placed; afterwards two generals would share
    // the slot, and the search could find either.
    if (const auto* occupant = slotChanges.findPositionPet(fielded, slot)) putInList(*occupant);
    fielded.push_back(pet);
    slotChanges.place(pet, slot);
    removeGeneral(reserve, pet.id());
    audio::playEffect(sound::equipment);
}

// Taken by value because putInFighting passes an element of fielded, which the first removal
// erases.
void FormationScene::putInList(MsgBeanPet pet) {
    removeGeneral(fielded, pet.id());
    // A general dragged from the field is not in the reserve; removing him there as well keeps him
    // from being listed twice.
    removeGeneral(reserve, pet.id());
    // Only the pending slot goes. His recorded position stays, which is what
    // compareFormationGenerals looks at.
    slotChanges.forget(pet);
    reserve.push_back(std::move(pet));
}

void FormationScene::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    if (sender->tag() == tag::help) {
        openPanel(FormationAppearHelpPanel::create());
    } else {
        // Nothing changes on the screen yet; requestHandler goes on when the answer comes.
        slotChanges.requestChangePos(fielded);
    }
}

void FormationScene::requestHandler(const Answer& answer) {
    const auto saved = answer.as<Res4004ChangePosition>();
    // The positions and records must reach the game state before initList, which reads the lists
    // back from there.
    applyPositions(saved);
    gameData().updatePets(saved.changepet());
    initList();
    onExitPanelHandler(widget(tag::back));
}

}  // namespace kestal
