"""Packs animation frames into one texture: each is trimmed to what it shows, and equal ones are stored once.

"<name>.pvr.ccz" holds "KSHT", the width and height as little-endian uint32, and the zlib-compressed RGBA rows.
"<name>.plist" says, in pixels, where each frame lies on the texture and within its own untrimmed bounds.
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


def shelve(sizes, width):
    """Lays the rectangles in rows, tallest first. Returns the corner of each and the height that they take."""
    corners, shelves, bottom = {}, [], PADDING
    for key in sorted(sizes, key=lambda key: sizes[key][::-1], reverse=True):
        needed, height = (side + PADDING for side in sizes[key])
        shelf = next((shelf for shelf in shelves if shelf[0] + needed <= width), None)
        if shelf is None:
            shelf = [PADDING, bottom]
            shelves.append(shelf)
            bottom += height
        corners[key] = tuple(shelf)
        shelf[0] += needed
    return corners, bottom


class Sheet:
    def __init__(self, name, density):
        self.name, self.density = name, density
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
        width = min(MAX_SIDE, max(widest, math.ceil(1.1 * math.sqrt(area))))
        corners, height = shelve(sizes, width)
        if height > MAX_SIDE:
            raise ValueError(f"the sheet {self.name} needs {width} x {height} pixels")

        texture = Image.new("RGBA", (width, height))
        for key, corner in corners.items():
            texture.paste(self.pictures[key], corner)
        texture_name = f"{self.name}.pvr.ccz"
        (out / texture_name).write_bytes(MAGIC + struct.pack("<II", width, height) + zlib.compress(texture.tobytes()))

        frames = {name: {"x": corners[key][0], "y": corners[key][1], **trim}
                  for name, (key, trim) in self.frames.items()}
        metadata = {"texture": texture_name, "density": float(self.density)}
        (out / f"{self.name}.plist").write_bytes(plistlib.dumps({"metadata": metadata, "frames": frames}))
