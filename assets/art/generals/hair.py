"""Beards and hair, in the measures of the face."""
from art.paint import INK, at, oval, paint

from .faces import mouth
from .ornaments import bead
from .pen import dab, dark, light, panel, piece, sides, solid, spread, symmetric, tail, taper, twin

CHEEK_LINE = "M0 20 C10 17 22 25 33 9 "


def _sheen(colour):
    return dark(colour, 0.3) if int(colour[3:5], 16) > 150 else light(colour, 0.27)


def _lock(spine, width, colour):
    taper(spine, width, tail)
    solid(colour, 0.7)
    dab(spine, width / 7, _sheen(colour))


def _comb(look, length, flare):
    for i, x in enumerate(spread(-30, 30, 15)):
        root, tip = 26 + i % 3 * 5, length - i % 2 * 12
        dab(f"M{x} {root} Q{x * 1.2} {length * 0.55} {x * flare} {tip}", 1, _sheen(look.hair))


def _moustache(look, spine="M1 20 C10 18 16 24 19 42", width=6):
    for _ in sides():
        _lock(spine, width, look.hair)


def _hanging(look, outline, length, flare):
    symmetric(CHEEK_LINE + outline)
    with panel(look.hair):
        _comb(look, length, flare)
    twin("M0 26 Q5 25 8 28 Q4 31 0 31", "#c8584c", 0.6)
    _moustache(look, "M1 21 C12 19 20 28 22 54", 7)


def long(look):
    _hanging(look, "C38 44 30 74 19 98 L17 88 Q14 108 7 118 L5 110 L0 130", 124, 0.25)


def full(look):
    _hanging(look, "C40 36 36 64 30 84 L26 77 L21 92 L16 84 L10 98 L5 90 L0 101", 98, 0.8)


def short(look):
    _hanging(look, "Q39 26 34 40 L30 38 Q28 52 19 57 L17 52 Q12 63 6 64 L4 60 L0 68", 66, 0.6)


def bristling(look):
    symmetric(CHEEK_LINE + "L47 12 L40 21 L52 28 L41 34 L49 47 L37 47 L40 64 L28 58 L27 78 L17 67 L11 87 L5 74 L0 84")
    with panel(look.hair):
        for turn in spread(-80, 80, 15):
            with at(0, 22, degrees=turn):
                dab("M0 20 Q3 36 0 56", 1.2, _sheen(look.hair))
    mouth(look)
    _moustache(look, "M1 21 C12 17 20 32 33 20", 7)


def three_locks(look):
    for _ in sides():
        _lock("M30 12 C31 40 22 60 24 90", 8, look.hair)
    _lock("M0 34 C-2 60 3 80 0 108", 17, look.hair)
    _moustache(look, "M1 20.5 C10 19 15 26 14 52", 4.6)


def goatee(look):
    _lock("M0 34 Q-1 52 2 70", 14, look.hair)
    _moustache(look)


def moustache(look):
    _lock("M0 35 L0 49", 7, look.hair)
    _moustache(look, "M1 20.5 C10 18 16 30 27 19", 6)


BEARDS = {"none": lambda look: None} | {
    beard.__name__: beard for beard in (long, full, short, bristling, three_locks, goatee, moustache)}


def back_hair(look):
    if look.is_lady or "mane" in look.extras:
        symmetric("M0 -54 C34 -54 45 -30 43 0 C42 30 54 50 46 84 L38 70 L32 88 L0 70")
        with panel(look.hair):
            for _ in sides():
                dab("M38 -10 C34 30 48 50 42 76", 1.6, _sheen(look.hair))


def front_hair(look):
    if look.is_lady:
        _lady_curls()
        return
    for _ in sides():
        piece("M26 -32 L36 -26 L34 -4 L31 10 Q31 -16 26 -32 Z", look.hair, 0.6)
        if "tufts" in look.extras:
            for spine in ("M34 8 Q50 0 54 -24", "M34 8 Q44 -6 43 -30"):
                _lock(spine, 10, look.hair)


def _lady_curls():
    """The pasted curls that frame a heroine's face, each with its gem."""
    twin("M0 -52 C26 -52 38 -34 36 -12 Q26 -36 0 -36", INK)
    for _ in sides():
        piece("M27 -26 L37 -22 C40 4 34 24 24 38 C31 18 31 -4 27 -26 Z", INK, 0.6)
        for x, y in ((29, -24), (21, -31), (11, -35), (0, -36)):
            oval(x, y, 6.4, 7)
            paint(INK, _sheen(INK), 0.6)
            bead(x, y - 1, 2)
