#!/usr/bin/env python3
"""Makes the pictures of the bundled data set (a developer tool; the program never runs it).

Reads the card files and rulesets.xml of gamedata/xml and writes:
  images/units_la/<card>.png  line art for every card and variant that has no "image" stat
  images/units/<image>        a photo (JPEG) for every card whose "image" stat names a .jpg file
  images/<image>              faction pictures (<faction><image>) and field-guide pictures
                              (<army image="..."> or, without one, <army code> + ".jpg")
Everything is drawn from the names alone, so the output is the same on every run. Only the Python
standard library is used: PNG is written with zlib, JPEG with the small baseline encoder below.

Usage: make_pictures.py [gamedata folder]   (default: the folder above this script)
"""

import hashlib
import math
import os
import random
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

# Variants that deliberately have no picture of their own, so that the program shows the
# picture of their base card instead.
VARIANTS_WITHOUT_PICTURE = {"Tessar Vel Dune"}

FACTION_COLOURS = {  # body, accent, sky, ground
    "Ashen Concord": ((150, 92, 48), (60, 52, 48), (170, 150, 130), (90, 80, 70)),
    "Veyr Dominion": ((70, 110, 170), (220, 210, 160), (150, 185, 215), (120, 140, 110)),
    "Free Marches of Ostra": ((110, 130, 60), (150, 60, 40), (190, 200, 205), (105, 95, 60)),
}
DEFAULT_COLOURS = ((128, 128, 128), (40, 40, 40), (180, 180, 190), (100, 100, 90))


# ----------------------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [list(colour) * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            row = self.pixels[y]
            row[3 * x : 3 * x + 3] = colour

    def dot(self, x, y, colour, radius):
        if radius <= 0:
            self.put(x, y, colour)
            return
        for dy in range(-radius, radius + 1):
            for dx in range(-radius, radius + 1):
                if dx * dx + dy * dy <= radius * radius:
                    self.put(x + dx, y + dy, colour)

    def line(self, x0, y0, x1, y1, colour, radius=0):
        x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, colour, radius)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, points, colour, radius=0):
        for i, (x, y) in enumerate(points):
            nx, ny = points[(i + 1) % len(points)]
            self.line(x, y, nx, ny, colour, radius)

    def fill_polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            cross = []
            for i, (x0, y0) in enumerate(points):
                x1, y1 = points[(i + 1) % len(points)]
                if (y0 <= y < y1) or (y1 <= y < y0):
                    cross.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            cross.sort()
            for a, b in zip(cross[0::2], cross[1::2]):
                for x in range(int(math.ceil(a)), int(b) + 1):
                    self.put(x, y, colour)

    def ellipse(self, cx, cy, rx, ry, colour, fill=False, radius=0):
        steps = max(24, int(2 * math.pi * max(rx, ry)))
        points = [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
                  for i in range(steps)]
        if fill:
            self.fill_polygon(points, colour)
        else:
            self.polygon(points, colour, radius)


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


# ----------------------------------------------------------------------------- shapes
# Each shape function draws one machine in a frame of 128 x 96 units. "pen" draws outlines,
# "brush" (None for line art) fills; the same geometry serves the line art and the photos.


