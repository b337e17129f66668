"""The generals screen: the list at the left, the selected general in the middle, four tab pages at the right."""
from layouts.army.shared import attribute, bond_rows
from layouts.kit import *

STAGE = 478
# The equipment row's shelf, between the roster and the tab pages.
SHELF_TOP = 548
PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT = 660, 118, 380, 514
CENTRE, INNER = PAGE_WIDTH / 2, PAGE_WIDTH - 32


def night_stars(x, y, tag, side=20):
    """A bar of five for a dark ground, on which the usual unlit stars would look lit."""
    return [image("skin/stars_dim.png", x, y, 5 * side, side, opacity=50), stars(x, y, tag, side, ground=False)]


def star_rank(x, y, bar_tag, extra_tag, side=20):
    """Likewise, and after it what goes beyond five."""
    return [night_stars(x, y, bar_tag, side),
            display("", x + 2.5 * side + 2, y, 1.6 * side, side, GOLD, align="left", tag=extra_tag)]


def roster():
    bust = group(4, 4, 84, 88, image("", 42, 66, 154, 198, tag=1082), clip=True)
    row = group(0, 0, 184, 96, image("", 92, 48, 184, 96, tag=1083), bust,
                display("", 134, 23, 88, 22, tag=1076), night_stars(134, 50, 1118, 17),
                display("Lv", 92, 75, 24, 16, align="left"),
                display("", 116, 75, 34, 18, WHITE, align="left", tag=1075),
                display("", 176, 75, 28, 18, GOLD, align="right", tag=5417),
                plate(4, 68, 46, 24, display("出战", 23, 12, 38, 15, GOLD), style="lacquer", tag=5859),
                plate(-1, -1, 186, 98, plate(2, 2, 182, 94, style="selected"), style="selected", tag=52180), tag=1074)
    return plate(LEFT, TOP, 202, BOTTOM - TOP, label("麾下武将", 14, 21, 90, 19, PAPER, "left"),
                 display("", 188, 21, 84, 19, GOLD, align="right", tag=1059),
                 list_view(8, 40, 184, 512, gap=6, tag=1072), row,
                 paragraph("帐下无人\n去酒馆招募吧", 8, 200, 186, 80, 20, PAPER, "centre", tag=60001), style="dark")


def slot(index, tags):
    press, picture, quality, level = tags
    worn = image("", 33, 33, 66, 66, display("", 62, 54, 58, 15, WHITE, align="right", tag=level), tag=picture,
                 visible=False)
    return plate_button(STAGE - 173 + 70 * index, SHELF_TOP + 9, 66, 66, press,
                        image(f"ui/slot_{index + 1}.png", 33, 33, 54, 54), display("+", 54, 53, 20, 22, GOLD), worn,
                        stars(33, 2, quality, 12, ground=False), style="slot")


def stage():
    slots = ((1043, 3089, 6605, 51172), (1044, 3090, 6606, 51174), (1045, 3091, 6607, 51175),
             (1046, 3092, 6608, 51176), (1047, 3093, 6609, 51177))
    return [image("", STAGE, 344, 336, 432, tag=1084),
            plate(STAGE - 172, TOP, 344, 52, image("", 28, 26, 36, 36, tag=51185),
                  display("", 52, 25, 130, 30, align="left", tag=1057), star_rank(245, 26, 51179, 51728, 22),
                  style="dark"),
            stamp("出战中", STAGE + 122, 152, 96, tag=7082, visible=False),
            plate(LEFT + 204, SHELF_TOP, PAGE_LEFT - LEFT - 206, BOTTOM - SHELF_TOP, style="dark"),
            [slot(index, tags) for index, tags in enumerate(slots)]]


def page(tag, *children):
    return group(PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT, *children, tag=tag)


def foot(left, right):
    """The two buttons at the foot of a page, each (caption, tag, style)."""
    return [button(caption, CENTRE + shift, PAGE_HEIGHT - 44, tag, w=160, style=style)
            for shift, (caption, tag, style) in ((-88, left), (88, right))]


