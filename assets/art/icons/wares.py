"""Motifs of the camp and the market: papers, vessels, food and small goods."""
from art.icons.brush import (CLAY, EMERALD, GILT, LACQUER, LIGHT, PATINA, WOOD, around, bead, both_sides, burst,
                             cord, dark, flat, ink, inside, mirrored, pale, put, solid)
from art.icons.treasure import ingot, pouch, tassel
from art.paint import BRONZE, INDIGO, INK, PAPER, RED, SAND, SKIN, UMBER, WHITE, WINE, at, text


def book(colour=INDIGO, title="兵法"):
    with at(0, 0, degrees=-9):
        solid("M-30 34 L-25 42 L35 42 L35 -33 L29 -40 Z", PAPER)
        ink("M-24 38 L32 38 L32 -33", BRONZE, 1)
        solid("R-32 -41 61 75", colour)
        ink("M-23 -41 L-23 34" + "".join(f" M-32 {y} L-23 {y}" for y in (-29, -12, 5, 22)), PAPER, 1.6)
        solid("R-4 -35 26 50", PAPER, 1.2)
        for i, word in enumerate(title):
            text(word, 9, -10 + (i - (len(title) - 1) / 2) * 22, 21)
        ink("M-17 26 C-18 14 -4 16 -7 23 M-17 27 L20 27", GILT, 1.5)


def scroll(colour=LACQUER, word=""):
    solid("M-34 -28 Q0 -23 34 -28 L34 28 Q0 33 -34 28 Z", PAPER)
    ink("M-34 -22 Q0 -17 34 -22 M-34 23 Q0 28 34 23", colour, 2.5)
    text(word, 0, 2, 34)
    for _ in both_sides():
        cord("M37 -38 L37 38", GILT, 5)
        solid("R30 -32 14 64", colour)


def battle_plan():
    scroll(INDIGO)
    for x, y, colour in ((-18, -8, INDIGO), (-18, 14, INDIGO), (-6, 3, INDIGO), (20, -8, RED), (20, 14, RED)):
        bead(x, y, 5.5, colour)
    ink("M3 3 L16 3 M11 -2 L16 3 L11 8", RED, 2.8)
    with at(4, -24, 0.9):
        solid("M0 -26 L25 -17 L0 -7 Z", LACQUER)
        cord("M0 -26 L0 12", WOOD, 2.5)


def slips():
    with at(0, 0, degrees=-8):
        for x in range(-39, 24, 11):
            solid(f"R{x} {-34 + x % 2 * 2} 11 68", "#ddb570", 1.4)
            ink("".join(f"M{x + 3} {y} L{x + 8} {y - 1} M{x + 6} {y - 3} L{x + 5} {y + 4} " for y in (-11, 0, 11)))
        solid("R22 -37 19 74", "#c4964f")
        cord("M-39 -22 L41 -22 M-39 23 L41 23", LACQUER, 2)


def study():
    put(slips, -3, 2, 0.95)
    with at(20, 2, degrees=28):
        cord("M0 -44 L0 18", EMERALD, 6)
        solid(mirrored("M0 18 L5 18 Q11 30 0 47"), WHITE)
        flat(mirrored("M0 30 L6.5 32 Q4 41 0 47"), INK)
        solid("R-5.5 13 11 6", GILT)


def envelope(is_open=False, parcel=False):
    if is_open:
        solid("M-42 -14 L0 -44 L42 -14 L42 30 L-42 30 Z", BRONZE)
        solid("R-30 -34 60 56", WHITE)
        ink("".join(f"M{x} -26 L{x} {x % 7 * 2 - 4} " for x in range(-20, 21, 10)), UMBER, 2.4)
        solid("M-42 -14 L0 12 L42 -14 L42 36 L-42 36 Z", SAND)
        ink("M-42 36 L-10 7 M42 36 L10 7", BRONZE)
    else:
        solid("R-43 -28 86 58", PAPER)
        ink("R-38 -23 76 48", LACQUER, 2)
        ink("M-43 30 L-10 0 M43 30 L10 0", BRONZE)
        solid("M-43 -28 L43 -28 L0 8 Z", WHITE)
        bead(0, 4, 12, LACQUER)
        ink("R-4.5 -0.5 9 9", GILT, 2)
    if parcel:
        put(pouch, 24, 22, 0.54)


