"""The formation screen and its help."""
from layouts.kit import *


def reserve_cell():
    """Only the portrait is a handle, so the rest of the cell scrolls the list."""
    return group(0, 0, 144, 170,
                 plate(3, 0, 138, 170),
                 group(20, 8, 104, 104, card(52, 52, 104, face=13), tag=37),
                 image("", 28, 18, 30, 30, tag=12), pill(106, 14, 54, label("", 27, 11, 46, 15, PAPER, tag=10)),
                 pill(72, 125, 104, label("", 52, 13, 96, 20, WHITE, tag=9), h=26),
                 stars(72, 153, 11, 18), display("", 128, 153, 26, 15, GOLD, tag=687), tag=8)


def reserve():
    return plate(LEFT, TOP + 6, 352, 550,
                 label("候补武将", 44, 46, 130, 23, WINE, "left"), label("", 306, 46, 110, 21, FADED, "right", tag=16),
                 rule(34, 68, 284), list_view(31, 78, 288, 444, gap=6, tag=6), reserve_cell(),
                 paragraph("众将均已上阵\n可到酒馆招募更多武将", 36, 220, 280, 90, 20, FADED, "centre", middle=True, tag=17),
                 style="frame")


@layout("formation")
def formation():
    full = plate(590, 272, 310, 64, display("上阵已满，只能替换", 155, 31, 280, 25, GOLD), style="lacquer", tag=35,
                 visible=False)
    foot = plate(460, 556, 580, 72,
                 image("ui/power.png", 34, 34, 34, 34), label("战力", 56, 34, 50, 20, SAND, "left"),
                 display("", 104, 34, 110, 26, GOLD, align="left", tag=29),
                 label("上阵", 222, 34, 50, 20, SAND, "left"), display("", 270, 34, 76, 24, align="left", tag=30),
                 round_button("help", 378, 34, 33, side=46), button("保存阵型", 492, 35, 584), style="board")
    return screen("布阵", 4, reserve(),
                  plate(460, TOP + 8, 580, 472, style="board"),
                  label("后军", 526, 98, 80, 17, SAND), label("拖动武将，排兵布阵", 726, 98, 260, 17, BRONZE),
                  label("前军", 896, 98, 80, 17, GOLD),
                  formation_grid(472, 109, 217, pitch=(121, 87), slant=18),
                  slot_card(21, face=24, troop=19, level=22, name=1070, handle=38), foot, full, scenery="camp")


@layout("shangzhen")
def formation_help():
    rules = [("上阵", "把左侧的候补武将拖到格子上；原有的武将会被换下。"),
             ("换位", "把阵中的武将拖到别的格子，两人互换位置。"),
             ("下阵", "把武将拖出阵外，他便回到候补。"),
             ("限制", "上阵人数随主公等级增加；相同的武将只能上阵一名。"),
             ("阵势", "敌军自右方而来：近战居前，弓弩与谋士居后。")]
    return popup("布阵说明", 720, 450, 52,
                 [plate(40, 58 + 70 * i, 640, 62,
                        plate(10, 9, 84, 44, display(topic, 42, 21, 70, 21, GOLD), style="lacquer"),
                        label(advice, 108, 31, 520, 20, align="left"))
                  for i, (topic, advice) in enumerate(rules)])
