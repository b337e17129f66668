"""Who is drawn and how: the roster joined with looks.csv, whose words name the parts in this package.

A mask there is a list of motif:colour, painted in that order. The colours "robe" and "face" are the wearer's own.
"""
import csv
from dataclasses import dataclass
from pathlib import Path

from art.paint import GOLD, INDIGO, INK, JADE, RED, SAND, SKIN, UMBER, VIOLET, WHITE, WINE

HERE = Path(__file__).resolve().parent
ROSTER = HERE.parents[1] / "data" / "roster.csv"

COLOURS = {
    "ink": INK, "white": WHITE, "gold": GOLD, "red": RED, "wine": WINE, "jade": JADE, "indigo": INDIGO, "sand": SAND,
    "umber": UMBER, "violet": VIOLET, "silver": "#dde4ea", "azure": "#3f8fd0", "teal": "#2a8f8f", "mint": "#8fd0bc",
    "rose": "#e8506a", "pink": "#f29aa4", "peach": "#e8805f", "orange": "#e8802f", "yellow": "#f0c830",
    "rust": "#a82f1d", "plum": "#64284f", "slate": "#667080", "grey": "#b4b0aa",
}

# The people who are not on the roster, as its columns would have them.
OTHER_COLUMNS = ("key", "star", "weapon", "robe", "face")
OTHERS = (
    ("caidao", 1, "cleaver", "#6a7f8f", SKIN),
    ("role", 5, "sword", RED, "#f6d9b8"),
    ("guide", 4, "round_fan", "#5fb09a", "#fde6dc"),
    ("host_tavern", 3, "wine_jar", RED, "#fde6dc"),
    ("host_school", 2, "scroll", "#5a7f9f", SKIN),
    ("host_shop", 3, "ingot", "#7a3f6f", SKIN),
)


@dataclass(frozen=True)
class Look:
    star: int
    weapon: str
    robe: str
    face: str
    build: str
    costume: str
    pose: str
    trim: str
    hat: str
    hat_colour: str
    extras: list
    eyes: str
    beard: str
    hair: str
    mask: list

    @property
    def is_lady(self):
        return self.eyes == "lady"


def _rows(path):
    with open(path, encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file))


def _look(person, row):
    colours = COLOURS | {"robe": person["robe"], "face": person["face"]}
    layers = [layer.split(":") for layer in row["mask"].split()]
    return Look(star=int(person["star"]), extras=row["extras"].split(),
                mask=[(motif, colours[colour]) for motif, colour in layers],
                **{column: person[column] for column in ("weapon", "robe", "face")},
                **{column: row[column] for column in ("build", "costume", "pose", "hat", "eyes", "beard")},
                **{column: colours[row[column]] for column in ("trim", "hat_colour", "hair")})


def general_ids():
    return {person["key"]: int(person["id"]) for person in _rows(ROSTER)}


def load_looks():
    rows = {row["key"]: row for row in _rows(HERE / "looks.csv")}
    people = _rows(ROSTER) + [dict(zip(OTHER_COLUMNS, other)) for other in OTHERS]
    return {person["key"]: _look(person, rows[person["key"]]) for person in people}
