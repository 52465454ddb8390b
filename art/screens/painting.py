"""A painter's filter for rendered pictures: each pixel takes the mean colour of the calmest of the four squares
that meet at it (Kuwahara's filter), so smooth vector gradients break into flat strokes along the forms while
edges stay sharp. Colours are filtered premultiplied, so outlines against transparency do not grey."""
import numpy as np
from PIL import Image

LUMA = np.array([0.299, 0.587, 0.114])


def _integral(a):
    padding = ((1, 0), (1, 0)) + (((0, 0),) if a.ndim == 3 else ())
    return np.pad(a.cumsum(0).cumsum(1), padding)


def _window_sums(integral, dy, dx, size, h, w):
    ys = np.arange(h)[:, None] + dy
    xs = np.arange(w)[None, :] + dx
    return (integral[ys + size, xs + size] - integral[ys, xs + size] - integral[ys + size, xs]
            + integral[ys, xs])


def _kuwahara(values, luma, radius):
    h, w = luma.shape
    padded = np.pad(values, ((radius, radius), (radius, radius), (0, 0)), mode="edge")
    padded_luma = np.pad(luma, radius, mode="edge")
    sums, squares = _integral(padded_luma), _integral(padded_luma * padded_luma)
    channels = [_integral(padded[..., c]) for c in range(values.shape[2])]
    size = radius + 1
    count = size * size
    best, result = None, None
    for dy, dx in ((0, 0), (0, radius), (radius, 0), (radius, radius)):
        mean = _window_sums(sums, dy, dx, size, h, w) / count
        variance = _window_sums(squares, dy, dx, size, h, w) / count - mean * mean
        colour = np.stack([_window_sums(c, dy, dx, size, h, w) / count for c in channels], -1)
        if best is None:
            best, result = variance, colour
        else:
            calmer = variance < best
            best = np.where(calmer, variance, best)
            result = np.where(calmer[..., None], colour, result)
    return result


def paint(image, radius):
    pixels = np.array(image.convert("RGBA")).astype(np.float64)
    alpha = pixels[..., 3:] / 255
    premultiplied = np.concatenate([pixels[..., :3] * alpha, alpha], -1)
    luma = pixels[..., :3] @ LUMA * alpha[..., 0]
    painted = _kuwahara(premultiplied, luma, int(radius))
    out_alpha = np.clip(painted[..., 3:], 0, 1)
    colour = np.where(out_alpha > 0, painted[..., :3] / np.maximum(out_alpha, 1e-6), 0)
    # Keep the source's own edge: painting must not grow or shrink the silhouette.
    result = np.concatenate([np.clip(colour, 0, 255), pixels[..., 3:]], -1)
    return Image.fromarray(result.astype(np.uint8), "RGBA")
