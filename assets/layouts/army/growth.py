"""The panels that raise, equip and dismiss a general. Each shows its subject at the left and the step at the right."""
from layouts.army.generals import night_stars, star_rank
from layouts.army.shared import attribute, material_cost, material_offer
from layouts.kit import *

# The right-hand column of a panel that is STEP_WIDTH wide.
STEP_WIDTH, COLUMN, COLUMN_WIDTH = 760, 304, 416
AXIS = COLUMN + COLUMN_WIDTH / 2
CARD_ATTRIBUTES = (2117, 2121, 2120, 2119), (2112, 2116, 2115, 2114), (2107, 2111, 2110, 2109), (2102, 2106, 2105, 2104)


def shrine(w, h, *children):
    """The lacquer ground of a panel's subject, with light behind it."""
    return plate(40, 48, w, h, image("skin/rays.png", w / 2, min(w, h) / 2 + 10, w - 8, w - 8, opacity=130), *children,
                 style="lacquer")


def general_shrine(star_bar):
    return shrine(300, 432, image("", 150, 186, 280, 360, tag=1246),
                  display("", 20, 396, 100, 26, align="left", tag=1249),
                  display("", 150, 397, 60, 19, GOLD, tag=1250), night_stars(234, 396, star_bar))


def subject_shrine(h, side, *children, purse_tag=None):
    """A troop, a skill or a piece of equipment with its name, and beneath it the role's coins."""
    return [shrine(244, h, image("", 122, 132, side, side, tag=1246), display("", 122, 262, 210, 30, tag=1303),
                   *children),
            label("持有", 46, h + 76, 50, 19, FADED, "left"), purse("coin", 190, h + 76, purse_tag, 188)]


def subject_level(x=122, **members):
    return display("", x, 304, 100, 22, GOLD, tag=1302, **members)


def step(caption, y, now, following):
    """A number before and after the step."""
    return plate(COLUMN, y, COLUMN_WIDTH, 76, label(caption, 24, 38, 110, 22, FADED, "left"),
                 label("", 190, 38, 80, 38, WINE, tag=now), image("skin/arrow.png", 264, 38, 33, 36, rotation=-90),
                 label("", 338, 38, 80, 38, JADE, tag=following), style="light")


def note(text, y, tag):
    return paragraph(text, COLUMN, y, COLUMN_WIDTH, 84, 22, RED, "centre", middle=True, tag=tag)


def costs(y, group_tag, tags, offer_tag, *children):
    """The cost of a step. The offer to buy, where there is one, lies over the hint beneath it."""
    return [group(COLUMN, y, COLUMN_WIDTH, 176, material_cost(0, 0, COLUMN_WIDTH, tags),
                  label("按住材料图标，可查看它的出处", COLUMN_WIDTH / 2, 126, 380, 18, FADED), *children,
                  tag=group_tag),
            material_offer(COLUMN, y + 90, COLUMN_WIDTH, (offer_tag, 1265, 1306, 1299, 1300))]


@layout("expadd")
def experience_books():
    def book(index, count, details, *portions):
        picture, name, description = details
        return plate(356, 110 + 126 * index, 464, 118, image("", 56, 59, 88, 88, tag=picture),
                     label("", 112, 24, 110, 23, WINE, "left", tag=name), figure("持有", 340, 24, 114, count, 19),
                     label("", 112, 51, 340, 17, FADED, "left", tag=description),
                     [button(f"读{10 ** i}本", 164 + 116 * i, 89, tag, w=108, h=44, size=20, style="jade" if i else "red")
                      for i, tag in enumerate(portions)])

    return popup("研读兵书", 860, 524, 1255, general_shrine(1253),
                 label("经验", 360, 76, 56, 22, FADED, "left"), bar(618, 76, 400, 1251, 26, text_tag=1247),
                 book(0, 1259, (60011, 60012, 60013), 1264, 50060), book(1, 1260, (60021, 60022, 60023), 1265, 50072),
                 book(2, 1551, (60031, 60032, 60033), 1547, 50078, 50080))


@layout("fire")
def dismissal():
    return popup("遣散武将", 760, 524, None, general_shrine(1390),
                 label("确定让此将解甲归田吗？", 538, 104, 350, 27, WINE),
                 paragraph("遣散之后不能找回，装备会放回背包。\n出战中的武将须先下阵。", 356, 136, 364, 64, 19, FADED, "centre"),
                 heading("可得", 538, 236, 340), reward_cell(538, 320, (1393, 1392, 1394, None), 100),
                 button("取消", 448, 448, 1265, style="dark"), button("遣散", 628, 448, 1264))


@layout("amountadd")
def troop_size():
    return popup("扩充兵力", STEP_WIDTH, 480, 1255,
                 subject_shrine(340, 210, display("等级", 122, 304, 50, 20, align="right"),
                                subject_level(130, align="left"),
                                purse_tag=5059),
                 step("士兵人数", 56, 1298, 1250), heading("所需", AXIS, 162, COLUMN_WIDTH),
                 costs(186, 2591, (1304, 1301, 1257), 1436), note("兵力已满，不能再扩充", 220, 2592),
                 button("扩充", AXIS, 410, 1264, w=180))


