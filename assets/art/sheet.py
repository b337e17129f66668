"""Packs animation frames into textures: each is trimmed to what it shows, and equal ones are stored once.

"<name>.pvr.ccz" holds "KSHT", the width and height as little-endian uint32, and the zlib-compressed RGBA rows.
"<name>.plist" says, in pixels, where each frame lies on the texture and within its own untrimmed bounds. A sheet
larger than the graphics driver can take in one frame is cut into pages, "<name>-2.pvr.ccz" and on, and each of its
frames names its page.
"""
import math
import plistlib
import struct
import zlib
from contextlib import contextmanager

from PIL import Image

from art.paint import c, canvas, to_image

MAGIC = b"KSHT"
MAX_SIDE = 4096
PADDING = 2
# The pixels of a page: the driver makes its copy of a texture at once, and this many take a frame's share of time.
PAGE_PIXELS = 1 << 20


def shelve(sizes, width, page_height=None):
    """Lays the rectangles in rows, tallest first, starting a new page where a row would pass `page_height`.

    Returns the page and corner of each, and the height of each page.
    """
    corners, shelves, heights = {}, [], [PADDING]
    for key in sorted(sizes, key=lambda key: sizes[key][::-1], reverse=True):
        needed, height = (side + PADDING for side in sizes[key])
        shelf = next((shelf for shelf in shelves if shelf[1] + needed <= width), None)
        if shelf is None:
            if page_height and heights[-1] > PADDING and heights[-1] + height > page_height:
                shelves, heights = [], heights + [PADDING]
            shelf = [len(heights) - 1, PADDING, heights[-1]]
            shelves.append(shelf)
            heights[-1] += height
        corners[key] = tuple(shelf)
        shelf[1] += needed
    return corners, heights


class Sheet:
    def __init__(self, name, density, whole=False):
        """A `whole` sheet stays one texture however large, for one that is drawn in one batch and whose copy is made
        while a screen stands still."""
        self.name, self.density, self.whole = name, density, whole
        self.pictures = {}
        self.frames = {}

    @contextmanager
    def frame(self, name, width, height, origin=(0, 0)):
        """A canvas, measured in points, that becomes the frame `name`."""
        with canvas(width, height, self.density) as surface:
            c.translate(*origin)
            yield
        whole = to_image(surface)
        bounds = whole.getchannel("A").getbbox() or (0, 0, 1, 1)
        trimmed = whole.crop(bounds)
        key = trimmed.size, trimmed.tobytes()
        self.pictures.setdefault(key, trimmed)
        self.frames[name] = key, {"width": trimmed.width, "height": trimmed.height, "left": bounds[0], "top": bounds[1],
                                  "sourceWidth": whole.width, "sourceHeight": whole.height}

    def animation(self, prefix, count, side, row, draw):
        """Adds square frames, numbered from 1, that `draw(index)` paints around the anchor of a table's row.

        The tables count anchors in half points from the lower left corner.
        """
        origin = int(row["f_anchor_x"]) / 2, side - int(row["f_anchor_y"]) / 2
        for index in range(count):
            with self.frame(f"{prefix}_{index + 1:04d}.png", side, side, origin):
                draw(index)

    def save(self, out):
        sizes = {key: picture.size for key, picture in self.pictures.items()}
        area = sum((w + PADDING) * (h + PADDING) for w, h in sizes.values())
        widest = max(w for w, _ in sizes.values()) + 2 * PADDING
        if self.whole or 1.1 * area <= PAGE_PIXELS:
            width = min(MAX_SIDE, max(widest, math.ceil(1.1 * math.sqrt(area))))
            corners, heights = shelve(sizes, width)
        else:
            width = max(widest, math.isqrt(PAGE_PIXELS))
            corners, heights = shelve(sizes, width, PAGE_PIXELS // width)
        if max(heights) > MAX_SIDE:
            raise ValueError(f"the sheet {self.name} needs {width} x {max(heights)} pixels")

        names = [f"{self.name}.pvr.ccz"] + [f"{self.name}-{page + 1}.pvr.ccz" for page in range(1, len(heights))]
        for page, (texture_name, height) in enumerate(zip(names, heights)):
            texture = Image.new("RGBA", (width, height))
            for key, (on, *corner) in corners.items():
                if on == page:
                    texture.paste(self.pictures[key], tuple(corner))
            (out / texture_name).write_bytes(MAGIC + struct.pack("<II", width, height) +
                                             zlib.compress(texture.tobytes()))

        def place(key):
            page, x, y = corners[key]
            return {"x": x, "y": y, **({"texture": names[page]} if len(names) > 1 else {})}

        frames = {name: {**place(key), **trim} for name, (key, trim) in self.frames.items()}
        metadata = {"texture": names[0], "density": float(self.density)}
        (out / f"{self.name}.plist").write_bytes(plistlib.dumps({"metadata": metadata, "frames": frames}))
