"""Helmets, crowns and caps, and what hangs from them or waves above them, in the measures of the face."""
import math

from art.paint import GOLD, INK, JADE, RED, WHITE, at, oval

from .ornaments import bead, beads, beast, blossom, cloud, jewel, pompom, scales, taiji, tassel
from .pen import (along, bordered, cord, dab, dark, flutter, light, line, panel, piece, sides, solid, spread, symmetric,
                  tail, taper, trace, twin)

BROW_EDGE = " L35 -16 C28 -30 12 -33 0 -30"
DOME = "M0 -72 C24 -72 39 -52 38 -24" + BROW_EDGE
FEATHER = "#c98a3f"


def _pompom_colour(look):
    return RED if look.trim in (GOLD, INK) else look.trim


def _pompom_arc(look, reach, count, r):
    for turn in spread(-72, 72, count):
        with at(0, -22, degrees=turn):
            line(f"M0 -30 L0 {-reach}", dark(GOLD), 1.2)
            pompom(0, -reach, r, _pompom_colour(look))


def _halo(look):
    """Pompoms and pearls on springs, the more the higher the rank."""
    if look.star >= 4:
        for turn in spread(-80, 80, 2 * look.star + 2):
            with at(0, -22, degrees=turn):
                line("M0 -30 L0 -60", dark(GOLD), 0.9)
                bead(0, -61, 2.8)
    if look.star >= 2:
        _pompom_arc(look, 51, 2 * look.star - 2 + 2 * (look.star < 4), 6.5)


def _band(look, colour=GOLD):
    twin("M0 -40 C16 -42 32 -38 39 -24" + BROW_EDGE, colour)
    if look.star >= 2:
        for _ in sides():
            beads("M8 -36 Q26 -36 35 -22", 6, 2)


def _brow_plate(look, colour):
    symmetric("M0 -62 Q6 -52 13 -52 Q20 -58 24 -48 Q35 -51 35 -39 Q46 -36 42 -22" + BROW_EDGE)
    with panel(colour, GOLD, 1.6):
        for _ in sides():
            cloud(21, -44, 0.55, light(GOLD), INK)
    _band(look)
    jewel(0, -43, 5, RED if look.star > 2 else JADE)


def _cheek_guards(look):
    for _ in sides():
        trace("M33 -26 L42 -28 C48 -12 46 0 53 10 Q44 22 35 14 Q32 -6 33 -26 Z")
        bordered(look.hat_colour, look.trim, 2)
        jewel(41, -16, 3, look.trim)


def _dome(look, outline=DOME):
    symmetric(outline)
    with panel(look.hat_colour):
        scales(-42, -84, 42, -20, dark(look.hat_colour) if look.hat_colour == GOLD else GOLD, 8)


def helmet(look):
    _halo(look)
    _cheek_guards(look)
    _dome(look)
    twin("M0 -84 L3 -76 L8 -69 L0 -68", GOLD)
    pompom(0, -82, 5 + look.star, _pompom_colour(look))
    _brow_plate(look, dark(look.hat_colour, 0.2))


def marshal(look):
    for _ in sides():
        trace("M32 -20 C50 -12 62 -30 60 -54 Q54 -44 49 -46 Q46 -38 36 -44 Z")
        bordered(look.trim, GOLD, 1.4)
    _cheek_guards(look)
    _dome(look, "M0 -76 C10 -76 12 -68 22 -62 C34 -54 39 -42 38 -24" + BROW_EDGE)
    twin("M0 -108 L4 -96 L2 -91 Q7 -91 8 -100 Q13 -87 2 -85 L2 -74 L0 -74", GOLD, 0.9)
    twin("M0 -84 C12 -85 17 -74 19 -62 L12 -67 L10 -60 L5 -66 L0 -59", RED)
    _band(look)
    if look.star >= 3:
        for _ in sides():
            pompom(26, -50, 6, _pompom_colour(look))
            pompom(59, -55, 4.5, _pompom_colour(look))
    jewel(0, -44, 6, look.trim)


def horned(look):
    for _ in sides():
        taper("M26 -44 C58 -48 62 -70 48 -92", 17, tail)
        with panel(WHITE):
            line("M40 -58 L46 -38 M46 -60 L60 -50 M48 -68 L64 -66", dark(GOLD), 1.6)
    _cheek_guards(look)
    taper("M0 -64 C-8 -78 8 -84 0 -100", 18, tail)
    solid(RED)
    _dome(look)
    _band(look, look.trim)
    beast(0, -48, 0.95)


def lion(look):
    for _ in sides():
        for turn in spread(96, 8, 7):
            with at(0, -32, degrees=turn):
                taper("M0 -36 Q-7 -50 5 -62", 21, tail)
                solid(look.trim, 0.9)
    _cheek_guards(look)
    _dome(look)
    _band(look)
    beast(0, -53, 1.55, look.hat_colour)


