"""The pictures that the layout kit is made of, and the typeface. Most are nine-slices: see the insets in kit.py."""
import math
import shutil

from art.paint import (BRONZE, GOLD, INDIGO, INK, JADE, PAPER, RED, SAND, UMBER, WHITE, WINE, at, c, fade, glow, mix,
                       oval, paint, picture, plaque, shape, star, stroke, text)

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"

BUTTONS = {"red": ("#d9523f", "#8f241d"), "gold": ("#f0c865", "#b9822a"), "jade": ("#5aa985", "#2a6249"),
           "indigo": ("#4a6fa8", "#243c63"), "dark": ("#5c4335", INK), "grey": ("#c9c2b6", "#9a9388")}
BARS = {"jade": JADE, "red": RED, "gold": GOLD, "indigo": "#4a7fc0"}


def fret(x, y, size, colour, width):
    """The key pattern in the corner at (x, y), winding right and down."""
    with at(x, y):
        stroke(*[(a * size / 4, b * size / 4) for a, b in ((0, 4), (0, 0), (4, 0), (4, 3), (1.5, 3), (1.5, 1.5), (2.6, 1.5))])
        paint(None, colour, width)


def in_corners(side, draw):
    for quarter in range(4):
        with at(side / 2, side / 2, degrees=90 * quarter), at(-side / 2, -side / 2):
            draw()


def frame(side):
    plaque(2, 5, side - 4, side - 6, 18)
    paint(INK, None, alpha=0.35)
    plaque(2, 2, side - 4, side - 6, 18)
    paint(fade(0, side, "#7d241e", WINE), INK, 3)
    plaque(14, 14, side - 28, side - 30, 12)
    paint(fade(0, side, PAPER, "#ead7ad"), GOLD, 3)
    in_corners(side, lambda: fret(25, 25, 13, mix(SAND, BRONZE, 0.35), 1.5))


def bordered(side, fill, line, cut=8, width=1.6, alpha=1.0, inner=None):
    plaque(1.5, 1.5, side - 3, side - 3, cut)
    paint(fill, line, width, alpha)
    if inner:
        plaque(5, 5, side - 10, side - 10, cut - 2)
        paint(None, inner, 1.2)


def plates(out):
    styles = {
        "paper": dict(fill=PAPER, line=UMBER, width=2, inner=SAND),
        "sand": dict(fill=SAND, line=BRONZE),
        "light": dict(fill=WHITE, line=mix(SAND, BRONZE, 0.4), alpha=0.75),
        "dark": dict(fill=INK, line=GOLD, alpha=0.96),
        "shade": dict(fill=INK, line=None, alpha=0.55),
        "lacquer": dict(fill=fade(0, 48, "#7d241e", WINE), line=INK, width=2, inner=GOLD),
        "slot": dict(fill=UMBER, line=GOLD, cut=6, width=2),
        "selected": dict(fill=None, line="#ffd95e", width=3, inner=RED),
    }
    for name, style in styles.items():
        with picture(out / f"skin/plate_{name}.png", 48, 48):
            bordered(48, **style)
    with picture(out / "skin/plate_frame.png", 112, 112):
        frame(112)
    with picture(out / "public/panel/ditux.png", 48, 48):
        bordered(48, WHITE, BRONZE, cut=6, width=2)


def buttons(out):
    for name, (top, bottom) in BUTTONS.items():
        with picture(out / f"skin/button_{name}.png", 64, 52):
            plaque(1, 4, 62, 47)
            paint(INK, None, alpha=0.35)
            plaque(1, 1, 62, 47)
            paint(fade(0, 48, top, bottom), INK, 2)
            plaque(5, 5, 54, 39, 6)
            paint(None, {"gold": WHITE, "grey": "#e4ded2"}.get(name, GOLD), 1.4)

    signs = {
        "close": [((-8, -8), (8, 8)), ((-8, 8), (8, -8))],
        "plus": [((-9, 0), (9, 0)), ((0, -9), (0, 9))],
        "minus": [((-9, 0), (9, 0))],
        "left": [((4, -10), (-6, 0), (4, 10))],
        "right": [((-4, -10), (6, 0), (-4, 10))],
        "help": [((-6, -5), (-6, -14, 8, -14, 6, -4), (5, -1, 0, -1, 0, 4)), ((0, 11), (0, 11.2))],
    }
    for name, lines in signs.items():
        with picture(out / f"skin/round_{name}.png", 52, 52), at(26, 25):
            oval(0, 2, 24, 24)
            paint(INK, None, alpha=0.35)
            oval(0, 0, 23, 23)
            paint(GOLD, INK, 1.6)
            oval(0, 0, 19.5, 19.5)
            paint(fade(-20, 20, *BUTTONS["red"]), None)
            for line in lines:
                stroke(*line)
            paint(None, PAPER, 3.6)


