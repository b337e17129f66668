"""The level ranking, and the formation of a player who is in it."""
from layouts.kit import *
from layouts.services.shared import champion, hint

# The middles of a row's columns.
PLACE, NAME, LEVEL, EXPERIENCE, FORMATION = 44, 168, 296, 394, 508


def entry(tag, h, place, name, level, experience, view, colors, **members):
    strong, plain = colors
    return plate(0, 0, 568, h, place, label("", NAME, h / 2, 160, 23, strong, tag=name),
                 label("", LEVEL, h / 2, 84, 21, plain, tag=level),
                 label("", EXPERIENCE, h / 2, 96, 20, plain, tag=experience),
                 button("查看", FORMATION, h / 2 + 1, view, w=96, h=44, style="indigo", size=20), tag=tag, **members)


@layout("rank")
def ranking():
    columns = ("名次", PLACE), ("主公", NAME), ("等级", LEVEL), ("经验", EXPERIENCE), ("阵型", FORMATION)
    leader = entry(1978, 72, image("ui/medal_1.png", PLACE, 37, 60, 60), 1984, 1983, 1985, 6882, (GOLD, PAPER),
                   style="lacquer")
    number = plate(PLACE - 26, 9, 52, 38, label("", 26, 19, 42, 22, GOLD, tag=1989), style="dark")
    own_place = plate(47, 446, 250, 92, label("我的名次", 125, 24, 200, 19, PAPER),
                      display("", 125, 60, 200, 36, GOLD, tag=1994), style="lacquer")
    return popup("等级排行", 920, 586, 1974, champion("caocao", 172, 240), own_place,
                 [label(caption, 312 + x, 62, 80, 18, FADED) for caption, x in columns],
                 list_view(312, 80, 568, 416, gap=6, tag=1976),
                 leader, entry(1986, 56, number, 1991, 1990, 1992, 6887, (WINE, INK)),
                 round_button("left", 496, 528, 6560, visible=False), label("", 596, 528, 120, 24, WINE, tag=6736),
                 round_button("right", 696, 528, 6562, visible=False))


@layout("zhenxing")
def formation():
    board = plate(146, 48, 628, 508, label("后军", 76, 20, 80, 17, SAND), label("前军", 480, 20, 80, 17, GOLD),
                  formation_grid(14, 32, 217, pitch=(132, 86), slant=18),
                  image("ui/power.png", 226, 483, 32, 32), label("总战力", 248, 483, 70, 20, SAND, "left"),
                  display("", 320, 483, 160, 26, GOLD, align="left", tag=29), style="board")
    return popup("阵型", 920, 586, 4, board, slot_card(21, face=24, troop=19, level=22, name=8554))