def calendar():
    solid("R-35 -28 72 70", SAND)
    solid("M-37 -32 L35 -32 L35 24 L21 38 L-37 38 Z", WHITE)
    solid("M35 24 L21 24 L21 38 Z", SAND)
    solid("R-39 -36 76 20", LACQUER)
    cord("M-20 -43 L-20 -28 M18 -43 L18 -28", GILT, 5)
    ink("M-30 2 L28 2 M-30 19 L28 19 M-12 -10 L-12 32 M9 -10 L9 32", BRONZE, 1.2)
    solid("M-24 10 L-16 3 L-6 14 Q6 -4 24 -11 Q6 6 -5 29 Z", LACQUER)


def honour_roll():
    solid("M-32 -32 L32 -32 L32 36 L-32 36 Z", GILT)
    solid("R-25 -26 50 56", LACQUER, 1.2)
    text("榜", 0, 2, 40, pale(GILT), WINE)
    cord("M-22 -35 L0 -47 L22 -35", LACQUER, 2)
    cord("M-39 -34 L39 -34 M-39 39 L39 39", WOOD, 7)
    for _ in both_sides():
        bead(40, 39, 5.5, EMERALD)
        put(tassel, 40, -33, 0.9)


def token(metal, colour, word):
    put(tassel, 29, -12, 1.1, degrees=-8)
    with at(-4, 0, degrees=-10):
        cord("M0 -38 Q32 -48 34 -8", LACQUER, 2)
        solid(mirrored("M0 -46 Q10 -44 13 -36 Q27 -36 27 -22 L24 32 L0 46"), metal)
        solid(mirrored("M0 -28 L19 -22 L17 27 L0 37"), colour, 1.3)
        flat("O0 -37 3 3", INK)
        text(word, 0, 2, 31, pale(GILT), INK)


def wine_jar(glaze=CLAY):
    body = mirrored("M0 -26 L15 -26 L16 -20 C50 -12 40 28 21 44")
    solid(body, glaze)
    with inside(body):
        solid("M-44 -30 L44 -30 L44 -2 Q34 8 28 -2 Q20 10 12 0 L-14 0 Q-22 12 -27 0 Q-34 6 -44 -2 Z", dark(glaze), 0)
        ink("M-32 33 Q0 42 32 33", dark(glaze), 1.2)
    ink(body, INK, 1.8)
    ink("M-31 -2 Q-28 -11 -20 -14", LIGHT, 2.5, 0.7)
    solid(mirrored("M0 -44 Q18 -44 18 -34 L15 -28 L26 -17 L12 -19 L7 -13 L0 -19"), LACQUER)
    cord("M-16 -29 Q0 -24 16 -29", SAND, 2.2)
    solid("M0 -7 L21 14 L0 35 L-21 14 Z", LACQUER, 1.3)
    text("酒", 0, 14, 22, PAPER)


def tavern():
    put(wine_jar, -7, -1, 0.98)
    solid("M10 26 L46 26 Q44 40 35 43 L21 43 Q12 40 10 26 Z", WHITE)
    solid("O28 26 18 5", GILT, 1.5)
    ink("M17 36 Q28 40 39 36", INDIGO, 2)


