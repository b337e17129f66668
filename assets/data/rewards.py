"""What activities, achievements, packs and mails give, and what the shops sell."""
from .items import FRAGMENT
from .sources import (COINS, CURRENCY, GENERAL, INGOTS, ITEM, columns, goods, goods_list, item_columns, numbered, read,
                      split)

STARTING_KIT, MAIL_GROUPS, RECHARGE_GROUPS = 10000, 20000, 30000
SELLS_ITEM, SELLS_COINS = 1, 5


def of_kind(kind, gifts):
    return [gift for gift in gifts if gift.kind == kind]


def amount(currency, gifts):
    return sum(gift.count for gift in of_kind(CURRENCY, gifts) if gift.id == currency)


def money_columns(gifts, coins="f_coin", ingots="f_ingot"):
    return {coins: amount(COINS, gifts), ingots: amount(INGOTS, gifts)}


def general_in(gifts):
    return next((gift.id for gift in of_kind(GENERAL, gifts)), 0)


def shown_gifts(row, cells):
    gifts = goods_list(row["gives"])
    if len(gifts) > cells:
        raise ValueError(f"{row['gives']} do not fit the {cells} cells that show them")
    return gifts


def day_row(day):
    gifts = shown_gifts(day, cells=3)
    items = item_columns(of_kind(ITEM, gifts), "f_item{}", "f_item{}_count", 3)
    return columns(day) | items | money_columns(gifts)


def fund_row(day):
    gifts = shown_gifts(day, cells=2)
    things = [gift for gift in gifts if gift.kind != CURRENCY]
    return (columns(day) | money_columns(gifts) | item_columns(things, "f_reward_id_{}", "f_reward_count_{}", 2)
            | numbered("f_reward_type_{}", (1 if thing.kind == ITEM else 2 for thing in things), 2))


def arena_row(tier):
    gifts = shown_gifts(tier, cells=3)
    return (columns(tier) | money_columns(gifts, coins="f_copper")
            | item_columns(of_kind(ITEM, gifts), "f_reward_item{}", "f_reward_item{}_count", 1))


def achievement_rows(series):
    """The n-th step of a series gives n times its money."""
    gifts, targets = shown_gifts(series, cells=6), split(series["targets"])
    for step, target in enumerate(targets, start=1):
        number = series["series"] * 100 + step
        money = money_columns(gifts, "f_reward_coin", "f_reward_ingot")
        yield {"f_id": number, **columns(series), "f_previous": number - 1 if step > 1 else 0,
               "f_desc": series["f_desc"].format(target), "f_condition_parm": int(target),
               "f_reward_petid": general_in(gifts), **{name: step * value for name, value in money.items()},
               **item_columns(of_kind(ITEM, gifts), "f_reward_item{}", "f_reward_item{}_count", 6)}


def shop_row(slot):
    ware = goods(slot["goods"])
    return columns(slot) | {"f_type": SELLS_COINS if ware.kind == CURRENCY else SELLS_ITEM, "f_item_id": ware.id,
                            "f_once_sum": ware.count}


def reward_rows():
    groups = {item["f_id"]: goods_list(item["gives"]) for item in read("items") if item["f_type"] != FRAGMENT}
    groups[STARTING_KIT] = goods_list(read("starting_kit")[0]["gives"])
    for first, source in ((MAIL_GROUPS, "mails"), (RECHARGE_GROUPS, "recharge_tiers")):
        groups |= {first + row["f_id"]: shown_gifts(row, cells=4) for row in read(source)}
    lines = [(group, gift) for group, gifts in groups.items() for gift in gifts]
    return [{"f_id": number, "f_group": group, "f_type": gift.kind, "f_goods_id": gift.id, "f_count": gift.count,
             "f_weight": gift.weight} for number, (group, gift) in enumerate(lines, start=1)]


def with_group(source, first):
    return [columns(row) | {"f_reward_group": first + row["f_id"]} for row in read(source)]


def name_rows():
    parts = [(row["f_part"], text) for row in read("names") for text in split(row["texts"])]
    return [{"f_id": number, "f_part": part, "f_text": text} for number, (part, text) in enumerate(parts, start=1)]


def tables():
    return {
        "t_activity_login": [day_row(day) | {"f_pet": general_in(goods_list(day["gives"]))}
                             for day in read("login_days")],
        "t_activity_sign": [day_row(day) for day in read("sign_days")],
        "t_activity_fund": [fund_row(day) for day in read("fund_days")],
        "t_arena_reward": [arena_row(tier) for tier in read("arena_tiers")],
        "t_achieve": [row for series in read("achievements") for row in achievement_rows(series)],
        "t_shop": [shop_row(slot) for slot in read("shop")],
        "t_reward": reward_rows(),
        "t_mail": with_group("mails", MAIL_GROUPS),
        "t_recharge_reward": with_group("recharge_tiers", RECHARGE_GROUPS),
        "t_name": name_rows(),
    }
