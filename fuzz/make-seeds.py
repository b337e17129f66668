#!/usr/bin/python3
"""Writes the fuzz targets' first inputs into fuzz/seeds/<target>/, from the built content, the wire schemas and, for
the screens, the answers that the local server gives on the way to each.

Usage: fuzz/make-seeds.py [RESOURCES], after `scripts/build fuzz fuzz-screens`. RESOURCES defaults to
build/release/Resources. Run it again after a change of the formats; the seeds are committed.
"""

import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import zipfile
import zlib
from pathlib import Path
import xml.etree.ElementTree as ElementTree

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
RESOURCES = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build/release/Resources"
SEEDS = ROOT / "fuzz/seeds"
PLATFORM_ID = "fedcba9876543210fedcba9876543210"


def write(target, name, content):
    folder = SEEDS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(content if isinstance(content, bytes) else content.encode())


# The few pieces of the Protocol Buffers wire format that the seeds need.
def varint(number):
    number &= (1 << 64) - 1
    out = bytearray()
    while True:
        out.append(number & 0x7F | (0x80 if number > 0x7F else 0))
        number >>= 7
        if not number:
            return bytes(out)


def number_field(field, number):
    return varint(field << 3) + varint(number)


def bytes_field(field, content):
    content = content.encode() if isinstance(content, str) else content
    return varint(field << 3 | 2) + varint(len(content)) + content


def envelope(code, payload=b""):
    return number_field(1, code) + bytes_field(2, payload)


def layouts():
    for path in sorted(RESOURCES.glob("*.ExportJson"), key=lambda path: path.stat().st_size)[:4]:
        write("layout", path.name, path.read_bytes())