def bronze_vessel():
    solid("M-5 20 L5 20 L3 39 L-3 39 Z", dark(PATINA))
    for _ in both_sides():
        solid("M17 -22 L18 -43 L35 -43 L33 -22 Z M23 -26 L23.5 -37 L29 -37 L28 -26 Z", PATINA)
        solid("M13 18 L29 12 Q31 24 25 32 L30 45 L17 45 Q20 32 13 18 Z", PATINA)
    solid(mirrored("M0 -20 L34 -20 C44 14 26 27 0 27"), PATINA)
    solid("R-39 -26 78 8", pale(PATINA, 0.15))
    for _ in both_sides():
        ink("M6 -12 L32 -12 L32 2 L21 2 L21 -6 L27 -6 L27 -2 M4 15 L14 15 L14 10 M19 9 L29 9 Q27 16 20 18", GILT, 1.7)
        bead(11, -2, 4.5, GILT)
    solid(mirrored("M0 -14 L3 -12 L2 6 L6 10 L0 13"), GILT, 1.1)


def bun():
    solid("M-43 18 L-41 36 Q0 50 41 36 L43 18 Z", "#cf9f58")
    solid("O0 18 43 11", dark("#cf9f58", 0.25))
    ink("M-42 29 Q0 43 42 29", WOOD)
    solid(mirrored("M0 -34 Q7 -36 8 -27 C42 -18 46 24 0 24"), WHITE, 2.2)
    ink("M-5 -26 Q-18 -18 -21 -5 M-1 -24 Q-7 -14 -7 -3 M3 -24 Q9 -14 8 -3 M7 -25 Q19 -18 22 -6", BRONZE, 2)


def knapsack():
    cloth = "#3f6fae"
    for _ in both_sides():
        solid("M0 -20 Q10 -48 36 -40 Q30 -20 0 -20 Z", cloth)
    with at(18, -8, degrees=58):
        solid("R-6 -34 12 40", PAPER)
        solid("R-4 -39 8 5", LACQUER)
    sack = mirrored("M0 -22 L10 -22 C52 -6 54 42 10 42")
    solid(sack, cloth)
    for x, y in ((-27, 16), (-9, 29), (13, 27), (29, 13), (0, 11)):
        with at(x, y):
            flat(burst(6, 2.6, 5), PAPER, 0.9)
    ink("M-6 -16 Q-18 -8 -24 3 M6 -16 Q18 -8 22 2 M0 -14 L-2 -2", dark(cloth, 0.6), 2)
    solid("O0 -20 10 8", GILT)


def lantern():
    cord("M0 -47 L0 30", GILT, 2)
    put(tassel, 0, 28, 0.78)
    solid("O0 -6 40 30", LACQUER)
    flat("O-3 -7 20 20", GILT, 0.25)
    ink("O0 -6 30 30 O0 -6 18 30", GILT, 1.4)
    solid("R-16 -40 32 8 R-16 19 32 8", GILT)
    text("庆", 0, -6, 26, pale(GILT), WINE)


def cog():
    for _ in around(8):
        solid("M-9 -30 L-6 -44 L6 -44 L9 -30 Z", "#c9a05a")
    solid("O0 0 34 34 O0 0 10 10", "#c9a05a")
    solid("O0 0 23 23 O0 0 10 10", EMERALD)
    for _ in around(8, 22):
        flat("O0 -28.5 1.8 1.8", WINE)


def die():
    solid("M0 -43 L39 -23 L0 -3 L-39 -23 Z", WHITE, 2.5)
    solid("M-39 -23 L0 -3 L0 44 L-39 22 Z", PAPER, 2.5)
    solid("M39 -23 L0 -3 L0 44 L39 22 Z", SAND, 2.5)
    flat("O0 -23 12 7", LACQUER)
    flat("O-29 -6 4.5 5.5 O-20 10 4.5 5.5 O-10 26 4.5 5.5", INDIGO)
    flat("O11 5 4.5 5.5 O28 -4 4.5 5.5 O11 25 4.5 5.5 O28 16 4.5 5.5", RED)


