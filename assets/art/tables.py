"""Gives the art the same tables that the game's database is made from."""
import csv
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"


def rows(table):
    with open(DATA / f"{table}.csv", encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file))
