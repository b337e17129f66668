// The HUD before the fight: the player sees both armies as cards, may move his own, and then starts or leaves.
#include "battle/formation/DragItemLayer.h"
#include "battle/hud/BattleFacts.h"
#include "battle/hud/FightUIPanel.h"
#include "core/ui/FormationGrid.h"
#include "core/ui/Guidelines.h"

namespace kestal {
namespace {

namespace tag {
constexpr int firstOwnSlot = 1;
constexpr int firstEnemySlot = 101;
constexpr int cardTemplate = 37;
constexpr int start = 52;
constexpr int leave = 53;

// The tags of the four widgets that show one side's summary, so that the same show method serves
// both sides.
struct Side {
    int face, name, level, fightPower;
};
constexpr Side own{45, 50, 48, 44};
constexpr Side enemy{61, 55, 56, 60};

constexpr int dragHandle = 62;
constexpr GeneralCard card{.face = 41, .troop = 39, .level = 38, .name = 43};
}  // namespace tag

struct SideSummary {
    std::string face;
    std::string name;
    int level;
    int fightPower;

    void show(Node* view, const tag::Side& tags) const {
        view->widget<Image>(tags.face)->setPicture(face);
        view->widget<Label>(tags.name)->setText(name);
        view->widget<Label>(tags.level)->setNumber(level);
        view->widget<Label>(tags.fightPower)->setNumber(fightPower);
    }
};

class FightAppearItem : public RowWidget {
public:
    static FightAppearItem* create(Widget* card) { return make<FightAppearItem>(card); }

    Widget* dragHandle() { return widget(tag::dragHandle); }
    void setInfo(const MsgBeanPet& pet, const std::string& name) { tag::card.show(this, pet, name); }

    /// Only the handle is mirrored; the lettering lies outside it.
    void setFlip(bool mirrored) {
        dragHandle()->setScaleX(mirrored ? -1 : 1);
        // A scale of -1 turns the handle over about its anchor, so its x goes from 0 to the card's
        // width to cover the card again, 100 for a card 100 wide.
        dragHandle()->setPosition({mirrored ? size().width : 0, dragHandle()->position().y});
    }
};

}  // namespace

void FightUIPanel::showPreview() {
    showLayout("fightpv.ExportJson");
    // The preview hides the map, which must not be panned behind it.
    layoutLayer->setTouchMode(TouchMode::swallowing);
    // Both formations clone this template, so it must be taken before they are put.
    cardTemplate = park(widget(tag::cardTemplate));
    const auto& battle = gameData();
    const MsgBeanPersion& role = *gameData().getRoleInfo();
    // A stage brings its own level; without a stage record the level comes from the battle
    // context.
    const int enemyLevel = stageRecord ? stageRecord->f_level : battle.enemyLevel;
    SideSummary{leaderFace(battle.enemyPets), opponentName(), enemyLevel, battle.enemyFightPower}.show(layout,
                                                                                                       tag::enemy);
    putEmemyFormation();
    putMyFormation();
    SideSummary{leaderFace(battle.myPets), role.name(), role.level(), battle.myFightPower}.show(layout, tag::own);
    wire({tag::start, tag::leave}, &FightUIPanel::previewButtonHandler);

    // The cards made above reach the layer only when they are grabbed, so it may be created after
    // them.
    dragLayer = DragItemLayer::create();
    layoutLayer->addChild(dragLayer);
}

void FightUIPanel::putEmemyFormation() {
    for (const auto& pet : gameData().enemyPets) {
        // An enemy whose card the grid does not accept is left out of the map too.
        if (addAppearItem(pet, pet.position(), false, pet.name())) enemyPetsBySlot[pet.position()] = pet;
    }
}

void FightUIPanel::putMyFormation() {
    // Starts again from the game state, which is why confirmPositions calls this after it has
    // written the server's slots there.
    myPets = gameData().myPets;
    updateFormation();
}

void FightUIPanel::updateFormation() {
    FormationGrid(layout, tag::firstOwnSlot).clear();
    // Rebuilt as a whole, since a swap changes two slots at once.
    myPetsBySlot.clear();
    for (const auto& pet : myPets) {
        const int slot = pendingPositions.getPetPosition(pet);
        if (addAppearItem(pet, slot, true, "")) myPetsBySlot[slot] = pet;
    }
}

bool FightUIPanel::addAppearItem(const MsgBeanPet& pet, int slot, bool own, const std::string& name) {
    auto* card = FightAppearItem::create(cardTemplate->clone());
    card->setFlip(!own);
    card->setInfo(pet, name);
    // Only the player's own cards get a handler, so enemies cannot be dragged. The closure holds
    // its own copy of the general.
    if (own) onGrab(card->dragHandle(), [this, pet, card] { startDragHandler(pet, card->dragHandle()); });
    return FormationGrid(layout, own ? tag::firstOwnSlot : tag::firstEnemySlot).put(slot, card);
}

void FightUIPanel::startDragHandler(const MsgBeanPet& pet, const Widget* handle) {
    dragLayer->setDragItem(handle->clone());
    // Set anew for each drag, so that the drop knows which general it belongs to without a
    // separate record of the drag.
    dragLayer->setDropCallBack([this, pet](Node*, Vec2 point) { dropItemHandler(pet, point); });
}

void FightUIPanel::dropItemHandler(const MsgBeanPet& pet, Vec2 point) {
    // A drop outside the player's own slots changes nothing, since this screen has no reserve to
    // take a general; the cards are redrawn all the same.
    if (const auto slot = FormationGrid(layout, tag::firstOwnSlot).slotAt(point)) {
        pendingPositions.changePosition(myPets, pet, *slot);
    }
    after(DragItemLayer::redrawSeconds, &FightUIPanel::updateFormation);
}

void FightUIPanel::previewButtonHandler(Widget* sender) {
    reportToGuide(sender);
    if (sender->tag() == tag::leave) {
        audio::stopAllEffects();
        audio::stopMusic();
        audio::playEffect(sound::click);
        return leaveBattle();
    }
    // Keeps a second press from sending the positions or starting the fight twice.
    sender->setEnabled(false);
    // Without any drag there is nothing to save, and the fight starts without waiting for the
    // server.
    if (pendingPositions.isEmpty()) return startFightRun();
    // Set before the request goes out, because confirmPositions starts the fight only in this
    // phase.
    phase = Phase::awaitingPositions;
    pendingPositions.requestChangePos(myPets);
}

void FightUIPanel::confirmPositions(const Res4004ChangePosition& answer) {
    applyPositions(answer);
    // The positions are stored in any phase, but only an answer that the start button waits for
    // may begin the fight.
    if (phase != Phase::awaitingPositions) return;
    for (const auto& info : answer.info()) {
        // Kept by the general's id; a position that is no slot, such as that of a general off the
        // field, is skipped.
        if (FormationGrid::isSlot(info.position())) confirmedPositions[info.petid()] = info.position();
    }
    putMyFormation();
    startFightRun();
}

void FightUIPanel::startFightRun() {
    // A drop just before the start may have left a redraw waiting, which would otherwise put
    // preview cards into the fighting layout.
    stopTimer(&FightUIPanel::updateFormation);
    if (startWithChangesCallback) startWithChangesCallback();
    showFighting();
    audio::playEffect(sound::battleBegins);
}

}  // namespace kestal
