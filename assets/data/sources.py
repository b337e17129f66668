"""Reads the CSV files of this folder, and resolves the names by which they refer to items and generals."""
import csv
import re
from functools import cache
from pathlib import Path
from typing import NamedTuple

FOLDER = Path(__file__).resolve().parent

CURRENCY, ITEM, GENERAL = 1, 2, 3
COINS, INGOTS, STAMINA, ROLE_EXP = range(4)
CURRENCIES = {"铜币": COINS, "元宝": INGOTS, "体力": STAMINA, "经验": ROLE_EXP}

TOP_LEVEL = 60


class Goods(NamedTuple):
    kind: int
    id: int
    count: int
    weight: int


def cell_value(cell):
    return int(cell) if re.fullmatch(r"-?\d+", cell) else cell or None


@cache
def read(name):
    """The rows of a file: whole numbers as such, empty cells as None."""
    with open(FOLDER / f"{name}.csv", encoding="utf-8", newline="") as file:
        return [{column: cell_value(cell) for column, cell in row.items()} for row in csv.DictReader(file)]


def columns(row):
    """The cells that go into the database as they are."""
    return {name: value for name, value in row.items() if name.startswith("f_")}


def unused(names):
    """Columns that a record declares and no rule reads."""
    return dict.fromkeys(names.split(), 0)


def split(cell):
    return [] if cell is None else str(cell).split("|")


def numbered(pattern, values, count, first=1):
    """Columns named by `pattern` and numbered from `first`, padded with zeros to `count`."""
    values = list(values)
    if len(values) > count:
        raise ValueError(f"{values} do not fit the {count} columns {pattern}")
    return {pattern.format(first + i): value for i, value in enumerate(values + [0] * (count - len(values)))}


@cache
def known_names():
    names = {name: (CURRENCY, number) for name, number in CURRENCIES.items()}
    names |= {row["f_name"]: (ITEM, row["f_id"]) for row in read("items")}
    return names | {row["name"]: (GENERAL, row["id"]) for row in read("roster")}


def goods(text):
    """Parses "name*count@weight", of which the count and the weight are optional."""
    name, count, weight = re.fullmatch(r"([^*@]+)(?:\*(\d+))?(?:@(\d+))?", text).groups()
    return Goods(*known_names()[name], int(count or 1), int(weight or 0))


def goods_list(cell):
    return [goods(text) for text in split(cell)]


def id_of(name):
    return goods(name).id


def item_columns(items, id_pattern, count_pattern, count):
    return numbered(id_pattern, (item.id for item in items), count) | numbered(
        count_pattern, (item.count for item in items), count)
