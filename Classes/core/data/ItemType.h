// The kinds of item, as t_item_common and the server number them.
#pragma once

namespace kestal {

enum class ItemType {
    equipment = 1,
    giftPack = 2,  ///< gives all that it holds
    box = 3,       ///< gives one thing at random
    expBook = 4,
    material = 5,  ///< strengthens equipment or raises a skill
    key = 6,
    tavernToken = 7,
    supply = 8,  ///< stamina, coins or ingots
    troopMaterial = 9,
    lockedBox = 10,  ///< a box that uses up a key
    fragment = 11,
};

}  // namespace kestal
