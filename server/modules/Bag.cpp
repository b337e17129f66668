// Opening packs and boxes, composing fragments, and strengthening and decomposing equipment.
#include "modules/Modules.h"

namespace kestal::server {
namespace {

// Values of the request's type field, checked in strengthen.
enum class Strengthening { oneLevel = 1, asFarAsPossible = 2 };
// Any other f_compose_type makes an item.
constexpr int composesGeneral = 2;

// The model of a pack is also the number of its reward group, and the whole group is given, not a
// draw from it.
Answer openPack(Player& player, int model) {
    player.payItems(model, 1);
    const auto contents = rewardGroup(player.data, model);
    player.give(contents);

    Res6014GiftUseResult answer;
    reportMoney(player, answer);
    answer.set_sp(player.state.stamina() - player.before.stamina());
    answer.set_level(player.state.level());
    answer.set_exp(player.state.exp());
    // Level and exp above are the new totals, so the gain is summed from the contents: two lines
    // of 100 and 50 role exp are shown as 150.
    int exp = 0;
    for (const auto& reward : contents) {
        if (reward.kind == Reward::Kind::currency && reward.id == roleExpId) exp += reward.count;
    }
    answer.set_addexp(exp);
    *answer.mutable_changeiteminfos() = changedItems(player);
    *answer.mutable_additeminfos() = rewardLines(player.data, contents);
    *answer.mutable_addpetinfos() = newGenerals(player);
    return answer;
}

Answer openBox(Player& player, int model) {
    // An f_key of 0 means that the box needs no key. A missing key is looked for first so that it
    // gets its own prompt; then key and box are both used up.
    if (const int key = player.data.row("t_item_common", model)["f_key"]) {
        require(player.itemCount(key) > 0, Prompt::needsKey);
        player.payItems(key, 1);
    }
    player.payItems(model, 1);
    const auto lines = player.data.rowsWhere("t_reward", "f_group", model);
    // One line of the box's group is drawn by f_weight, so its chance is its share of the group's
    // total: a line of 30 beside one of 70 comes up 30 times in 100.
    const auto prize = rewardLine(*player.world.dice.pick(lines, [](const Row* line) { return (*line)["f_weight"]; }));
    player.give(prize);

    Res6010BoxUseResult answer;
    reportMoney(player, answer);
    *answer.mutable_changeiteminfos() = changedItems(player);
    *answer.mutable_additeminfos() = rewardLines(player.data, {prize});
    return answer;
}

// One request makes one result, using up the f_item_count fragments that the recipe asks for.
Answer compose(Player& player, int model) {
    const auto& recipe = player.data.row("t_item_compose", model);
    player.payItems(model, recipe["f_item_count"]);
    const Reward result{recipe["f_compose_type"] == composesGeneral ? Reward::Kind::general : Reward::Kind::item,
                        recipe["f_compose_id"], recipe["f_compose_count"]};
    player.give(result);

    Res6016ComposeUseResult answer;
    answer.set_type(recipe["f_compose_type"]);
    *answer.mutable_changeiteminfos() = changedItems(player);
    *answer.mutable_additeminfos() = rewardLines(player.data, {result});
    *answer.mutable_addpetinfos() = newGenerals(player);
    return answer;
}

Answer useItem(Player& player, const Req6003UseItem& request) {
    require(request.num() == 1, Prompt::badRequest);
    // The model is copied out because paying may remove the item itself. Payment then goes by
    // model, so the id in the request serves to name the kind of item and not the stack to take
    // from.
    const int model = player.item(request.itemid()).model();
    switch (itemType(player.data, model)) {
        case ItemType::giftPack:
        case ItemType::supply: return openPack(player, model);
        case ItemType::box:
        case ItemType::lockedBox: return openBox(player, model);
        case ItemType::fragment: return compose(player, model);
        default: throw Refusal{Prompt::itemNotUsable};
    }
}

/// What strengthening a piece costs, or decomposing it returns.
struct Materials {
    /// `action` is "up" or "split".
    Materials(StaticData& data, const saved::Item& piece, std::string_view action) {
        // The row is that of the present level, not the next: going from level 4 to 5 costs what
        // row 4 says.
        const auto& row = data.row("t_equip_strengthen", piece.level());
        const int quality = data.row("t_item_common", piece.model())["f_quality"];
        // Action and quality together name the column: "up" with quality 3 reads f_up_num3 and
        // f_up_coin3. The kind of stone comes from f_up_resumeid for both actions.
        stones = Reward::item(row["f_up_resumeid"], row.at("f_{}_num{}", action, quality));
        coins = row.at("f_{}_coin{}", action, quality);
    }

