"""The icons that screens name themselves: currencies, badges, the hub's menu and other furniture."""
from art.icons import arms, buildings, forces, treasure, wares
from art.icons.brush import (AZURE, COPPER, EMERALD, FLAME, GILT, LIGHT, PLUM, around, faded, flat, halo, ink, put,
                             rays, sparkle)
from art.icons.mounts import bare, disc, draw, on_plaque, stage
from art.paint import BRONZE, INDIGO, INK, JADE, PAPER, RED, STEEL, VIOLET, text
from data.sources import read

TROOP_BADGES = [("刀", RED), ("盾", INDIGO), ("戟", "#c2692a"), ("骑", "#a3306a"), ("弓", JADE), ("卫", "#b08a22"),
                ("弩", "#24889a"), ("策", VIOLET), ("菜", "#6f8f35"), ("楼", "#96592f"), ("石", "#6d7885"),
                ("疑", "#8a6a2f")]


def _duel():
    arms.crossed(arms.halberd)
    put(arms.drum, 0, 10, 0.74)


MARKS = {"coin": treasure.coin, "ingot": treasure.ingot, "stamina": wares.bun, "power": (arms.crossed, arms.sword),
         "exp": (wares.book, JADE, "经"), "mp": (forces.drop, AZURE)}

MENU = {"formation": wares.battle_plan, "tavern": wares.tavern, "generals": (arms.helmet, "#3f6fae"),
        "bag": wares.knapsack, "school": wares.study, "shop": buildings.stall, "arena": _duel,
        "tower": buildings.pagoda, "achievements": treasure.goblet, "ranking": wares.honour_roll,
        "mail": wares.envelope, "settings": wares.cog, "signin": wares.calendar, "login": wares.sunrise_gift,
        "giftcode": treasure.red_packet, "monthcard": treasure.month_card, "activities": wares.lantern,
        "recharge": treasure.treasure_bowl, "firstrecharge": treasure.gift, "fund": treasure.money_tree}

# Series whose pictures are numbered from 1: the name's pattern, the size, the subjects.
SERIES = [
    ("shuxing{}", (28,), [arms.shield, (arms.slanted, arms.sabre), forces.feather, forces.heart,
                          (forces.blast, FLAME)]),
    ("xinjian{}", (56,), [(wares.envelope, is_open, parcel) for parcel in (False, True) for is_open in (False, True)]),
    ("ui/medal_{}", (48,), [(treasure.medal, metal, i) for i, metal in enumerate((GILT, STEEL, COPPER), 1)]),
]

HEAPS = [(put, treasure.heap, 0, 6, 0.75, 1), (treasure.heap, 1, 2), (put, treasure.heap, 0, 0, 1.12, 1, 2, 3),
         (put, treasure.heap, 0, 0, 1.2, 1, 2, 3, 4), treasure.treasure_bowl,
         (put, treasure.open_chest, 0, 0, 1.15, True)]
DRAWS = [(wares.wine_jar, EMERALD), (wares.bronze_vessel, PLUM), (treasure.goblet, FLAME)]
# An activity that opens one of the hub's panels shows that panel's picture.
ACTIVITIES = MENU | {"store": treasure.treasure_bowl, "notice": (wares.book, INDIGO, "须知")}
SLOTS = [(arms.slanted, arms.sword), arms.helmet, arms.armour, arms.horse, treasure.pendant]


def _shining(out, name, subject, colour, glints, *size):
    with stage(out, name, *size):
        halo(50, colour, 0.8)
        rays(50, colour, 1)
        draw(subject, 0.88)
        for glint in ((-27, -22, 7), (30, -8, 5), (14, -33, 6), (-34, 14, 5), (24, 22, 6), (-8, -6, 6))[:glints]:
            sparkle(*glint)


def _spinner(out):
    with stage(out, "httpLoading", 64):
        for i in around(10):
            petal = "M0 -46 Q12 -34 0 -20 Q-12 -34 0 -46 Z"
            flat(petal, GILT if i < 9 else LIGHT, (i + 1) / 10)
            ink(petal, INK, 2, (i + 1) / 10)
        put(treasure.coin, 0, 0, 0.34)


def _numbered(out):
    for pattern, size, subjects in SERIES:
        for number, subject in enumerate(subjects, 1):
            bare(out, pattern.format(number), subject, *size)
    for job, (word, colour) in enumerate(TROOP_BADGES, 1):
        with stage(out, f"troop_{job}", 36), disc(colour):
            text(word, 0, -1, 62, PAPER, INK)
            text(word, 1, -1, 62, LIGHT)
    for number, subject in enumerate(HEAPS, 1):
        _shining(out, f"ui/ingots_{number}", subject, GILT, number, 120, 100)
    for number, (subject, colour) in enumerate(DRAWS, 1):
        _shining(out, f"ui/draw_{number}", subject, colour, 2 * (number - 1), 160)
    for number, subject in enumerate(SLOTS, 1):
        with stage(out, f"ui/slot_{number}", 56), faded(BRONZE, 0.65):
            draw(subject, 0.88)


def _activities(out):
    for activity in read("t_activity"):
        name = activity["f_icon"]
        on_plaque(out, name, ACTIVITIES[name.removeprefix("activity_").replace("_", "")], quality=5)


def build(out):
    for name, subject in MARKS.items():
        bare(out, f"ui/{name}", subject, 32)
    for name, subject in MENU.items():
        bare(out, f"ui/menu_{name}", subject, 72)
    on_plaque(out, "tubiao2", treasure.coins, quality=3)
    on_plaque(out, "tubiao3", (treasure.heap, 1, 2), quality=4)
    bare(out, "ui/chest_closed", (treasure.chest, "#7d4a30", "#b9a678"), 72, 64)
    _shining(out, "ui/chest_ready", (put, treasure.chest, 0, 0, 1.05), GILT, 4, 72, 64)
    bare(out, "ui/chest_open", treasure.open_chest, 72, 64)
    bare(out, "ui/lock", treasure.padlock, 36)
    bare(out, "ui/dice", wares.die, 44)
    with stage(out, "ui/finger", 64, 72):
        draw(wares.pointing_hand, 1)
    _spinner(out)
    _numbered(out)
    _activities(out)
