"""What happens to a render after Cycles: denoising (Debian's Blender ships no denoiser), bloom and light shafts,
and the grade that turns linear light into the game's picture. Plain numpy, so it runs outside Blender too."""
from concurrent.futures import ThreadPoolExecutor

import numpy as np
from PIL import Image

LUMA = np.array([0.3, 0.55, 0.15], "f4")
DENOISE_THREADS = 8


def _a_trous(colour, albedo, normal, depth):
    """Edge-aware wavelet filtering of the light: weights fall with differences of normal, albedo, depth and
    brightness, so that edges and textures stay sharp while the sampling noise goes."""
    lit = albedo + 0.03
    light = colour / lit
    rows, columns = depth.shape
    albedo_root = np.sqrt(np.abs(albedo))

    def padded(values, step):
        return np.pad(values, [(step, step), (step, step)] + [(0, 0)] * (values.ndim - 2), "edge")

    def square(v):
        return np.einsum("ijk,ijk->ij", v, v)

    for step, tolerance in ((1, 30), (2, 1.6), (4, 0.5), (8, 0.2)):
        brightness = np.log(light @ LUMA + 0.03)
        shifted = [padded(v, step) for v in (light, normal, depth, albedo_root, brightness)]
        total = light.copy()
        weights = np.ones((rows, columns), "f4")
        for dy in (0, step, 2 * step):
            for dx in (0, step, 2 * step):
                if dx == dy == step:
                    continue
                window = np.s_[dy : dy + rows, dx : dx + columns]
                L, N, Z, A, B = (s[window] for s in shifted)
                weight = np.exp(
                    -square(N - normal) * 14
                    - square(A - albedo_root) * 30
                    - np.abs(Z - depth) / (depth * 0.012 * step + 1e-4)
                    - ((B - brightness) / tolerance) ** 2
                )
                weight *= 0.8 if step in (dx, dy) else 0.6
                total += L * weight[..., None]
                weights += weight
        light = total / weights[..., None]
    return light * lit


def denoise(passes):
    """Denoises the beauty pass in overlapping strips, one thread each."""
    colour = passes["colour"][..., :3]
    rows = len(colour)
    strip = max(32, rows // DENOISE_THREADS)
    overlap = 16
    depth = np.minimum(passes["depth"][..., 0], 200)

    def one(top):
        start = max(0, top - overlap)
        window = np.s_[start : top + strip + overlap]
        cleaned = _a_trous(colour[window], passes["albedo"][window], passes["normal"][window], depth[window])
        return cleaned[top - start : top - start + strip]

    with ThreadPoolExecutor(DENOISE_THREADS) as pool:
        return np.concatenate(list(pool.map(one, range(0, rows, strip))))[:rows]


def resize(values, width, height):
    channels = [Image.fromarray(np.ascontiguousarray(values[..., i], "f4")).resize((width, height), Image.BILINEAR) for i in range(values.shape[2])]
    return np.dstack([np.array(c) for c in channels])


def blur(values, sigma):
    kernel = np.exp(-((np.arange(-3 * sigma, 3 * sigma + 1) / sigma) ** 2) / 2)
    kernel /= kernel.sum()
    for axis in (0, 1):
        values = np.apply_along_axis(np.convolve, axis, values, kernel, "same")
    return values


def haze(picture, shaft=None, **_):
    """Bloom from the bright parts, and light shafts smeared from a stage rectangle: shaft = (x0, y0, x1, y1,
    dx, dy, gain) in stage pixels. Computed at a quarter of the size: it is soft anyway."""
    small = resize(picture, 512, 300)
    bright = np.minimum(np.maximum(small - 0.7, 0), 12)
    glow = blur(bright, 3) * 0.22 + blur(bright, 12) * 0.35 + blur(small, 35) * 0.03
    if shaft:
        x0, y0, x1, y1, dx, dy = (v // 2 for v in shaft[:6])
        source = np.zeros_like(small)
        source[y0:y1, x0:x1] = np.minimum(small[y0:y1, x0:x1], 1)
        yy, xx = np.mgrid[:300, :512]
        across = (xx * dy - yy * dx) / np.hypot(dx, dy)
        source *= (0.55 + 0.3 * np.sin(across * 0.33) + 0.25 * np.sin(across * 0.13 + 1))[..., None]
        smear = sum(np.roll(source, (int(dy * t), int(dx * t)), (0, 1)) * (1 - t) for t in np.linspace(0, 1, 60))
        glow += blur(smear, 1) / 30 * shaft[6]
    return resize(glow, picture.shape[1], picture.shape[0])


def grade(picture, glow, exposure=1.0, shadow=(0.001, 0.004, 0.009), warmth=(1, 1, 1), **_):
    """Exposure, vignette, a soft film curve, a tint lifted into the shadows, and a touch of contrast."""
    rows, columns = picture.shape[:2]
    yy, xx = np.mgrid[-1 : 1 : rows * 1j, -1 : 1 : columns * 1j].astype("f4")
    vignette = (1 - 0.26 * (xx**2 + yy**2))[..., None]
    x = (picture + glow) * exposure * vignette * np.array(warmth, "f4")
    x = 1 - np.exp(-x * 1.5)
    x = np.clip(x + np.array(shadow, "f4") * (1 - x), 0, 1) ** (1 / 2.2)
    return x * 0.72 + 0.28 * x * x * (3 - 2 * x)


def to_image(values):
    return Image.fromarray((np.clip(values, 0, 1) * 255 + 0.5).astype("u1"))
