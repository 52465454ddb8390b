"""Furniture built from boxes and sheets, and the clutter that fills it: books, papers, pictures, curtains, rugs.

Clutter is scenery: the room never asks for it. So a room that shelves books must not ask the player for a "book".
"""
import math
import random

import numpy as np

from .architecture import frame, moulding, panel
from .library import icon_body, svg_picture
from .materials import BRASS, GILT, PAPER, mat, picture_colour
from .shapes import box, grid, group
from .workspace import RANDOM

__all__ = [
    "LEATHER", "books", "book_pile", "bookcase", "shelf_unit", "desk", "table", "cabinet", "mantelpiece", "curtain",
    "picture", "landscape", "wallpaper", "rug", "papers", "jars_row", "crate_stack",
]

LEATHER = [mat(c, 0.5, age=14) for c in ("#7a2620", "#2b4a36", "#283a5a", "#80552c", "#4a2c1e", "#a58a5a", "#582438")]


def books(x0, x1, z, y, tallest=0.3, lean_every=9):
    """A row of books on a shelf at height z, spines at y, now and then one leaning on its neighbour."""
    x = x0
    count = 0
    while x < x1 - 0.05:
        cover = RANDOM.choice(LEATHER)
        height = tallest * RANDOM.uniform(0.68, 1)
        width = RANDOM.uniform(0.03, 0.058)
        for _ in range(RANDOM.randint(1, 4)):
            if x + width > x1:
                return
            face = y + RANDOM.uniform(0, 0.03)
            box(x, x + width - 0.003, face, face + 0.18, z, z + height, cover, 0.007)
            for band in (0.12, 0.7, 0.85):
                box(x + 0.004, x + width - 0.007, face - 0.001, face + 0.01, z + height * band, z + height * band + 0.008, BRASS, 0)
            x += width
            count += 1
        if count % lean_every == lean_every - 1:
            x += 0.04


def book_pile(count, turn_spread=25):
    """Books lying in a pile at the origin."""
    for i in range(count):
        cover = RANDOM.choice(LEATHER)
        size = RANDOM.uniform(0.85, 1.15)

        def one(cover=cover, s=size):
            box(-0.15 * s, 0.15 * s, -0.11 * s, 0.11 * s, 0, 0.008, cover, 0.002)
            box(-0.145 * s, 0.143 * s, -0.103 * s, 0.103 * s, 0.008, 0.047, PAPER, 0)
            box(-0.15 * s, 0.15 * s, -0.11 * s, 0.11 * s, 0.047, 0.055, cover, 0.002)
            box(-0.155 * s, -0.14 * s, -0.11 * s, 0.11 * s, 0, 0.055, cover, 0.004)

        group(one, (0, 0, i * 0.055), RANDOM.uniform(-turn_spread, turn_spread) + 90 * RANDOM.randint(0, 1))


def bookcase(x0, x1, material, fill, height=2.6, depth=0.33):
    """A tall case: cupboard below, shelves above; `fill` lists, shelf by shelf, the spans (0..1) that hold books."""
    box(x0, x1, -depth - 0.09, 0, 0, 0.78, material)
    moulding(x0, x1, 0.78, -depth - 0.09, material, 1)
    box(x0, x1, -0.04, 0, 0.8, height, material)
    moulding(x0, x1, height - 0.05, -depth + 0.02, material)
    edges = np.linspace(x0, x1, 4)
    for a, b in zip(edges, edges[1:]):
        panel(a + 0.04, b - 0.04, 0.12, 0.72, -depth - 0.09, material)
    for x in (x0, x1 - 0.07):
        box(x, x + 0.07, -depth, 0, 0.8, height - 0.05, material)
    step = (height - 0.9) / max(1, len(fill))
    for i, spans in enumerate(fill):
        z = 0.825 + i * step
        box(x0 + 0.01, x1 - 0.01, -depth + 0.02, 0, z - 0.035, z + 0.002, material)
        for a, b in spans:
            books(x0 + 0.08 + a * (x1 - x0 - 0.16), x0 + 0.08 + b * (x1 - x0 - 0.16), z, -depth + 0.05, min(0.3, step - 0.08))
    return [0.825 + i * step for i in range(len(fill))]


