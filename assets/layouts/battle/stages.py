"""A chapter's stages, what a star chest held, and the result of a sweep."""
from layouts.kit import *

BANNER_WIDTH, BANNER_HEIGHT = 78, 245


def banner(tag, cloth, name_color, *children):
    """The name's box is one character wide, so it runs down the cloth."""
    return group(0, 0, BANNER_WIDTH, BANNER_HEIGHT, cloth, label("", 39, 31, 26, 19, INK, tag=197),
                 paragraph("", 25, 50, 28, 128, 22, name_color, "centre", middle=True, tag=198), *children, tag=tag)


def stage_templates():
    cloth = 39, 111, BANNER_WIDTH, 222
    star_places = (20, 188, 194), (39, 192, 195), (58, 188, 196)
    return [banner(191, centred("checkBox", *cloth, picture="skin/banner_open.png",
                                selectedPicture="skin/banner_selected.png", touch=False, tag=193), PAPER,
                   [[image("skin/star_dim.png", x, y, 20, 20, opacity=90),
                     image("skin/star_lit.png", x, y, 22, 22, tag=tag)] for x, y, tag in star_places],
                   label("今日", 0, 233, 30, 14, FADED, "left"), label("", 54, 233, 46, 16, WINE, tag=192)),
            banner(311, image("skin/banner_locked.png", *cloth), FADED, image("ui/lock.png", 39, 191, 24, 24))]


def chests(x, y):
    def chest(centre, tag, stars_tag):
        return [check_box(centre, 100, tag, 88, "ui/chest_closed.png", "ui/chest_open.png"),
                image("skin/star_lit.png", centre - 16, 160, 24, 24),
                label("", centre + 16, 161, 34, 21, WINE, tag=stars_tag)]

    return plate(x, y, 310, 192, heading("星级宝箱", 155, 26, 280),
                 [chest(57 + 98 * i, 180 + i, 164 + i) for i in range(3)], style="light")


def spoils(x, y, step, coins, role_exp, general_exp):
    """Three figures; `step` leads from one to the next."""
    rows = ("coin", "铜币", coins), ("exp", "主公经验", role_exp), ("exp", "武将经验", general_exp)
    return [[image(f"ui/{icon}.png", x + step[0] * i + 13, y + step[1] * i, 26, 26),
             figure(caption, x + step[0] * i + 30, y + step[1] * i, 140, tag, 18)]
            for i, (icon, caption, tag) in enumerate(rows)]


def stage_details(x, y):
    w, h = 526, 192
    drops = (189, 289, 309, 3148), (190, 290, 310, 3149)
    details = plate(
        0, 0, w, h,
        heading("战利品", 180, 26, 330), spoils(16, 72, (0, 42), 167, 168, 169),
        [reward_cell(226 + 80 * i, 102, tags) for i, tags in enumerate(drops)],
        label("可能掉落", 266, 158, 140, 17, FADED),
        label("消耗", 382, 28, 44, 19, FADED, "left"), amount("stamina", 428, 28, 76, 170, 22, WINE),
        button("出 战", 436, 86, 162, w=152, h=66, size=29),
        button(None, 436, 152, 14320, display("扫荡", 44, 22, 50, 21), display("", 88, 22, 34, 21, GOLD, tag=14939),
               display("次", 118, 22, 26, 21), w=152, h=48, style="jade"),
        button("扫荡", 436, 152, 15597, image("ui/lock.png", 32, 22, 24, 24), w=152, h=48, size=21, style="dark"),
        tag=171)
    return plate(x, y, w, h, label("请选择一个已开启的关卡", w / 2, h / 2, 400, 21, FADED), details, style="light")


@layout("battleselect")
def stage_selection():
    return popup("", 920, 590, 306,
                 tab("普通", 104, 70, 160, w=116, h=44), tab("精英", 226, 70, 161, w=116, h=44),
                 label("主线章节的普通关卡满30星，即可挑战精英", 298, 72, 400, 17, FADED, "left"),
                 plate(736, 50, 132, 40, image("skin/star_lit.png", 26, 19, 30, 30),
                       label("", 82, 20, 80, 23, GOLD, tag=163), style="lacquer"),
                 list_view(38, 104, 844, BANNER_HEIGHT, gap=7, horizontal=True, tag=345), stage_templates(),
                 chests(38, 360), stage_details(356, 360), title_tag=2328)


@layout("xjjiangli")
def chest_gift():
    return dialog("开启宝箱", image("skin/rays.png", 220, 146, 220, 220),
                  reward_cell(220, 140, (None, 1934, 1936, None), 96),
                  label("", 220, 216, 320, 25, WINE, tag=2216), yes=("收下", 1928), w=440, h=350)


@layout("sdjg")
def sweep_result():
    row = plate(0, 0, 736, 96, label("", 18, 26, 240, 22, WINE, "left", tag=13612), rule(16, 47, 460),
                spoils(14, 70, (150, 0), 13585, 13584, 13587),
                [reward_cell(530 + 80 * i, 50, (13603 + i, 13597 + i, 13609 + i, 13600 + i)) for i in range(3)],
                tag=13555)
    return popup("扫荡战果", 820, 580, None,
                 check_box(344, 68, 13553, 52, "ui/town_4.png", "ui/camp.png", touch=False),
                 label("", 380, 70, 240, 25, WINE, "left", tag=13552), rule(60, 70, 240), rule(520, 70, 240),
                 list_view(40, 100, 736, 396, gap=4, tag=13613), row, button("确定", 410, 528, 13618, h=48))