def frames():
    """The first frames of a real list, with its metadata."""
    tree = ElementTree.parse(RESOURCES / "uiEffect.plist")
    frames = tree.getroot().find("dict").find("dict")
    for extra in list(frames)[6:]:
        frames.remove(extra)
    write("frames", "uiEffect.plist", ElementTree.tostring(tree.getroot(), encoding="utf-8"))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(size, colour_type, depth, pixel, interlaced=False, extra=b""):
    """A PNG of pixel(x, y)'s samples, written here for the kinds that PIL does not write: 16-bit colour, few bits to a
    palette index, interlacing."""
    width, height = size

    def row(y, xs):
        values = [value for x in xs for value in pixel(x, y)]
        if depth >= 8:
            return b"\0" + b"".join(value.to_bytes(depth // 8, "big") for value in values)
        bits = "".join(format(value, f"0{depth}b") for value in values)
        bits += "0" * (-len(bits) % 8)
        return b"\0" + int(bits, 2).to_bytes(len(bits) // 8, "big")

    passes = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
    raw = b""
    for left, top, across, down in passes if interlaced else [(0, 0, 1, 1)]:
        if left < width and top < height:
            raw += b"".join(row(y, range(left, width, across)) for y in range(top, height, down))
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, int(interlaced))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def claiming(kind, content, width, height):
    """The same file with a header that claims another size."""
    if kind == "png":
        header = struct.pack(">II", width, height) + content[24:29]
        return content[:8] + chunk(b"IHDR", header) + content[33:]
    if kind == "jpeg":
        frame = content.index(b"\xff\xc0") + 5
        return content[:frame] + struct.pack(">HH", height, width) + content[frame + 4:]
    return b"KSHT" + struct.pack("<II", width, height) + content[12:]


def pictures():
    picture = Image.open(next(RESOURCES.glob("*.png"))).convert("RGBA").resize((6, 4))
    made = {}
    for kind in ("PNG", "JPEG"):
        out = io.BytesIO()
        (picture if kind == "PNG" else picture.convert("RGB")).save(out, kind)
        made[kind.lower()] = out.getvalue()
    header = b"KSHT" + picture.width.to_bytes(4, "little") + picture.height.to_bytes(4, "little")
    made["ccz"] = header + zlib.compress(picture.tobytes())
    for kind, content in made.items():
        write("picture", f"small.{kind}", content)
        # Headers that claim a picture larger than its content, and one larger than the game takes. Not the largest that
        # it takes: the memory for so many pixels, had before the content is read, would slow every run down.
        write("picture", f"large.{kind}", claiming(kind, content, 1024, 1024))
        write("picture", f"huge.{kind}", claiming(kind, content, 60000, 60000))

    # The other kinds of PNG: grey, grey and alpha, a palette of four, 16 bits, colour without alpha, interlaced.
    grey, grey_alpha = picture.convert("L"), picture.convert("LA")
    indexed = picture.convert("RGB").quantize(4)
    palette = chunk(b"PLTE", bytes(indexed.getpalette()[:12])) + chunk(b"tRNS", bytes([255, 128, 0, 255]))
    kinds = {
        "grey": (0, 8, lambda x, y: [grey.getpixel((x, y))]),
        "grey-alpha": (4, 8, lambda x, y: grey_alpha.getpixel((x, y))),
        "palette": (3, 2, lambda x, y: [indexed.getpixel((x, y))]),
        "16-bit": (6, 16, lambda x, y: [value * 257 for value in picture.getpixel((x, y))]),
        "rgb": (2, 8, lambda x, y: picture.getpixel((x, y))[:3]),
    }
    for name, (colour_type, depth, pixel) in kinds.items():
        write("picture", f"{name}.png", png(picture.size, colour_type, depth, pixel,
                                            extra=palette if colour_type == 3 else b""))
    write("picture", "interlaced.png", png(picture.size, 6, 8, lambda x, y: picture.getpixel((x, y)), interlaced=True))
    # And of JPEG: grey, and the inks of print.
    for name, mode in (("grey", "L"), ("cmyk", "CMYK")):
        out = io.BytesIO()
        picture.convert(mode).save(out, "JPEG")
        write("picture", f"{name}.jpeg", out.getvalue())


def maps():
    for path in sorted(RESOURCES.glob("map/*.tmx"))[:2]:
        write("map", path.name, path.read_bytes())


def settings():
    stored = {"deviceUDID": PLATFORM_ID, "name": "子龙", "soundOpen": True, "1.0.0": True}
    write("settings", "settings.json", json.dumps(stored, ensure_ascii=False, indent=4) + "\n")


def packages():
    def package(name, files):
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
            for inside, content in files.items():
                archive.writestr(zipfile.ZipInfo(inside, date_time=(2025, 6, 2, 12, 0, 0)), content, zipfile.ZIP_DEFLATED)
        write("package", name, out.getvalue())

    package("layout.zip", {"message.ExportJson": (RESOURCES / "message.ExportJson").read_bytes()})
    package("map.zip", {"map/": b"", "map/pass.tmx": (RESOURCES / "map/pass.tmx").read_bytes()})


def callbacks():
    """What the Java side hands each SDK callback; the first byte picks the callback."""
    answers = [
        {"platformId": "desktop", "isShowCenteBtn": "1", "isUpdateApk": "0", "isSdkClose": "0", "platformType": "0"},
        {"appId": "VT", "data": PLATFORM_ID},
        {"state": "1", "message": ""},
        {"state": "0", "message": "支付已取消"},
        {"SID": PLATFORM_ID, "AccessToken": PLATFORM_ID},
        {"orderId": "1-1-1", "productId": "ingots60"},
    ]
    callback_of = [0, 1, 2, 2, 4, 5]
    for index, answer in enumerate(answers):
        write("sdk", f"answer-{index}", bytes([callback_of[index]]) + json.dumps(answer).encode())


def requests():
    """Each request that the schemas name, empty, and a few as the game fills them."""
    codes = sorted({int(code) for code in re.findall(r"^message Req(\d+)", "".join(
        path.read_text(encoding="utf-8") for path in (ROOT / "proto").glob("*.proto")), re.MULTILINE)})

    def run(*bodies, logged_in=True):
        out = bytearray([0 if logged_in else 1])
        for body in bodies:
            out += len(body).to_bytes(2, "little") + body
        return bytes(out)

    for code in codes:
        write("server", f"request-{code}", run(envelope(code)))
    login = bytes_field(1, "VT") + bytes_field(2, PLATFORM_ID) + bytes_field(3, PLATFORM_ID)
    write("server", "log-in", run(envelope(1017, login), envelope(1007, number_field(1, 1)), logged_in=False))
    fight = number_field(1, 1) + number_field(2, 1) + number_field(3, 1) + number_field(4, 60) + number_field(5, 3)
    write("server", "fight", run(envelope(2001), envelope(2003, fight)))

    # Answers as the game hears them: prompts by id and by text, and the role that a log-in fetches.
    write("envelope", "prompt-by-id", envelope(8001, number_field(1, 0) + number_field(2, 1)))
    write("envelope", "prompt-text", envelope(8002, bytes_field(1, "体力不足")))
    write("envelope", "re-login", envelope(1014))
    write("envelope", "update", envelope(15008, number_field(1, 0) + number_field(2, 0)))


def incoming():
    """Requests to the local server as they arrive in pieces, each a length, a count of repeats and its bytes."""
    def pieces(*parts):
        out = bytearray()
        for part in parts:
            content, times = (part, 1) if isinstance(part, (str, bytes)) else part
            content = content.encode() if isinstance(content, str) else content
            out += len(content).to_bytes(2, "little") + (times - 1).to_bytes(2, "little") + content
        return bytes(out)

    post = "POST /KesGame/play HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    chunked = post + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n3;x=y\r\nabc\r\n0\r\nTrailer: t\r\n\r\n"
    write("incoming", "length", pieces(post + "Content-Length: 11\r\n", "\r\nhello", " world"))
    write("incoming", "chunked-byte-by-byte", pieces(*chunked))
    write("incoming", "continue", pieces(post + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n", "hi"))
    write("incoming", "head-too-large", pieces(post, ("X-Filler: " + "f" * 50 + "\r\n", 1200), "\r\n"))
    write("incoming", "bad-chunk", pieces(post + "Transfer-Encoding: chunked\r\n\r\n", "2\r\nhello\r\n0\r\n\r\n"))
    write("incoming", "bare-line-feeds", pieces("GET / HTTP/1.1\nHost: 127.0.0.1\n", "\n"))
    write("incoming", "range", pieces("GET /KesLogin/updates/1.2.0.zip HTTP/1.1\r\nRange: bytes=0-3, -2,5-\r\n"
                                      " folded\r\nrange : items=1-\r\n\r\n"))


def answers():
    """Each screen's fuzz target writes one input for each answer that the screen listens for."""
    program = ROOT / "build/fuzz/fuzz-screens"
    environment = dict(os.environ, DBUS_SESSION_BUS_ADDRESS="")
    names = subprocess.run([program], env=dict(environment, KESTAL_FUZZ_SCREEN="list"), check=True,
                           capture_output=True, text=True).stdout.split()
    shutil.rmtree(SEEDS / "screens", ignore_errors=True)
    for name in names:
        subprocess.run([program], env=dict(environment, KESTAL_FUZZ_SCREEN=name, KESTAL_FUZZ_SEEDS=SEEDS / "screens"),
                       check=True, capture_output=True)


for make in (layouts, frames, pictures, maps, settings, packages, callbacks, requests, incoming, answers):
    make()
