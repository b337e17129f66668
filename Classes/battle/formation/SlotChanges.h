// The slots to which the player has dragged generals, until the server has confirmed them.
#pragma once

#include <map>
#include <span>

#include "Messages.h"

namespace kestal {

class SlotChanges {
public:
    using Generals = std::span<const MsgBeanPet>;

    /// A general who was moved away and back still counts as a change.
    bool isEmpty() const { return slots.empty(); }

    /// Where he was dragged to, or else where his record has him.
    int getPetPosition(const MsgBeanPet& pet) const;
    /// Null for a free slot.
    const MsgBeanPet* findPositionPet(Generals fielded, int slot) const;

    /// Whoever stands on `slot` takes the general's former place. False when he stands there himself.
    bool changePosition(Generals fielded, const MsgBeanPet& pet, int slot);
    void place(const MsgBeanPet& pet, int slot) { slots[pet.id()] = slot; }
    void forget(const MsgBeanPet& pet) { slots.erase(pet.id()); }

    /// Sends the whole formation, moved or not.
    void requestChangePos(Generals fielded) const;

private:
    std::map<std::int64_t, int> slots;
};

/// Writes the slots that the server has set into the game state.
void applyPositions(const Res4004ChangePosition& answer);

}  // namespace kestal
