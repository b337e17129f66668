"""Opera faces. The origin lies between the eyes; the brow ends near y = -32 and the chin near y = 44."""
from art.paint import INK, JADE, RED, UMBER, WHITE, WINE, at, c, clipped, fade, glow, oval, paint

from .ornaments import disc
from .pen import cord, dab, dark, flat, light, line, panel, piece, sides, solid, symmetric, trace, twin

OUTLINES = {
    "slender": "M0 -42 C22 -42 31 -26 31 -4 C31 18 16 37 0 40",
    "lean": "M0 -42 C24 -42 32 -26 32 -4 C32 12 30 22 25 29 Q14 41 8 42 Q4 43 0 43",
    "broad": "M0 -42 C24 -42 33 -28 33 -4 C34 14 33 24 28 32 Q16 45 0 45",
    "huge": "M0 -42 C24 -42 33 -28 34 -6 C42 28 26 46 0 46",
}

# The right half of each motif: a text is a painted area, a text with a width is a stroke of the brush.
MOTIFS = {
    "wing": ["M2 2 C1 -16 12 -32 34 -36 L36 -2 C28 12 12 13 2 2 Z"],
    "butterfly": ["M2 -4 C2 -26 18 -36 31 -30 Q36 -16 31 -6 C38 8 32 26 18 23 C10 21 5 10 2 -4 Z"],
    "dome": ["M-1 -44 L36 -44 L36 -8 Q18 -8 -1 -2 Z"],
    "column": ["M-1 -44 L9 -44 Q3 -20 3 8 L-1 10 Z"],
    "clown_patch": ["M-1 -11 Q16 -14 17 -2 Q17 14 -1 15 Z"],
    "phoenix_socket": ["M5 2 C9 -8 22 -7 33 -14 C28 2 16 7 5 2 Z"],
    "tile_socket": ["M4 1 Q10 -10 34 -14 L33 0 Q24 11 12 8 Q6 6 4 1 Z"],
    "hook_socket": ["M3 3 C8 -12 22 -7 34 -18 Q33 -2 25 5 Q22 12 27 18 C17 15 18 7 3 3 Z"],
    "laughing_socket": ["M4 -1 C8 -14 26 -13 30 -2 Q33 6 30 14 Q25 6 17 8 Q8 8 4 -1 Z"],
    "slit_socket": [("M4 2 Q16 -6 32 -6", 7.5)],
    "liner": [("M6 0 C11 -9 22 -7 31 -10", 3)],
    "lashes": [("M6 1 C8 -10 20 -10 28 -3", 2.6), ("M23 -5 L30 -8", 1.4), ("M9 -8 Q16 -12 23 -9", 0.6)],
    "sword_brow": ["M4 -8 L5 -12 Q15 -16 23 -22 L32 -22 Q20 -14 4 -8 Z"],
    "fine_brow": [("M5 -12 Q18 -19 30 -19", 4.2)],
    "willow_brow": [("M6 -16 Q17 -22 28 -14", 2.2)],
    "silkworm_brow": [("M3 -8 C10 -22 18 -12 31 -25", 6.5)],
    "sly_brow": [("M4 -9 C10 -13 16 -27 30 -16", 4.6), ("M8 -14 L11 -22", 1.2), ("M12 -17 L16 -25", 1.2)],
    "old_brow": [("M4 -11 C14 -24 28 -20 35 -6", 7), ("M10 -16 Q24 -24 35 -17", 4)],
    "flame_brow": ["M4 -8 Q5 -18 11 -25 L12 -18 Q16 -25 22 -28 L21 -21 Q26 -25 32 -26 Q26 -14 16 -13 Q9 -12 4 -8 Z"],
    "ladle_brow": ["M4 -9 C10 -14 12 -27 23 -27 C31 -26 29 -16 21 -16 Q12 -15 4 -9 Z"],
    "bat_brow": ["M4 -9 C4 -22 16 -29 29 -25 Q24 -23 26 -17 Q20 -20 18 -15 Q12 -18 4 -9 Z"],
    "spark": [("M0 -29 L0 -11", 4)],
    "arch": ["M-0.2 -28 Q5 -25 5 -17 Q2 -20 -0.2 -20 Z"],
    "flame": ["M-0.2 -31 Q1 -24 4 -22 L6 -27 C10 -18 3 -15 -0.2 -8 Z"],
    "sun": ["M-0.2 -27 C6 -27 6 -18 -0.2 -18 Z"],
    "gourd": ["M-0.2 -31 C5 -31 4 -25 2 -24 C9 -22 6 -13 -0.2 -13 Z"],
    "halberd": [("M0 -33 L0 0", 3), ("M7 -30 Q2 -24 7 -18", 2.4), ("M-5 -24 L5 -24", 2)],
    "tiger": [("M-8 -28 L8 -28", 2.6), ("M-6 -22 L6 -22", 2.6), ("M-7 -16 L7 -16", 2.6), ("M0 -31 L0 -10", 2.6)],
    "petals": [("M0 -25 L0 -17", 2.8), ("M0.5 -17 L5 -21", 2.2)],
    "furrows": [("M-1 -24 Q6 -28 13 -25", 1.4), ("M-1 -20 Q4 -23 9 -21", 1.4), ("M2 -17 Q1 -11 3 -6", 1.4)],
    "crows_feet": [("M24 1 L32 0", 1.2), ("M23 3 Q28 4 31 8", 1.2), ("M9 6 Q17 10 25 6", 1.1)],
    "nose_fold": [("M7 10 Q16 13 19 24", 2.2)],
    "moles": [("M21 10 L23 12", 2.4), ("M25 6 L27 8", 2)],
    "cheek_ball": ["M15 14 C15 7 28 7 28 14 C28 22 15 22 15 14 Z"],
    "swirl": [("M9 10 C18 24 34 16 28 10 C24 7 19 13 24 14", 3)],
    "whiskers": [("M12 11 Q24 12 35 5", 2.8), ("M13 15 Q25 19 36 13", 2.8)],
    "snout": ["M-0.2 7 Q4 7 5 11 C12 9 13 19 5 18 L-0.2 20 Z"],
}

