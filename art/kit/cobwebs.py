"""Cobwebs: the decoys of haunted rooms, silver threads strung across a corner or hung whole in the air.

They are drawn, not rendered: a web is a few hundred hairlines, far finer than a render's pixels, and it must
stay crisp and translucent over whatever lies behind it. A tap on one sweeps it away, so it is drawn over
everything else in the room.
"""
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

SUPERSAMPLE = 4  # drawn this many times larger, then reduced, so that hairlines come out smooth
SPOKES = 11
RINGS = 9
THREAD = (222, 232, 240)
# Where the web is anchored: the corner that its spokes leave from, as (x, y) of the picture's unit square.
CORNERS = {"top left": (0, 0), "top right": (1, 0), "bottom left": (0, 1), "bottom right": (1, 1)}


def _spokes(corner):
    """Angles of the spokes (radians, y downwards): a quarter fan from a corner, or a full wheel."""
    if corner is None:
        return [2 * math.pi * k / SPOKES for k in range(SPOKES)]
    cx, cy = CORNERS[corner]
    # The fan opens into the picture, away from the corner it hangs from.
    start = {(0, 0): 0.0, (1, 0): math.pi / 2, (1, 1): math.pi, (0, 1): 1.5 * math.pi}[(cx, cy)]
    count = SPOKES // 2 + 1
    return [start + (math.pi / 2) * (k + 0.5) / count for k in range(count)]


def draw(size, corner=None, seed=1):
    """An RGBA array of `size` pixels square: threads, a sagging spiral, and a soft silver sheen."""
    pick = random.Random(seed)
    big = size * SUPERSAMPLE
    canvas = Image.new("L", (big, big), 0)
    pen = ImageDraw.Draw(canvas)
    if corner is None:
        hub = (big / 2, big / 2)
        reach = big / 2 * 0.96
    else:
        cx, cy = CORNERS[corner]
        hub = (cx * (big - 1), cy * (big - 1))
        reach = big * 0.97
    angles = [a + pick.uniform(-0.08, 0.08) for a in _spokes(corner)]
    lengths = [reach * pick.uniform(0.78, 1.0) for _ in angles]
    width = max(1, SUPERSAMPLE // 2)
    for angle, length in zip(angles, lengths):
        end = (hub[0] + math.cos(angle) * length, hub[1] + math.sin(angle) * length)
        pen.line([hub, end], fill=200, width=width)
    # The spiral: each ring sags between two spokes, and a few strands are broken.
    pairs = list(zip(range(len(angles)), range(1, len(angles)))) + ([(len(angles) - 1, 0)] if corner is None else [])
    for ring in range(1, RINGS + 1):
        share = ring / (RINGS + 0.6)
        for a, b in pairs:
            if pick.random() < 0.12:
                continue
            points = []
            for step in range(9):
                t = step / 8
                angle = angles[a] + (((angles[b] - angles[a] + math.pi) % (2 * math.pi)) - math.pi) * t
                length = (lengths[a] * (1 - t) + lengths[b] * t) * share
                sag = math.sin(t * math.pi) * length * 0.08
                points.append((hub[0] + math.cos(angle) * (length - sag), hub[1] + math.sin(angle) * (length - sag)))
            pen.line(points, fill=150 + pick.randrange(70), width=width)
    small = canvas.resize((size, size), Image.LANCZOS)
    glow = small.filter(ImageFilter.GaussianBlur(size / 60 + 1))
    alpha = np.clip(np.array(small, "f4") * 1.1 + np.array(glow, "f4") * 0.5, 0, 235)
    rgba = np.zeros((size, size, 4), "u1")
    rgba[..., :3] = THREAD
    rgba[..., 3] = alpha.astype("u1")
    return rgba
