"""Opera costume, in the measures of the poses: each kind has a lower part, a bodice and sleeves."""
import math
from typing import Callable, NamedTuple

from art.paint import GOLD, INDIGO, INK, JADE, RED, STEEL, WHITE, at, oval

from .ornaments import bead, beads, beast, blossom, cloud, dragon, fringe, jewel, scales, sea, taiji, tassel, trigrams
from .pen import (along, between, bordered, cord, cut_silk, dab, dark, flutter, heading, light, line, panel, piece,
                  sides, solid, spread, symmetric, taper, trace, twin)

TORSO = "M0 -186 L14 -192 Q34 -188 42 -178 C42 -156 32 -142 31 -122 L0 -120"
HIP = 17, -116


def _thread(look):
    """An embroidery colour that shows on the robe."""
    red, green = int(look.robe[1:3], 16), int(look.robe[3:5], 16)
    return look.trim if red > 150 and green > 145 and look.trim != WHITE else GOLD


def _limb(points, width, colour):
    cord("M" + " L".join(f"{x} {y}" for x, y in points), dark(colour, 0.22), width)
    line("M" + " L".join(f"{x - 1} {y - 1.5}" for x, y in points), colour, width - 5)


def _boot(x, y, look):
    with at(x, y + 32):
        piece("M-10 -42 L11 -45 L9 -22 Q14 -17 23 -16 L24 -9 L-11 -9 Q-8 -24 -10 -42 Z", INK)
        piece("M-11 -10 L24 -10 Q24 -3 19 0 L-10 0 Z", WHITE)
        line("M-9 -39 L10 -42", look.trim, 2.4)
        if look.star >= 3:
            cloud(3, -19, 0.55, GOLD)


def _legs(look, pose, colour):
    for side in sides():
        knee, ankle = pose.legs[side > 0]
        _limb((HIP, knee, (ankle[0], ankle[1] - 14)), 25, colour)
        _boot(*ankle, look)


def _tasset(look, knee):
    with at(*HIP, degrees=heading(HIP, knee) * 0.72):
        if look.star >= 2:
            fringe("M-18 66 Q4 80 27 64", 17, 11, RED if look.star > 3 else look.trim)
        trace("M-14 -10 L16 -10 Q26 24 29 64 Q4 80 -20 66 Z")
        with panel(look.robe, look.trim, 4):
            scales(-22, -8, 30, 76, _thread(look))
            if look.star >= 4:
                dragon(7, 44, 12, look.robe)


def armour_skirt(look, pose):
    twin("M0 -124 L30 -124 L42 -50 Q20 -42 0 -44", dark(look.robe, 0.5))
    _legs(look, pose, RED if look.robe != RED else INK)
    for side in sides():
        _tasset(look, pose.legs[side > 0][0])
        if look.star >= 4:
            for x, colour in ((22, WHITE), (15, look.trim)):
                with at(x, -112, degrees=-x / 2.5):
                    twin("M0 0 L3 0 L5 66 L0 73", colour, 0.8)
                    tassel(0, 71, 12, RED)
    symmetric("M0 -120 L16 -120 L14 -72 Q22 -58 19 -44 Q8 -46 0 -34")
    with panel(dark(look.robe, 0.15), look.trim, 3):
        scales(-20, -118, 20, -36, _thread(look), 6)
    jewel(0, -66, 4, look.trim)


def _cloud_collar(look):
    if look.star >= 3:
        fringe("M-36 -172 Q0 -146 36 -172", 24, 9, GOLD)
    symmetric("M0 -182 L14 -195 Q32 -192 43 -181 Q42 -168 29 -171 Q26 -158 13 -163 Q8 -155 0 -153")
    with panel(look.trim, look.robe, 2):
        for _ in sides():
            blossom(24, -178, 5, WHITE, RED)
    cord("M-14 -194 Q0 -172 14 -194", WHITE, 4)


def cuirass(look):
    symmetric(TORSO)
    with panel(look.robe):
        scales(-44, -190, 44, -120, _thread(look))
    _cloud_collar(look)
    bead(0, -152, 12, GOLD)
    bead(0, -152, 8.5, STEEL)
    symmetric("M0 -136 Q22 -140 39 -134 Q44 -120 37 -108 Q18 -106 0 -98")
    with panel(dark(look.robe, 0.3), look.trim, 3):
        for _ in sides():
            cloud(25, -120, 0.6, GOLD)
    if look.star >= 3:
        beast(0, -119, 0.95)
    else:
        jewel(0, -119, 5, look.trim)


def _shoes(colour):
    for _ in sides():
        piece("M8 -20 L28 -20 Q38 -16 38 -7 L8 -7 Z", colour)
        piece("M8 -8 L38 -8 Q38 -2 34 0 L9 0 Z", WHITE)