@layout("lvup")
def troop_level():
    gains = (1425, 1426), (1430, 1429), (1434, 1433)
    return popup("士兵升级", STEP_WIDTH, 480, 1255, subject_shrine(340, 210, subject_level(), purse_tag=5050),
                 step("士兵等级", 56, 1301, 1257),
                 plate(COLUMN, 144, COLUMN_WIDTH, 148,
                       [[attribute(i, 60, 30 + 44 * i, 200, value, size=22),
                         label("", 280, 30 + 44 * i, 110, 22, JADE, "left", tag=gain)] for i,
                        (value, gain) in enumerate(gains)]),
                 group(COLUMN, 310, COLUMN_WIDTH, 50, label("升一级花费", 90, 25, 116, 21, FADED, "left"),
                       amount("coin", 208, 25, 180, 1423, 22, WINE), tag=10230),
                 note("士兵等级最高为主公等级的两倍", 294, 10231),
                 button("一键升级", AXIS - 100, 410, 6301, w=180, style="jade"), button("升级", AXIS + 100, 410, 1264, w=180))


@layout("skillup")
def skill_level():
    return popup("技能升级", STEP_WIDTH, 480, 1255, subject_shrine(340, 130, subject_level(), purse_tag=5053),
                 plate(COLUMN, 52, COLUMN_WIDTH, 124, label("", COLUMN_WIDTH / 2, 26, 380, 24, WINE, tag=1543),
                       paragraph("", 18, 46, COLUMN_WIDTH - 36, 70, 20, align="centre", middle=True, tag=1544),
                       style="light"),
                 costs(186, 10232, (1537, 1538, 1540), 1437), note("已臻化境，无需再练", 220, 10234),
                 button("升级", AXIS, 410, 1539, w=180))


@layout("jinhuats")
def star_up_preview():
    gain = group(0, 0, 380, 34, image("", 70, 17, 30, 30, tag=4416),
                 label("", 96, 17, 130, 21, FADED, "left", tag=4417),
                 label("", 236, 17, 130, 24, JADE, "left", tag=4424), tag=54056)
    return popup("升星", 820, 524, 54061, shrine(320, 432, image("", 160, 216, 308, 396, tag=4363)),
                 plate(380, 56, 400, 64, star_rank(72, 32, 4362, 56506, 22),
                       image("skin/arrow.png", 194, 32, 33, 36, rotation=-90), star_rank(290, 32, 53915, 53916, 24),
                       style="dark"),
                 figure("获得升星经验", 386, 150, 380, 53922, 21), bar(580, 186, 400, 53914, 26, "gold", text_tag=54980),
                 plate(380, 216, 400, 156, list_view(10, 10, 380, 136, gap=0, tag=54057), gain, style="light"),
                 label("", 580, 392, 400, 20, RED, tag=4391), button("确定升星", 580, 450, 4390, w=180))


@layout("equipxz")
def equipment_choice():
    row = plate(0, 0, 716, 108, image("", 56, 54, 84, 84, tag=2125),
                label("", 112, 34, 140, 24, WINE, "left", tag=2123),
                stars(157, 74, 6612, 18), label("", 210, 75, 56, 18, JADE, "left", tag=2124),
                attribute_rows(268, 20, 164, CARD_ATTRIBUTES[:2], 34),
                attribute_rows(432, 20, 164, CARD_ATTRIBUTES[2:], 34),
                button("穿戴", 652, 55, 2133, w=104), tag=2175)
    return popup("选择装备", 800, 550, 2127, list_view(40, 52, 716, 458, tag=2178), row)


@layout("equipsl")
def worn_equipment():
    return popup("装备", 620, 424, 2127,
                 shrine(220, 256, image("", 110, 100, 120, 120, tag=2125), display("", 110, 192, 200, 27, tag=2123),
                        night_stars(110, 228, 6611)),
                 figure("强化等级", 284, 76, 290, 2124, 22), heading("属性", 430, 118, 300),
                 plate(280, 140, 300, 164, attribute_rows(44, 10, 230, CARD_ATTRIBUTES, 36), style="light"),
                 button("卸下", 130, 354, 2133, style="dark"), button("更换", 310, 354, 2132, style="indigo"),
                 button("强化", 490, 354, 2126))


@layout("equipup")
def strengthening():
    rows = attribute_rows(56, 44, 320, ((2081, 2073, 2077, 2078), (2082, 2086, 2085, 2084), (2087, 2091, 2090, 2089),
                                        (2092, 2096, 2095, 2094)), 30)
    for row, gain in zip(rows, (2079, 2083, 2088, 2093)):
        row.children.append(label("", 204, 15, 110, 20, JADE, "left", tag=gain))
    return popup("装备强化", STEP_WIDTH, 530, 1255,
                 subject_shrine(390, 130, subject_level(), night_stars(122, 346, 6610, 24), purse_tag=5056),
                 plate(COLUMN, 52, COLUMN_WIDTH, 174, label("", COLUMN_WIDTH / 2, 24, 380, 24, WINE, tag=1543), rows,
                       style="light"),
                 costs(236, 10235, (1537, 1538, 1540), 1437,
                       button("一键强化", COLUMN_WIDTH / 2 - 100, 224, 51182, w=180, style="jade")),
                 note("装备等级最高为主公等级的两倍", 310, 10237), button("强化", AXIS + 100, 460, 1539, w=180))
