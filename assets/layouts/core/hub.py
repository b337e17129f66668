"""The hub, with its campaign map, and the purchase of stamina."""
import math

from data.sources import read
from layouts.kit import *

VILLAGE, STOCKADE, PASS, CITY, PALACE, HARBOUR = (f"ui/town_{number}.png" for number in range(1, 7))

# The story's chapters in order: picture, place, and the tags of the button and of its stars.
TOWNS = [
    (VILLAGE, 148, 176, 139, 3413), (STOCKADE, 256, 160, 140, 3414), (PASS, 364, 172, 141, 3417),
    (PALACE, 472, 152, 142, 3422), (STOCKADE, 580, 168, 143, 3424), (CITY, 688, 146, 144, 3426),
    (HARBOUR, 796, 162, 145, 3431), (CITY, 900, 196, 146, 3432), (CITY, 808, 278, 147, 3437),
    (PASS, 696, 262, 148, 3438), (STOCKADE, 588, 284, 149, 3443), (VILLAGE, 478, 266, 150, 3444),
    (VILLAGE, 368, 288, 151, 3449), (HARBOUR, 258, 274, 152, 3450), (CITY, 146, 306, 153, 3455),
    (PASS, 232, 388, 11001, 9274), (PALACE, 344, 398, 11002, 9279), (HARBOUR, 456, 378, 11003, 9284),
    (PASS, 568, 396, 11004, 9289), (CITY, 680, 376, 11005, 9294), (STOCKADE, 792, 394, 11006, 9299),
    (PASS, 904, 372, 11007, 9304),
]
LEGEND_BUTTONS = 9705, 9715, 9720, 9725, 9730, 9750, 9760, 9765, 9770, 9775, 9785
TRIALS = (545, "产出铜币"), (546, "产出兵书"), (547, "产出装备")
STAMINA_PER_PURCHASE_ROW = 203
DOCK_TOP = 552
# Moves with the window's top edge. Only what the tutorial never points at is pinned, since it finds its targets by
# their places in the layout.
TO_TOP = dict(pin=(0, 1))
LOCKED = "#54402c"


def constant(row_id):
    return next(row["f_value"] for row in read("t_constant") if row["f_id"] == row_id)


def spline(points, steps=40):
    """Points along a smooth curve through the given ones."""
    padded = [points[0], *points, points[-1]]
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            yield tuple(q + t * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p))) / 2
                        for p, q, r, s in zip(a, b, c, d))


def road(stops, spacing=10, clearance=30):
    last = stops[0]
    for point in spline(stops):
        if math.dist(point, last) >= spacing:
            last = point
            if all(math.dist(point, stop) > clearance for stop in stops):
                yield image("skin/road_dot.png", round(point[0]), round(point[1]), 7, 7)


def star_count(w, tag):
    return [image("skin/star_lit.png", w / 2 - 22, 30, 14, 14), label("", w / 2 + 8, 30, 44, 14, WINE, tag=tag)]


def place(chapter, picture, x, y, w, h, tag, second_line):
    """A chapter's button, over the faint place that shows for as long as the button is hidden."""
    art, name, size = h - 34, chapter["f_name"], 17 if w > 80 else 15
    opens = chapter.get("f_open_level")
    faint = group(x - w / 2, y - h / 2, w, h, image(picture, w / 2, art / 2, w, art, opacity=130),
                  display(name, w / 2, art + 8, w - 6, size, LOCKED, PAPER),
                  display(f"{opens}级开启", w / 2, art + 24, w - 8, 14, LOCKED, PAPER) if opens else None)
    sign = plate(0, art - 5, w, 39, second_line, style="sand")
    banner = boxed("image", 0, art - 7, w, 24, **sliced("skin/bar_red.png", 5), color="#c8b4b4")
    return [faint, picture_button("", x, y, w, h, tag, image(picture, w / 2, art / 2, w, art), sign, banner,
                                  label(name, w / 2, art + 5, w - 8, size, PAPER))]


