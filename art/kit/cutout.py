"""Cutting findable things out of a render as sprites: each keeps the pixels where it is seen and the shadow it
casts, so that it belongs in the room while it lies there and leaves nothing behind when it is taken."""
import numpy as np
from PIL import ImageFilter

from .post import LUMA, to_image

SHADOW_REACH = 20  # pixels around a thing (at twice the stage) where its shadow may fall
SHADOW_FLOOR = 0.025  # darkening below this is noise, not shadow
# The faintest edge of a shadow is dropped: a picture's whole rectangle takes taps, so it is kept tight.
ALPHA_FLOOR = 16 / 255


class Sprite:
    """A cut-out picture and where its top-left corner lies, in pixels of the double-size render."""

    def __init__(self, rgba, left, top, seen_pixels):
        self.rgba = rgba
        self.left = left
        self.top = top
        self.seen_pixels = seen_pixels

    @property
    def width(self):
        return self.rgba.shape[1]

    @property
    def height(self):
        return self.rgba.shape[0]


def _trim(rgba, left, top):
    """Cuts away the fully transparent margins, keeping the corner on even pixels (whole stage units)."""
    rows, columns = np.nonzero(rgba[..., 3] > ALPHA_FLOOR)
    if not len(rows):
        return None
    y0, x0 = rows.min() & ~1, columns.min() & ~1
    # Even sizes too, so that a centred picture's half size is a whole number of stage units.
    y1 = min(rgba.shape[0], y0 + ((rows.max() + 1 - y0 + 1) & ~1))
    x1 = min(rgba.shape[1], x0 + ((columns.max() + 1 - x0 + 1) & ~1))
    return rgba[y0:y1, x0:x1], left + int(x0), top + int(y0)


def _window(mask, reach, shape):
    rows, columns = np.nonzero(mask)
    top = max(0, (rows.min() - reach) & ~1)
    left = max(0, (columns.min() - reach) & ~1)
    return np.s_[top : min(shape[0], rows.max() + reach), left : min(shape[1], columns.max() + reach)], left, top


def _within(box, shape, margin=6):
    """A mask of the pixels (at twice the stage) inside a stage box, grown by a margin."""
    inside = np.zeros(shape, bool)
    x0, y0, x1, y1 = (int(v * 2) for v in box)
    inside[max(0, y0 - margin) : max(0, y1 + margin), max(0, x0 - margin) : max(0, x1 + margin)] = True
    return inside


def cut(clean, full, coverage, numbers, things, overlay_numbers=(), boxes=None):
    """Sprites for each numbered thing in `things` ({number: name}), with shadows shared out among neighbours.

    `clean` is the same view without the things, `full` with them. Shadow is where `full` is darker than `clean`
    on pixels that belong to no thing; each such pixel goes to the things nearby in proportion to their nearness.
    """
    free = (numbers == 0) | np.isin(numbers, list(overlay_numbers))
    darkening = np.clip(1 - (full @ LUMA + 0.01) / (clean @ LUMA + 0.01) - SHADOW_FLOOR, 0, 1) * free
    near_all = np.zeros_like(coverage)
    pending = {}
    for number, name in things.items():
        own = (numbers == number) & (coverage > 0.5)
        if boxes and number in boxes and (own & _within(boxes[number], own.shape)).any():
            # Nothing of a thing lies outside the box that its placing reckoned: stray pixels there are not it.
            own &= _within(boxes[number], own.shape)
        else:
            boxes = {k: v for k, v in (boxes or {}).items() if k != number}
        if own.sum() == 0:
            pending[name] = None
            continue
        window, left, top = _window(own, SHADOW_REACH, coverage.shape)
        alpha = coverage[window] * (numbers[window] == number)
        if boxes and number in boxes:
            alpha = alpha * _within(boxes[number], own.shape)[window]
        nearness = np.array(to_image(alpha).filter(ImageFilter.MaxFilter(9)).filter(ImageFilter.GaussianBlur(6)), "f4") / 255
        near_all[window] += nearness
        pending[name] = (window, left, top, alpha, nearness, int(own.sum()))
    sprites = {}
    for name, found in pending.items():
        if not found:
            sprites[name] = None
            continue
        window, left, top, alpha, nearness, seen = found
        shadow = darkening[window] * nearness / np.maximum(near_all[window], 0.12)
        alpha = np.minimum(alpha * 2, 1)
        total = alpha + shadow * (1 - alpha)
        total = np.where(total > ALPHA_FLOOR, total, 0)
        colour = full[window] * (alpha / np.maximum(total, 1e-4))[..., None]
        trimmed = _trim(np.dstack([colour, total]), left, top)
        sprites[name] = Sprite(*trimmed, seen) if trimmed else None
    return sprites


def cut_overlay(clean, coverage, numbers, number):
    """The overlay as drawn over the room, without shadows of its own (it casts none).

    `coverage` and `numbers` must come from a mask rendered without the findable things: the overlay keeps its
    whole outline, and covers whatever is drawn beneath it in the layout.
    """
    own = numbers == number
    if not own.any():
        return None
    window, left, top = _window(own, 2, coverage.shape)
    alpha = np.minimum(coverage[window] * own[window] * 1.5, 1)
    trimmed = _trim(np.dstack([clean[window], alpha]), left, top)
    return Sprite(*trimmed, int(own.sum())) if trimmed else None
