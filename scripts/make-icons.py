#!/usr/bin/env python3
"""Draws every icon picture the game names and writes them as 128x128 RGBA PNGs under assets/.

    python3 scripts/make-icons.py [ASSETS_DIR]

Hero icons follow the hero table (assets/Pylon/Refdata/Hero.txt): one picture per IconStr,
drawn like the hero of that level on the floor (the figure rules of
src/content/battle/CharacterModels.cpp: tunic colour, weapon, armour, size) with the level
number on a badge. The tables' other icon
columns (upgrades, tips) and the pictures that code and templates name (coin, diamond, flying
rewards, prestige badges, shop items) are flat pictograms in one palette. A table naming an
icon this script cannot draw stops it with an error, so no picture goes missing unnoticed.

Only the standard library: shapes are signed distance functions rasterised with one pixel of
anti-aliasing, composited in straight alpha and written with zlib.
"""

import math
import os
import struct
import sys
import zlib

SIZE = 128

# ---- Palette (the interface's own colours, see src/content/ui/UiStyle.h) ----
NAVY = (0.10, 0.12, 0.20)       # outlines and badge backs
WHITE = (1.0, 1.0, 1.0)
GOLD = (1.0, 0.80, 0.15)
GOLD_DARK = (0.85, 0.55, 0.08)
GOLD_LIGHT = (1.0, 0.92, 0.55)
CYAN = (0.35, 0.85, 1.0)
CYAN_DARK = (0.12, 0.55, 0.85)
CYAN_LIGHT = (0.80, 0.97, 1.0)
GREEN = (0.20, 0.70, 0.35)
RED = (0.93, 0.30, 0.33)
ORANGE = (0.95, 0.45, 0.15)
PURPLE = (0.62, 0.38, 0.92)
BLUE = (0.28, 0.52, 0.93)
BROWN = (0.62, 0.38, 0.20)
BROWN_DARK = (0.42, 0.24, 0.12)
GREY = (0.62, 0.66, 0.74)
STEEL = (0.80, 0.84, 0.90)

OUTLINE = 4.0  # pixels of navy around every shape


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mul(c, k):
    return tuple(clamp(x * k) for x in c)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# ---- Canvas ----

class Canvas:
    """A square RGBA picture in floats, straight alpha, rows top first."""

    def __init__(self, size=SIZE):
        self.size = size
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def draw(self, shape, paint, alpha=1.0):
        """Composites `shape` (an Sdf) filled with `paint` (a colour or a function (x, y) ->
        colour) over the picture."""
        x0, y0, x1, y1 = shape.bounds()
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.size, int(x1) + 2), min(self.size, int(y1) + 2)
        fn = shape.fn
        flat = not callable(paint)
        for y in range(y0, y1):
            py = y + 0.5
            row = y * self.size
            for x in range(x0, x1):
                px = x + 0.5
                cover = 0.5 - fn(px, py)
                if cover <= 0.0:
                    continue
                a = alpha * (1.0 if cover >= 1.0 else cover)
                c = paint if flat else paint(px, py)
                dst = self.px[row + x]
                da = dst[3]
                out_a = a + da * (1.0 - a)
                if out_a <= 0.0:
                    continue
                k = da * (1.0 - a)
                dst[0] = (c[0] * a + dst[0] * k) / out_a
                dst[1] = (c[1] * a + dst[1] * k) / out_a
                dst[2] = (c[2] * a + dst[2] * k) / out_a
                dst[3] = out_a

    def outlined(self, shape, paint, width=OUTLINE, line=NAVY):
        """The shape with a navy outline around it (the sticker look of every icon)."""
        self.draw(shape.grow(width), line)
        self.draw(shape, paint)

    def png(self):
        raw = bytearray()
        for y in range(self.size):
            raw.append(0)  # no filter
            for x in range(self.size):
                r, g, b, a = self.px[y * self.size + x]
                if a <= 0.0:
                    raw += b"\0\0\0\0"
                    continue
                raw += bytes((round(clamp(r) * 255), round(clamp(g) * 255),
                              round(clamp(b) * 255), round(clamp(a) * 255)))

        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# ---- Shapes: signed distances in pixels (negative inside) with a bounding box ----

