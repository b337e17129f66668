"""The battle's preview and its HUD."""
from layouts.kit import *


def mirror(side, width):
    """Places from a side's own edge inwards: the player's is the left one."""
    return (lambda x: x) if side == "own" else (lambda x: width - x)


def outward(side):
    return "left" if side == "own" else "right"


def army_summary(x, side, face, name, level, power):
    at, left = mirror(side, 400), 92 if side == "own" else 66
    return plate(x, 14, 400, 80, image("", at(44), 40, 72, 72, tag=face),
                 display("", at(92), 24, 290, 25, align=outward(side), tag=name),
                 label("等级", left, 57, 44, 18, SAND, "left"),
                 display("", left + 42, 57, 50, 21, align="left", tag=level),
                 image("ui/power.png", left + 106, 57, 26, 26), label("战力", left + 122, 57, 44, 18, SAND, "left"),
                 display("", left + 164, 57, 80, 22, GOLD, align="left", tag=power), style=side)


@layout("fightpv")
def preview():
    return [backdrop("backdrop/camp.jpg"),
            plate(LEFT - 4, 102, RIGHT - LEFT + 8, 462, style="board"),
            army_summary(LEFT, "own", face=45, name=50, level=48, power=44),
            army_summary(RIGHT - 400, "enemy", face=61, name=55, level=56, power=60),
            formation_grid(LEFT + 8, 113, 1), formation_grid(RIGHT - 424, 113, 101, "enemy"),
            title("对阵", MIDDLE, 54, 140),
            image("skin/rays.png", MIDDLE, 332, 220, 220), image("ui/menu_arena.png", MIDDLE, 332, 116, 116),
            slot_card(37, face=41, troop=39, level=38, name=43, handle=62),
            button("撤退", LEFT + 75, 598, 53, style="dark"), image("ui/war_drum.png", LEFT + 216, 601, 72, 76),
            plate(MIDDLE - 190, 578, 380, 38, label("拖动我方武将，可调整站位", 190, 19, 350, 19, PAPER), style="shade"),
            button("开 战", RIGHT - 100, 598, 52, w=200, h=62, size=29)]


def strength(side, face, name, hp):
    """Its gauge grows with the window, from the corner to the clock."""
    at, edge = mirror(side, WIDTH), -1 if side == "own" else 1
    gauge = dict(pin=(edge / 2, 1), grow=(0.5, 0))
    return [image("", at(54), 48, 78, 78, tag=face, pin=(edge, 1)),
            display("", at(290), 24, 280, 22, tag=name, pin=gauge["pin"]),
            centred("image", at(290), 54, 380, 24, **sliced("skin/bar_track.png", 8), **gauge),
            centred("bar", at(290), 54, 374, 18, tag=hp, percent=100, reversed=side == "enemy",
                    **sliced("skin/bar_jade.png" if side == "own" else "skin/bar_red.png", 5), **gauge)]


def clock():
    places = [(34 + 30 * i, 83) for i in range(3)]
    lit = zip(places, (11511, 11516, 11518))
    return group(MIDDLE - 64, 0, 128, 100,
                 plate(0, 14, 128, 50, display("", 64, 24, 108, 25, tag=93), style="dark"),
                 [image("skin/star_dim.png", x, y, 28, 28) for x, y in places],
                 [image("skin/star_lit.png", x, y, 28, 28, tag=tag) for (x, y), tag in lit], pin=(0, 1))


def kill_row(side, tag, killer_face, killer, victim_face, victim):
    return plate(MIDDLE - 170, 106, 340, 44,
                 image("", 26, 22, 40, 40, tag=killer_face), display("", 50, 22, 88, 19, align="left", tag=killer),
                 display("击破", 170, 21, 60, 24, GOLD),
                 display("", 290, 22, 88, 19, SAND, align="right", tag=victim),
                 image("", 314, 22, 40, 40, tag=victim_face, color="#a09890"),
                 style=side, tag=tag, visible=False, pin=(0, 1))


def feed_row(side, y, w, h, *children, tag):
    return plate(14 if side == "own" else WIDTH - 14 - w, y, w, h, *children, style=side, tag=tag, visible=False,
                 pin=(-1 if side == "own" else 1, 1))


def general_skill_row(side, tag, face, name, skill):
    at = mirror(side, 236)
    return feed_row(side, 100, 236, 40, image("", at(22), 20, 38, 38, tag=face),
                    display("", at(46), 20, 72, 17, align=outward(side), tag=name),
                    display("", at(172), 20, 106, 20, GOLD, tag=skill), tag=tag)


def role_skill_row(side, tag, skill):
    """Below the generals' feed, clear of the row from which its lines enter and of the one into which this leaves."""
    return feed_row(side, 326, 236, 44, image("ui/mp.png", 26, 22, 28, 28),
                    display("主公技", 44, 22, 66, 17, align="left"),
                    display("", 166, 21, 116, 23, GOLD, tag=skill), tag=tag)


def skill_bar():
    """The template's centre lies 85 from the window's right edge and 60 from its foot, where the tutorial points."""
    face = centred("panel", 40, 40, 80, 80,
                   image("skin/ring.png", 40, 40, 102, 102, tag=256, visible=False),
                   picture_button("", 40, 40, 80, 80, 200, image("", 40, 40, 80, 80, tag=255)),
                   pill(40, 80, 56, image("ui/mp.png", 13, 11, 17, 17), label("", 37, 11, 30, 18, GOLD, tag=100)))
    automatic = centred("checkBox", 420, 92, 76, 48, display("自动", 38, 24, 60, 20), tag=103,
                        selectedPicture="skin/tab_on.png", **sliced("skin/tab_off.png", 16))
    points = plate(418, 0, 156, 36, image("ui/mp.png", 20, 18, 26, 26), label("技能点", 36, 18, 60, 17, SAND, "left"),
                   display("", 146, 18, 54, 21, GOLD, align="right", tag=96), style="dark", tag=95)
    hint = plate(186, 0, 224, 36, label("点击战场，施放技能", 112, 18, 204, 19, PAPER), style="shade", tag=97,
                 visible=False)
    return group(WIDTH - 600, HEIGHT - 146, 600, 146, points, hint,
                 group(475, 46, 80, 80, face, tag=98, visible=False), automatic, tag=104, pin=(1, -1))


@layout("fight")
def fight():
    corner = dict(w=84, size=21, pin=(-1, -1))
    return [strength("own", face=89, name=91, hp=87), strength("enemy", face=90, name=92, hp=88), clock(),
            kill_row("own", 10596, 10599, 10756, 10600, 10751), kill_row("enemy", 11134, 11136, 11142, 11137, 11141),
            general_skill_row("own", 10767, 10771, 10775, 10773),
            general_skill_row("enemy", 10963, 10965, 10968, 10967),
            role_skill_row("own", 10759, 10764), role_skill_row("enemy", 10951, 10954),
            button("", 64, 596, 106, style="dark", caption_tag=107, **corner),
            button("暂停", 156, 596, 105, style="dark", **corner),
            button("继续", 156, 596, 108, style="jade", visible=False, **corner),
            skill_bar(),
            image("skin/crest_victory.png", MIDDLE, 280, 600, 200, display("全军出击", 300, 131, 320, 42, GOLD), tag=94)]
