#!/usr/bin/env python3
"""Checks the baked overlays against the findable things drawn beneath them in layout order.

An overlay whose cut-out follows the outline of a thing standing in front of it has a hole: once the thing is
taken, the room behind the overlay shows through. And a thing drawn beneath an overlay is covered by it wherever
their pictures meet, so it must still be at least half in view.

usage: tools/art/overlays.py [GAME[/KEY]]...   (lists holes and covered things; exit status 1 when any)
"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_rooms import GAMES, ITEM_TYPES, LEAST_VISIBLE, OPAQUE, STAGE, Room, baked_keys, placed_box  # noqa: E402

HOLE_PIXELS = 150  # at twice the stage: fewer is a ragged edge of the overlay, not a hole
# A hole has the thing's shape: the thing fills most of it. A gap of the overlay's own (between reeds, say) that a
# thing behind it shows through is larger than the part of the thing seen there.
FILLED = 0.6
CLOSING = 16  # pixels at twice the stage: gaps narrower than twice this belong inside the overlay's outline
# A thing standing on an overlay's top, in front of its rim, cuts a notch as wide as itself into the outline.
NOTCH = 56
SHRINK = 4
WINDOW = 160  # pixels round a thing within which the gaps it may have cut are measured


def _grow(mask, reach, axes=(0, 1)):
    """The mask grown by `reach` pixels along the axes (both: a square), by running maxima along each."""
    grown = mask.copy()
    for axis in axes:
        step = grown.copy()
        for shift in range(1, reach + 1):
            step[tuple(np.s_[shift:] if a == axis else np.s_[:] for a in (0, 1))] |= grown[tuple(np.s_[:-shift] if a == axis else np.s_[:] for a in (0, 1))]
            step[tuple(np.s_[:-shift] if a == axis else np.s_[:] for a in (0, 1))] |= grown[tuple(np.s_[shift:] if a == axis else np.s_[:] for a in (0, 1))]
        grown = step
    return grown


def outline(opaque):
    """What lies inside an overlay's outline: its opaque pixels, enclosed gaps, and narrow notches closed."""
    # A margin wide enough that the closing never reaches its outer edge, where the outside is flooded from.
    margin = 2 * CLOSING + 2
    padded = np.pad(opaque, margin)
    closed = ~_grow(~_grow(padded, CLOSING), CLOSING)
    closed |= ~_grow(~_grow(padded, NOTCH, (1,)), NOTCH, (1,))
    # The outside is flooded at a quarter of the size (a flood is slow), where a block is closed if any of it is.
    rows, columns = (-(-n // SHRINK) * SHRINK for n in closed.shape)
    blocks = np.pad(closed, ((0, rows - closed.shape[0]), (0, columns - closed.shape[1])))
    blocks = blocks.reshape(rows // SHRINK, SHRINK, columns // SHRINK, SHRINK).any(axis=(1, 3))
    picture = Image.fromarray(np.where(blocks, 255, 0).astype("u1")).copy()  # writable: the array is shared
    ImageDraw.floodfill(picture, (0, 0), 128)
    outside = np.repeat(np.repeat(np.array(picture) == 128, SHRINK, axis=0), SHRINK, axis=1)
    outside = outside[: closed.shape[0], : closed.shape[1]]
    # A block that the outline only grazes stopped the flood whole; its open pixels beside the outside are outside
    # too, or a strip of them along the edge would join a notch and make it look far larger than what cut it.
    open_edge = ~closed & ~outside
    for _ in range(3 * SHRINK):
        outside |= _grow(outside, 1) & open_edge
    return ~outside[margin:-margin, margin:-margin]


def hole_pixels(body, cover, inside):
    """Pixels of the thing in gaps of the overlay's outline that have its shape, so that it must have cut them."""
    gaps = inside & ~cover
    candidates = body & gaps
    if candidates.sum() < HOLE_PIXELS:
        return 0
    picture = Image.fromarray(np.where(gaps, 255, 0).astype("u1")).copy()
    found, left = 0, candidates.copy()
    for _ in range(40):
        rows, columns = np.nonzero(left)
        if not len(rows):
            break
        ImageDraw.floodfill(picture, (int(columns[0]), int(rows[0])), 128)
        gap = np.array(picture) == 128
        if (gap & body).sum() >= FILLED * gap.sum():
            found += int((gap & body).sum())
        left &= ~gap
        picture = Image.fromarray(np.where(gaps & ~gap, 255, 0).astype("u1")).copy()
        gaps &= ~gap
    return found


def _on_stage(room, entry):
    """The entry's opacity on a stage-sized canvas at twice the stage."""
    left, top, alpha = placed_box(room, entry)
    canvas = np.zeros((STAGE[1] * 2, STAGE[0] * 2), "f4")
    y0, x0 = max(0, top), max(0, left)
    y1, x1 = min(canvas.shape[0], top + alpha.shape[0]), min(canvas.shape[1], left + alpha.shape[1])
    if y1 > y0 and x1 > x0:
        canvas[y0:y1, x0:x1] = alpha[y0 - top : y1 - top, x0 - left : x1 - left]
    return canvas


def _beneath(room):
    """(overlay entry, [(label, entry index or None, picture entry)] drawn before it) for each overlay."""
    found, drawn = [], []
    items = 0
    for entry in room.entries[1:]:
        kind = entry.get("type")
        if kind in ITEM_TYPES:
            parts = entry.findall("multi") if kind == "itmulti" else [entry]
            drawn += [(part.get("name"), items, part) for part in parts]
            items += 1
        elif kind == "gem":
            drawn.append((entry.get("name"), None, entry))
        elif kind in ("bd", "g") and entry.get("name", "").startswith(f"deco_{room.number}_"):
            found.append((entry, list(drawn)))
    return found


def check_overlays(room, expected):
    """Faults for holes in the room's overlays and for choosable things that an overlay hides."""
    holes = []
    for overlay, beneath in _beneath(room):
        if not room.picture_path(overlay.get("art") or overlay.get("name")):
            continue
        cover = _on_stage(room, overlay) > OPAQUE
        inside = outline(cover)
        for label, index, entry in beneath:
            if not room.picture_path(entry.get("art") or label):
                continue
            body = _on_stage(room, entry) > OPAQUE
            if not body.any():
                continue
            rows, columns = np.nonzero(body)
            around = np.s_[max(0, rows.min() - WINDOW) : rows.max() + WINDOW, max(0, columns.min() - WINDOW) : columns.max() + WINDOW]
            hole = hole_pixels(body[around], cover[around], inside[around])
            if hole >= HOLE_PIXELS:
                holes.append(label)
                room.fault(f"{overlay.get('name')} has a hole of {hole} pixels where {label} stands")
            if index is not None and index > expected["choosable"]:
                continue
            uncovered = 1 - (body & cover).sum() / body.sum()
            if uncovered < LEAST_VISIBLE:
                room.fault(f"{label} is mostly under {overlay.get('name')} ({uncovered:.0%} in view)")
    return holes


def main(arguments):
    targets = []
    for argument in arguments or list(GAMES):
        game, _, key = argument.partition("/")
        targets += [(game, k) for k in ([key] if key else baked_keys(game))]
    faults = []
    for game, key in targets:
        room = Room(game, key)
        check_overlays(room, GAMES[game][key])
        faults += room.faults
        if room.faults:
            print(f"{game} {key}: {len(room.faults)} faults")
    for fault in faults:
        print("  " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