def switches(out):
    for state, colours, line in (("off", ("#8a6f4d", "#5f4935"), BRONZE), ("on", BUTTONS["red"], GOLD)):
        with picture(out / f"skin/tab_{state}.png", 64, 48):
            plaque(1, 1, 62, 46)
            paint(fade(0, 48, *colours), INK, 2)
            plaque(5, 5, 54, 38, 6)
            paint(None, line, 1.4)
        with picture(out / f"skin/check_{state}.png", 36, 36):
            plaque(3, 3, 30, 30, 5)
            paint(WHITE, UMBER, 2.2)
            if state == "on":
                stroke((9, 18), (16, 26), (30, 6))
                paint(None, RED, 5)


def gauges(out):
    with picture(out / "skin/bar_track.png", 32, 20):
        plaque(1, 1, 30, 18, 6)
        paint(INK, GOLD)
    for name, colour in BARS.items():
        with picture(out / f"skin/bar_{name}.png", 32, 16):
            plaque(0, 0, 32, 16, 4)
            paint(fade(0, 16, mix(colour, WHITE, 0.3), mix(colour, INK, 0.12)), None)
    with picture(out / "skin/thumb.png", 36, 36):
        oval(18, 18, 16, 16)
        paint(fade(0, 36, *BUTTONS["gold"]), INK, 2)
        c.rectangle(13, 13, 10, 10)
        paint(UMBER, INK, 1)

    for name, fill, line in (("lit", fade(2, 22, "#ffe28a", "#e0a02c"), INK), ("dim", SAND, BRONZE)):
        with picture(out / f"skin/stars_{name}.png", 120, 24):
            for i in range(5):
                star(12 + 24 * i, 13, 11)
                paint(fill, line, 1.3)
        with picture(out / f"skin/star_{name}.png", 48, 48), at(24, 26, 2):
            star(0, 0, 11)
            paint(fade(-11, 9, "#ffe28a", "#e0a02c") if name == "lit" else fill, line, 1.1)


def marks(out):
    with picture(out / "skin/red_dot.png", 20, 20):
        oval(10, 10, 8.5, 8.5)
        paint(glow(8, 7, 12, "#ff7a5c", RED, outer_alpha=1), WHITE, 2)
    with picture(out / "skin/road_dot.png", 8, 8):
        oval(4, 4, 3.2, 3.2)
        paint(WINE, PAPER, 1)
    with picture(out / "skin/stamp.png", 48, 40):
        plaque(2, 2, 44, 36, 4)
        paint(PAPER, RED, 3, alpha=0.7)
        plaque(6, 6, 36, 28, 2)
        paint(None, RED, 1)
    with picture(out / "skin/rule.png", 48, 8):
        stroke((4, 4), (44, 4))
        paint(None, BRONZE, 1.2)
        for x in (4, 44):
            star(x, 4, 4, points=2, waist=1)
            paint(BRONZE, None)
    with picture(out / "skin/arrow.png", 44, 48):
        shape((14, 3), (30, 3), (30, 22), (41, 22), (22, 45), (3, 22), (14, 22))
        paint(fade(0, 48, "#ffe28a", "#e0902c"), INK, 2.4)
    with picture(out / "skin/ring.png", 112, 112):
        for radius, colour, width, alpha in ((47, GOLD, 14, 0.3), (47, INK, 7, 0.8), (47, "#ffd95e", 4, 1)):
            oval(56, 56, radius, radius)
            paint(None, colour, width, alpha)
    with picture(out / "skin/dusk.png", 128, 128):
        # Sets a figure off from a busy backdrop.
        oval(64, 64, 64, 64)
        paint(glow(64, 64, 64, "#1c1430", inner_alpha=0.95), None)
    with picture(out / "skin/rays.png", 256, 256), at(128, 128):
        for ray in range(16):
            c.move_to(0, 0)
            c.arc(0, 0, 128, ray * math.tau / 16, (ray + 0.5) * math.tau / 16)
        paint(glow(0, 0, 128, "#ffe28a", GOLD), None)


def pennant(colour):
    """A flame-edged war flag on a pole that rises from the origin."""
    shape((0, -150), *[(78 * i / 8 + 7 * (i % 2), -150 + 50 * i / 8 - 9 * (i % 2)) for i in range(1, 9)],
          *[(78 - 78 * i / 8 + 3 * (i % 2), -100 + 26 * i / 8 + 10 * (i % 2)) for i in range(1, 9)])
    paint(GOLD, INK, 1.6)
    shape((0, -143), (64, -102), (0, -81))
    paint(colour, INK, 1.2)
    oval(19, -109, 9, 9)
    paint(PAPER, INK, 1.2)
    for line, width in ((INK, 6), ("#8f241d", 3)):
        stroke((0, 0), (0, -154))
        paint(None, line, width)
    shape((0, -176), (6, -160), (0, -152), (-6, -160))
    paint(fade(-176, -152, WHITE, BRONZE), INK, 1.4)


