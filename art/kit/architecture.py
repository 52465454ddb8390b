"""Walls, floors and their joinery. Pieces are built against the back wall (y = 0, facing -y); turn them with
`group(..., turn=90)` for side walls."""
import numpy as np

from .shapes import box
from .workspace import RANDOM

__all__ = ["planks", "flagstones", "wall", "frame", "panel", "moulding", "wainscot", "blocks", "beams", "window", "doorway"]


def planks(x0, x1, y0, y1, material, width=0.17):
    """Floorboards running away from the camera, each of its own length."""
    for x in np.arange(x0, x1, width):
        y = y0 - RANDOM.random()
        while y < y1:
            length = RANDOM.uniform(1.2, 2)
            top = RANDOM.uniform(-0.003, 0)
            box(x, x + width - 0.005, y, min(y + length - 0.005, y1), -0.05, top, material, 0.004)
            y += length


def flagstones(x0, x1, y0, y1, material, size=0.42):
    for y in np.arange(y0, y1, size * 0.8):
        x = x0 - RANDOM.random() * size
        while x < x1:
            length = RANDOM.uniform(0.7, 1.3) * size
            top = RANDOM.uniform(-0.01, 0.006)
            box(x, x + length - 0.02, y, y + size * 0.8 - 0.02, -0.1, top, material, 0.025)
            x += length


def wall(x0, x1, z0, z1, material, y=0.0, thickness=0.2, openings=()):
    """A wall in the plane y, with rectangular holes (x0, x1, z0, z1) for windows and doors."""
    cuts = sorted(openings)
    x = x0
    for ox0, ox1, oz0, oz1 in cuts:
        if ox0 > x:
            box(x, ox0, y, y + thickness, z0, z1, material, 0)
        box(ox0, ox1, y, y + thickness, z0, oz0, material, 0)
        box(ox0, ox1, y, y + thickness, oz1, z1, material, 0)
        x = ox1
    if x < x1:
        box(x, x1, y, y + thickness, z0, z1, material, 0)


def frame(x0, x1, z0, z1, y, width, depth, material):
    sides = ((x0, x0 + width, z0, z1), (x1 - width, x1, z0, z1), (x0 + width, x1 - width, z0, z0 + width), (x0 + width, x1 - width, z1 - width, z1))
    for a, b, c, d in sides:
        box(a, b, y - depth, y, c, d, material, min(width, depth) / 3)


def panel(x0, x1, z0, z1, y, material):
    frame(x0, x1, z0, z1, y, 0.028, 0.022, material)
    box(x0 + 0.055, x1 - 0.055, y - 0.015, y, z0 + 0.055, z1 - 0.055, material, 0.012)


def moulding(x0, x1, z, y, material, steps=3, height=0.045, depth=0.035):
    for i in range(steps):
        box(x0 - depth * i, x1 + depth * i, y - depth * (i + 1), y, z + height * i, z + height * (i + 1), material, 0.012)


def wainscot(x0, x1, material, height=0.95):
    box(x0, x1, -0.03, 0, 0, height, material)
    box(x0, x1, -0.06, 0, 0, 0.14, material)
    moulding(x0, x1, height, -0.02, material, 2, 0.03, 0.025)
    edges = np.linspace(x0, x1, max(2, round((x1 - x0) / 0.5) + 1))
    for a, b in zip(edges, edges[1:]):
        panel(a + 0.05, b - 0.05, 0.21, height - 0.08, -0.03, material)


def blocks(x0, x1, z0, z1, y, material, width=0.22, height=0.08, depth=0.15):
    """Coursed brick or stone, every other course half a block along."""
    for course, z in enumerate(np.arange(z0, z1 - 0.01, height)):
        x = x0 - (course % 2) * width / 2
        while x < x1 - 0.02:
            length = width * RANDOM.uniform(0.8, 1.3)
            face = y - RANDOM.uniform(0, height * 0.15)
            box(max(x, x0), min(x + length - 0.008, x1), face, y + depth, z, z + height - 0.008, material, height * 0.12)
            x += length


def beams(x0, x1, y0, y1, z, material, spacing=0.7, size=0.16):
    """Ceiling beams running from front to back."""
    for x in np.arange(x0, x1, spacing):
        box(x, x + size, y0, y1, z - size, z, material, 0.02)


def window(x0, x1, z0, z1, y, material, bars=(2, 3)):
    """A mullioned casement in a hole of the wall at y."""
    frame(x0, x1, z0, z1, y + 0.05, 0.08, 0.1, material)
    box(x0 - 0.04, x1 + 0.04, y - 0.2, y + 0.1, z0 - 0.02, z0 + 0.03, material)
    across, up = bars
    for i in range(1, across):
        x = x0 + (x1 - x0) * i / across
        box(x - 0.014, x + 0.014, y + 0.01, y + 0.05, z0, z1, material, 0.004)
    for j in range(1, up):
        z = z0 + (z1 - z0) * j / up
        box(x0, x1, y + 0.01, y + 0.05, z - 0.014, z + 0.014, material, 0.004)


def doorway(x0, x1, z1, y, material):
    frame(x0, x1, 0, z1, y + 0.05, 0.1, 0.12, material)