class Sdf:
    def __init__(self, fn, box):
        self.fn = fn
        self.box = box

    def bounds(self):
        return self.box

    def grow(self, w):
        fn = self.fn
        x0, y0, x1, y1 = self.box
        return Sdf(lambda x, y: fn(x, y) - w, (x0 - w, y0 - w, x1 + w, y1 + w))

    def __or__(self, other):
        a, b = self.fn, other.fn
        return Sdf(lambda x, y: min(a(x, y), b(x, y)), union_box(self.box, other.box))

    def __sub__(self, other):
        a, b = self.fn, other.fn
        return Sdf(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def __and__(self, other):
        a, b = self.fn, other.fn
        return Sdf(lambda x, y: max(a(x, y), b(x, y)), self.box)


def union_box(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def circle(cx, cy, r):
    return Sdf(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    k = min(rx, ry)
    return Sdf(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k,
               (cx - rx, cy - ry, cx + rx, cy + ry))


def rect(cx, cy, hw, hh, r=0.0):
    def fn(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return Sdf(fn, (cx - hw, cy - hh, cx + hw, cy + hh))


def segment(ax, ay, bx, by, w):
    dx, dy = bx - ax, by - ay
    dd = dx * dx + dy * dy or 1e-9

    def fn(x, y):
        t = clamp(((x - ax) * dx + (y - ay) * dy) / dd)
        return math.hypot(x - ax - dx * t, y - ay - dy * t) - w
    return Sdf(fn, (min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w, max(ay, by) + w))


def polyline(points, w):
    shape = None
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        s = segment(ax, ay, bx, by, w)
        shape = s if shape is None else shape | s
    return shape


def polygon(points):
    pts = list(points)
    n = len(pts)

    def fn(x, y):
        d = (x - pts[0][0]) ** 2 + (y - pts[0][1]) ** 2
        s = 1.0
        j = n - 1
        for i in range(n):
            ex, ey = pts[j][0] - pts[i][0], pts[j][1] - pts[i][1]
            wx, wy = x - pts[i][0], y - pts[i][1]
            t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9))
            bx, by = wx - ex * t, wy - ey * t
            d = min(d, bx * bx + by * by)
            c1 = y >= pts[i][1]
            c2 = y < pts[j][1]
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Sdf(fn, (min(xs), min(ys), max(xs), max(ys)))


def star(cx, cy, r_out, r_in, points=5, turn=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def vertical(top, bottom, y0, y1):
    """A paint that goes from `top` at y0 to `bottom` at y1."""
    return lambda x, y: mix(top, bottom, clamp((y - y0) / ((y1 - y0) or 1)))


# ---- Text: a chunky stroke font for the digits, "x" and "+" ----

GLYPHS = {
    "0": [[(0, 0), (1, 0), (1, 2), (0, 2), (0, 0)]],
    "1": [[(0.15, 0.45), (0.6, 0), (0.6, 2)]],
    "2": [[(0, 0), (1, 0), (1, 1), (0, 1), (0, 2), (1, 2)]],
    "3": [[(0, 0), (1, 0), (1, 2), (0, 2)], [(0.25, 1), (1, 1)]],
    "4": [[(0, 0), (0, 1), (1, 1)], [(1, 0), (1, 2)]],
    "5": [[(1, 0), (0, 0), (0, 1), (1, 1), (1, 2), (0, 2)]],
    "6": [[(1, 0), (0, 0), (0, 2), (1, 2), (1, 1), (0, 1)]],
    "7": [[(0, 0), (1, 0), (1, 2)]],
    "8": [[(0, 0), (1, 0), (1, 2), (0, 2), (0, 0)], [(0, 1), (1, 1)]],
    "9": [[(1, 1), (0, 1), (0, 0), (1, 0), (1, 2), (0, 2)]],
    "x": [[(0, 0.7), (1, 2)], [(1, 0.7), (0, 2)]],
    "+": [[(0, 1), (1, 1)], [(0.5, 0.5), (0.5, 1.5)]],
}


def text_shape(text, cx, cy, height, stroke):
    """The strokes of `text` centred on (cx, cy); glyphs are height/2 wide."""
    gw = height * 0.5
    gap = stroke * 2.6
    total = len(text) * gw + (len(text) - 1) * gap
    left = cx - total * 0.5
    top = cy - height * 0.5
    shape = None
    for i, ch in enumerate(text):
        ox = left + i * (gw + gap)
        for line in GLYPHS[ch]:
            pts = [(ox + px * gw, top + py * height * 0.5) for px, py in line]
            s = polyline(pts, stroke)
            shape = s if shape is None else shape | s
    return shape


def draw_text(cv, text, cx, cy, height, stroke, color=WHITE, line=NAVY, outline=3.0):
    shape = text_shape(text, cx, cy, height, stroke)
    cv.draw(shape.grow(outline), line)
    cv.draw(shape, color)


# ---- Heroes: the floor's figures, as src/content/battle/CharacterModels.cpp builds them ----

HERO_LEVELS = 30  # UnitTemplates::kHeroLevels: colours go round the wheel over these levels
WEAPONS = ("club", "sword", "axe", "spear", "staff")  # CharacterModels::Weapon, by (level - 1) % 5
# CharacterModels' kMetals: iron, steel, bronze, gold, crystal, amethyst, by (level - 1) // 5
METALS = ((150, 155, 165), (205, 215, 230), (205, 130, 65), (255, 200, 50), (130, 230, 255), (190, 120, 255))
SKIN = (1.0, 0.82, 0.67)
HAIR = (0.43, 0.27, 0.16)
TROUSERS = (0.24, 0.22, 0.31)
WOOD = (0.55, 0.35, 0.2)
EYE = (0.1, 0.1, 0.16)
CHEEK = (1.0, 0.59, 0.59)
MOUTH = (0.59, 0.16, 0.2)


def wheel(index, count, saturation, offset):
    """UnitTemplates' Wheel(): a colour around the hue circle for `index` of `count`."""
    h = math.fmod(offset + index / count, 1.0) * 6.0
    x = 1.0 - abs(math.fmod(h, 2.0) - 1.0)
    r = g = b = 0.0
    sector = int(h)
    if sector == 0:
        r, g = 1.0, x
    elif sector == 1:
        r, g = x, 1.0
    elif sector == 2:
        g, b = 1.0, x
    elif sector == 3:
        g, b = x, 1.0
    elif sector == 4:
        r, b = x, 1.0
    else:
        r, b = 1.0, x
    grey = 1.0 - saturation
    return (grey + r * saturation, grey + g * saturation, grey + b * saturation)


GROUND = 114.0      # y of the ground line
LIGHT = (-0.45, -0.65, 0.62)  # towards the light: from the upper left, in front


def hero_look(level):
    """Weapon, armour pieces (0..5), pixels per model unit and tunic colour of the hero of
    `level`: CharacterModels::Hero(). The figure grows with the level, as on the floor."""
    lv = max(1, min(level, HERO_LEVELS))
    ppu = 68.0 + 12.0 * (lv - 1) / (HERO_LEVELS - 1)
    return WEAPONS[(lv - 1) % 5], (lv - 1) // 5, ppu, wheel(lv - 1, HERO_LEVELS, 0.7, 0.55)


def lambert(nx, ny, nz):
    n = math.sqrt(nx * nx + ny * ny + nz * nz) or 1.0
    lx, ly, lz = LIGHT
    ln = math.sqrt(lx * lx + ly * ly + lz * lz)
    d = (nx * lx + ny * ly + nz * lz) / (n * ln)
    return 0.55 + 0.45 * max(d, 0.0)  # never above 1: the colour keeps its hue


def round_paint(color, cx, cy, rx, ry):
    """Shading of a rounded solid seen from the front, as the floor's light would."""
    def paint(x, y):
        nx = clamp((x - cx) / rx, -1.0, 1.0)
        ny = clamp((y - cy) / ry, -1.0, 1.0)
        return mul(color, lambert(nx, ny, math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))))
    return paint


def draw_hero(cv, level):
    weapon, armour, ppu, tunic = hero_look(level)
    metal = tuple(c / 255.0 for c in METALS[armour])
    cx = 64.0

    def X(u):
        return cx + u * ppu

    def Y(u):
        return GROUND - u * ppu

    def L(u):
        return u * ppu

    cv.draw(ellipse(cx, GROUND, L(0.36), 6.0), NAVY, alpha=0.35)  # the shadow on the ground
    if armour >= 4:  # the cape behind the body
        cape = mul(wheel(level + 15, HERO_LEVELS, 0.8, 0.55), 0.8)
        cv.outlined(rect(cx, Y(0.56), L(0.23), L(0.3), L(0.05)), cape, width=3.0)
    # Legs and feet.
    for side in (-1, 1):
        cv.outlined(ellipse(X(side * 0.12), Y(0.17), L(0.1), L(0.18)), TROUSERS, width=3.0)
        cv.draw(ellipse(X(side * 0.12), Y(0.03), L(0.1), L(0.045)), mul(TROUSERS, 0.7))
    # The weapon, in the hand on the viewer's left, pointing up; behind the arm.
    hx, hy = X(-0.3), Y(0.46)
    wood = WOOD
    if weapon == "club":
        cv.outlined(segment(hx, hy, hx - L(0.12), hy - L(0.32), L(0.035)), wood, width=3.0)
        cv.outlined(circle(hx - L(0.16), hy - L(0.44), L(0.09)), mul(wood, 0.8), width=3.0)
    elif weapon == "sword":
        cv.outlined(segment(hx, hy - L(0.12), hx - L(0.2), hy - L(0.62), L(0.04)), metal, width=3.0)
        cv.outlined(segment(hx + L(0.08), hy - L(0.12), hx - L(0.12), hy - L(0.06), L(0.025)), GOLD, width=2.5)
    elif weapon == "axe":
        cv.outlined(segment(hx, hy, hx - L(0.16), hy - L(0.5), L(0.03)), wood, width=3.0)
        tx, ty = hx - L(0.15), hy - L(0.46)
        cv.outlined(polygon([(tx, ty - L(0.1)), (tx - L(0.2), ty - L(0.16)), (tx - L(0.2), ty + L(0.12)),
                             (tx, ty + L(0.06))]), metal, width=3.0)
    elif weapon == "spear":
        cv.outlined(segment(hx, hy + L(0.1), hx - L(0.26), hy - L(0.82), L(0.025)), wood, width=3.0)
        tx, ty = hx - L(0.26), hy - L(0.82)
        cv.outlined(polygon([(tx - L(0.06), ty + L(0.05)), (tx + L(0.05), ty + L(0.08)), (tx - L(0.03), ty - L(0.14))]),
                    metal, width=2.5)
    else:  # staff
        cv.outlined(segment(hx, hy + L(0.05), hx - L(0.16), hy - L(0.6), L(0.03)), wood, width=3.0)
        orb = mul(metal, 1.1)
        cv.outlined(circle(hx - L(0.18), hy - L(0.68), L(0.1)), orb, width=3.0)
        cv.draw(circle(hx - L(0.2), hy - L(0.71), L(0.035)), WHITE, alpha=0.7)
    # Arms, body, belt.
    sleeve = mul(tunic, 0.85)
    for side in (-1, 1):
        cv.outlined(ellipse(X(side * 0.29), Y(0.62), L(0.075), L(0.16)), sleeve, width=3.0)
        cv.outlined(circle(X(side * 0.3), Y(0.46), L(0.07)), SKIN, width=2.5)
    body = rect(cx, Y(0.58), L(0.23), L(0.24), L(0.2))
    cv.outlined(body, round_paint(tunic, cx, Y(0.58), L(0.23), L(0.3)))
    cv.draw(rect(cx, Y(0.42), L(0.235), L(0.025)), mul(WOOD, 0.7))
    cv.draw(rect(cx, Y(0.42), L(0.04), L(0.035), 1.0), GOLD)
    if armour >= 2:
        for side in (-1, 1):
            cv.outlined(ellipse(X(side * 0.27), Y(0.79), L(0.11), L(0.065)), metal, width=2.5)
    if armour >= 3:  # the shield on the other arm
        sx, sy = X(0.36), Y(0.52)
        cv.outlined(circle(sx, sy, L(0.2)), round_paint(metal, sx, sy, L(0.2), L(0.2)))
        cv.draw(circle(sx, sy, L(0.05)), GOLD)
    # The head with its face.
    hcx, hcy, r = cx, Y(1.1), L(0.23)
    cv.outlined(circle(hcx, hcy, r), round_paint(SKIN, hcx, hcy, r, r))
    if armour >= 1:
        cap = ellipse(hcx, Y(1.17), L(0.245), L(0.16)) & rect(hcx, Y(1.3), L(0.3), L(0.15))
        cv.outlined(cap, round_paint(metal, hcx, Y(1.17), L(0.245), L(0.2)), width=3.0)
        cv.draw(rect(hcx, Y(1.155), L(0.245), L(0.02)), mul(metal, 0.8))
    else:
        cap = ellipse(hcx, Y(1.19), L(0.24), L(0.15)) & rect(hcx, Y(1.31), L(0.3), L(0.13))
        cv.draw(cap, HAIR)
    if armour >= 5:
        cv.outlined(ellipse(hcx, Y(1.44), L(0.04), L(0.12)), mul(tunic, 1.1), width=2.5)
    for side in (-1, 1):
        ex, ey = hcx + side * L(0.092), Y(1.135)
        cv.draw(ellipse(ex, ey, L(0.048), L(0.064)), EYE)
        cv.draw(circle(ex - L(0.018), ey - L(0.03), L(0.017)), WHITE)
        cv.draw(circle(hcx + side * L(0.14), Y(1.055), L(0.03)), CHEEK, alpha=0.8)
    cv.draw(rect(hcx, Y(1.02), L(0.045), L(0.01), 1.0), MOUTH)
    # The level on a gold badge in the corner.
    label = str(level)
    bw = 24.0 + 14.0 * len(label)
    bx, by = SIZE - 6 - bw * 0.5, 24.0
    cv.outlined(rect(bx, by, bw * 0.5, 19.0, 19.0), GOLD, width=3.0)
    cv.draw(text_shape(label, bx, by, 22.0, 3.2), NAVY)


# ---- Pictograms ----

def badge(cv, color, square=False):
    """The disc (or rounded tile) every pictogram sits on."""
    c = 64.0
    shape = rect(c, c, 56, 56, 18) if square else circle(c, c, 56)
    cv.outlined(shape, vertical(mul(color, 1.0), mul(color, 0.78), 8, 120))
    inner = rect(c, c, 48, 48, 13) if square else circle(c, c, 48)
    cv.draw(inner.grow(1.2) - inner, WHITE, alpha=0.18)


def coin(cv, cx=64.0, cy=64.0, r=44.0, mark=True):
    cv.outlined(circle(cx, cy, r), GOLD_DARK)
    cv.draw(circle(cx - r * 0.05, cy - r * 0.07, r * 0.88), GOLD)
    cv.draw(circle(cx, cy, r * 0.68).grow(r * 0.05) - circle(cx, cy, r * 0.68), GOLD_DARK)
    if mark:
        cv.draw(star(cx, cy, r * 0.45, r * 0.2), GOLD_LIGHT)
    cv.draw(ellipse(cx - r * 0.45, cy - r * 0.5, r * 0.16, r * 0.09), WHITE, alpha=0.6)


def coin_stack(cv, cx, bottom, r, count):
    for i in range(count):
        y = bottom - i * r * 0.42
        disc = ellipse(cx, y, r, r * 0.42) | rect(cx, y + r * 0.14, r, r * 0.14)
        cv.outlined(disc, GOLD_DARK, width=3.0)
        cv.draw(ellipse(cx, y - r * 0.05, r * 0.9, r * 0.34), GOLD)


def diamond(cv, cx=64.0, cy=66.0, s=1.0, light=CYAN_LIGHT, mid=CYAN, dark=CYAN_DARK):
    w, top, girdle, bottom = 46 * s, cy - 30 * s, cy - 12 * s, cy + 38 * s
    crown = polygon([(cx - w * 0.55, top), (cx + w * 0.55, top), (cx + w, girdle),
                     (cx - w, girdle)])
    pavilion = polygon([(cx - w, girdle), (cx + w, girdle), (cx, bottom)])
    cv.draw((crown | pavilion).grow(OUTLINE), NAVY)
    cv.draw(crown, light)
    cv.draw(pavilion, mid)
    cv.draw(polygon([(cx - w * 0.3, girdle), (cx + w * 0.3, girdle), (cx, bottom)]), light,
            alpha=0.55)
    cv.draw(polygon([(cx + w * 0.3, girdle), (cx + w, girdle), (cx, bottom)]), dark, alpha=0.8)
    cv.draw(polygon([(cx - w * 0.2, top), (cx + w * 0.2, top), (cx + w * 0.3, girdle),
                     (cx - w * 0.3, girdle)]), WHITE, alpha=0.45)


def chest(cv, cx=64.0, cy=70.0, s=1.0):
    hw, hh = 40 * s, 24 * s
    base = rect(cx, cy + 8 * s, hw, hh, 5 * s)
    lid = rect(cx, cy - 20 * s, hw, 16 * s, 14 * s) | rect(cx, cy - 10 * s, hw, 6 * s)
    cv.draw((base | lid).grow(OUTLINE), NAVY)
    cv.draw(base, BROWN)
    cv.draw(lid, mix(BROWN, WHITE, 0.12))
    for dx in (-0.62, 0.62):
        band = rect(cx + dx * hw, cy - 2 * s, 6 * s, 34 * s, 2 * s)
        cv.draw(band, GOLD)
    cv.draw(rect(cx, cy - 4 * s, hw, 3.5 * s), NAVY)
    lock = rect(cx, cy, 9 * s, 11 * s, 3 * s)
    cv.outlined(lock, GOLD, width=3.0)
    cv.draw(circle(cx, cy - 1 * s, 2.8 * s) | rect(cx, cy + 4 * s, 1.4 * s, 4 * s), NAVY)


def gift(cv, cx=64.0, cy=70.0, s=1.0, box=RED):
    base = rect(cx, cy + 12 * s, 34 * s, 24 * s, 4 * s)
    lid = rect(cx, cy - 14 * s, 40 * s, 9 * s, 4 * s)
    bow = ellipse(cx - 15 * s, cy - 32 * s, 14 * s, 9 * s) | \
        ellipse(cx + 15 * s, cy - 32 * s, 14 * s, 9 * s)
    cv.draw((base | lid | bow).grow(OUTLINE), NAVY)
    cv.draw(bow, GOLD)
    cv.draw(base, box)
    cv.draw(lid, mix(box, WHITE, 0.15))
    cv.draw(rect(cx, cy + 2 * s, 7 * s, 34 * s), GOLD)
    cv.draw(circle(cx, cy - 31 * s, 6 * s), GOLD_DARK)


def boot(cv):
    shape = polygon([(44, 26), (72, 26), (72, 70), (100, 80), (102, 98), (40, 98), (40, 70)])
    cv.outlined(shape, BROWN)
    cv.draw(rect(71, 96, 31, 5), BROWN_DARK)
    cv.draw(rect(58, 32, 14, 5, 2), mix(BROWN, WHITE, 0.3))
    for i in range(3):  # speed lines
        y = 52 + i * 14
        cv.draw(segment(14, y, 30, y, 3.2), WHITE)


def sword(cv, cx, cy, angle, length=78.0):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def at(u, v):  # u along the blade, v across it
        return (cx + u * ca - v * sa, cy + u * sa + v * ca)
    blade = polygon([at(-10, -7), at(length * 0.62, -7), at(length * 0.72, 0),
                     at(length * 0.62, 7), at(-10, 7)])
    guard = polygon([at(-14, -18), at(-8, -18), at(-8, 18), at(-14, 18)])
    hilt = polygon([at(-34, -4.5), at(-14, -4.5), at(-14, 4.5), at(-34, 4.5)])
    knob = circle(*at(-36, 0), 6)
    cv.draw((blade | guard | hilt | knob).grow(OUTLINE), NAVY)
    cv.draw(blade, STEEL)
    cv.draw(polygon([at(-10, 0), at(length * 0.62, 0), at(length * 0.72, 0),
                     at(length * 0.62, 7), at(-10, 7)]), GREY)
    cv.draw(guard | knob, GOLD)
    cv.draw(hilt, BROWN)


def pickaxe(cv):
    handle = segment(40, 96, 84, 42, 5)
    head = polygon([(50, 22), (84, 34), (108, 60), (98, 62), (80, 46), (58, 38), (40, 36)])
    cv.draw((handle | head).grow(OUTLINE), NAVY)
    cv.draw(handle, BROWN)
    cv.draw(head, STEEL)


def nuggets(cv):
    for x, y, r in ((36, 96, 12), (60, 100, 10), (82, 98, 9)):
        n = polygon([(x - r, y), (x - r * 0.4, y - r), (x + r * 0.6, y - r * 0.8), (x + r, y),
                     (x + r * 0.3, y + r * 0.7), (x - r * 0.6, y + r * 0.6)])
        cv.outlined(n, GOLD, width=3.0)


def wagon(cv):
    body = polygon([(24, 50), (104, 50), (96, 82), (32, 82)])
    cv.outlined(body, BROWN)
    cv.draw(rect(64, 56, 40, 3), BROWN_DARK)
    for x in (42, 86):
        cv.outlined(circle(x, 88, 12), GREY, width=3.5)
        cv.draw(circle(x, 88, 4), NAVY)
    coin_top = ellipse(56, 46, 12, 8) | ellipse(74, 44, 12, 8) | ellipse(65, 38, 11, 7)
    cv.outlined(coin_top, GOLD, width=3.0)


def flask(cv):
    neck = rect(64, 34, 10, 14, 2)
    body = polygon([(54, 44), (74, 44), (98, 94), (30, 94)])
    body = body | rect(64, 90, 34, 8, 8)
    cv.draw((neck | body).grow(OUTLINE), NAVY)
    cv.draw(neck | body, CYAN_LIGHT)
    cv.draw(polygon([(42, 70), (86, 70), (98, 94), (30, 94)]) | rect(64, 90, 34, 8, 8), GREEN)
    cv.draw(rect(64, 22, 14, 4, 2), NAVY)
    for x, y, r in ((56, 80, 4), (70, 84, 3), (64, 60, 3)):
        cv.draw(circle(x, y, r), WHITE, alpha=0.7)


def crystal(cv, color=PURPLE):
    shape = polygon([(64, 14), (90, 44), (80, 104), (48, 104), (38, 44)])
    cv.outlined(shape, color)
    cv.draw(polygon([(64, 14), (64, 104), (48, 104), (38, 44)]), mix(color, WHITE, 0.35))
    cv.draw(polygon([(64, 14), (90, 44), (64, 50), (38, 44)]), mix(color, WHITE, 0.6))


def hourglass(cv, cx=64.0, cy=64.0, s=1.0):
    glass = polygon([(cx - 26 * s, cy - 36 * s), (cx + 26 * s, cy - 36 * s), (cx + 4 * s, cy),
                     (cx + 26 * s, cy + 36 * s), (cx - 26 * s, cy + 36 * s), (cx - 4 * s, cy)])
    caps = rect(cx, cy - 40 * s, 34 * s, 6 * s, 3 * s) | rect(cx, cy + 40 * s, 34 * s, 6 * s,
                                                              3 * s)
    cv.draw((glass | caps).grow(OUTLINE), NAVY)
    cv.draw(glass, CYAN_LIGHT)
    cv.draw(polygon([(cx - 14 * s, cy - 20 * s), (cx + 14 * s, cy - 20 * s), (cx, cy - 4 * s)]),
            GOLD)
    cv.draw(polygon([(cx, cy + 14 * s), (cx + 22 * s, cy + 34 * s), (cx - 22 * s, cy + 34 * s)]),
            GOLD)
    cv.draw(segment(cx, cy - 4 * s, cx, cy + 20 * s, 1.6 * s), GOLD)
    cv.draw(caps, BROWN)


def books(cv):
    for i, (color, h) in enumerate(((RED, 62), (BLUE, 70), (GREEN, 58), (GOLD, 66))):
        x = 34 + i * 20
        spine = rect(x, 100 - h * 0.5, 9, h * 0.5, 2)
        cv.outlined(spine, color, width=3.0)
        cv.draw(rect(x, 100 - h + 12, 9, 2.5), WHITE, alpha=0.7)
        cv.draw(rect(x, 92, 9, 2.5), WHITE, alpha=0.7)


def sparkle(cv, cx, cy, r, color=WHITE):
    cv.outlined(star(cx, cy, r, r * 0.3, points=4, turn=0), color, width=2.5)


def hand_touch(cv):
    coin(cv, 70, 72, 34)
    sparkle(cv, 30, 34, 16, GOLD_LIGHT)
    sparkle(cv, 100, 28, 11, WHITE)


def clipboard(cv):
    board = rect(64, 68, 34, 42, 6)
    cv.outlined(board, BROWN)
    cv.draw(rect(64, 72, 27, 34, 3), WHITE)
    cv.outlined(rect(64, 28, 14, 7, 3), GREY, width=3.0)
    cv.draw(polyline([(48, 72), (60, 84), (82, 56)], 5.5), GREEN)


def merge_icon(cv):
    a = wheel(0, HERO_LEVELS, 0.7, 0.55)
    b = wheel(1, HERO_LEVELS, 0.7, 0.55)
    cv.outlined(rect(30, 58, 13, 18, 13), a, width=3.5)
    cv.outlined(rect(98, 58, 13, 18, 13), a, width=3.5)
    cv.outlined(rect(64, 82, 19, 25, 7), b, width=3.5)
    for s in (-1, 1):
        x0 = 64 + s * 28
        cv.draw(polyline([(x0, 40), (64 + s * 10, 52)], 3.2), WHITE)
    draw_text(cv, "+", 64, 30, 22, 3.2, color=GOLD, outline=2.5)


def boss_face(cv, color=RED, cx=64.0, cy=68.0, s=1.0):
    horns = polygon([(cx - 34 * s, cy - 20 * s), (cx - 44 * s, cy - 52 * s),
                     (cx - 16 * s, cy - 30 * s)]) | \
        polygon([(cx + 34 * s, cy - 20 * s), (cx + 44 * s, cy - 52 * s),
                 (cx + 16 * s, cy - 30 * s)])
    head = circle(cx, cy, 36 * s)
    cv.draw((horns | head).grow(OUTLINE), NAVY)
    cv.draw(horns, WHITE)
    cv.draw(head, color)
    for side in (-1, 1):
        eye = polygon([(cx + side * 6 * s, cy - 4 * s), (cx + side * 24 * s, cy - 12 * s),
                       (cx + side * 22 * s, cy + 2 * s)])
        cv.draw(eye, GOLD_LIGHT)
    cv.draw(rect(cx, cy + 18 * s, 16 * s, 4 * s, 2 * s), NAVY)


def play_screen(cv):
    screen = rect(64, 62, 44, 32, 8)
    cv.outlined(screen, NAVY)
    cv.draw(rect(64, 62, 38, 26, 5), BLUE)
    cv.draw(polygon([(54, 46), (82, 62), (54, 78)]).grow(2), WHITE)
    cv.draw(rect(64, 100, 18, 4, 2), NAVY)


def heart(cv):
    shape = circle(48, 52, 22) | circle(80, 52, 22) | polygon([(28, 62), (100, 62), (64, 102)])
    cv.outlined(shape, RED)
    cv.draw(ellipse(44, 44, 8, 5), WHITE, alpha=0.55)


def warning(cv):
    tri = polygon([(64, 18), (108, 100), (20, 100)])
    cv.outlined(tri.grow(4), GOLD)
    cv.draw(rect(64, 60, 6, 20, 6), NAVY)
    cv.draw(circle(64, 88, 6.5), NAVY)


def hero_trio(cv):
    for level, x, y, scale in ((4, 30, 86, 0.8), (10, 98, 86, 0.8), (7, 64, 92, 1.0)):
        _, _, _, color = hero_look(level)
        body = rect(x, y - 28 * scale, 16 * scale, 28 * scale, 16 * scale)
        cv.outlined(body, color, width=3.5)
        for side in (-1, 1):
            cv.draw(circle(x + side * 6 * scale, y - 36 * scale, 2.8 * scale), NAVY)


def magnet(cv):
    u = polyline([(40, 30), (40, 66), (50, 86), (64, 92), (78, 86), (88, 66), (88, 30)], 13)
    cv.outlined(u, RED)
    for x in (40, 88):
        cv.draw(rect(x, 30, 13, 8), STEEL)
    for x, y in ((24, 16), (104, 16)):
        cv.draw(segment(x, y, x + (6 if x < 64 else -6), y + 10, 2.5), WHITE)


def lightning(cv, color=GOLD):
    bolt = polygon([(72, 12), (34, 72), (60, 72), (50, 116), (94, 50), (66, 50), (80, 12)])
    cv.outlined(bolt, color)
    cv.draw(polygon([(72, 12), (80, 12), (66, 50), (58, 50)]), WHITE, alpha=0.4)


def chevrons(cv):
    for dx in (-16, 16):
        cv.outlined(polyline([(48 + dx, 36), (74 + dx, 64), (48 + dx, 92)], 9), WHITE,
                    width=3.5)


def add_hero(cv):
    _, _, _, color = hero_look(3)
    body = rect(54, 74, 24, 34, 24)
    cv.outlined(body, color)
    for side in (-1, 1):
        cv.draw(ellipse(54 + side * 8, 60, 3.5, 4.5), NAVY)
    plus = text_shape("+", 94, 38, 34, 5.5)
    cv.draw(plus.grow(3.5), NAVY)
    cv.draw(plus, GOLD)


def times_two(cv):
    draw_text(cv, "x2", 64, 64, 58, 6.5, color=WHITE, outline=4.0)


def shield(cv, level):
    colors = (GREY, mix(BROWN, GOLD, 0.4), STEEL, GOLD, CYAN)
    color = colors[(level - 1) % len(colors)]
    shape = polygon([(24, 20), (104, 20), (104, 62), (64, 112), (24, 62)])
    cv.outlined(shape.grow(3), vertical(mix(color, WHITE, 0.25), mul(color, 0.8), 20, 112))
    cv.draw(polygon([(34, 28), (64, 28), (64, 100), (34, 60)]), WHITE, alpha=0.18)
    stars = min(level, 3)
    for i in range(stars):
        x = 64 + (i - (stars - 1) * 0.5) * 24
        cv.outlined(star(x, 48, 11, 5), GOLD_LIGHT, width=2.5)
    draw_text(cv, str(level), 64, 80, 24, 3.6, color=WHITE, outline=2.8)


# ---- What to draw, by icon name ----

def on_badge(color, drawer, square=False):
    def draw(cv):
        badge(cv, color, square)
        drawer(cv)
    return draw


COMMON = BLUE     # coin upgrades
EPIC = PURPLE     # diamond upgrades
TIP = GREEN       # guide tips
NEWS = ORANGE     # news
GIFT = RED        # gifts

PICTOGRAMS = {
    # Currencies (no badge: they sit beside numbers and fly to the counters).
    "Icon_Coin": lambda cv: coin(cv, r=52),
    "Icon_Diamond": lambda cv: diamond(cv, cy=62, s=1.15),
    # Upgrades.
    "Icon_Up_Boots": on_badge(COMMON, boot),
    "Icon_Up_Blades": on_badge(COMMON, lambda cv: (sword(cv, 40, 88, -45),
                                                   sword(cv, 88, 88, -135))),
    "Icon_Up_Chest": on_badge(COMMON, lambda cv: chest(cv, s=0.95)),
    "Icon_Up_Mine": on_badge(COMMON, lambda cv: (pickaxe(cv), nuggets(cv))),
    "Icon_Up_Coin": on_badge(COMMON, lambda cv: (coin(cv, r=36), sparkle(cv, 96, 32, 12))),
    "Icon_Up_Wagon": on_badge(COMMON, wagon),
    "Icon_Up_Desk": on_badge(COMMON, flask),
    "Icon_Up_Crystal": on_badge(EPIC, lambda cv: (hourglass(cv, s=0.95))),
    "Icon_Up_Treasury": on_badge(EPIC, lambda cv: (coin_stack(cv, 46, 96, 20, 4),
                                                   coin_stack(cv, 82, 98, 20, 3))),
    "Icon_Up_Library": on_badge(EPIC, books),
    "Icon_Up_Touch": on_badge(EPIC, hand_touch),
    # Tips: gifts, guide buttons and their window pictures, news.
    "Icon_Gift": on_badge(GIFT, lambda cv: gift(cv, s=0.95, box=mix(RED, WHITE, 0.1))),
    "Icon_Chest": on_badge(GOLD_DARK, lambda cv: chest(cv, s=1.0)),
    "Icon_Guide_Mission": on_badge(TIP, clipboard),
    "Icon_Guide_Merge": on_badge(TIP, merge_icon),
    "Icon_Guide_Boss": on_badge(TIP, lambda cv: boss_face(cv, s=0.9)),
    "Icon_Guide_Video": on_badge(TIP, play_screen),
    "Icon_Guide_Chest": on_badge(TIP, lambda cv: chest(cv, s=0.9)),
    "Guide_Mission": on_badge(TIP, clipboard, square=True),
    "Guide_Merge": on_badge(TIP, merge_icon, square=True),
    "Guide_Boss": on_badge(TIP, lambda cv: boss_face(cv, s=0.9), square=True),
    "Guide_Video": on_badge(TIP, play_screen, square=True),
    "Guide_Chest": on_badge(TIP, lambda cv: chest(cv, s=0.9), square=True),
    "Icon_News_Heroes": on_badge(NEWS, hero_trio),
    "Icon_News_Boss": on_badge(NEWS, warning),
    "Icon_News_Thanks": on_badge(NEWS, heart),
    # Flying rewards.
    "Icon_Fly_Coin": on_badge(GOLD_DARK, lambda cv: (coin_stack(cv, 52, 96, 24, 3),
                                                     coin(cv, 82, 46, 22))),
    "Icon_Fly_AutoCollect": on_badge(CYAN_DARK, magnet),
    "Icon_Fly_Boost": on_badge(ORANGE, chevrons),
    "Icon_Fly_AddHero": on_badge(GREEN, add_hero),
    "Icon_Fly_Profit": on_badge(PURPLE, times_two),
    # Shop items.
    "Icon_Shop_TimeWarp": on_badge(CYAN_DARK, lambda cv: hourglass(cv, s=0.95)),
    "Icon_Shop_Boost": on_badge(PURPLE, lightning),
}
for _lv in range(1, 6):  # prestige badges of the reset window, level 1 to 5
    PICTOGRAMS["Icon_Prestige_%d" % _lv] = (lambda lv: lambda cv: shield(cv, lv))(_lv)

# Pictures named by code and templates rather than by a table: name -> folder under assets/.
CODE_ICONS = ["Icon_Coin", "Icon_Diamond", "Icon_Fly_Coin", "Icon_Fly_AutoCollect",
              "Icon_Fly_Boost", "Icon_Fly_AddHero", "Icon_Fly_Profit", "Icon_Shop_TimeWarp",
              "Icon_Shop_Boost"] + ["Icon_Prestige_%d" % lv for lv in range(1, 6)]

# Tables and the icon columns they name; `folder` is where the game resolves the pictures
# ("RefTextures/" + name, under the project folder where the row class goes through it).
TABLES = [
    ("Pylon/Refdata/Hero.txt", ["IconStr"], "Pylon/RefTextures"),
    ("refdata/upgrade.txt", ["IconStr"], "RefTextures"),
    ("refdata/tipgift.txt", ["IconStr"], "Pylon/RefTextures"),
    ("refdata/tipguide.txt", ["IconStr", "TitleIconStr"], "Pylon/RefTextures"),
    ("refdata/tipnew.txt", ["IconStr"], "Pylon/RefTextures"),
]


def read_table(path):
    """Rows of a tab-separated table (line 1 free, line 2 the columns) as dicts."""
    with open(path, encoding="utf-8-sig") as f:
        lines = [line.rstrip("\r\n") for line in f]
    columns = lines[1].split("\t")
    rows = []
    for line in lines[2:]:
        if not line.strip():
            continue
        cells = line.split("\t")
        rows.append(dict(zip(columns, cells)))
    return rows


def jobs(assets):
    """(output file, drawing function) for every picture."""
    out = []
    for table, columns, folder in TABLES:
        for row in read_table(os.path.join(assets, table)):
            for column in columns:
                name = row.get(column, "").strip()
                if not name:
                    continue
                if column == "IconStr" and "HeroLevel" in row:
                    level = int(row["HeroLevel"])
                    out.append((os.path.join(assets, folder, name + ".png"),
                                (lambda lv: lambda cv: draw_hero(cv, lv))(level)))
                elif name in PICTOGRAMS:
                    out.append((os.path.join(assets, folder, name + ".png"), PICTOGRAMS[name]))
                else:
                    sys.exit("%s names icon %s, which this script does not draw" % (table, name))
    for name in CODE_ICONS:
        out.append((os.path.join(assets, "RefTextures", name + ".png"), PICTOGRAMS[name]))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    done = set()
    for path, draw in jobs(assets):
        if path in done:
            continue
        done.add(path)
        cv = Canvas()
        draw(cv)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(cv.png())
    print("wrote %d icons under %s" % (len(done), os.path.normpath(assets)))


if __name__ == "__main__":
    main()