def pointing_hand():
    solid("M-14 -32 Q-28 -20 -26 -6 Q-28 10 -18 12 Q-10 12 -8 2 L-7 44 C-7 55 7 55 7 44 L8 17 Q14 23 20 14 "
          "Q27 18 31 8 Q39 10 40 -2 Q41 -20 28 -32 Z", SKIN, 2.2)
    ink("M8 17 L8 3 M20 14 L20 2 M31 8 L31 0 M-8 2 Q-8 -6 -13 -10", dark(SKIN, 0.6), 1.8)
    solid("M-3.5 40 L3.5 40 C4 51 -4 51 -3.5 40 Z", pale(SKIN), 0)
    solid("M-22 -51 L36 -51 L33 -32 L-19 -32 Z", LACQUER)
    solid("R-21 -36 56 8", GILT)


def sunrise_gift():
    with at(0, -10):
        solid(burst(38, 27, 12), GILT)
        solid("O0 0 25 25", LACQUER)
        text("七", 0, -3, 32, PAPER, WINE)
    put(cloud, -14, 24, 0.7)
    put(ingot, 21, 26, 0.54)


def cloud(colour=WHITE):
    solid("M-30 20 C-52 18 -48 -10 -28 -7 C-30 -32 6 -36 11 -14 C30 -22 42 -2 31 9 Q40 14 48 8 Q42 26 14 20 "
          "Q-8 28 -30 20 Z", colour)
    ink("M-28 -7 C-14 -6 -16 11 -27 8 M11 -14 C14 2 -6 4 -6 -8 M31 9 Q20 16 14 8", dark(colour, 0.45), 2)


def torn_page():
    with at(0, 0, degrees=8):
        solid("M-31 -41 L31 -41 L31 10 L22 15 L24 25 L11 26 L6 38 L-6 33 L-16 42 L-31 36 L-27 18 L-33 6 L-28 -10 Z",
              PAPER)
        ink("M-22 -34 L25 -34 L25 6 M1 -34 L1 26 M-22 -34 L-22 28", RED, 1.2)
        for x, y, word in ((13, -21, "兵"), (13, 0, "者"), (-11, -21, "诡"), (-11, 0, "道"), (-11, 21, "也")):
            text(word, x, y, 20)


def charm():
    cord("M0 -32 C-18 -52 18 -52 0 -32", GILT, 2.5)
    put(tassel, 0, 30, 0.75, GILT)
    solid(mirrored("M0 -37 L14 -34 L24 -20 L24 28"), LACQUER)
    solid("R-14 -21 28 44", pale(GILT, 0.3), 1.2)
    text("平", 0, -9, 21, WINE)
    text("安", 0, 11, 21, WINE)


def star_lamp():
    dipper = ((-42, 6), (-38, -18), (-27, -35), (20, -40), (40, -34), (42, -12), (26, -16))
    for x, y in dipper:
        with at(x, y):
            solid(burst(8, 3.5, 4), LIGHT, 0)
    solid(mirrored("M0 8 L5 8 Q2 30 24 36 L26 45"), GILT)
    solid(mirrored("M0 -42 C6 -28 22 -14 8 -2 L0 0"), "#ffb03a")
    flat(mirrored("M0 -24 Q11 -8 0 -3"), LIGHT)
    for degrees in (-68, 68, -34, 34, 0):
        with at(0, 18, degrees=degrees):
            solid(mirrored(f"M0 {-24 - abs(degrees) / 5} Q18 -12 0 0"), GILT, 1.4)
    bead(0, 21, 6, EMERALD)


def roast_chicken():
    roast = "#d4822f"
    solid("O0 24 46 17", WHITE)
    ink("O0 24 39 12", INDIGO)
    solid("M-36 16 C-40 -26 14 -32 28 4 Q34 28 -4 30 Q-32 30 -36 16 Z", roast)
    for x, y in ((6, -8), (12, 10)):
        with at(x, y, degrees=52):
            solid("M-3 -14 L-3 -28 C-12 -36 -2 -40 0 -35 C2 -40 12 -36 3 -28 L3 -14 Z", WHITE, 1.4)
            solid(mirrored("M0 -18 L4 -18 C20 2 14 18 0 18"), roast)
    ink("M-28 4 Q-25 -9 -12 -13", LIGHT, 3, 0.7)
