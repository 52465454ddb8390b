"""Fernhollow's torch: the curtain of night over a torch room, the mask that cuts the torch's hole in it, and the
torch itself, a ring of lantern light. Drawn with numpy: they are soft shapes, not rendered things."""
import os

import numpy as np
from PIL import Image

STAGE = (1024, 600)
HOLE_RADIUS = 105  # stage units: what the torch lights
FEATHER = 28
RING_WIDTH = 16


def _grid(width, height):
    yy, xx = np.mgrid[0:height, 0:width].astype("f4")
    return xx - width / 2 + 0.5, yy - height / 2 + 0.5


def _noise(width, height, seed, scales=(0.004, 0.011, 0.03)):
    """Smooth value noise from a few octaves of blurred random grids."""
    pick = np.random.default_rng(seed)
    total = np.zeros((height, width), "f4")
    for k, scale in enumerate(scales):
        cells = pick.random((max(2, int(height * scale)) + 2, max(2, int(width * scale)) + 2)).astype("f4")
        layer = np.array(Image.fromarray(cells).resize((width, height), Image.BICUBIC))
        total += layer / (k + 1)
    return (total - total.min()) / (total.max() - total.min())


def curtain():
    """Moonless fog in teal and violet, darkest at the edges, one stage in size."""
    width, height = STAGE
    fog = _noise(width, height, 3)
    x, y = _grid(width, height)
    edge = np.clip(1 - (x**2 / (width / 2) ** 2 + y**2 / (height / 2) ** 2) * 0.35, 0, 1)
    teal = np.array([8, 30, 34], "f4")
    violet = np.array([28, 14, 40], "f4")
    colour = teal[None, None] * (1 - fog[..., None]) + violet[None, None] * fog[..., None]
    colour = colour * (0.6 + 0.6 * edge[..., None])
    alpha = np.full((height, width), 255, "f4")
    return np.dstack([colour, alpha]).clip(0, 255).astype("u1")


def mask():
    """Opaque everywhere but a soft round hole in the middle; twice the stage, so the hole can go anywhere."""
    width, height = STAGE[0] * 2, STAGE[1] * 2
    x, y = _grid(width, height)
    distance = np.hypot(x, y)
    alpha = np.clip((distance - HOLE_RADIUS + FEATHER) / FEATHER, 0, 1) * 255
    return np.dstack([np.zeros((height, width, 3), "f4"), alpha]).astype("u1")


def torch():
    """The lit rim of the torch's circle: a silver ring with a warm inner glow, at twice the stage's density."""
    size = (HOLE_RADIUS + RING_WIDTH + 24) * 2 * 2
    x, y = _grid(size, size)
    distance = np.hypot(x, y) / 2
    ring = np.exp(-(((distance - HOLE_RADIUS - RING_WIDTH / 2) / (RING_WIDTH / 2.5)) ** 2))
    glow = np.exp(-(((distance - HOLE_RADIUS + 6) / 14) ** 2)) * 0.45
    angle = np.arctan2(y, x)
    sheen = 0.75 + 0.25 * np.cos(angle - 2.3)
    silver = np.array([205, 215, 230], "f4") * sheen[..., None]
    warm = np.array([255, 214, 150], "f4")
    alpha = np.clip(ring + glow, 0, 1)
    colour = (silver * ring[..., None] + warm * glow[..., None]) / np.maximum(alpha[..., None], 1e-4)
    return np.dstack([colour, alpha * 255]).clip(0, 255).astype("u1")


def write(module):
    """Writes the three pictures and their centred origins into the Fernhollow module folder."""
    folder = os.path.join(module, "pictures", "rooms", "torch")
    os.makedirs(folder, exist_ok=True)
    Image.fromarray(curtain(), "RGBA").save(os.path.join(folder, "zaslona_pochodnia@1x.webp"), quality=80)
    Image.fromarray(mask(), "RGBA").save(os.path.join(folder, "maska@1x.webp"), lossless=True)
    Image.fromarray(torch(), "RGBA").save(os.path.join(folder, "small_pochodnia.webp"), quality=88)
    symbols = os.path.join(module, "symbols", "rooms")
    os.makedirs(symbols, exist_ok=True)
    names = ("zaslona_pochodnia", "maska", "small_pochodnia")
    with open(os.path.join(symbols, "torch.xml"), "w") as out:
        out.write("<symbols>\n" + "".join(f'  <picture name="{n}" origin="center"/>\n' for n in names) + "</symbols>\n")