def draw_shape(canvas, kind, movement, rng, pen, brush, accent):
    def part(points, width=1):
        if brush:
            canvas.fill_polygon(points, brush)
        canvas.polygon(points, pen, width)

    ground = 84
    if kind == "Walker":
        torso_w, torso_h = rng.randint(36, 48), rng.randint(22, 30)
        tx, ty = 64 - torso_w // 2, 26 + rng.randint(-4, 4)
        hip_y = ty + torso_h
        for side, offset in ((-1, 10), (1, -6)):
            hx = 64 + side * torso_w // 4
            kx, ky = hx + offset, hip_y + (ground - hip_y) // 2
            canvas.line(hx, hip_y, kx, ky, pen, 2)
            canvas.line(kx, ky, hx - offset // 2, ground - 2, pen, 2)
            canvas.dot(kx, ky, pen, 3)
            part(rect(hx - offset // 2 - 8, ground - 4, 16, 4))
        part([(tx, ty + 6), (tx + 6, ty), (tx + torso_w, ty), (tx + torso_w, ty + torso_h), (tx + 4, ty + torso_h)], 1)
        part(rect(tx + torso_w - 14, ty - 8, 12, 8))
        gun_len = rng.randint(18, 32)
        part(rect(tx + torso_w, ty + 8, gun_len, 5))
        if accent:
            canvas.fill_polygon(rect(tx + 6, ty + 10, torso_w - 14, 4), accent)
    elif kind == "Hover":
        body_w = rng.randint(60, 80)
        bx, by = 64 - body_w // 2, 46 + rng.randint(-4, 4)
        skirt = rng.randint(8, 12)
        canvas.ellipse(64, by + 18, body_w // 2, skirt, brush or pen, fill=bool(brush))
        canvas.ellipse(64, by + 18, body_w // 2, skirt, pen, radius=1)
        part([(bx, by + 14), (bx + 10, by), (bx + body_w - 10, by - 4), (bx + body_w + 8, by + 10),
              (bx + body_w, by + 18), (bx + 4, by + 20)], 1)
        part([(bx + 14, by), (bx + 22, by - 12), (bx + 30, by - 12), (bx + 34, by)])
        lance = rng.randint(22, 36)
        canvas.line(bx + body_w, by + 6, bx + body_w + lance, by + 2, pen, 2)
        for i in range(3):
            x = bx + 12 + i * (body_w - 24) // 2
            canvas.line(x, by + 32, x - 4, ground - 2, pen, 0)
        if accent:
            canvas.fill_polygon(rect(bx + 12, by + 8, body_w - 30, 3), accent)
    elif kind == "Infantry":
        count = rng.randint(2, 4)
        for i in range(count):
            x = 24 + i * (80 // max(1, count - 1)) if count > 1 else 64
            h = rng.randint(34, 42)
            top = ground - h
            canvas.ellipse(x, top + 5, 5, 5, brush or pen, fill=bool(brush))
            canvas.ellipse(x, top + 5, 5, 5, pen, radius=0)
            canvas.line(x, top + 10, x, top + h * 0.62, pen, 2)
            canvas.line(x, top + h * 0.62, x - 6, ground, pen, 1)
            canvas.line(x, top + h * 0.62, x + 6, ground, pen, 1)
            canvas.line(x - 6, top + 18, x + 14, top + 14, pen, 1)
            if movement == "H":
                canvas.ellipse(x, ground - 4, 10, 3, pen, radius=0)
            if accent:
                canvas.dot(x, top + 4, accent, 2)
    else:  # Vehicle
        hull_w = rng.randint(64, 84)
        hx, hy = 64 - hull_w // 2, 52 + rng.randint(-4, 2)
        if movement == "T":
            part([(hx, hy + 14), (hx + 6, ground - 2), (hx + hull_w - 6, ground - 2), (hx + hull_w, hy + 14)], 1)
            for i in range(5):
                canvas.ellipse(hx + 10 + i * (hull_w - 20) / 4, ground - 10, 5, 5, pen, radius=0)
        elif movement == "H":
            canvas.ellipse(64, ground - 8, hull_w // 2, 7, pen, radius=1)
        else:
            for wx in (hx + 14, hx + hull_w - 14):
                canvas.ellipse(wx, ground - 9, 9, 9, brush or pen, fill=bool(brush))
                canvas.ellipse(wx, ground - 9, 9, 9, pen, radius=1)
        part([(hx, hy), (hx + 8, hy - 10), (hx + hull_w - 6, hy - 10), (hx + hull_w, hy), (hx + hull_w, hy + 14),
              (hx, hy + 14)], 1)
        tw = rng.randint(22, 30)
        part(rect(64 - tw // 2, hy - 22, tw, 12))
        barrel = rng.randint(20, 34)
        part(rect(64 + tw // 2, hy - 19, barrel, 4))
        if accent:
            canvas.fill_polygon(rect(hx + 6, hy + 2, hull_w - 12, 3), accent)


# ----------------------------------------------------------------------------- PNG


def write_png(path, canvas, grey=False):
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)
        if grey:
            raw.extend(row[0::3])
        else:
            raw.extend(row)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 0 if grey else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


# ----------------------------------------------------------------------------- JPEG (baseline)

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7,
          14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39,
          46, 53, 60, 61, 54, 47, 55, 62, 63]
LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17,
          22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78,
          87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47, 66,
            99, 99, 99, 99, 99, 99] + [99] * 32
COS = [[(math.sqrt(0.5) if u == 0 else 1.0) * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
       for u in range(8)]


def scale_table(table, quality):
    factor = 5000 / quality if quality < 50 else 200 - 2 * quality
    return [min(255, max(1, int((q * factor + 50) / 100))) for q in table]


def fdct(block):
    rows = [[sum(block[y * 8 + x] * COS[u][x] for x in range(8)) / 2 for u in range(8)] for y in range(8)]
    return [sum(rows[y][u] * COS[v][y] for y in range(8)) / 2 for v in range(8) for u in range(8)]


def bit_size(value):
    value = abs(value)
    size = 0
    while value:
        size += 1
        value >>= 1
    return size


def huffman_table(freq):
    """Code lengths for the used symbols, limited to 16 bits (the method of the JPEG standard, K.2)."""
    freq = dict(freq)
    freq[256] = 1  # reserves the all-ones code
    size = {s: 0 for s in freq}
    chain = {s: None for s in freq}
    live = dict(freq)
    while len(live) > 1:
        c1 = min(live, key=lambda s: (live[s], -s))
        f1 = live.pop(c1)
        c2 = min(live, key=lambda s: (live[s], -s))
        live[c2] += f1
        for start in (c2, c1):
            s = start
            while True:
                size[s] += 1
                if chain[s] is None:
                    break
                s = chain[s]
        s = c2
        while chain[s] is not None:
            s = chain[s]
        chain[s] = c1
    bits = [0] * 300
    for s, n in size.items():
        bits[n] += 1
    for i in range(len(bits) - 1, 16, -1):
        while bits[i] > 0:
            j = i - 2
            while bits[j] == 0:
                j -= 1
            bits[i] -= 2
            bits[i - 1] += 1
            bits[j + 1] += 2
            bits[j] -= 1
    i = 16
    while bits[i] == 0:
        i -= 1
    bits[i] -= 1
    values = [s for s in sorted(freq, key=lambda s: (size[s], s)) if s != 256]
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length]):
            codes[values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return bits[1:17], values, codes


def write_jpeg(path, canvas, quality=60):
    w, h = canvas.width, canvas.height
    planes = [[], [], []]
    for row in canvas.pixels:
        for x in range(w):
            r, g, b = row[3 * x : 3 * x + 3]
            planes[0].append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            planes[1].append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            planes[2].append(0.5 * r - 0.418688 * g - 0.081312 * b)
    tables = [scale_table(LUMA_Q, quality), scale_table(CHROMA_Q, quality)]
    # Quantised coefficients of every block, component by component (interleaved, one block each).
    blocks = []
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for comp in range(3):
                plane = planes[comp]
                block = [plane[min(h - 1, by + y) * w + min(w - 1, bx + x)] for y in range(8) for x in range(8)]
                coef = fdct(block)
                q = tables[0 if comp == 0 else 1]
                blocks.append((comp, [int(round(coef[ZIGZAG[i]] / q[ZIGZAG[i]])) for i in range(64)]))
    # Symbols, for the frequency count and then for the output.
    symbols = []
    previous = [0, 0, 0]
    for comp, zz in blocks:
        cls = 0 if comp == 0 else 1
        diff = zz[0] - previous[comp]
        previous[comp] = zz[0]
        symbols.append(("dc", cls, bit_size(diff), diff))
        run = 0
        for i in range(1, 64):
            if zz[i] == 0:
                run += 1
                continue
            while run > 15:
                symbols.append(("ac", cls, 0xF0, None))
                run -= 16
            symbols.append(("ac", cls, (run << 4) | bit_size(zz[i]), zz[i]))
            run = 0
        if run:
            symbols.append(("ac", cls, 0x00, None))
    freqs = {}
    for kind, cls, sym, _ in symbols:
        freqs.setdefault((kind, cls), {}).setdefault(sym, 0)
        freqs[(kind, cls)][sym] += 1
    huff = {key: huffman_table(f) for key, f in freqs.items()}

    out = bytearray()
    acc, nbits = 0, 0

    def put_bits(value, length):
        nonlocal acc, nbits
        acc = (acc << length) | (value & ((1 << length) - 1))
        nbits += length
        while nbits >= 8:
            byte = (acc >> (nbits - 8)) & 0xFF
            out.append(byte)
            if byte == 0xFF:
                out.append(0)
            nbits -= 8
        acc &= (1 << nbits) - 1

    for kind, cls, sym, value in symbols:
        code, length = huff[(kind, cls)][2][sym]
        put_bits(code, length)
        size = sym if kind == "dc" else sym & 0x0F
        if size:
            put_bits(value if value >= 0 else value + (1 << size) - 1, size)
    if nbits:
        put_bits((1 << (8 - nbits)) - 1, 8 - nbits)

    def segment(marker, data):
        return struct.pack(">BBH", 0xFF, marker, len(data) + 2) + data

    head = bytearray(b"\xff\xd8")
    head += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for t, table in enumerate(tables):
        head += segment(0xDB, bytes([t]) + bytes(table[ZIGZAG[i]] for i in range(64)))
    head += segment(0xC0, struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for (kind, cls), (bits, values, _) in sorted(huff.items()):
        head += segment(0xC4, bytes([(0 if kind == "dc" else 0x10) | cls]) + bytes(bits) + bytes(values))
    head += segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    with open(path, "wb") as f:
        f.write(bytes(head) + bytes(out) + b"\xff\xd9")


# ----------------------------------------------------------------------------- pictures


def seeded(name):
    return random.Random(int(hashlib.sha256(name.encode("utf-8")).hexdigest()[:16], 16))


def line_art(path, card):
    canvas = Canvas(128, 96, (255, 255, 255))
    rng = seeded(card["name"])
    draw_shape(canvas, card["type"], card["movement"], rng, (20, 20, 20), None, None)
    canvas.line(4, 85, 123, 85, (20, 20, 20), 0)
    write_png(path, canvas, grey=True)


def photo(path, card):
    body, accent, sky, ground = FACTION_COLOURS.get(card["faction"], DEFAULT_COLOURS)
    canvas = Canvas(128, 96, sky)
    rng = seeded(card["name"])
    for y in range(96):
        shade = [max(0, min(255, int(c * (0.8 + 0.3 * y / 96)))) for c in (sky if y < 70 else ground)]
        canvas.pixels[y] = shade * 128
    draw_shape(canvas, card["type"], card["movement"], rng, tuple(c // 3 for c in body), body, accent)
    noise = seeded("grain " + card["name"])
    for _ in range(400):
        x, y = noise.randrange(128), noise.randrange(96)
        row = canvas.pixels[y]
        row[3 * x : 3 * x + 3] = [max(0, min(255, v + noise.randint(-18, 18))) for v in row[3 * x : 3 * x + 3]]
    write_jpeg(path, canvas)


def emblem_picture(path, faction, label):
    body, accent, sky, ground = FACTION_COLOURS.get(faction, DEFAULT_COLOURS)
    canvas = Canvas(160, 120, sky)
    for y in range(120):
        t = y / 119
        canvas.pixels[y] = [int(a * (1 - t) + b * t) for a, b in zip(sky, ground)] * 160
    rng = seeded(label)
    cx, cy = 80, 60
    dark = tuple(c // 3 for c in body)
    if "Ashen" in faction:  # a cog
        teeth = 10
        points = []
        for i in range(teeth * 2):
            r = 40 if i % 2 == 0 else 32
            a = math.pi * i / teeth
            points += [(cx + r * math.cos(a - 0.12), cy + r * math.sin(a - 0.12)),
                       (cx + r * math.cos(a + 0.12), cy + r * math.sin(a + 0.12))]
        canvas.fill_polygon(points, body)
        canvas.polygon(points, dark, 1)
        canvas.ellipse(cx, cy, 12, 12, accent, fill=True)
    elif "Veyr" in faction:  # a lance head over a chevron
        canvas.fill_polygon([(cx, 14), (cx + 16, 60), (cx, 106), (cx - 16, 60)], body)
        canvas.polygon([(cx, 14), (cx + 16, 60), (cx, 106), (cx - 16, 60)], dark, 1)
        canvas.polygon([(cx - 44, 70), (cx, 92), (cx + 44, 70)], accent, 3)
    else:  # a shield with a sheaf
        shield = [(cx - 36, 20), (cx + 36, 20), (cx + 36, 62), (cx, 104), (cx - 36, 62)]
        canvas.fill_polygon(shield, body)
        canvas.polygon(shield, dark, 1)
        for dx in (-12, 0, 12):
            canvas.line(cx, 86, cx + dx, 34, accent, 1)
    # Field guides get a band of marks of their own so that no two pictures look alike.
    for i in range(rng.randint(2, 6)):
        x = 14 + i * 10
        canvas.fill_polygon(rect(x, 104, 6, 10), accent)
    if path.lower().endswith(".png"):
        write_png(path, canvas)
    else:
        write_jpeg(path, canvas, quality=70)


# ----------------------------------------------------------------------------- data


def read_cards(xml_dir):
    cards, variants = {}, []
    card_dir = os.path.join(xml_dir, "datacards")
    for file_name in sorted(os.listdir(card_dir)):
        if not file_name.endswith(".xml"):
            continue
        root = ET.parse(os.path.join(card_dir, file_name)).getroot()
        stats = root.find("stats")
        card = {
            "name": file_name[: -len(".xml")],
            "type": root.findtext("type", ""),
            "faction": root.findtext("faction", ""),
            "movement": stats.findtext("movement1Type", "") if stats is not None else "",
            "image": stats.findtext("image", "") if stats is not None else "",
        }
        cards[card["name"]] = card
        for variant in root.iter("variant"):
            variants.append((variant.get("name", ""), variant.get("base", ""), variant))
    # Variants copy their base card; a stat operation may set another faction.
    pending = [v for v in variants if v[1] != "*"]
    while pending:
        rest = [v for v in pending if v[1] not in cards]
        for name, base, element in pending:
            if base in cards:
                card = dict(cards[base], name=name, variant=True)
                for stat in element.iter("stat"):
                    if stat.get("name") == "faction":
                        card["faction"] = stat.get("value", "")
                cards[name] = card
        if len(rest) == len(pending):
            sys.exit("variants without a base: " + ", ".join(v[0] for v in rest))
        pending = rest
    return cards


def read_army_pictures(xml_dir):
    pictures = []
    path = os.path.join(xml_dir, "rulesets.xml")
    if not os.path.exists(path):
        print("no rulesets.xml yet: faction and field-guide pictures skipped")
        return pictures
    for ruleset in ET.parse(path).getroot().findall("armies"):
        for faction in ruleset.findall("faction"):
            name = faction.get("name", "")
            image = faction.findtext("image", "").strip()
            if image:
                pictures.append((image, name, name))
            for army in faction.findall("army"):
                image = army.get("image", "") or army.get("code", "") + ".jpg"
                pictures.append((image, name, army.get("code", "")))
    return pictures


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    xml_dir = os.path.join(root, "xml")
    images = os.path.join(root, "images")
    line_dir, photo_dir = os.path.join(images, "units_la"), os.path.join(images, "units")
    for folder in (line_dir, photo_dir):
        os.makedirs(folder, exist_ok=True)
    made = set()
    for name, card in sorted(read_cards(xml_dir).items()):
        if card.get("variant") and (card["image"] or name in VARIANTS_WITHOUT_PICTURE):
            continue  # shows its base card's picture
        if card["image"].lower().endswith(".jpg"):
            path = os.path.join(photo_dir, card["image"])
            photo(path, card)
        else:
            path = os.path.join(line_dir, card["image"] or name + ".png")
            line_art(path, card)
        made.add(os.path.abspath(path))
    for image, faction, label in read_army_pictures(xml_dir):
        path = os.path.join(images, image)
        emblem_picture(path, faction, label)
        made.add(os.path.abspath(path))
    for folder in (line_dir, photo_dir):
        for file_name in sorted(os.listdir(folder)):
            path = os.path.abspath(os.path.join(folder, file_name))
            if path not in made:
                os.remove(path)
                print("removed", path)
    print(len(made), "pictures")


if __name__ == "__main__":
    main()
