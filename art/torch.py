"""Fernhollow's torch: the curtain of night over a torch room, the mask that cuts the torch's hole in it, and the
torch itself, a ring of lantern light. Drawn with numpy: they are soft shapes, not rendered things.

The curtain and the torch are shown at 0.8 opacity, so one layer of curtain lets a fifth of the room through:
enough to read lit windows and items by. The curtain is therefore a symbol of three layers, each at that opacity:
two of a plain shade and the fog on top. Together they pass less than a hundredth of the room, so outside the
light there is only the night's fog. The layers cost nothing while the torch moves or rests: the curtain is drawn
into a layer of its own, which is made again only when the room zooms or scrolls, and the mask cuts the light
out of that layer."""
import os

import numpy as np
from PIL import Image

STAGE = (1024, 600)
HOLE_RADIUS = 105  # stage units: what the torch lights
FEATHER = 28
RING_WIDTH = 16
# The shade is one flat colour, so a small picture stretched over the stage draws the same as a large one.
SHADE_SIZE = (128, 75)
SHADE_LAYERS = 2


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
    """Night fog in teal and violet over the shade, a faint glow drifting in it, darkest at the edges; one stage
    in size. Seen at 0.8 opacity its brightest wisps reach about 16 of 255: a room beneath it cannot be made
    out, but the dark is not a flat black."""
    width, height = STAGE
    fog = _noise(width, height, 3)
    wisps = _noise(width, height, 11, scales=(0.006, 0.02))
    x, y = _grid(width, height)
    edge = np.clip(1 - (x**2 / (width / 2) ** 2 + y**2 / (height / 2) ** 2) * 0.35, 0, 1)
    teal = np.array([3, 12, 14], "f4")
    violet = np.array([11, 5, 16], "f4")
    colour = teal[None, None] * (1 - fog[..., None]) + violet[None, None] * fog[..., None]
    glow = np.clip((wisps - 0.55) / 0.45, 0, 1) ** 2
    colour = colour * (0.55 + 0.45 * edge[..., None]) + np.array([4, 9, 12], "f4") * glow[..., None]
    alpha = np.full((height, width), 255, "f4")
    return np.dstack([colour, alpha]).clip(0, 255).astype("u1")


def shade():
    """The curtain's plain underlayers: an opaque blue-black."""
    width, height = SHADE_SIZE
    colour = np.broadcast_to(np.array([1, 2, 4, 255], "u1"), (height, width, 4))
    return np.ascontiguousarray(colour)


def mask():
    """Opaque everywhere but a soft round hole in the middle; twice the stage, so the hole can go anywhere."""
    width, height = STAGE[0] * 2, STAGE[1] * 2
    x, y = _grid(width, height)
    distance = np.hypot(x, y)
    alpha = np.clip((distance - HOLE_RADIUS + FEATHER) / FEATHER, 0, 1) * 255
    return np.dstack([np.zeros((height, width, 3), "f4"), alpha]).astype("u1")


def torch():
    """The lit rim of the torch's circle: a silver ring with a warm inner glow, and a faint warm spill of light on
    the dark just outside it; at twice the stage's density."""
    size = (HOLE_RADIUS + RING_WIDTH + 24) * 2 * 2
    x, y = _grid(size, size)
    distance = np.hypot(x, y) / 2
    ring = np.exp(-(((distance - HOLE_RADIUS - RING_WIDTH / 2) / (RING_WIDTH / 2.5)) ** 2))
    glow = np.exp(-(((distance - HOLE_RADIUS + 6) / 14) ** 2)) * 0.45
    beyond = np.maximum(distance - HOLE_RADIUS - RING_WIDTH / 2, 0)
    spill = np.where(beyond > 0, np.exp(-((beyond / 12) ** 2)) * 0.2, 0)
    angle = np.arctan2(y, x)
    sheen = 0.75 + 0.25 * np.cos(angle - 2.3)
    silver = np.array([205, 215, 230], "f4") * sheen[..., None]
    warm = np.array([255, 214, 150], "f4")
    amber = np.array([230, 160, 90], "f4")
    alpha = np.clip(ring + glow + spill, 0, 1)
    light = silver * ring[..., None] + warm * glow[..., None] + amber * spill[..., None]
    colour = light / np.maximum((ring + glow + spill)[..., None], 1e-4)
    return np.dstack([colour, alpha * 255]).clip(0, 255).astype("u1")


def curtain_symbols():
    """The curtain as a sprite of its layers, centred like the pictures: the shades stretched over the stage, then
    the fog."""
    stretch = STAGE[0] / SHADE_SIZE[0]
    shades = f'<place symbol="zaslona_cien" scaleX="{stretch:g}" scaleY="{STAGE[1] / SHADE_SIZE[1]:g}"/>' * SHADE_LAYERS
    return f'  <sprite name="zaslona_pochodnia">{shades}<place symbol="zaslona_mgla"/></sprite>\n'


def write(module):
    """Writes the pictures and their centred origins, and the curtain's sprite, into the Fernhollow module folder."""
    folder = os.path.join(module, "pictures", "rooms", "torch")
    os.makedirs(folder, exist_ok=True)
    # The curtain was once a single picture of the sprite's name, which would now stand in its way.
    single = os.path.join(folder, "zaslona_pochodnia@1x.webp")
    if os.path.exists(single):
        os.remove(single)
    Image.fromarray(curtain(), "RGBA").save(os.path.join(folder, "zaslona_mgla@1x.webp"), lossless=True)
    Image.fromarray(shade(), "RGBA").save(os.path.join(folder, "zaslona_cien@1x.webp"), lossless=True)
    Image.fromarray(mask(), "RGBA").save(os.path.join(folder, "maska@1x.webp"), lossless=True)
    Image.fromarray(torch(), "RGBA").save(os.path.join(folder, "small_pochodnia.webp"), quality=88)
    symbols = os.path.join(module, "symbols", "rooms")
    os.makedirs(symbols, exist_ok=True)
    names = ("zaslona_mgla", "zaslona_cien", "maska", "small_pochodnia")
    with open(os.path.join(symbols, "torch.xml"), "w") as out:
        pictures = "".join(f'  <picture name="{n}" origin="center"/>\n' for n in names)
        out.write("<symbols>\n" + pictures + curtain_symbols() + "</symbols>\n")
