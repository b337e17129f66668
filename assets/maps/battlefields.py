"""Cuts each painted battlefield into tiles, and writes map/<name>.tmx with its tileset."""
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from art.paint import canvas, to_image
from art.scenery.wash import paper_grain, rng
from maps import terrain

BATTLEFIELDS = {
    "plain": terrain.plain,
    "river": terrain.river,
    "pass": terrain.mountain_pass,
    "desert": terrain.desert,
    "snow": terrain.snow,
    "arena": terrain.arena,
    "tower": terrain.tower,
}
TILE = 128
# Each tile keeps this much of its neighbours around it, so that no seam shows when the map is scaled. A tile with its
# margins is a whole number of JPEG blocks, so none bleeds into the next.
MARGIN = 4
COLUMNS, ROWS = terrain.WIDTH // TILE, terrain.HEIGHT // TILE


def tileset_of(painting):
    def with_margins(tiles):
        pixels = np.arange(tiles)[:, None] * TILE + np.arange(-MARGIN, TILE + MARGIN)
        return pixels.clip(0, tiles * TILE - 1).ravel()

    return Image.fromarray(np.asarray(painting)[with_margins(ROWS)][:, with_margins(COLUMNS)])


def child(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


def tile_map(name, sheet):
    root = ElementTree.Element("map", version="1.0", orientation="orthogonal", renderorder="right-down",
                               width=str(COLUMNS), height=str(ROWS), tilewidth=str(TILE), tileheight=str(TILE))
    tileset = child(root, "tileset", firstgid=1, name=name, tilewidth=TILE, tileheight=TILE, margin=MARGIN,
                    spacing=2 * MARGIN, columns=COLUMNS, tilecount=COLUMNS * ROWS)
    child(tileset, "image", source=f"{name}.jpg", width=sheet.width, height=sheet.height)
    layer = child(root, "layer", name="ground", width=COLUMNS, height=ROWS)
    child(layer, "data", encoding="csv").text = ",".join(str(tile + 1) for tile in range(COLUMNS * ROWS))
    ElementTree.indent(root)
    return ElementTree.ElementTree(root)


def build(out):
    folder = out / "map"
    folder.mkdir()
    for name, draw in BATTLEFIELDS.items():
        rng.seed(name)
        with canvas(terrain.WIDTH, terrain.HEIGHT, density=1) as surface:
            draw()
            paper_grain()
        sheet = tileset_of(to_image(surface).convert("RGB"))
        sheet.save(folder / f"{name}.jpg", quality=90, subsampling=0)
        tile_map(name, sheet).write(folder / f"{name}.tmx", encoding="UTF-8", xml_declaration=True)
