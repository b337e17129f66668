"""Cuts each painted battlefield into tiles, and writes map/<name>.tmx with its tilesets.

The tiles are kept in pages of whole rows, map/<name>.jpg and map/<name>-2.jpg on, each a tileset of its own, for the
graphics driver makes its copy of a picture at once and a frame has time for a page's copy.
"""
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from art.paint import canvas, to_image
from art.sheet import PAGE_PIXELS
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
ROWS_A_PAGE = PAGE_PIXELS // (COLUMNS * (TILE + 2 * MARGIN) * (TILE + 2 * MARGIN))


def tileset_of(painting):
    def with_margins(tiles):
        pixels = np.arange(tiles)[:, None] * TILE + np.arange(-MARGIN, TILE + MARGIN)
        return pixels.clip(0, tiles * TILE - 1).ravel()

    return Image.fromarray(np.asarray(painting)[with_margins(ROWS)][:, with_margins(COLUMNS)])


def pages_of(sheet):
    """The tileset in pages of whole rows of tiles, top first, each with the first row that it holds."""
    row_height = TILE + 2 * MARGIN
    return [(row, sheet.crop((0, row * row_height, sheet.width, min(ROWS, row + ROWS_A_PAGE) * row_height)))
            for row in range(0, ROWS, ROWS_A_PAGE)]


def page_name(name, index):
    return f"{name}.jpg" if index == 0 else f"{name}-{index + 1}.jpg"


def child(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


def tile_map(name, pages):
    root = ElementTree.Element("map", version="1.0", orientation="orthogonal", renderorder="right-down",
                               width=str(COLUMNS), height=str(ROWS), tilewidth=str(TILE), tileheight=str(TILE))
    for index, (row, page) in enumerate(pages):
        tileset = child(root, "tileset", firstgid=1 + row * COLUMNS, name=name, tilewidth=TILE, tileheight=TILE,
                        margin=MARGIN, spacing=2 * MARGIN, columns=COLUMNS,
                        tilecount=COLUMNS * (page.height // (TILE + 2 * MARGIN)))
        child(tileset, "image", source=page_name(name, index), width=page.width, height=page.height)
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
        pages = pages_of(tileset_of(to_image(surface).convert("RGB")))
        for index, (_, page) in enumerate(pages):
            page.save(folder / page_name(name, index), quality=90, subsampling=0)
        tile_map(name, pages).write(folder / f"{name}.tmx", encoding="UTF-8", xml_declaration=True)