def shelf_unit(x0, x1, z_levels, material, depth=0.3, y=0.0):
    """Open wall shelves on brackets."""
    for z in z_levels:
        box(x0, x1, y - depth, y, z - 0.03, z, material, 0.006)
        for x in (x0 + 0.08, x1 - 0.08):
            box(x - 0.015, x + 0.015, y - depth * 0.7, y, z - 0.18, z - 0.03, material, 0.004)


def desk(material, top_colour="#2a4a34"):
    """A pedestal desk with a leather top, centred on the origin, 1.8 by 0.9 m."""
    box(-0.9, 0.9, -0.45, 0.45, 0.73, 0.78, material, 0.018)
    box(-0.78, 0.78, -0.35, 0.35, 0.775, 0.783, mat(top_colour, 0.55), 0)
    box(-0.84, 0.84, -0.4, 0.4, 0.58, 0.73, material)
    for x in (-0.84, 0.36):
        box(x, x + 0.48, -0.4, 0.4, 0, 0.6, material)
        for z in (0.08, 0.3, 0.52):
            panel(x + 0.03, x + 0.45, z, z + 0.19, -0.4, material)


def table(width, depth, height, material, leg=0.07, turned=True):
    """A plain table centred on the origin."""
    box(-width / 2, width / 2, -depth / 2, depth / 2, height - 0.05, height, material, 0.012)
    box(-width / 2 + 0.05, width / 2 - 0.05, -depth / 2 + 0.05, depth / 2 - 0.05, height - 0.14, height - 0.05, material, 0.006)
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * (width / 2 - 0.06), sy * (depth / 2 - 0.06)
            box(x - leg / 2, x + leg / 2, y - leg / 2, y + leg / 2, 0, height - 0.05, material, 0.01)


def cabinet(x0, x1, height, material, depth=0.5, doors=2, y=0.0):
    """A low cupboard against the wall at y."""
    box(x0, x1, y - depth, y, 0.08, height - 0.04, material)
    box(x0 - 0.02, x1 + 0.02, y - depth - 0.03, y, height - 0.04, height, material, 0.012)
    box(x0 + 0.02, x1 - 0.02, y - depth + 0.02, y, 0, 0.08, material)
    edges = np.linspace(x0, x1, doors + 1)
    for a, b in zip(edges, edges[1:]):
        panel(a + 0.03, b - 0.03, 0.12, height - 0.08, y - depth, material)


def mantelpiece(x0, x1, shelf_z, material, depth=0.44):
    for x in (x0, x1 - 0.35):
        box(x, x + 0.35, -depth + 0.02, 0, 0, shelf_z - 0.2, material)
        panel(x + 0.05, x + 0.3, 0.2, shelf_z - 0.28, -depth + 0.02, material)
    box(x0, x1, -depth, 0, shelf_z - 0.23, shelf_z, material)
    moulding(x0, x1, shelf_z - 0.01, -depth - 0.02, material, 3, 0.035)


def curtain(x0, x1, y, z0, z1, material, tie=0.42):
    """Hangs from x0..x1 and is tied back towards x0 at the height `tie` (0..1)."""

    def drape(u, v):
        gather = 0.42 + 0.58 * math.sin(max(0, v - tie) / (1 - tie) * math.pi / 2) ** 1.2 + 0.15 * max(0, tie - v) / tie
        return (x0 + (x1 - x0) * u * gather, y + 0.04 * math.sin(u * 34 + math.sin(v * 4 + u * 9)), z0 + (z1 - z0) * v)

    return grid(drape, 70, 30, material)


def picture(x0, x1, z0, z1, y, path, emit=0.0, gilt=GILT):
    """A framed painting on the wall at y; with `emit` the picture glows instead (a view through a window)."""
    from .lights import glowing
    from .materials import glow_material

    canvas = mat(picture_colour(path), 0.7, age=3) if not emit else glow_material(picture_colour(path), emit)
    sheet = grid(lambda u, v: (x0 + (x1 - x0) * u, y - 0.01, z0 + (z1 - z0) * v), 1, 1, canvas)
    if emit:
        return glowing(sheet)
    frame(x0 - 0.07, x1 + 0.07, z0 - 0.07, z1 + 0.07, y, 0.04, 0.06, gilt)
    frame(x0 - 0.035, x1 + 0.035, z0 - 0.035, z1 + 0.035, y, 0.04, 0.035, gilt)
    return sheet


