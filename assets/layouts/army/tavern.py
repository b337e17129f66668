"""The tavern, and the details of the general on offer."""
from layouts.army.shared import attribute, bond_rows, skill_row, speech
from layouts.kit import *

STAGE = 410


def welcome():
    """Takes the stage while nobody is on offer. It keeps its distance from the window's left edge, so that in a
    narrower window the hostess does not step in front of the sign over the tavern's door."""
    return group(0, 0, WIDTH, HEIGHT, image("host_tavern.png", 380, 420, 320, 412),
                 speech("客官里边请！\n摆下一席酒，自有英雄来相会。", 215, 112, 330, 88), tag=97, pin=(-1, 0))


def star_row(count, tag, y):
    side = 40
    return group(STAGE - side * count / 2, y - side / 2, side * count, side,
                 [image("skin/star_lit.png", side * (i + 0.5), side / 2, side, side) for i in range(count)], tag=tag)


def offer():
    return group(0, 0, WIDTH, HEIGHT,
                 image("skin/dusk.png", STAGE, 340, 900, 900),
                 image("skin/rays.png", STAGE, 330, 720, 720, tag=99),
                 image("host_tavern.png", LEFT + 70, 550, 136, 175, pin=(0, -1)),
                 image("", STAGE, 358, 316, 406, tag=13),
                 plate(STAGE - 120, 76, 240, 56, image("", 34, 28, 40, 40, tag=3146),
                       display("", 138, 27, 160, 32, WHITE, tag=14), style="dark"),
                 [star_row(i + 1, tag, 154) for i, tag in enumerate((101, 3148, 3149, 3150, 3151))],
                 button("查看 · 招入麾下", STAGE, 594, 111, w=250, h=60, size=25), tag=98)


def draw_option(index, name, promise, token, colour, tags, footer):
    """`tags` are in the order of OptionTags in BtnGroup.cpp."""
    option, draw, tokens, free, priced, time, price = tags
    w, h = 400, 178
    return plate(RIGHT - w, TOP + 4 + 188 * index, w, h,
                 plate(10, 10, 132, h - 20, image(f"ui/draw_{index + 1}.png", 66, 64, 124, 124),
                       display(name, 66, 136, 120, 24, GOLD), style="lacquer"),
                 label(promise, 156, 30, 140, 20, WINE, "left"),
                 image(f"item_tally_{token}.png", 322, 30, 36, 36),
                 label("", 346, 30, 44, 21, align="left", tag=tokens),
                 group(152, 54, 116, 68, stamp("免费", 56, 34, w=96), tag=free),
                 group(152, 48, 116, 80, amount("ingot", 2, 16, 110, price, 23, WINE),
                       label("距下次免费", 4, 45, 110, 17, FADED, "left"),
                       label("", 4, 67, 110, 19, JADE, "left", tag=time), tag=priced),
                 button("招募", 328, 88, draw, w=118, h=58, style=colour, size=25),
                 group(156, 130, 230, 36, footer), style="paper", tag=option)


def guarantee(promise, colour, gauge, count):
    return [label(promise, 0, 18, 82, 18, FADED, "left"), bar(158, 18, 144, gauge, 22, colour, count)]


@layout("jiuguan")
def tavern():
    options = [draw_option(0, "普通招募", "一至三星武将", "bronze", "jade", (23, 17, 22, 62, 64, 26, 16),
                           label("有令牌或美酒时，不花元宝", 0, 18, 230, 18, FADED, "left")),
               draw_option(1, "高级招募", "二至五星武将", "silver", "indigo", (28, 32, 29, 65, 71, 37, 33),
                           guarantee("保底四星", "indigo", 9777, 9780)),
               draw_option(2, "至尊招募", "三至五星武将", "gold", "gold", (50, 54, 51, 68, 72, 59, 55),
                           guarantee("保底五星", "red", 9776, 9778))]
    return screen("酒馆", 12, welcome(), offer(), options, scenery="tavern", coins=6, ingots=9)


@layout("jgconfirm")
def confirm_draw():
    return dialog("且慢", image("host_tavern.png", 122, 140, 140, 180),
                  paragraph("座上这位可是难得的名将！\n再次招募，他便会离去。\n确定要继续吗？", 204, 66, 300, 140, 22, middle=True),
                  yes=("继续招募", 2958), no=("留下他", 2959), w=540, h=330)


def portrait():
    return plate(34, 46, 280, 410, image("", 140, 236, 256, 330, tag=2883),
                 display("", 140, 30, 240, 30, WHITE, tag=2882), stars(140, 64, 2884, 24), style="lacquer")


def troop(x, y, w):
    return plate(x, y, w, 104, image("", 56, 50, 100, 100, tag=2888),
                 label("", 112, 23, 96, 22, WINE, "left", tag=2890),
                 figure("兵种等级", 212, 24, 200, 2889, 18, JADE), paragraph("", 112, 42, w - 124, 56, 17, tag=2887))


@layout("details")
def details():
    x, w = 328, 556
    return popup("武将详情", 920, 590, 2905, portrait(),
                 label("花费", 92, 480, 50, 21, FADED), amount("coin", 122, 480, 180, 2892, 24, WINE),
                 button("招入麾下", 174, 530, 2907, w=210, h=56),
                 plate(x, 46, w, 80, [attribute(i, 16 + 180 * (i % 3), 23 + 34 * (i // 3), 170, tag)
                                      for i, tag in enumerate((2897, 2896, 2895, 2894, 2893))], style="light"),
                 plate(x, 132, w, 104, paragraph("羁\n绊", 10, 6, 36, 92, 22, WINE, "centre", middle=True),
                       bond_rows(52, 7, w - 62, ((9730, 9731, 9732), (9736, 9737, 9738), (9742, 9743, 9744)), 30),
                       style="light"),
                 troop(x, 242, w),
                 skill_row("主动技能", x, 352, w, 98, (2874, 2880, 2875, 2876, 2877)),
                 skill_row("被动技能", x, 456, w, 98, (2866, 2869, 2872, 2867, 2871)))
