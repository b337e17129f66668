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
    return centred("image", 0, 0, w, h, plate(6, 6, w - 12, h - 12, style="paper"), *children, tag=tag,
                   **sliced("skin/plate_lacquer.png", 14))


def speaker(x, foot, w):
    """She stands on the board's lower edge and rises above it."""
    h = w * 1.3
    return image("guide.png", x, foot - h / 2, w, h)


def highlight():
    """The arrow is held by a square around the ring's centre, so that turning it takes it round the ring."""
    side, middle = 112, 56
    return image("skin/ring.png", 0, 0, side, side,
                 image("skin/rays.png", middle, middle, 200, 200, tag=29, z=-1),
                 image("skin/ring.png", middle, middle, 140, 140, tag=12, opacity=150),
                 centred("panel", middle, middle, side, side, image("skin/arrow.png", middle, -22, 48, 52), tag=23),
                 group(0, 0, side, side, image("ui/finger.png", middle + 8, 6, 64, 72, tag=7), tag=16), tag=6)


def drop_place():
    """Centred on the slot that a general is to be dragged to."""
    advice = paragraph("按住左边的武将，\n拖到这个光圈里再松手。", 16, 10, 268, 64, 22, align="centre", middle=True)
    return centred("panel", 0, 0, 112, 112, image("skin/ring.png", 56, 56, 124, 124),
                   image("skin/arrow.png", -30, 56, 48, 52, rotation=-90),
                   group(-214, 56, 0, 0, board(300, 84, None, advice)), tag=41)


@layout("zhiyin")
def tutorial():
    return [board(460, 116, 8, speaker(72, 109, 144), paragraph("", 146, 12, 296, 92, 22, middle=True, tag=9)),
            board(280, 84, 13, paragraph("", 16, 10, 248, 64, 20, align="centre", middle=True, tag=14)),
            board(720, 170, 21, speaker(118, 163, 230), paragraph("", 240, 16, 452, 112, 24, middle=True, tag=22),
                  label("点击任意处继续", 692, 142, 200, 17, FADED, "right")),
            highlight(), drop_place()]
