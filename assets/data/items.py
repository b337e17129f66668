"""Items, what equipment adds, and what composing and strengthening cost."""
from .sources import GENERAL, TOP_LEVEL, columns, goods, id_of, numbered, read

EQUIPMENT, FRAGMENT = 1, 11
LAST_WEAPON_TYPE = 8
QUALITIES = range(1, 6)


def common_row(item):
    return columns(item) | {
        "f_ource_desc": item["f_ource_desc"] or "0",
        "f_pileable": int(item["f_type"] != EQUIPMENT),
        "f_price": 100 * item["f_quality"] ** 2,
        "f_key": id_of(item["key"]) if item["key"] else 0,
    }


def slot_attributes(slot, quality):
    """Each attribute of a piece as (value at level 1, gain per level)."""
    return {
        1: {"atk": (12 * quality, quality), "crit": (60 * (quality - 1), quality - 1)},
        2: {"def": (3 * quality, int(quality > 2)), "hp": (60 * quality, 5 * quality)},
        3: {"def": (2 * quality, 0), "hp": (150 * quality, 12 * quality)},
        4: {"hp": (60 * quality, 5 * quality), "dodge": (80 * quality, quality)},
        5: {"atk": (6 * quality, (quality + 1) // 2), "crit": (100 * quality, 2 * quality)},
    }[slot]


def equipment_row(item):
    slot = max(1, item["equip_type"] - LAST_WEAPON_TYPE + 1)
    row = {"f_id": item["f_id"], "f_position": slot, "f_type": item["equip_type"]}
    for name, (base, gain) in slot_attributes(slot, item["f_quality"]).items():
        row |= {f"f_{name}": base, f"f_add_{name}": gain}
    return row


def compose_row(fragment):
    whole = goods(fragment["gives"])
    return {"f_item_id": fragment["f_id"], "f_item_count": fragment["pieces"],
            "f_compose_type": 2 if whole.kind == GENERAL else 1, "f_compose_id": whole.id,
            "f_compose_count": whole.count}


def stones_to_strengthen(level, quality):
    return 1 + level * (quality + 1) // 30


def coins_to_strengthen(level, quality):
    return 30 + 3 * level * (quality + 1)


def refund(cost, level, quality):
    """Decomposing returns four fifths of what the piece's levels cost."""
    return sum(cost(earlier, quality) for earlier in range(1, level)) * 4 // 5


def strengthen_row(level):
    by_quality = {
        "f_up_num{}": (stones_to_strengthen(level, quality) for quality in QUALITIES),
        "f_up_coin{}": (coins_to_strengthen(level, quality) for quality in QUALITIES),
        "f_split_num{}": (2 * quality**2 + refund(stones_to_strengthen, level, quality) for quality in QUALITIES),
        "f_split_coin{}": (100 * quality**2 + refund(coins_to_strengthen, level, quality) for quality in QUALITIES),
    }
    row = {"f_level": level, "f_up_resumeid": id_of("强化石")}
    for pattern, values in by_quality.items():
        row |= numbered(pattern, values, len(QUALITIES))
    return row


def tables():
    items = read("items")
    return {
        "t_item_common": [common_row(item) for item in items],
        "t_equip": [equipment_row(item) for item in items if item["f_type"] == EQUIPMENT],
        "t_item_compose": [compose_row(item) for item in items if item["f_type"] == FRAGMENT],
        "t_equip_strengthen": [strengthen_row(level) for level in range(1, 2 * TOP_LEVEL + 1)],
    }