def ribbon(top, bottom, trim):
    """An arched band with forked tails, around the origin."""
    for flip in (False, True):
        with at(0, 0, flip=flip):
            shape((150, -14), (200, -16, 230, -6, 268, -4), (244, 22), (262, 54), (226, 46, 196, 42, 150, 46))
            paint(fade(-14, 54, mix(top, INK, 0.25), mix(bottom, INK, 0.25)), INK, 2.4)
            shape((186, 34), (150, 46), (150, 26))
            paint(mix(bottom, INK, 0.6), INK, 2)
    for inset, fill, line, width in ((0, fade(-44, 34, top, bottom), INK, 2.6), (6, None, trim, 1.8)):
        x, up, down = 186 - inset, -32 + inset, 34 - inset
        shape((-x, up), (-70, up - 12, 70, up - 12, x, up), (x, down), (70, down - 12, -70, down - 12, -x, down))
        paint(fill, line, width)


def battle_marks(out):
    crests = {"victory": (BUTTONS["red"], GOLD, (INDIGO, JADE)),
              "defeat": (("#6b7280", "#343a46"), BRONZE, ("#59606b", "#7b7468"))}
    for name, (band, trim, flags) in crests.items():
        with picture(out / f"skin/crest_{name}.png", 600, 200), at(300, 138):
            for flip in (False, True):
                for (x, degrees), colour in zip(((104, 24), (128, 50)), flags):
                    with at(0, 0, flip=flip), at(x, 22, 0.9, degrees):
                        pennant(colour)
            ribbon(*band, trim)
    with picture(out / "skin/plate_board.png", 48, 48):
        bordered(48, mix(INK, UMBER, 0.45), INK, width=2, inner=GOLD, alpha=0.97)
    with picture(out / "skin/veil.png", 8, 8):
        c.rectangle(0, 0, 8, 8)
        paint(INK, None)
    with picture(out / "skin/pill.png", 32, 20):
        plaque(1, 1, 30, 18, 5)
        paint(INK, BRONZE, 1, alpha=0.92)
    for name, caption, style in (("common", "普通", "jade"), ("elite", "精英", "red")):
        with picture(out / f"skin/kind_{name}.png", 64, 32):
            plaque(1, 1, 62, 30, 6)
            paint(fade(0, 32, *BUTTONS[style]), INK)
            text(caption, 32, 16, 19, PAPER)
    for name, colour in (("own", INDIGO), ("enemy", RED)):
        with picture(out / f"skin/ground_{name}.png", 48, 48):
            bordered(48, mix(colour, WHITE, 0.12), mix(colour, WHITE, 0.35), alpha=0.42, width=1.2)
        with picture(out / f"skin/plate_{name}.png", 48, 48):
            bordered(48, fade(0, 48, mix(colour, WHITE, 0.08), mix(colour, INK, 0.45)), INK, width=2, inner=GOLD)


def title_plaque(out):
    """Lacquer between two scrolled ends."""
    with picture(out / "skin/title.png", 140, 56):
        for flip in (False, True):
            with at(70, 28, flip=flip):
                shape((40, -14), (52, -20, 62, -14, 60, -6), (70, -6, 70, 6, 60, 6), (62, 14, 52, 20, 40, 14))
                paint(fade(-20, 20, *BUTTONS["gold"]), INK, 1.8)
                oval(55, 0, 3.5, 3.5)
                paint(INDIGO, INK, 1)
        plaque(22, 3, 96, 50, 9)
        paint(fade(0, 56, *BUTTONS["red"]), INK, 2)
        plaque(26, 7, 88, 42, 7)
        paint(None, GOLD, 1.5)


def stage_banners(out):
    """A pointed flag that hangs from a rod, with a medallion for its number."""
    cloths = {"open": (BUTTONS["indigo"], GOLD), "selected": (BUTTONS["red"], "#ffe28a"),
              "locked": (("#ddcca4", "#c8b48a"), "#a8946c")}
    for name, (colours, trim) in cloths.items():
        with picture(out / f"skin/banner_{name}.png", 78, 222):
            shape((4, 7), (74, 7), (74, 200), (39, 219), (4, 200))
            paint(fade(0, 222, *colours), trim if name == "locked" else INK, 1.8)
            shape((8, 12), (70, 12), (70, 197.5), (39, 214), (8, 197.5))
            paint(None, trim, 2.4 if name == "selected" else 1.2)
            plaque(1, 2, 76, 8, 3)
            paint(fade(2, 10, BRONZE, UMBER), INK, 1.2)
            oval(39, 31, 15, 15)
            paint(SAND if name == "locked" else fade(16, 46, "#ffe9a8", GOLD), trim if name == "locked" else INK, 1.4)


def tier_ribbons(out):
    """Behind the headings of the gifts for recharging, one colour to a tab."""
    for number, colour in enumerate(("jade", "indigo", "red"), 1):
        with picture(out / f"shouchong{number}.png", 200, 36):
            shape((2, 2), (197, 2), (183, 18), (197, 34), (2, 34))
            paint(fade(0, 36, *BUTTONS[colour]), INK, 1.8)
            shape((6, 6), (188, 6), (177.5, 18), (188, 30), (6, 30))
            paint(None, GOLD, 1.2)


def build(out):
    for part in (tier_ribbons, plates, buttons, switches, gauges, marks, battle_marks, title_plaque, stage_banners):
        part(out)
    shutil.copy(FONT, out / "font.ttf")