def coronet(look):
    _halo(look)
    twin("M0 -62 C24 -62 38 -46 37 -22" + BROW_EDGE, INK)
    symmetric("M0 -84 C12 -86 20 -78 15 -56 L0 -54")
    with panel(look.hat_colour):
        line("M0 -84 L0 -56 M-9 -84 L-6 -56 M9 -84 L6 -56", dark(GOLD), 1.2)
    cord("M-26 -68 L26 -68", GOLD, 2)
    pompom(0, -85, 8, RED)
    _brow_plate(look, look.robe)
    for _ in sides():
        jewel(39, -16, 4.5, look.trim)


def king(look):
    for _ in sides():
        trace("M1 -64 L1 -90 Q10 -100 19 -94 Q25 -80 23 -60 Z")
        bordered(INK, GOLD, 1.2)
    _halo(look)
    _dome(look)
    _brow_plate(look, look.robe)
    pompom(0, -68, 7, RED)


def emperor(look):
    symmetric("M0 -70 L26 -70 Q30 -44 38 -24" + BROW_EDGE)
    bordered(look.hat_colour, GOLD, 1.5)
    cord("M-48 -48 L48 -48", GOLD, 2.6)
    _band(look)
    twin("M0 -82 L38 -82 L50 -70 L0 -70", INK)
    twin("M0 -71 L50 -71 L50 -66 L0 -66", GOLD)
    for x in spread(-46, 46, 9):
        for i, y in enumerate(spread(-62, -34, 7)):
            bead(x, y, 2.3, (WHITE, JADE, RED)[i % 3])


def _court_cap(look):
    twin("M0 -84 L20 -84 Q29 -82 29 -52 L0 -50", look.hat_colour)
    symmetric("M0 -60 L26 -60 Q37 -54 38 -24" + BROW_EDGE)
    with panel(look.hat_colour, GOLD, 1):
        for _ in sides():
            cloud(19, -48, 0.7, GOLD)
    _band(look, look.robe)
    jewel(0, -45, 5, JADE)


def minister(look):
    for _ in sides():
        trace("M28 -50 Q60 -48 84 -62 L88 -50 Q60 -38 28 -43 Z")
        bordered(look.hat_colour, GOLD, 1)
    _court_cap(look)
    line("M-14 -82 L-14 -62 M0 -82 L0 -62 M14 -82 L14 -62", look.trim, 1.6)


def merchant(look):
    for _ in sides():
        cord("M30 -46 L50 -50", INK, 2)
        bead(58, -52, 12, GOLD)
        piece("M54 -56 L62 -56 L62 -48 L54 -48 Z", INK)
    _court_cap(look)


def scholar(look):
    symmetric("M0 -88 Q10 -90 14 -84 Q24 -86 27 -78 Q38 -78 37 -64 L37 -24" + BROW_EDGE)
    with panel(look.hat_colour):
        for _ in sides():
            line("M13 -85 Q16 -60 11 -38 M27 -79 Q30 -58 24 -34", GOLD, 1.3)
    _band(look, dark(look.hat_colour))
    bead(0, -56, 11.5, GOLD)
    taiji(0, -56, 9)


def _wrap(colour):
    for spine in ("M34 -34 C52 -44 54 -22 70 -30", "M34 -32 C50 -26 44 -6 60 -2"):
        taper(spine, 11, tail)
        solid(colour)
    twin("M0 -45 C16 -46 32 -42 39 -28" + BROW_EDGE, colour)
    dab("M-32 -29 Q0 -46 33 -30", 1.4, dark(colour, 0.4))


def _topknot(look):
    oval(0, -66, 13, 14)
    solid(look.hair)
    twin("M0 -60 C24 -60 37 -46 37 -24" + BROW_EDGE, look.hair)
    for x in spread(-26, 26, 7):
        dab(f"M{x} -40 Q{x * 0.8} -54 {x * 0.2} -59", 1, light(dark(look.hair), 0.25))


def headband(look):
    _topknot(look)
    cord("M-10 -60 Q0 -57 10 -60", look.hat_colour, 4)
    _wrap(look.hat_colour)
    jewel(0, -38, 3.5, look.trim)


def turban(look):
    oval(0, -68, 14, 12)
    solid(look.hat_colour)
    symmetric("M0 -64 C28 -66 44 -48 38 -24" + BROW_EDGE)
    with panel(look.hat_colour):
        for spine in ("M-38 -36 Q-10 -62 26 -60", "M-20 -42 Q10 -58 38 -46", "M-34 -52 Q-20 -60 -4 -62"):
            dab(spine, 2, dark(look.hat_colour, 0.35))
    _wrap(look.hat_colour)
    bead(0, -39, 4.5, RED)


