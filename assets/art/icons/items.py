"""An icon for every item. Its picture is named "item_<motif>" or "item_<motif>_<variety>"."""
from functools import partial

from art.generals.figure import bust
from art.generals.looks import load_looks
from art.icons import arms, forces, treasure, wares
from art.icons.brush import (AZURE, CLAY, COPPER, EMERALD, GILT, IRON, LACQUER, PATINA, WOOD, cord, flat, ink, inside,
                             put, solid)
from art.icons.mounts import on_plaque
from art.paint import INDIGO, INK, JADE, PAPER, STEEL, WHITE, WINE, text
from data.sources import read

# A variety that is named here colours the motif.
MATERIALS = {"iron": IRON, "bronze": COPPER, "silver": STEEL, "gold": GILT, "wood": WOOD, "leather": "#a86a3c",
             "clay": CLAY, "red": LACQUER, "green": JADE, "blue": "#3f6fae", "yellow": "#e6c229",
             "dun": "#d6ab5c", "bay": "#8f5230", "black": "#4a4650", "white": WHITE}


def _weapon(motif):
    return lambda *colour: arms.slanted(motif, *colour)


def _piece_mark():
    """A jigsaw piece, at the top left because screens write the count at the bottom right."""
    piece = "M-12 -12 L12 -12 L12 -4 C25 -10 25 10 12 4 L12 12 L4 12 C10 -1 -10 -1 -4 12 L-12 12 Z"
    put(solid, -34, -34, 1, piece, EMERALD)


def _soul(key):
    for x, degrees in ((-15, -24), (15, 24), (0, 0)):
        put(forces.flame, x, -3, 1 if x else 1.1, AZURE, degrees=degrees)
    with inside("O0 8 37 37"):
        flat("O0 8 37 37", PAPER)
        put(bust, 0, 14, 0.62, load_looks()[key])
    cord("O0 8 37 37", "#9fdcf5", 2.5)
    _piece_mark()


def _shard(whole):
    edge = "M-34 -38 L-6 -46 L4 -38 L38 -44 L46 -10 L38 2 L44 30 L10 45 L-2 37 L-36 44 L-46 10 L-38 -4 Z"
    solid(edge, PAPER)
    with inside(edge):
        put(MOTIFS[whole], 0, 0, 0.9)
    ink(edge, INK, 1.8)
    _piece_mark()


def _dispatch():
    wares.scroll(LACQUER)
    text("捷", 0, 2, 38, LACQUER, WHITE)


# By motif, or by motif and variety where that variety is drawn in its own way.
MOTIFS = {
    "sword": _weapon(arms.sword), "sword_twin": (arms.crossed, arms.sword, JADE),
    "sword_gold": (arms.slanted, arms.sword, INDIGO, "#ffe9a8"),
    "sabre": _weapon(arms.sabre), "sabre_gold": (arms.slanted, arms.sabre, LACQUER, GILT),
    "spear": _weapon(arms.spear), "spear_serpent": _weapon(arms.serpent_spear),
    "glaive": _weapon(arms.glaive), "halberd": _weapon(arms.halberd), "axe": _weapon(arms.axe),
    "bow": _weapon(arms.bow), "fan": arms.fan,
    "helmet": arms.helmet, "helmet_leather": (arms.helmet, MATERIALS["leather"], WOOD),
    "helmet_iron": (arms.helmet, IRON, STEEL), "helmet_gold": arms.plumed_crown,
    "armour": arms.armour, "armour_leather": (arms.armour, MATERIALS["leather"], WOOD),
    "armour_iron": (arms.armour, IRON, STEEL),
    "horse": arms.horse, "saddle": arms.saddle, "banner": arms.banner,
    "banner_red": (arms.banner, LACQUER, "步"), "banner_green": (arms.banner, JADE, "骑"),
    "banner_blue": (arms.banner, MATERIALS["blue"], "射"),
    "charm": wares.charm, "jade": treasure.pendant, "lamp": wares.star_lamp, "seal": treasure.seal,
    "scroll_yellow": (wares.scroll, MATERIALS["yellow"], "道"), "scroll_red": (wares.scroll, LACQUER, "武"),
    "book": wares.book, "book_page": wares.torn_page, "book_bamboo": wares.slips,
    "book_gold": (wares.book, WINE), "letter": _dispatch,
    "whetstone": treasure.ore, "pouch": (treasure.pouch, LACQUER, "计"), "key": treasure.key,
    "purse": (treasure.pouch, COPPER, "钱"), "casket": partial(treasure.open_chest, full=True),
    "tally": lambda metal: wares.token(metal, WINE, "贤"), "wine": wares.wine_jar,
    "bun": wares.bun, "chicken": wares.roast_chicken,
    "gift": treasure.gift, "gift_gold": (treasure.gift, GILT, LACQUER),
    "chest_wood": (treasure.chest, WOOD, IRON), "chest_bronze": (treasure.chest, PATINA, COPPER),
    "chest_silver": (treasure.chest, MATERIALS["blue"], STEEL), "chest_gold": treasure.chest,
}
# Pieces, whose variety names what they compose into.
FRAGMENTS = {"soul": _soul, "shard": _shard}


def _subject(picture):
    name = picture.removeprefix("item_")
    motif, _, variety = name.partition("_")
    if name in MOTIFS:
        return MOTIFS[name]
    if motif in FRAGMENTS:
        return FRAGMENTS[motif], variety
    if callable(MOTIFS.get(motif)) and variety in MATERIALS:
        return MOTIFS[motif], MATERIALS[variety]
    raise LookupError(f"no motif draws the item picture {picture}")


def build(out):
    for item in read("items"):
        on_plaque(out, item["f_ico"], _subject(item["f_ico"]), item["f_quality"])
