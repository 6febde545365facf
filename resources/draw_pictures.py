#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's pictures: the application icon (32 and 16 px) and the
version page's picture. Standard library only, so any machine can redraw them;
the PNG files are committed, so the build itself never runs this.

Shapes are signed distance functions; a pixel's coverage is taken from the
distance at its centre, which gives smooth edges without supersampling. The
result is quantised (median cut) to an indexed PNG. Same script, same bytes.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


# --- PNG -------------------------------------------------------------------

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_indexed_png(path, width, height, palette, indices, bit_depth=8):
    """palette: list of (r, g, b, a); indices: row-major list of palette indices."""
    assert len(palette) <= (1 << bit_depth)
    per_byte = 8 // bit_depth
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter: none
        row = indices[y * width:(y + 1) * width]
        if bit_depth == 8:
            raw.extend(row)
        else:
            for x in range(0, width, per_byte):
                byte = 0
                for k in range(per_byte):
                    v = row[x + k] if x + k < width else 0
                    byte |= v << (8 - bit_depth * (k + 1))
                raw.append(byte)
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, 3, 0, 0, 0))
    png += _chunk(b"PLTE", b"".join(bytes(c[:3]) for c in palette))
    alphas = [c[3] for c in palette]
    while alphas and alphas[-1] == 255:
        alphas.pop()
    if alphas:
        png += _chunk(b"tRNS", bytes(alphas))
    png += _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# --- Quantisation ----------------------------------------------------------

def median_cut(counts, limit):
    """counts: {rgba: n}. Returns up to `limit` representative colours."""
    boxes = [sorted(counts.items())]
    while len(boxes) < limit:
        best, best_score, best_axis = None, 0, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for axis in range(4):
                lo = min(c[axis] for c, _ in box)
                hi = max(c[axis] for c, _ in box)
                weight = sum(n for _, n in box)
                # Weighting by pixel count keeps large flat areas exact.
                score = (hi - lo) * math.sqrt(weight)
                if score > best_score:
                    best, best_score, best_axis = i, score, axis
        if best is None:
            break
        box = sorted(boxes[best], key=lambda cn: (cn[0][best_axis], cn[0]))
        total = sum(n for _, n in box)
        acc, cut = 0, 1
        for j, (_, n) in enumerate(box):
            acc += n
            if acc * 2 >= total:
                cut = max(1, min(len(box) - 1, j + 1))
                break
        boxes[best:best + 1] = [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(int(round(sum(c[k] * n for c, n in box) / total)) for k in range(4)))
    return palette


def quantise(pixels, limit):
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    if len(counts) <= limit:
        palette = sorted(counts)
    else:
        palette = sorted(set(median_cut(counts, limit)))
    # Translucent entries first, so the tRNS chunk stays short.
    palette.sort(key=lambda c: (c[3] == 255, c))
    lookup = {}
    for colour in counts:
        lookup[colour] = min(
            range(len(palette)),
            key=lambda i: (sum((palette[i][k] - colour[k]) ** 2 for k in range(4)), i))
    return palette, [lookup[p] for p in pixels]


# --- Drawing ---------------------------------------------------------------

def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def coverage(d):
    """Coverage of a pixel whose centre is d pixels outside the shape's edge."""
    return clamp01(0.5 - d)


def sd_circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def sd_ellipse(cx, cy, rx, ry):
    # Approximation, good enough for soft shapes.
    k = min(rx, ry)
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k


def sd_round_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def f(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return f


def sd_arc(cx, cy, r, a0, a1, width):
    """Stroke of a circle between angles a0..a1 (radians, y down), round caps."""
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]

    def f(x, y):
        a = math.atan2(y - cy, x - cx)
        while a < a0:
            a += 2 * math.pi
        if a <= a1:
            d = abs(math.hypot(x - cx, y - cy) - r)
        else:
            d = min(math.hypot(x - ex, y - ey) for ex, ey in ends)
        return d - width / 2
    return f


