"""What appears over any screen: the toast, the network alert, the press-and-hold tips and the tutorial."""
from layouts.kit import *


@layout("message")
def toast():
    return [centred("image", MIDDLE, 200, 640, 56, tag=4, **sliced("skin/plate_dark.png", 14)),
            label("", MIDDLE, 200, 604, 23, PAPER, tag=5)]


@layout("reconnect")
def network_alert():
    return dialog("提示", paragraph("", 44, 60, 432, 130, 23, align="centre", middle=True, tag=5), yes=("确定", 7))


def tip(w, h, *children):
    return plate(0, 0, w, h, *children, style="dark", tag=4)


def tip_heading(w, tag):
    return [label("", w / 2, 26, w - 24, 22, GOLD, tag=tag), rule(14, 48, w - 28)]


def tip_rows(w, rows):
    return [[label(caption, 18, 70 + 28 * i, 80, 18, SAND, "left"), label("", w - 18, 70 + 28 * i, w - 104, 18, WHITE, "right", tag=tag)]
            for i, (caption, tag) in enumerate(rows)]


@layout("tips_shuxing")
def attribute_tip():
    return tip(260, 92, paragraph("", 14, 8, 232, 76, 18, PAPER, middle=True, tag=5))


@layout("tips_daoju")
def item_tip():
    return tip(296, 164, tip_heading(296, 60), paragraph("", 16, 56, 264, 72, 18, PAPER, tag=11),
               label("", 16, 142, 264, 16, SAND, "left", tag=5))


@layout("tips_equip")
def equipment_tip():
    rows = ("攻击力", 42), ("防御力", 44), ("生命值", 35), ("暴击力", 46), ("闪避率", 48)
    return tip(172, 204, tip_heading(172, 11), tip_rows(172, rows))


@layout("tips_harrick")
def general_tip():
    return tip(198, 150, tip_heading(198, 11), tip_rows(198, (("兵种", 27), ("被动技能", 29), ("主动技能", 5))))


def board(w, h, tag, *children):
    return centred("image", 0, 0, w, h, *children, tag=tag, **sliced("skin/plate_paper.png", 14))


@layout("zhiyin")
def tutorial():
    return [
        board(520, 130, 8, image("guide.png", 76, 23, 160, 208), paragraph("", 160, 12, 340, 106, 22, middle=True, tag=9)),
        board(280, 84, 13, paragraph("", 16, 8, 248, 68, 20, align="centre", middle=True, tag=14)),
        board(680, 160, 21, image("guide.png", 104, 27, 200, 260), paragraph("", 214, 14, 440, 108, 24, middle=True, tag=22),
              label("点击任意处继续", 660, 138, 200, 16, FADED, "right")),
        centred("panel", 0, 0, 112, 112,
              image("skin/ring.png", 56, 56, 112, 112, tag=12),
              image("skin/arrow.png", 56, -24, 44, 48, tag=23),
              group(0, 0, 112, 112, image("ui/finger.png", 56, 14, 64, 72, tag=7), tag=16),
              image("skin/rays.png", 56, 56, 180, 180, tag=29, z=-1, opacity=150), tag=6),
        board(300, 56, 41, label("按住武将，拖到光圈里", 150, 28, 276, 22, WINE)),
    ]