def attributes_page():
    values = (1051, 49572), (1052, 49574), (1053, 49575), (1054, 49576), (1055, 49577)
    return page(1099,
                plate(16, 18, INNER, 54, image("ui/power.png", 34, 27, 36, 36),
                      display("战力", 60, 27, 60, 24, align="left"),
                      display("", INNER - 20, 27, 200, 32, GOLD, align="right", tag=10659), style="lacquer"),
                figure("等级", 22, 100, 100, 1061, 22), label("经验", 128, 100, 44, 19, FADED, "left"),
                bar(267, 100, 190, 1063, 24, text_tag=1060),
                heading("属性", CENTRE, 142, INNER),
                plate(16, 162, INNER, 120, [attribute(i, 12 + 168 * (i % 2), 24 + 36 * (i // 2), 160, tag, tip)
                                            for i, (tag, tip) in enumerate(values)], style="light"),
                heading("羁绊", CENTRE, 308, INNER),
                bond_rows(18, 328, INNER, ((1066, 1068, 8627), (1069, 1071, 8628), (2862, 2864, 8629))),
                foot(("遣散", 1065, "dark"), ("研读兵书", 1064, "red")))


def troop_page():
    values = (1107, 49579), (1108, 49581), (1109, 49582)
    return page(1085,
                plate(16, 18, INNER, 190, image("", 96, 95, 176, 176, tag=1101),
                      label("", 196, 48, 140, 32, WINE, "left", tag=4015),
                      figure("等级", 196, 104, 142, 1106, 22), figure("兵力", 196, 142, 142, 1105, 22)),
                paragraph("", 22, 216, INNER - 12, 62, 19, middle=True, tag=1110),
                heading("士兵属性", CENTRE, 294, INNER),
                plate(16, 314, INNER, 116, [attribute(i, 88, 23 + 35 * i, 190, tag, tip)
                                            for i, (tag, tip) in enumerate(values)], style="light"),
                foot(("扩充兵力", 1111, "indigo"), ("士兵升级", 1112, "red")))


def skill_card(kind, y, tags, raise_tag):
    row, icon, level, name, description = tags
    return plate(16, y, INNER, 234, image("", 62, 60, 96, 96, tag=icon),
                 label("", 124, 42, 210, 28, WINE, "left", tag=name),
                 label(kind, 124, 82, 90, 19, FADED, "left"), label("", 214, 82, 80, 21, JADE, "left", tag=level),
                 paragraph("", 18, 114, INNER - 36, 56, 19, middle=True, tag=description),
                 button("技能升级", INNER / 2, 198, raise_tag, w=160, h=48), tag=row)


def skills_page():
    return page(1042, skill_card("主动技能", 18, (1117, 1098, 1086, 1087, 1089), 1094),
                skill_card("被动技能", 262, (1116, 1097, 1088, 1092, 1091), 1093))


def star_page():
    filters = zip((55987, 55975, 55979, 55983, 56442), ("1星", "2星", "3星", "4星", "5星+"))
    candidate = plate(0, 0, INNER - 4, 84, plate(6, 4, 76, 76, style="slot"), image("", 44, 42, 160, 160, tag=53336),
                      display("", 94, 26, 100, 22, align="left", tag=55432),
                      display("Lv", 204, 27, 26, 17, align="left"),
                      display("", 230, 27, 44, 19, WHITE, align="left", tag=53312),
                      star_rank(144, 60, 53324, 53326), check_box(308, 42, 54062, 48), tag=53308, style="dark")
    cover = plate(10, 62, PAGE_WIDTH - 20, PAGE_HEIGHT - 72, image("ui/lock.png", 180, 130, 88, 88),
                  label("此武将不能升星", 180, 216, 320, 26, WINE),
                  paragraph("四星及以上的武将可以消耗其他武将来升星，最高十星。", 40, 248, 280, 90, 19, FADED, "centre"), tag=57375)
    return page(53286, label("升星经验", 20, 36, 90, 20, FADED, "left"),
                bar(238, 36, 250, 53344, 24, "gold", text_tag=54984),
                [[check_box(32 + 67 * i, 86, tag, 32), label(caption, 48 + 67 * i, 86, 46, 17, align="left")]
                 for i, (tag, caption) in enumerate(filters)],
                list_view(16, 110, INNER - 4, 300, gap=6, tag=53307), candidate,
                label("勾选的武将会被消耗，化为升星经验", CENTRE, 426, INNER, 18, FADED),
                paragraph("没有可作材料的武将\n出战中的武将不会列出", 16, 230, INNER, 70, 19, FADED, "centre", tag=60002),
                foot(("自动选择", 53331, "indigo"), ("升星", 53333, "red")), cover)


@layout("harrick")
def generals():
    tabs = ("属性", 1038), ("兵种", 1039), ("技能", 1040), ("升星", 53335)
    # Wider than the window, so that the general stands on the hall's carpet.
    hall = image("backdrop/hall.jpg", STAGE, HEIGHT / 2, 2 * (WIDTH - STAGE), HEIGHT, fill="cover", grow=(1, 1),
                 name="backdrop")
    return screen("武将", 1041, hall, roster(), stage(),
                  [tab(caption, PAGE_LEFT + 47 + 95 * i, TOP + 22, tag, w=93) for i, (caption, tag) in enumerate(tabs)],
                  plate(PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT, style="paper"),
                  attributes_page(), troop_page(), skills_page(), star_page())