def robe_skirt(look, pose):
    _shoes(INK)
    trace("M-31 -130 L31 -130 C42 -96 50 -54 66 -20 Q34 -8 0 -14 Q-30 -8 -58 -18 C-50 -54 -42 -96 -31 -130 Z")
    with panel(look.robe, look.trim, 2.5):
        for _ in sides():
            dab("M18 -120 Q26 -70 34 -14", 5, dark(look.robe), 0.5)
            if look.star >= 2:
                cloud(30, -66, 0.75, _thread(look))
                cloud(24, -104, 0.55, _thread(look))
        if look.costume == "court":
            sea(66, -44, -10, (INDIGO, WHITE, JADE, GOLD, RED))
            dragon(0, -80, 17, look.robe)
        elif look.star >= 3:
            sea(66, -32, -2, (look.trim, light(look.trim, 0.6)))
    if look.costume == "taoist":
        symmetric("M0 -128 L15 -128 L21 -56 L0 -44")
        bordered(look.trim, look.trim, 1)
        taiji(0, -80, 8)
        trigrams(0, -80, 15, light(look.robe, 0.5))


def court_bodice(look):
    symmetric(TORSO)
    with panel(look.robe):
        dragon(0, -152, 19, look.robe)
    cord("M-18 -191 Q0 -160 18 -191", look.trim, 6)
    cord("M-14 -193 Q0 -170 14 -193", WHITE, 4)
    hoop = "M-37 -128 Q0 -104 37 -128"
    cord(hoop, RED, 8)
    for x, y, angle in along(hoop, 7):
        with at(x, y, degrees=math.degrees(angle)):
            twin("M0 -3 L3.6 -3 L3.6 3 L0 3", light(JADE, 0.6), 0.7)


def crossed_bodice(look):
    symmetric(TORSO)
    with panel(look.robe):
        for _ in sides():
            cloud(26, -158, 0.6, _thread(look), alpha=0.8)
        for lapel in ("M-16 -192 L6 -162", "M16 -192 Q4 -160 -22 -132"):
            cord(lapel, look.trim, 9)
        line("M-11 -191 L0 -174 L11 -191", WHITE, 3)
    twin("M0 -134 L32 -136 L33 -120 L0 -117", look.trim)
    if look.costume != "taoist":
        for spine in ("M4 -126 C16 -112 8 -100 20 -84", "M4 -126 C-2 -112 4 -104 -4 -92"):
            taper(spine, 9, flutter)
            solid(look.trim)
    jewel(0, -126, 4, JADE)


def tunic_skirt(look, pose):
    _legs(look, pose, dark(look.trim, 0.45))
    for side in sides():
        with at(*HIP, degrees=heading(HIP, pose.legs[side > 0][0]) * 0.4):
            trace("M-20 -12 L15 -12 Q24 14 26 40 Q2 50 -22 42 Z")
            with panel(look.robe, look.trim, 3.5):
                cloud(2, 24, 0.75, light(look.robe, 0.4))


def gown_skirt(look, pose):
    trace("M-28 -132 L28 -132 C46 -96 44 -50 84 -12 Q60 2 36 -4 Q10 4 -14 -3 Q-44 3 -66 -8 "
          "C-46 -50 -46 -96 -28 -132 Z")
    with panel(light(look.robe, 0.72), look.trim, 3):
        for x in spread(-56, 66, 11):
            dab(f"M{x / 3} -120 Q{x * 0.6} -50 {x} -2", 2, look.robe, 0.55)
    for turn, colour in ((17, look.trim), (-19, look.trim), (8, look.robe), (-9, look.robe), (0, look.trim)):
        with at(-turn * 0.7, -124, degrees=turn):
            tassel(0, 90, 15, RED)
            twin("M0 0 L4 0 L7 84 L0 93", colour, 0.8)
            blossom(0, 76, 4.5, WHITE)
    for _ in sides():
        trace("M0 -130 L30 -130 Q44 -106 48 -82 C30 -70 8 -90 0 -116 Z")
        with panel(look.robe, look.trim, 2):
            blossom(29, -96, 8, WHITE)


def gown_bodice(look):
    crossed_bodice(look)
    _cloud_collar(look)
    beads("M-16 -180 Q0 -154 16 -180", 9, 1.8)
    jewel(0, -164, 3.4)


def _cuff(elbow, hand, colour):
    with at(*hand, degrees=heading(hand, elbow)):
        symmetric("M0 5 L7 5 L10 22 L0 24")
        bordered(colour, GOLD, 1.2)


