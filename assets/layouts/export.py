"""Writes each layout that the modules in this folder's subfolders describe, as a JSON tree of widgets."""
import importlib
import json
from pathlib import Path

from layouts.kit import HEIGHT, LAYOUTS, WIDTH, group


def widget_trees():
    """Every layout by its name, in the game's coordinates."""
    for module in sorted(Path(__file__).parent.glob("*/*.py")):
        importlib.import_module(f"layouts.{module.parent.name}.{module.stem}")
    return {name: group(0, 0, WIDTH, HEIGHT, describe()).export(HEIGHT, name) for name, describe in LAYOUTS.items()}


def build(out):
    for name, tree in widget_trees().items():
        (out / f"{name}.ExportJson").write_text(json.dumps(tree, ensure_ascii=False), encoding="utf-8")
