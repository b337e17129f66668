/*
 * Lays the player's pending moves over the recorded positions of his generals. The searches and
 * the request go through getPetPosition, so they see the moved slots while the records stay as
 * they are until applyPositions writes an answer back.
 */
#include "battle/formation/SlotChanges.h"

#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"

namespace kestal {

int SlotChanges::getPetPosition(const MsgBeanPet& pet) const {
    const auto moved = slots.find(pet.id());
    return moved == slots.end() ? pet.position() : moved->second;
}

const MsgBeanPet* SlotChanges::findPositionPet(Generals fielded, int slot) const {
    const auto found = std::ranges::find_if(fielded, [&](const auto& pet) { return getPetPosition(pet) == slot; });
    // Points into the caller's generals, so it holds only until that list is changed.
    return found == fielded.end() ? nullptr : &*found;
}

bool SlotChanges::changePosition(Generals fielded, const MsgBeanPet& pet, int slot) {
    const int formerSlot = getPetPosition(pet);
    if (formerSlot == slot) return false;
    // A swap: a general from slot 3 dropped on an occupied 7 sends the occupant to 3. On a free
    // slot he just moves.
    if (const auto* occupant = findPositionPet(fielded, slot)) place(*occupant, formerSlot);
    place(pet, slot);
    return true;
}

void SlotChanges::requestChangePos(Generals fielded) const {
    Req4003ChangePosition request;
    for (const auto& pet : fielded) {
        auto* info = request.add_info();
        info->set_petid(pet.id());
        info->set_position(getPetPosition(pet));
    }
    sendRequest(code::reqChangePosition, request);
}

void applyPositions(const Res4004ChangePosition& answer) {
    for (const auto& info : answer.info()) gameData().changePetPosition(info.petid(), info.position());
}

}  // namespace kestal