def sd_polygon(points):
    n = len(points)

    def f(x, y):
        d = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey))
            d = min(d, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (bx - ax) * (y - ay) / (by - ay):
                inside = not inside
        return -d if inside else d
    return f


def sd_union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def sd_intersect(*fs):
    return lambda x, y: max(f(x, y) for f in fs)


def sd_grow(f, amount):
    return lambda x, y: f(x, y) - amount


def sd_sparkle(cx, cy, r):
    """Four-pointed star."""
    pts = []
    for i in range(8):
        a = i * math.pi / 4 - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.28
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return sd_polygon(pts)


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.w, self.h = width, height
        self.px = [list(map(float, background)) for _ in range(width * height)]

    def fill(self, sdf, colour, box=None):
        """colour: (r, g, b[, a]) or a function (x, y) -> that."""
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                cx, cy = x + 0.5, y + 0.5
                cov = coverage(sdf(cx, cy)) if sdf else 1.0
                if cov <= 0.0:
                    continue
                c = colour(cx, cy) if callable(colour) else colour
                self._blend(y * self.w + x, c, cov)

    def _blend(self, i, c, cov):
        a = (c[3] / 255.0 if len(c) > 3 else 1.0) * cov
        dst = self.px[i]
        da = dst[3] / 255.0
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        for k in range(3):
            dst[k] = (c[k] * a + dst[k] * da * (1 - a)) / out_a
        dst[3] = out_a * 255.0

    def pixels(self):
        out = []
        for r, g, b, a in self.px:
            a = int(round(a))
            if a == 0:
                out.append((0, 0, 0, 0))
            else:
                out.append((int(round(r)), int(round(g)), int(round(b)), a))
        return out

    def save(self, name, colours, bit_depth=8):
        palette, indices = quantise(self.pixels(), colours)
        write_indexed_png(os.path.join(HERE, name), self.w, self.h, palette, indices, bit_depth)


def mix(c0, c1, t):
    t = clamp01(t)
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def vgradient(c0, c1, y0, y1):
    return lambda x, y: mix(c0, c1, (y - y0) / (y1 - y0))


# --- Palette of the pictures -------------------------------------------------

INK = (92, 58, 40)            # warm dark brown for outlines and features
FACE = (255, 222, 120)        # face yellow
FACE_SHADE = (250, 196, 92)
BLUSH = (255, 140, 140, 200)
MOUTH = (196, 70, 70)
TONGUE = (255, 128, 128)
WHITE = (255, 255, 255)
TILE_TOP = (120, 200, 245)
TILE_BOTTOM = (54, 138, 214)
TILE_EDGE = (34, 96, 168)


# --- Icons -------------------------------------------------------------------

def draw_icon32():
    c = Canvas(32, 32)
    tile = sd_round_rect(0.5, 0.5, 31.5, 31.5, 7)
    c.fill(tile, TILE_EDGE)
    c.fill(sd_round_rect(1.5, 1.5, 30.5, 30.5, 6), vgradient(TILE_TOP, TILE_BOTTOM, 2, 30))
    # Face, with a soft lower shade for some volume.
    c.fill(sd_circle(16, 16.5, 12.2), INK)
    c.fill(sd_circle(16, 16.5, 11), vgradient(FACE, FACE_SHADE, 10, 27))
    # Happy closed eyes, like ^ ^.
    c.fill(sd_arc(11.5, 15.5, 2.6, math.pi * 1.15, math.pi * 1.85, 1.6), INK)
    c.fill(sd_arc(20.5, 15.5, 2.6, math.pi * 1.15, math.pi * 1.85, 1.6), INK)
    # Cheeks and a wide smile.
    c.fill(sd_ellipse(8.6, 19.3, 2.2, 1.5), BLUSH)
    c.fill(sd_ellipse(23.4, 19.3, 2.2, 1.5), BLUSH)
    c.fill(sd_arc(16, 17.0, 5.0, math.pi * 0.22, math.pi * 0.78, 1.6), INK)
    c.save("pokerotto.png", 256)


def draw_icon16():
    # Hand-placed for the small grid, so the features land on whole pixels.
    c = Canvas(16, 16)
    c.fill(sd_round_rect(0, 0, 16, 16, 3.5), TILE_EDGE)
    c.fill(sd_round_rect(1, 1, 15, 15, 2.5), vgradient(TILE_TOP, TILE_BOTTOM, 1, 15))
    c.fill(sd_circle(8, 8.5, 6.6), INK)
    c.fill(sd_circle(8, 8.5, 5.6), FACE)
    # Dot eyes and a smile, one pixel wide.
    for x, y in ((5, 7), (5, 8), (10, 7), (10, 8),
                 (5, 10), (6, 11), (7, 11), (8, 11), (9, 11), (10, 10)):
        c.fill(None, INK, (x, y, x + 1, y + 1))
    c.save("pokerotto-16.png", 16, bit_depth=4)


# --- Version picture ---------------------------------------------------------

# A tiny 5-wide pixel font, only for the letters of "pokerotto".
# Rows 0-1 ascender, 2-6 x-height, 7-8 descender.
GLYPHS = {
    "p": ["     ", "     ", "#### ", "#   #", "#   #", "#   #", "#### ", "#    ", "#    "],
    "o": ["     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### ", "     ", "     "],
    "k": ["#    ", "#    ", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "     ", "     "],
    "e": ["     ", "     ", " ### ", "#   #", "#####", "#    ", " ### ", "     ", "     "],
    "r": ["     ", "     ", "# ## ", "##  #", "#    ", "#    ", "#    ", "     ", "     "],
    "t": [" #   ", " #   ", "#### ", " #   ", " #   ", " #  #", "  ## ", "     ", "     "],
}


def draw_text(c, text, x0, y0, scale, colour):
    for n, ch in enumerate(text):
        for row, line in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(line):
                if bit == "#":
                    x = x0 + (n * 6 + col) * scale
                    y = y0 + row * scale
                    c.fill(None, colour, (x, y, x + scale, y + scale))


def cloud(cx, cy, s):
    return sd_union(sd_circle(cx - 12 * s, cy + 2 * s, 8 * s),
                    sd_circle(cx, cy - 3 * s, 11 * s),
                    sd_circle(cx + 12 * s, cy + 1 * s, 9 * s),
                    sd_round_rect(cx - 20 * s, cy, cx + 21 * s, cy + 10 * s, 5 * s))


def draw_version():
    W, H = 274, 154
    c = Canvas(W, H)
    sky = vgradient((126, 200, 242), (255, 228, 232), 0, 128)
    c.fill(None, sky)

    # Clouds drifting behind the bubble.
    for cx, cy, s in ((34, 34, 1.0), (244, 52, 0.8), (228, 14, 0.55)):
        f = cloud(cx, cy, s)
        c.fill(f, (255, 255, 255, 220), (cx - 40, cy - 30, cx + 40, cy + 30))

    # Two rolling hills.
    back = sd_ellipse(214, 170, 140, 50)
    front = sd_ellipse(50, 190, 160, 58)
    c.fill(back, vgradient((150, 214, 120), (98, 176, 86), 120, 154), (0, 110, W, H))
    c.fill(front, vgradient((128, 204, 104), (80, 160, 72), 132, 154), (0, 120, W, H))

    # Speech bubble: outline, then body; the tail joins the body seamlessly.
    body = sd_round_rect(62, 8, 212, 108, 26)
    tail = sd_polygon([(96, 96), (122, 100), (78, 128)])
    bubble = sd_union(body, tail)
    box = (50, 0, 224, 140)
    c.fill(sd_grow(bubble, 2.5), (74, 118, 170, 90), box)  # soft shadow-ish rim
    c.fill(sd_grow(bubble, 1.5), (70, 110, 160), box)
    c.fill(bubble, vgradient((255, 255, 255), (238, 246, 255), 8, 120), box)

    # The big smiling face inside the bubble.
    fx, fy, r = 137, 58, 38
    fbox = (fx - r - 3, fy - r - 3, fx + r + 3, fy + r + 3)
    c.fill(sd_circle(fx, fy, r + 2.5), INK, fbox)
    c.fill(sd_circle(fx, fy, r), vgradient(FACE, FACE_SHADE, fy - r, fy + r), fbox)
    c.fill(sd_ellipse(fx - 14, fy - 22, 9, 5), (255, 246, 204, 170), fbox)  # highlight
    for ex in (fx - 14, fx + 14):
        c.fill(sd_arc(ex, fy - 2, 7.5, math.pi * 1.15, math.pi * 1.85, 4), INK, fbox)
    for bx in (fx - 24, fx + 24):
        c.fill(sd_ellipse(bx, fy + 9, 6.5, 4), BLUSH, fbox)
    # Open smiling mouth: a half disc with a tongue.
    mouth = sd_intersect(sd_circle(fx, fy + 8, 14), lambda x, y: (fy + 8) - y)
    c.fill(sd_grow(mouth, 1.5), INK, fbox)
    c.fill(mouth, MOUTH, fbox)
    c.fill(sd_intersect(mouth, sd_circle(fx, fy + 26, 10)), TONGUE, fbox)

    # Sparkles around the bubble.
    for sx, sy, sr, col in ((40, 78, 8, (255, 236, 140)), (232, 92, 7, (255, 255, 255)),
                            (24, 104, 5, (255, 255, 255)), (250, 28, 5, (255, 236, 140)),
                            (50, 121, 5, (255, 236, 140))):
        c.fill(sd_sparkle(sx, sy, sr), col, (sx - sr - 1, sy - sr - 1, sx + sr + 1, sy + sr + 1))

    # Name on the hill, with a small drop shadow.
    text, scale = "pokerotto", 2
    tx = W - 12 - (len(text) * 6 - 1) * scale
    ty = 128
    draw_text(c, text, tx + 1, ty + 1, scale, (52, 112, 52))
    draw_text(c, text, tx, ty, scale, WHITE)
    c.save("version.png", 256)


if __name__ == "__main__":
    draw_icon32()
    draw_icon16()
    draw_version()