def campaign():
    yield road([(x, y - 4) for _, x, y, _, _ in TOWNS])
    for chapter, (picture, x, y, tag, stars_tag) in zip(read("chapters"), TOWNS, strict=True):
        yield place(chapter, picture, x, y, 84, 100, tag, star_count(84, stars_tag))
    for i, (legend, tag) in enumerate(zip(read("legends"), LEGEND_BUTTONS, strict=True)):
        yield place(legend, "ui/camp.png", 136 + 78 * i, 494 + 8 * (i % 2), 72, 78, tag, star_count(72, tag + 4))
    for i, (trial, (tag, yields)) in enumerate(zip(read("trials"), TRIALS, strict=True)):
        yield place(trial, "ui/cave.png", 137 + 80 * i, 593, 74, 84, tag, label(yields, 37, 30, 62, 13, WINE))
    yield centred("panel", 0, 0, 33, 36, image("skin/arrow.png", 16, 28, 33, 36), tag=8199, visible=False)


def role_bar():
    def sum_with_plus(icon, x, w, tag, plus):
        return [plate(x, 20, w, 38, amount(icon, 6, 19, w - 28, tag, color=PAPER), style="dark"),
                round_button("plus", x + w - 4, 40, plus, 40)]

    return group(0, 0, 810, 80,
                 plate(150, 10, 196, 60, label("", 26, 19, 108, 20, PAPER, "left", tag=112),
                       label("", 166, 19, 32, 20, GOLD, "right", tag=113), label("级", 177, 20, 18, 15, GOLD),
                       bar(105, 44, 162, 2567, 18, text_tag=111), style="lacquer"),
                 image("face_role.png", 134, 42, 72, 72),
                 sum_with_plus("stamina", 354, 108, 129, 127), sum_with_plus("coin", 484, 148, 130, 19816),
                 sum_with_plus("ingot", 654, 128, 131, 128), **TO_TOP)


def menu_face(name, caption, w, side, size):
    return [image(f"ui/menu_{name}.png", w / 2, side / 2 + 2, side, side), display(caption, w / 2, side + 3, w, size)]


def small_button(name, caption, x, y, tag, dot=None, **members):
    return picture_button("", x, y, 68, 64, tag, menu_face(name, caption, 68, 50, 16),
                          red_dot(57, 10, dot) if dot else None, **members)


def mode_button(name, caption, x, tag):
    return plate_button(x, DOCK_TOP, 80, 84, tag, group(0, 4, 80, 80, menu_face(name, caption, 80, 58, 18)),
                        style="lacquer")


def menus():
    corner = ("ranking", "排行", 115), ("mail", "邮件", 116, 6150), ("settings", "设置", 117)
    side = (("activities", "活动", 18557, 18559), ("signin", "签到", 5738), ("login", "登录礼", 5740),
            ("achievements", "成就", 114, 4768), ("monthcard", "月卡", 13678, 16197), ("giftcode", "礼包码", 8616),
            ("recharge", "充值", 12968))
    dock = (("formation", "布阵", 118), ("generals", "武将", 120), ("bag", "背包", 121), ("tavern", "酒馆", 119),
            ("school", "学堂", 122), ("shop", "商店", 123))
    return [[small_button(name, caption, 860 + 72 * i, 40, *tags, **TO_TOP) for i, (name, caption, *tags) in enumerate(corner)],
            plate(968, 78, 72, 468, style="shade"),
            [small_button(name, caption, 1004, 114 + 66 * i, *tags) for i, (name, caption, *tags) in enumerate(side)],
            mode_button("tower", "通天塔", 348, 16696), mode_button("arena", "竞技场", 432, 4219),
            # Under its buttons, which stay where the tutorial finds them; a taller window shows the map below it.
            plate(516, DOCK_TOP, 524, HEIGHT - DOCK_TOP, style="lacquer", tag=124),
            [picture_button("", 568 + 84 * i, DOCK_TOP + 40, 80, 84, tag, menu_face(name, caption, 80, 64, 20))
             for i, (name, caption, tag) in enumerate(dock)]]


@layout("main")
def hub():
    return [backdrop("backdrop/campaign.jpg"), role_bar(), menus(), campaign()]


@layout("tili")
def stamina_purchase():
    return dialog("购买体力", image("skin/rays.png", 130, 128, 170, 170), image("ui/stamina.png", 130, 128, 84, 84),
                  label(f"恢复 {constant(STAMINA_PER_PURCHASE_ROW)} 点体力", 226, 84, 250, 22, INK, "left"),
                  label("花费", 226, 128, 50, 20, FADED, "left"), amount("ingot", 276, 128, 150, 3426, 22, WINE),
                  figure("今日剩余次数", 226, 168, 230, 3428, 20), yes=("购买", 3423), close=3431)