def lotus(look):
    _topknot(look)
    for turn in (-56, 56, -28, 28, 0):
        with at(0, -54, degrees=turn):
            symmetric("M0 -38 C14 -24 12 -8 0 0")
            bordered(RED, look.hat_colour, 2.4)
    _wrap(look.robe)
    taiji(0, -42, 9)


def brimmed(look):
    pompom(0, -72, 9, RED)
    twin("M0 -68 C18 -68 26 -58 29 -46 L0 -40", look.hat_colour)
    symmetric("M0 -52 Q36 -52 64 -28 Q56 -16 38 -20 Q22 -33 0 -31")
    with panel(look.hat_colour, look.trim, 2):
        for x in spread(-60, 60, 15):
            line(f"M{x / 3} -56 L{x * 1.1} -18", dark(look.hat_colour), 0.7)


def phoenix(look):
    for turn in (-75, 75, -50, 50, -25, 25, 0):
        with at(0, -32, degrees=turn):
            symmetric("M0 -52 C15 -42 11 -26 5 -14 L0 -14")
            bordered(look.hat_colour, GOLD, 1.2)
            bead(0, -36, 3.2, RED)
            bead(0, -55, 3)
    _diadem(look)
    jewel(0, -50, 6)


def _diadem(look):
    for _ in sides():
        beads("M0 -45 C18 -46 32 -38 38 -24", 9, 2.5)
        for x, y, r in ((40, -20, 9), (41, -6, 6.5)):
            blossom(x, y, r, light(look.robe, 0.3))


def tiara(look):
    _pompom_arc(look, 56, 7, 7)
    symmetric("M0 -74 Q8 -60 16 -66 Q22 -54 32 -56 Q32 -44 44 -38 L38 -26 Q26 -44 0 -44")
    bordered(look.hat_colour, GOLD, 2)
    _diadem(look)
    jewel(0, -55, 5, look.trim)


def buns(look):
    for _ in sides():
        cord("M14 -56 L54 -66", GOLD, 1.6)
        beads("M54 -66 L55 -42", 6, 2)
        with at(17, -62, degrees=28):
            oval(0, 0, 14, 18)
            solid(INK)
            dab("M-6 8 C-12 -14 10 -18 8 4", 1.4, light(INK))
        blossom(27, -46, 9, look.hat_colour, WHITE)
        beads("M5 -48 L17 -47", 3, 2.2)
        beads("M34 13 L34 22", 3, 2, JADE)
    jewel(0, -50, 4)


HATS = {hat.__name__: hat for hat in (helmet, marshal, horned, lion, coronet, king, emperor, minister, merchant,
                                      scholar, headband, turban, lotus, brimmed, phoenix, tiara, buns)}


def _plume(spine, width):
    taper(spine, width, tail)
    with panel(FEATHER):
        for x, y, angle in along(spine, 34):
            with at(x, y, degrees=math.degrees(angle)):
                line("M2 -5 L-1 0 L2 5", INK, 1.5)
        line(spine, light(FEATHER, 0.7), 0.8)


def _neck_flap(look):
    symmetric("M0 -30 L40 -30 C44 0 48 24 58 44 Q30 56 0 50")
    bordered(dark(look.robe, 0.35), look.trim, 3)


def behind_head(look):
    """What is fixed to the back of the hat."""
    if HATS[look.hat] in (helmet, marshal, horned, lion):
        _neck_flap(look)
    if "feather" in look.extras:
        _plume("M-8 -56 C-26 -90 -50 -104 -80 -96", 14)
    for side in sides():
        if "plumes" in look.extras:
            _plume(f"M16 -56 C30 -150 110 -176 {150 + 8 * side} {-104 + 18 * side}", 9)
        if "streamers" in look.extras:
            taper("M36 -36 C62 -10 44 30 70 74", 13, flutter)
            solid(light(look.trim, 0.5))


def beside_face(look):
    """What hangs from the temples, in front of the shoulders."""
    for _ in sides():
        if "foxtails" in look.extras:
            taper("M42 -8 C56 20 42 60 48 104", 19)
            with panel(WHITE):
                for y in range(8, 90, 11):
                    line(f"M44 {y} L46 {y + 6} M51 {y + 4} L50 {y + 10}", dark(WHITE, 0.25), 0.8)
        if "tassels" in look.extras:
            beads("M48 -20 L50 12", 7, 2.3)
            tassel(50, 12, 42, _pompom_colour(look))
        if "bells" in look.extras:
            for x, y, _angle in along("M38 -14 Q46 10 40 36", 4):
                bead(x, y, 5.5, GOLD)
                line(f"M{x} {y + 1} L{x} {y + 5}")