# The opening of the right eye, and the radius and colour of its iris.
EYES = {
    "keen": ("M7 0 C11 -7 19 -7 26 -5 C22 2 13 3 7 0 Z", 3.7, UMBER),
    "calm": ("M7 0 C11 -6 20 -6 26 -3 C21 2 13 2.5 7 0 Z", 3.5, UMBER),
    "green": ("M7 0 C11 -6 20 -6 26 -4 C21 2 13 2.5 7 0 Z", 3.6, JADE),
    "narrow": ("M8 0.5 Q15 -5.5 26 -6 Q19 2.5 8 0.5 Z", 3, INK),
    "fierce": ("M8 1 Q14 -6 26 -7 C24 3 15 5 8 1 Z", 3.3, INK),
    "round": ("M8.5 -1.5 Q15 -6 24 -7 C26 6 10 7 8.5 -1.5 Z", 3.6, INK),
    "lady": ("M7 1 C9 -8 20 -8 26 -3 C22 3 13 3 7 1 Z", 4.9, UMBER),
}
GRIN = "M0 25 Q7 24 12 24 Q10 36 0 36"


def _wash(colour):
    """The wash about the eyes that leaves the bridge of the nose pale."""
    trace("M4 -12 Q18 -17 36 -26 L38 34 L8 34 Q3 10 4 -12 Z")
    paint(glow(17, -4, 27, colour, inner_alpha=0.7), None)


def _motif(name, colour):
    if name == "rouge":
        _wash(colour)
        return
    for mark in MOTIFS[name]:
        if isinstance(mark, str):
            flat(mark, colour)
        else:
            dab(*mark, colour)


def _eye(kind, side):
    if kind == "smiling":
        dab("M7 1 Q16 -9 26 1", 3, INK)
        return
    opening, r, iris = EYES[kind]
    flat(opening, WHITE)
    trace(opening)
    with clipped():
        x = 15.5 - 0.6 * side
        disc(x, -2.2, r, iris)
        disc(x, -2.2, r * 0.6, INK)
        disc(x - 1.2 * side, -3.4, r * 0.28, WHITE)
    line(opening, INK, 1.1)


def _nose(look):
    tone = dark(look.face, 0.55)
    dab("M-0.6 -6 L-0.6 12", 3, light(look.face, 0.6), 0.45)
    if look.is_lady:
        dab("M-3 13.5 Q0 16.5 3 13.5", 1.2, tone, 0.7)
        return
    dab("M3 1 Q3 8 6 13", 1.3, tone, 0.5)
    dab("M-7 13 C-5 17 -3 14 0 17.5", 1.7, tone)
    dab("M7 13 C5 17 3 14 0 17.5", 1.7, tone)


def mouth(look):
    if look.is_lady:
        twin("M0 23.4 Q2.5 22 4 22.8 L8.5 21.6 Q5 29.5 0 29.5", "#e0404c", 0.3)
        dab("M-6.5 23.4 Q0 27 6.5 23.4", 2, WHITE)
        dab("M-10 20.6 Q0 27.6 10 20.6", 0.9, WINE)
    elif look.eyes == "smiling" or look.beard == "bristling":
        symmetric(GRIN)
        with panel(WINE):
            flat("M-12 22 L12 22 L10 28 L-10 28 Z", WHITE)
        symmetric(GRIN)
        paint(None, RED, 2)
    else:
        corner = 28.4 if look.eyes == "fierce" else 25.2
        dab("M-7 28 Q0 30.4 7 28", 3.6, RED, 0.45)
        dab(f"M-11 {corner} Q0 27.4 11 {corner}", 1.9, WINE)
        dab("M-4 34 Q0 33 4 34", 1.2, WINE, 0.3)


def _eyepatch():
    cord("M-32 6 L28 -28", INK, 1.4)
    with at(-16, -2, degrees=-12):
        oval(0, 0, 12, 10)
        with panel(INK, INK, 1.6):
            disc(0, 0, 2.2, RED)


def face(look):
    for _ in sides():
        oval(33, 4, 5, 9)
        solid(look.face)
    symmetric(OUTLINES[look.build])
    edge = c.copy_path()
    with clipped():
        c.append_path(edge)
        paint(look.face, None)
        for name, colour in look.mask:
            for _ in sides():
                _motif(name, colour)
        c.append_path(edge)
        paint(fade(-36, -16, WINE, WINE, 0, 0.3), None)
        dab("M30 -40 C40 0 34 34 0 48", 11, WINE, 0.14)
    c.append_path(edge)
    paint(None, INK, 1.3)
    for side in sides():
        _eye(look.eyes, side)
    _nose(look)
    mouth(look)
    if "eyepatch" in look.extras:
        _eyepatch()


def neck(look):
    piece("M-16 24 L16 24 L18 56 L0 64 L-18 56 Z", dark(look.face, 0.12))