def narrow_sleeve(look, shoulder, elbow, hand):
    _limb((shoulder, elbow, between(elbow, hand, 0.5)), 16 if look.is_lady else 22, look.robe)
    _cuff(elbow, hand, look.trim)


def armoured_sleeve(look, shoulder, elbow, hand):
    narrow_sleeve(look, shoulder, elbow, hand)
    with at(*shoulder, 0.85 if look.is_lady else 1, max(-80, heading(shoulder, elbow))):
        if look.star >= 3:
            fringe("M-17 24 Q0 38 19 24", 13, 8, GOLD)
        symmetric("M0 -10 C14 -10 19 6 21 24 Q12 32 7 29 L0 35")
        with panel(look.robe, look.trim, 3):
            scales(-22, -8, 22, 36, _thread(look), 6)
        if look.star >= 4:
            beast(0, 3, 0.72)


def water_sleeve(look, shoulder, elbow, hand):
    (left, top), (bend_x, bend_y), (x, y) = shoulder, elbow, between(hand, elbow, 0.18)
    drop = max(y + 58, bend_y + 34)
    taper(f"M{x} {y} C{x + 16} {y + 26} {x - 2} {drop - 6} {x + 16} {drop + 26}", 22, cut_silk)
    solid(WHITE)
    trace(f"M{left - 8} {top - 9} Q{left + 10} {top - 10} {bend_x + 6} {bend_y - 12} " + (
        f"Q{x} {(y + bend_y) / 2 - 12} {x + 4} {y - 9} Q{x + 12} {(y + drop) / 2} {x - 2} {drop} "
        f"C{bend_x - 14} {drop + 6} {left - 4} {top + 60} {left - 8} {top + 18} Z" if x > bend_x else
        f"C{bend_x + 18} {bend_y + 14} {bend_x + 10} {drop} {x + 6} {drop} Q{x - 6} {y + 24} {x - 2} {y - 10} "
        f"L{left} {top + 30} Z"))
    with panel(look.robe, look.trim, 2):
        dab(f"M{left} {top + 12} Q{bend_x - 10} {bend_y + 10} {bend_x} {drop}", 4, dark(look.robe), 0.5)
        if look.is_lady:
            blossom(bend_x + 3, bend_y + 16, 7, WHITE)
        else:
            cloud(bend_x + 2, bend_y + 16, 0.75, _thread(look))
    with at(x, y, degrees=heading(hand, elbow)):
        oval(0, 0, 11, 5.5)
        solid(WHITE)


class Costume(NamedTuple):
    skirt: Callable
    bodice: Callable
    sleeve: Callable


COSTUMES = {
    "armour": Costume(armour_skirt, cuirass, armoured_sleeve),
    "court": Costume(robe_skirt, court_bodice, water_sleeve),
    "taoist": Costume(robe_skirt, crossed_bodice, water_sleeve),
    "plain_robe": Costume(robe_skirt, crossed_bodice, water_sleeve),
    "tunic": Costume(tunic_skirt, crossed_bodice, narrow_sleeve),
    "gown": Costume(gown_skirt, gown_bodice, water_sleeve),
}


def _flag(look, turn):
    with at(6, -170, degrees=turn):
        taper("M0 -122 C16 -132 24 -112 42 -118", 5, flutter)
        solid(look.trim, 0.7)
        cloth = "M0 -120 Q22 -100 46 -72 Q22 -66 0 -58 Z"
        for x, y, _ in along("M2 -118 Q22 -100 46 -72 Q22 -66 2 -59", 17):
            bead(x, y, 3.6, look.trim)
        trace(cloth)
        with panel(look.robe, GOLD, 1):
            if look.star >= 5:
                dragon(16, -82, 10, look.robe)
            else:
                cloud(16, -80, 0.7, _thread(look))
        cord("M0 0 L0 -124", GOLD, 1.6)
        twin("M0 -135 L3 -126 L0 -122", STEEL, 0.7)


def backpiece(look):
    """The cape of a lord, or the pennants on the back of a general in full armour."""
    if "cape" in look.extras:
        trace("M-36 -188 L36 -188 C70 -150 78 -100 116 -50 Q96 -50 88 -28 Q60 -40 40 -24 L-50 -26 Q-70 -38 -92 -32 "
              "C-76 -90 -66 -150 -36 -188 Z")
        with panel(dark(RED, 0.15) if look.robe != RED and look.costume != "taoist" else dark(INDIGO), GOLD, 2):
            for _ in sides():
                dab("M44 -160 Q60 -90 84 -32", 7, INK, 0.3)
    if look.costume == "armour" and look.star >= 3:
        for _ in sides():
            for turn in (36, 13) if look.star >= 4 else (27,):
                _flag(look, turn)