    Reward stones;
    int coins;
};

Answer strengthen(Player& player, const Req6005EquipUplevel& request) {
    const Strengthening extent{request.type()};
    // The enum is made from whatever number the client sent and can hold values without a name, so
    // it is checked before use.
    require(extent == Strengthening::oneLevel || extent == Strengthening::asFarAsPossible, Prompt::badRequest);
    auto& piece = player.item(request.itemid());
    // Just worn pieces can be strengthened; the wearer is also needed for the answer, which shows
    // him with the changed piece.
    const auto* wearer = wearerOf(player.state, piece.id());
    require(wearer, Prompt::itemNotUsable);
    const int cap = player.limits()["f_soldier_level"];
    require(piece.level() < cap, Prompt::topLevelReached);

    // The piece is captured by reference, so each call prices the level it has reached by then.
    const auto nextCost = [&] { return Materials(player.data, piece, "up"); };
    const auto canAfford = [&](const Materials& cost) {
        return player.itemCount(cost.stones.id) >= cost.stones.count && player.state.coins() >= cost.coins;
    };
    // The first level is paid without asking canAfford, leaving a shortage to the payment calls.
    // Further levels are tried just while they can be paid for, so running out ends the loop with
    // the gains kept. From level 7 with a cap of 10 and means for two levels, it stops at 9. The
    // cap is tested before the next cost is looked up.
    do {
        const auto cost = nextCost();
        player.payItems(cost.stones.id, cost.stones.count);
        player.payCoins(cost.coins);
        piece.set_level(piece.level() + 1);
        player.note(Deed::equipmentLevels);
    } while (extent == Strengthening::asFarAsPossible && piece.level() < cap && canAfford(nextCost()));

    Res6006EquipUplevel answer;
    answer.set_addcopper(coinChange(player));
    *answer.mutable_iteminfo() = itemRecord(player, piece);
    *answer.mutable_changeiteminfos() = changedItems(player);
    *answer.mutable_petinfo() = generalRecord(player, *wearer);
    return answer;
}

Answer decompose(Player& player, const Req6007EquipDecompose& request) {
    const auto& piece = player.item(request.itemid());
    require(itemType(player.data, piece.model()) == ItemType::equipment, Prompt::itemNotUsable);
    // The opposite of strengthening: a worn piece must be taken off first, so no general is left
    // pointing at an item that is gone.
    require(!wearerOf(player.state, piece.id()), Prompt::itemIsWorn);
    // Worked out before the removal, because `piece` refers to the item in the bag and must not be
    // used once that is gone.
    const Materials refund(player.data, piece, "split");
    player.removeItem(piece.id());
    player.give(Rewards{refund.stones, Reward::coins(refund.coins)});

    Res6008EquipDecompose answer;
    // The coins are reported here as a change; the list of added items below names the stones
    // alone.
    answer.set_addcopper(coinChange(player));
    *answer.mutable_changeiteminfos() = changedItems(player);
    *answer.mutable_additeminfos() = rewardLines(player.data, {refund.stones});
    return answer;
}

}  // namespace

void addBag(Routes& routes) {
    routes.add(useItem);
    routes.add(strengthen);
    routes.add(decompose);
}

}  // namespace kestal::server
