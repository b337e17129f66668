"""The summoned leaders that are built rather than born. The origin lies on the ground below each."""
import random
from typing import Callable, NamedTuple

from art.paint import BRONZE, GOLD, INDIGO, INK, JADE, PAPER, RED, STEEL, UMBER, WHITE, WINE, at, oval, paint, text

from .ornaments import bead, beads, beast, scales, tassel
from .pen import (bordered, cord, dab, dark, light, line, panel, piece, sides, solid, spread, symmetric, tail, taper,
                  trace, twin)

TIMBER, STRAW, STONE = "#9a6a3c", "#e0bc62", "#8f8a80"


def _beam(outline, width, colour=TIMBER):
    cord(outline, colour, width)
    line(outline, light(colour, 0.25), width / 4)


def _pennant(x, y, glyph):
    with at(x, y):
        trace("M0 0 Q26 2 52 20 Q26 26 0 40 Z")
        bordered(RED, GOLD, 1.5)
        text(glyph, 16, 19, 17, PAPER)
        cord("M0 -5 L0 70", UMBER, 2.4)


def _arrow(x, y, turn):
    with at(x, y, degrees=turn):
        cord("M0 0 L0 -48", BRONZE, 1.6)
        twin("M0 -36 L5 -42 L5 -55 L0 -49", WHITE, 0.8)


def arrow_tower():
    _pennant(0, -326, "楼")
    for _ in sides():
        _beam("M40 -156 L-48 -90 M50 -84 L-58 -18", 6, dark(TIMBER))
    for _ in sides():
        _beam("M42 -160 L62 -12", 12)
        piece("M46 -18 L78 -18 L82 0 L42 0 Z", STONE)
    _beam("M-60 -86 L60 -86", 8)
    beads("M-52 -86 L52 -86", 2, 3.5, GOLD)
    twin("M0 -246 L48 -246 L48 -180 L0 -180", dark(UMBER))
    for _ in sides():
        _beam("M48 -246 L48 -180", 7, RED)
        for x in (12, 30):
            with at(x, -196, degrees=x):
                cord("M0 0 L0 -24", BRONZE, 2)
                twin("M0 -38 L5 -22 L0 -24", STEEL, 0.8)
    symmetric("M0 -200 L64 -200 L60 -152 L0 -152")
    with panel(RED, WINE, 4):
        for _ in sides():
            beads("M34 -186 L34 -166", 3, 2.2, GOLD)
            beads("M48 -186 L47 -166", 3, 2.2, GOLD)
    beast(0, -177, 1.1)
    symmetric("M0 -282 L30 -282 Q48 -252 92 -256 Q80 -234 56 -236 L0 -236")
    with panel(JADE, GOLD, 1.5):
        for x in spread(-80, 80, 15):
            line(f"M{x * 0.36} -282 Q{x * 0.5} -254 {x} -236", dark(JADE, 0.45), 1.5)
    cord("M-38 -290 Q-34 -282 -26 -282 L26 -282 Q34 -282 38 -290", GOLD, 4)
    for _ in sides():
        tassel(82, -246, 32, RED)


def _wheel(x):
    with at(x, -33):
        for turn in range(0, 180, 45):
            with at(0, 0, degrees=turn):
                _beam("M-26 0 L26 0", 4)
        for colour, width in ((INK, 11), (UMBER, 8.6), (BRONZE, 2)):
            oval(0, 0, 27, 27)
            paint(None, colour, width)
        bead(0, 0, 8, GOLD)


def catapult():
    _pennant(70, -160, "石")
    _beam("M70 -92 L70 -50", 4, UMBER)
    _beam("M-36 -56 L14 -166 L62 -56", 10, dark(TIMBER))
    line("M-62 -214 L-94 -56", BRONZE, 2)
    _beam("M48 -124 L-78 -232", 11)
    with at(-84, -238, degrees=36):
        for spine in ("M-12 -22 C-30 -40 -14 -46 -30 -62", "M0 -24 C-6 -48 -14 -50 -12 -72", "M12 -20 Q14 -40 2 -54"):
            taper(spine, 20, tail)
            paint("#f0902f", RED, 1.2)
        bead(0, -16, 21, STONE)
        line("M-10 -26 L-2 -20 L-4 -12 M6 -30 L11 -20", dark(STONE), 1.2)
        twin("M0 -8 L27 -10 Q22 14 0 14", UMBER)
    piece("M26 -128 L66 -128 L70 -88 L22 -88 Z", STONE)
    _beam("M-58 -54 L-4 -170 L44 -54 M-34 -104 L22 -104", 11)
    bead(-4, -168, 10, GOLD)
    beast(-6, -106, 1.15)
    trace("M-112 -66 L106 -66 L114 -40 L-106 -40 Z")
    bordered(RED, WINE, 3)
    beads("M-28 -53 L28 -53", 5, 2.6, GOLD)
    _wheel(-68)
    _wheel(68)


def _sheaf(x, y, turn, rng):
    with at(x, y, degrees=turn):
        for lean in spread(-24, 24, 9):
            taper(f"M{lean / 3} 0 Q{lean / 2} 16 {lean} {rng.uniform(28, 42)}", 7, tail)
            solid(STRAW, 0.7)
        cord("M-10 2 L10 2", RED, 3)


def straw_soldier():
    rng = random.Random(1904)
    _beam("M0 -120 L0 -10", 10)
    twin("M0 -18 Q30 -18 46 0 L0 0", BRONZE)
    cord("M-88 -30 L-88 -270", WINE, 4)
    piece("M-88 -306 L-80 -276 L-88 -266 L-96 -276 Z", STEEL)
    tassel(-88, -270, 30, RED)
    for _ in sides():
        _sheaf(14, -104, -14, rng)
        _sheaf(74, -172, -84, rng)
        piece("M24 -192 L74 -185 L74 -156 L26 -152 Z", INDIGO)
    symmetric("M0 -194 L32 -192 L28 -134 L42 -92 Q20 -84 0 -88")
    with panel(INDIGO, RED, 3):
        scales(-44, -130, 44, -84, GOLD)
    cord("M-29 -132 Q0 -126 29 -132", STRAW, 5)
    bead(0, -160, 18, PAPER)
    text("兵", 0, -160, 24, RED)
    oval(0, -222, 29, 31)
    with panel(STRAW):
        for x in spread(-26, 26, 12):
            dab(f"M{x * 0.6} -254 Q{x * 1.4} -222 {x * 0.6} -190", 1, dark(STRAW, 0.25))
    for _ in sides():
        bead(12, -223, 6.5)
        bead(11, -223, 3, INK)
        dab("M4 -230 L22 -236", 3.4, INK)
        dab("M15 -210 L25 -212", 6, RED, 0.7)
    line("M-10 -205 Q0 -200 10 -205 M-5 -207 L-5 -200 M5 -207 L5 -200 M0 -206 L0 -199", INK, 1.3)
    tassel(0, -284, 18, RED)
    symmetric("M0 -274 Q22 -254 54 -240 Q26 -234 0 -238")
    bordered(BRONZE, RED, 1.5)
    _arrow(20, -146, 64)
    _arrow(-20, -110, -108)
    _arrow(20, -252, 44)


class Engine(NamedTuple):
    id: int
    draw: Callable
    focus: tuple  # the point that a portrait is centred on
    zoom: float


ENGINES = {
    "jianlou": Engine(1902, arrow_tower, (0, -212), 0.78),
    "toushiche": Engine(1903, catapult, (-4, -138), 0.46),
    "yibing": Engine(1904, straw_soldier, (0, -214), 1.15),
}