def landscape(sky, hills, moon, seed=1, trees=("oak", "pine-tree", "beech"), stars=0):
    """A painted landscape as SVG: a sky, cloud, a moon or sun, and rows of hills with trees."""
    pick = random.Random(seed)
    parts = [
        f'<linearGradient id="s" x2="0" y2="1"><stop stop-color="{sky[0]}"/><stop offset=".7" stop-color="{sky[1]}"/></linearGradient>',
        f'<filter id="c"><feTurbulence type="fractalNoise" baseFrequency=".008 .03" numOctaves="5" seed="{seed}"/>',
        '<feColorMatrix values="0 0 0 0 .9 0 0 0 0 .9 0 0 0 0 .9 1.5 0 0 0 -.7"/></filter>',
        '<filter id="d"><feTurbulence baseFrequency=".07" numOctaves="3"/><feDisplacementMap in="SourceGraphic" scale="9"/></filter>',
        '<rect width="400" height="300" fill="url(#s)"/>',
    ]
    for _ in range(stars):
        parts.append(f'<circle cx="{pick.uniform(0, 400):.0f}" cy="{pick.uniform(0, 150):.0f}" r="{pick.uniform(0.4, 1.2):.1f}" fill="#fff"/>')
    parts.append(f'<circle cx="{moon[0]}" cy="{moon[1]}" r="15" fill="#fffbe8"/><rect width="400" height="200" filter="url(#c)"/>')
    for i, colour in enumerate(hills):
        y = 175 + i * 36
        ridge = "".join(f"L{x} {y + pick.uniform(-16, 16):.0f}" for x in range(20, 460, 45))
        parts.append(f'<path filter="url(#d)" fill="{colour}" d="M-20 330V{y}{ridge}V330Z"/>')
        for _ in range(3):
            k = 0.08 + 0.07 * i
            tree = icon_body("game-icons", pick.choice(trees))
            parts.append(f'<g color="{colour}" transform="translate({pick.uniform(0, 360):.0f} {y + 16 - 512 * k:.0f}) scale({k})">{tree}</g>')
    return svg_picture("".join(parts), 400, 300, 900)


def wallpaper(ground, ink, motif="fleur-de-lys", tile=0.3):
    """A diamond-trellis wallpaper with a motif from the game icons, tiled every `tile` metres."""
    body = icon_body("game-icons", motif, motif=True)
    stamp = lambda x, y: f'<g color="{ink}" transform="translate({x - 32} {y - 32}) scale(.125)">{body}</g>'
    svg = f'<rect width="200" height="200" fill="{ground}"/><path d="M100 0L200 100L100 200L0 100Z" fill="none" stroke="{ink}" stroke-width="3"/>'
    svg += "".join(stamp(*p) for p in ((100, 100), (0, 0), (200, 0), (0, 200), (200, 200)))
    return mat(picture_colour(svg_picture(svg, 200, 200), tile), 0.8, age=1.8)


def rug(width, length, path, at, turn=0.0):
    return group(lambda: grid(lambda u, v: (length * v - length / 2, u * width - width / 2, 0.006), 1, 1, mat(picture_colour(path), 0.95)), at, turn)


def papers(count, spread=0.2):
    """Loose sheets lying about, at the origin."""
    for _ in range(count):
        x, y = RANDOM.uniform(-spread, spread), RANDOM.uniform(-spread, spread)
        group(lambda: box(-0.105, 0.105, -0.148, 0.148, 0, 0.001, PAPER, 0), (x, y, RANDOM.uniform(0, 0.004)), RANDOM.uniform(-40, 40))


def jars_row(x0, x1, z, y, materials):
    """Jars of one height and another along a shelf: scenery, not findable."""
    from .shapes import lathe

    x = x0
    while x < x1 - 0.06:
        radius = RANDOM.uniform(0.03, 0.05)
        height = RANDOM.uniform(0.1, 0.2)
        profile = [(0, 0), (radius, 0), (radius, height * 0.85), (radius * 0.7, height), (0, height)]
        lathe(profile, RANDOM.choice(materials), (x + radius, y, z))
        x += radius * 2 + RANDOM.uniform(0.005, 0.03)


def crate_stack(material, at, count=3):
    def stack():
        for i in range(count):
            size = RANDOM.uniform(0.4, 0.55)
            dx = RANDOM.uniform(-0.05, 0.05)
            z = i * 0.5
            box(-size / 2 + dx, size / 2 + dx, -size / 2, size / 2, z, z + 0.48, material, 0.02)

    return group(stack, at, RANDOM.uniform(-10, 10))
