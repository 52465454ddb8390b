"""Surfaces that SVG filters draw poorly, painted as pictures for the sources to place: planed wood with its
rings and pores, and paper with fibre and stains. The render step writes them into common/ of each game's work
folder, where the sources reach them as common/NAME.png; they are never committed.

Every texture is made at twice the stage, from a seed, so it is the same at every render.
"""
import numpy as np
from PIL import Image

DENSITY = 2


def _value_noise(shape, cells, rng, cells_down=None):
    """Smooth noise with about `cells` features across the width (and `cells_down` down the height, by default
    as many as make square features)."""
    h, w = shape
    down = cells * h / w if cells_down is None else cells_down
    gy, gx = max(2, int(down) + 2), int(cells) + 2
    grid = rng.random((gy, gx))
    ys = np.linspace(0, gy - 1.001, h)
    xs = np.linspace(0, gx - 1.001, w)
    y0, x0 = ys.astype(int), xs.astype(int)
    ty, tx = ys - y0, xs - x0
    ty = ty * ty * (3 - 2 * ty)
    tx = tx * tx * (3 - 2 * tx)
    a = grid[y0][:, x0]
    b = grid[y0][:, x0 + 1]
    c = grid[y0 + 1][:, x0]
    d = grid[y0 + 1][:, x0 + 1]
    top = a + (b - a) * tx[None, :]
    bottom = c + (d - c) * tx[None, :]
    return top + (bottom - top) * ty[:, None]


def fbm(shape, cells, octaves, rng, gain=0.5, cells_down=None):
    total = np.zeros(shape)
    amplitude, norm = 1.0, 0.0
    for octave in range(octaves):
        down = None if cells_down is None else cells_down * 2 ** octave
        total += amplitude * _value_noise(shape, cells * 2 ** octave, rng, down)
        norm += amplitude
        amplitude *= gain
    return total / norm


def _mix(dark, light, t):
    dark = np.array(dark, float)[None, None, :]
    light = np.array(light, float)[None, None, :]
    return dark + (light - dark) * t[..., None]


def hex_colour(text):
    text = text.lstrip("#")
    return [int(text[i:i + 2], 16) for i in (0, 2, 4)]


def wood(width, height, dark, light, seed, across=True, rings=38):
    """Planks whose grain runs across (or down): growth rings of uneven width, bent slowly along the plank into
    the arches of flat-sawn boards, dark latewood lines, and pores drawn out along the grain."""
    rng = np.random.default_rng(seed)
    w, h = width * DENSITY, height * DENSITY
    if not across:
        w, h = h, w
    y = np.linspace(0, 1, h)[:, None]
    x = np.linspace(0, 1, w)[None, :]
    arch = fbm((h, w), 1.5, 3, rng, cells_down=0.6) - 0.5
    ripple = fbm((h, w), 8, 2, rng, cells_down=3) - 0.5
    phase = y * rings + arch * rings * 0.9 + ripple * 1.2 + 3 * np.sin(x * 5 + y * 2)
    frac = phase - np.floor(phase)
    latewood = np.clip((frac - 0.8) / 0.2, 0, 1) ** 2
    width_jitter = fbm((h, w), 2, 2, rng, cells_down=rings / 2)
    pores = _value_noise((h, w), 60, rng, cells_down=h / 3)
    value = (0.7 - 0.45 * latewood * (0.6 + 0.8 * width_jitter) - 0.1 * (pores > 0.7)
             + 0.15 * (fbm((h, w), 3, 2, rng, cells_down=4) - 0.5))
    value = np.clip(value, 0, 1)
    image = _mix(hex_colour(dark), hex_colour(light), value)
    picture = Image.fromarray(np.clip(image, 0, 255).astype(np.uint8), "RGB")
    if not across:
        picture = picture.transpose(Image.Transpose.ROTATE_90)
    return picture


def paper(width, height, dark, light, seed):
    """Old paper: a warm ground, slow blotches, fine fibre and a few foxing spots."""
    rng = np.random.default_rng(seed)
    w, h = width * DENSITY, height * DENSITY
    blotch = fbm((h, w), 5, 5, rng)
    fibre = fbm((h, w), 300, 2, rng)
    spots = fbm((h, w), 14, 3, rng)
    value = 0.78 + 0.35 * (blotch - 0.5) + 0.08 * (fibre - 0.5) - 0.18 * np.clip((spots - 0.8) * 5, 0, 1)
    value = np.clip(value, 0, 1)
    image = _mix(hex_colour(dark), hex_colour(light), value)
    return Image.fromarray(np.clip(image, 0, 255).astype(np.uint8), "RGB")


# The textures every game's sources may use, by file name.
TEXTURES = {
    "oak_across.png": lambda: wood(1024, 120, "#24120a", "#6e4020", 3, across=True, rings=7),
    "oak_down.png": lambda: wood(120, 700, "#24120a", "#6e4020", 5, across=False, rings=7),
    "parchment.png": lambda: paper(800, 600, "#b08a52", "#fbf1d8", 7),
}


def write_all(folder):
    import os

    for name, make in TEXTURES.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            make().save(path)
