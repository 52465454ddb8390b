#!/usr/bin/env python3
"""Checks the baked rooms in content/modules against what their layouts must hold, and checks that a player can
find what a round asks for: on screen, above the panel, clear of every other choosable item, mostly in view, and
not hidden under an overlay, nor too dark to be seen (its brightest tenth near black); and that no overlay has a
hole where a thing stands in front of it.

With --contrast it also refuses a choosable thing that hardly stands out from the ring of background round it.
With --words it refuses a word a player would take for another thing in the room: a look-alike word (lamp and
lantern), a wallpaper's motif, or a thing that another item's picture shows (the fish on a fishing rod). With
--size it refuses a choosable thing less than 8 stage pixels across its narrow way, or smaller than 200 square stage
pixels in all (a 10 by 20 thing): a long thin thing is easy to see, a speck is not. With --shapes it refuses two
choosable things whose panel pictures have one silhouette.

usage: tools/art/check_rooms.py [--contrast] [--words] [--size] [--shapes] [GAME[/KEY]]...
(exit status 1 when anything is wrong)
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as tree

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "art"))
from catalogue import CENTRED, PANEL_TOP, ROOMS as GAMES  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STAGE = (1024, 600)
LEAST_VISIBLE = 0.5
LEAST_PIXELS = 200  # opaque pixels, at twice the stage, below which a thing is too small to tap
OPAQUE = 0.5
SHADOW_BLACK = 3  # a shadow's pixels are black; the darkest thing is a little lighter
DARKEST_SEEN = 40  # luminance, of 255, that the brightest tenth of a choosable thing's pixels must reach
ITEM_TYPES = ("it", "itmulti")
LEAST_ACROSS = 16  # pixels at twice the stage: the narrowest a choosable thing may be, its narrow way
LEAST_AREA = 800  # square pixels at twice the stage: the least a choosable thing's rectangle may cover
OPTIONS = ("--contrast", "--words", "--size", "--shapes")

class Room:
    def __init__(self, game, key):
        self.game = game
        self.key = key
        self.number = key.split("_")[0]
        self.module = os.path.join(REPO, "content", "modules", game)
        self.pictures = os.path.join(self.module, "pictures", "rooms", self.number)
        self.entries = [e for e in tree.parse(os.path.join(self.module, "layouts", "rooms", key + ".xml")).getroot()]
        report = os.path.join(REPO, "art", "baked", game, self.number + ".json")
        self.report = {}
        if os.path.exists(report):
            with open(report) as text:
                self.report = json.load(text)
        self.faults = []
        self.options = set()

    def fault(self, text):
        self.faults.append(f"{self.game} {self.key}: {text}")

    def picture_path(self, name):
        for suffix in (".webp", ".png", ".jpg"):
            path = os.path.join(self.pictures, name + suffix)
            if os.path.exists(path):
                return path
        return None

    def alpha(self, name):
        """The opacity of the thing itself: its cast shadow (black in the picture) does not count."""
        rgba = np.array(Image.open(self.picture_path(name)).convert("RGBA"))
        body = rgba[..., :3].max(axis=2) > SHADOW_BLACK
        return rgba[..., 3] / 255.0 * body

    def items(self):
        return [e for e in self.entries if e.get("type") in ITEM_TYPES]

    def background(self):
        """The luminance of the room's background at twice the stage, read once."""
        if not hasattr(self, "_background"):
            picture = Image.open(self.picture_path(f"deco_{self.number}_0")).convert("RGB")
            self._background = _luminance(np.array(picture.resize((STAGE[0] * 2, STAGE[1] * 2)), float))
        return self._background


def check_shape(room, expected):
    entries, items = room.entries, room.items()
    if not entries or entries[0].get("name") != f"deco_{room.number}_0":
        room.fault("the layout does not open with its background")
    if len(items) != expected["items"]:
        room.fault(f"{len(items)} item entries, not {expected['items']}")
    multis = [i for i, e in enumerate(items) if e.get("type") == "itmulti"]
    if expected.get("multi"):
        index, count = expected["multi"]
        if multis != [index]:
            room.fault(f"multi-part item at {multis}, not at {index}")
        elif len(items[index].findall("multi")) != count:
            room.fault(f"the multi-part item has {len(items[index].findall('multi'))} pieces, not {count}")
    elif multis:
        room.fault("a multi-part item where none belongs")
    gems = [e.get("name") for e in entries if e.get("type") == "gem"]
    if sorted(gems) != sorted(expected["gems"]):
        room.fault(f"gems {gems}, not {expected['gems']}")
    decoys = [i for i, e in enumerate(entries) if e.get("type") == "trash"]
    if sorted(entries[i].get("name") for i in decoys) != sorted(expected.get("decoys", [])):
        room.fault(f"decoys {[entries[i].get('name') for i in decoys]}, not {expected.get('decoys', [])}")
    elif decoys and decoys != list(range(len(entries) - len(decoys), len(entries))):
        room.fault("the decoys are not the last entries")
    overlay = f"deco_{room.number}_1"
    where = [i for i, e in enumerate(entries) if e.get("name") == overlay]
    wanted = expected.get("overlay_after")
    if wanted is None:
        if where:
            room.fault("an overlay where none belongs")
        return
    if len(where) != 1:
        room.fault("no overlay")
        return
    items_before = sum(1 for e in entries[: where[0]] if e.get("type") in ITEM_TYPES)
    if wanted == "items" and items_before != len(items):
        room.fault("the overlay does not follow all the items")
    if wanted == "last" and where[0] != len(entries) - 1:
        room.fault("the overlay is not last")
    if isinstance(wanted, int) and items_before != wanted + 1:
        room.fault(f"the overlay follows entry {items_before - 1}, not {wanted}")


def _items_before(entries, index):
    return sum(1 for e in entries[:index] if e.get("type") in ITEM_TYPES)


def check_order(room, expected):
    """Where the gems and the second overlay stand among the items. Gems follow the item entry that `gems_after`
    names, or else come after all the items and after the overlay, but for the first `gems_under_overlay` of them,
    drawn beneath it."""
    entries, items = room.entries, len(room.items())
    gems = [i for i, e in enumerate(entries) if e.get("type") == "gem"]
    after = expected.get("gems_after")
    wrong = [entries[i].get("name") for i in gems if _items_before(entries, i) != (items if after is None else after + 1)]
    if wrong:
        room.fault(f"gems {wrong} do not follow {'the last item' if after is None else f'entry {after}'}")
    overlays = [i for i, e in enumerate(entries) if e.get("name") == f"deco_{room.number}_1"]
    if after is None and overlays and gems:
        under = [entries[i].get("name") for i in gems if i < overlays[0]]
        wanted = [entries[i].get("name") for i in gems[: expected.get("gems_under_overlay", 0)]]
        if under != wanted:
            room.fault(f"gems {under} drawn beneath the overlay, not {wanted}")
    second = [i for i, e in enumerate(entries) if e.get("name") == f"deco_{room.number}_2"]
    wanted = expected.get("second_overlay_after")
    if wanted is None:
        if second:
            room.fault("a second overlay where none belongs")
    elif len(second) != 1:
        room.fault("no second overlay")
    elif _items_before(entries, second[0]) != wanted + 1:
        room.fault(f"the second overlay follows entry {_items_before(entries, second[0]) - 1}, not {wanted}")


def piece_names(room, group, count):
    """The symbols of a multi-part item's pieces in layout order: Ashgrove's puzzle_1_1 to puzzle_1_5, Fernhollow's
    feathers_3_item_4 down to feathers_1_item_4."""
    if CENTRED[room.game]:
        return [f"{group}_{k}_item_{room.number}" for k in range(count, 0, -1)]
    return [f"{group}_{room.number}_{k}" for k in range(1, count + 1)]


def _singular(word):
    return word[:-1] if word.endswith("s") and not word.endswith("ss") else word


def _clashes(word, scenery):
    """True when a player told `word` might tap the scenery instead: the word holds the scenery's noun."""
    noun = _singular(scenery)
    return noun in [_singular(w) for w in word.split()]


def _head(word):
    """The noun a word names: "ball" of "crystal ball", and of "ball of yarn"."""
    words = word.split(" of ")[0].split()
    return _singular(words[-1]) if words else word


def _same_noun(word, other):
    """True when a player told one of the two might tap the other: one is the other's head noun."""
    whole = " ".join(_singular(w) for w in word.split())
    other_whole = " ".join(_singular(w) for w in other.split())
    return whole == _head(other) or _head(word) == other_whole


def check_head_nouns(room, choosable, words, scenery):
    """A word a round can ask for is not the head noun of another thing's in the room, nor the reverse: told
    "doll" beside a nesting doll, or "crystal ball" beside a ball, the player cannot tell which is meant."""
    told = set()
    for word in choosable:
        for other in words + sorted(scenery):
            if other != word and _same_noun(word, other) and (other, word) not in told:
                told.add((word, other))
                room.fault(f"'{word}' and '{other}' name the same kind of thing")


def check_names(room, expected, first_visit_names):
    words, choosable = [], []
    scenery = set(room.report.get("scenery", []))
    centred = CENTRED[room.game]
    for index, entry in enumerate(room.items()):
        name = entry.get("name")
        if entry.get("type") == "itmulti":
            words.append(name.replace("_", " "))
            if index <= expected["choosable"]:
                choosable.append(words[-1])
            pieces = [piece.get("name") for piece in entry.findall("multi")]
            if pieces != piece_names(room, name, len(pieces)):
                room.fault(f"the pieces of {name} are {pieces}, not {piece_names(room, name, len(pieces))}")
            for piece in entry.findall("multi"):
                if not room.picture_path(piece.get("art") or piece.get("name")):
                    room.fault(f"no picture for piece {piece.get('name')}")
            continue
        match = re.fullmatch(rf"(.+)_item_{room.number}", name)
        if not match:
            room.fault(f"item symbol {name} is not <object>_item_{room.number}")
        word = entry.get("item_name") if not centred else (match[1].replace("_", " ") if match else name)
        if match and not centred and word != match[1].replace("_", " "):
            room.fault(f"{name}: word '{word}' is not its object part")
        words.append(word)
        if index <= expected["choosable"]:
            choosable.append(word)
        if any(_clashes(word, thing) for thing in scenery):
            room.fault(f"'{word}' also names scenery of the room")
        if not room.picture_path(entry.get("art") or name):
            room.fault(f"no picture for {name}")
        if entry.get("active") != "0":
            room.fault(f"{name} is not inactive")
        if index <= expected["choosable"]:
            if index <= expected["panel"] and not room.picture_path(name + "_hud"):
                room.fault(f"no panel picture for {name}")
            negative = name + ("_hud_neg" if centred else "_neg")
            if expected["negatives"] and index <= 30 and not room.picture_path(negative):
                room.fault(f"no negative panel picture for {name}")
            if first_visit_names is not None and name not in first_visit_names and index not in expected.get("new_at", []):
                room.fault(f"{name} at {index} can be chosen but is not an item of the first visit")
    check_opacity(room, expected)
    repeated = {w for w in words if words.count(w) > 1}
    if repeated:
        room.fault(f"words used twice: {sorted(repeated)}")
    check_head_nouns(room, choosable, words, scenery)
    if "--words" in room.options:
        from confusions import check_look_alikes, check_shown

        check_look_alikes(room, choosable, words, scenery)
        check_shown(room, expected)
    for entry in room.entries:
        if entry.get("type") in ("bd", "g", "gem", "trash") and not room.picture_path(entry.get("art") or entry.get("name")):
            room.fault(f"no picture for {entry.get('name')}")


def check_opacity(room, expected):
    """Items are opaque but for the one the catalogue dims, which holds its opacity exactly as given."""
    index, wanted = expected.get("dimmed") or (None, None)
    dimmed = []
    for k, entry in enumerate(room.items()):
        alpha = entry.get("alpha")
        if alpha is not None and float(alpha) != 1:
            dimmed.append((k, float(alpha)))
    if wanted is None and dimmed:
        room.fault(f"items drawn faded: {dimmed}")
    elif wanted is not None and (len(dimmed) != 1 or dimmed[0][1] != wanted or index not in (None, dimmed[0][0])):
        room.fault(f"items drawn faded: {dimmed}, not entry {index} at {wanted}")


def _placements(room):
    """{symbol: (kind, x, y, picture)} of every item, piece and gem."""
    placed = {}
    for entry in room.entries:
        parts = [("piece", p) for p in entry.findall("multi")] if entry.get("type") == "itmulti" else [(entry.get("type"), entry)]
        for kind, part in parts:
            if kind in ("it", "piece", "gem"):
                placed[part.get("name")] = (kind, part.get("pX"), part.get("pY"), part.get("art") or part.get("name"))
    return placed


# What each second visit keeps of its first visit's item entries (the multi-part item among them, by its name):
# "indices" keeps every one at its own entry index; "order" keeps all but `dropped` of them in their order; "set"
# keeps all but `dropped`, some of them in other places. What a second visit adds stands at the entry indices
# `added`, and nowhere else.
SECOND_VISITS = {
    "ashgrove": {
        "1_2": dict(keeps="order", dropped=1, added=[]),
        "2_2": dict(keeps="set", dropped=1, added=list(range(40, 46))),
        "3_2": dict(keeps="order", dropped=4, added=[31, *range(34, 40)]),
        "5_2": dict(keeps="set", dropped=1, added=list(range(39, 44))),
        "6_2": dict(keeps="set", dropped=1, added=[11, 41]),
    },
    "fernhollow": {key: dict(keeps="indices", dropped=0, added=[]) for key in ("3_2", "4_2", "12_2")},
}


def check_kept(room, first, kept):
    """A second visit holds its first visit's items as `kept` (an entry of SECOND_VISITS) says."""
    before = [e.get("name") for e in first.items()]
    after = [e.get("name") for e in room.items()]
    if kept["keeps"] == "indices":
        moved = [(k, a, b) for k, (a, b) in enumerate(zip(before, after)) if a != b]
        if len(before) != len(after) or moved:
            room.fault(f"the first visit's items are not kept at their entry indices: {moved[:3]}")
        return
    added = [k for k, name in enumerate(after) if name not in before]
    if added != kept["added"]:
        room.fault(f"new items at entries {added}, not {kept['added']}")
    dropped = [name for name in before if name not in after]
    if len(dropped) != kept["dropped"]:
        room.fault(f"drops {len(dropped)} of the first visit's items ({dropped}), not {kept['dropped']}")
    if kept["keeps"] == "order" and [n for n in after if n in before] != [n for n in before if n in after]:
        room.fault("the first visit's items are not kept in their order")


def check_moves(room, first, expected):
    """A second visit moves as many items, pieces and gems as it says, and shows each moved one in a picture
    rendered where it now lies. A move is counted where the thing stands: one only turned in its place, or drawn
    again there, has not moved for a player who looks for it where it was."""
    before, counts = _placements(first), {"it": 0, "piece": 0, "gem": 0}
    for name, (kind, x, y, picture) in _placements(room).items():
        if name not in before:
            continue
        shifted = (x, y) != before[name][1:3]
        rendered = picture != before[name][3]
        if shifted and not rendered:
            room.fault(f"{name} moved but keeps the picture of where it stood")
        if shifted:
            counts[kind] += 1
    if tuple(counts.values()) != expected["moved"]:
        room.fault(f"moves {counts['it']} items, {counts['piece']} pieces and {counts['gem']} gems, not {expected['moved']}")


def placed_box(room, entry):
    """(left, top, alpha) of an entry's picture on the stage at twice its size."""
    name = entry.get("art") or entry.get("name")
    alpha = room.alpha(name)
    left, top = float(entry.get("pX")) * 2, float(entry.get("pY")) * 2
    if CENTRED[room.game]:
        left -= (alpha.shape[1] // 2 // 2) * 2
        top -= (alpha.shape[0] // 2 // 2) * 2
    return int(round(left)), int(round(top)), alpha


def check_findability(room, expected):
    """Choosable items and gems: on the stage, above the panel, mostly in view, clear of each other."""
    seen = {}
    for visit in room.report.get("visits", {}).get(room.key, []):
        seen[visit["picture"]] = visit
    panel = PANEL_TOP[room.game] * 2
    covered = np.zeros((STAGE[1] * 2, STAGE[0] * 2), "i4")
    owners = {}
    taps, opaques = [], []
    live = [(i, e) for i, e in enumerate(room.items()) if i <= expected["choosable"]]
    live += [(None, e) for e in room.entries if e.get("type") == "gem"]
    for index, entry in live:
        parts = entry.findall("multi") if entry.get("type") == "itmulti" else [entry]
        for part in parts:
            label = part.get("name")
            if not room.picture_path(part.get("art") or label):
                continue  # reported with the names
            left, top, alpha = placed_box(room, part)
            opaque = alpha > OPAQUE
            rows, columns = np.nonzero(opaque)
            if not len(rows):
                room.fault(f"{label} is invisible")
                continue
            y0, y1 = top + rows.min(), top + rows.max()
            x0, x1 = left + columns.min(), left + columns.max()
            if x0 < 0 or y0 < 0 or x1 >= STAGE[0] * 2 or y1 >= STAGE[1] * 2:
                room.fault(f"{label} reaches off the stage")
                continue
            if y1 > panel:
                room.fault(f"{label} reaches under the panel (to y {y1 / 2:.0f})")
            if opaque.sum() < LEAST_PIXELS:
                room.fault(f"{label} is too small to find ({opaque.sum()} pixels)")
            report = seen.get(part.get("art") or label)
            if report is None:
                room.fault(f"{label} has no entry in the bake report, so how much of it is in view is not known")
            elif report["visible"] < LEAST_VISIBLE:
                room.fault(f"{label} is mostly hidden ({report['visible']:.0%} in view)")
            taps.append((label, _tap_area(room, left, top, alpha)))
            opaques.append((label, left, top, opaque))
            check_brightness(room, label, part.get("art") or label, opaque)
            if "--contrast" in room.options:
                check_contrast(room, label, part.get("art") or label, left, top, opaque)
            if "--size" in room.options and index is not None:
                check_size(room, label, x1 - x0 + 1, y1 - y0 + 1)
            window = covered[top : top + alpha.shape[0], left : left + alpha.shape[1]]
            clash = np.unique(window[opaque[: window.shape[0], : window.shape[1]]])
            for other in clash[clash > 0]:
                room.fault(f"{label} overlaps {owners[other]}")
            number = len(owners) + 1
            owners[number] = label
            window[opaque[: window.shape[0], : window.shape[1]]] = number
    check_taps(room, taps, opaques)
    check_decoys(room, opaques)


def check_brightness(room, label, name, opaque):
    """Nearly every thing that is too dark to see stands in a dark corner too, so the thing's own light decides:
    its edges and highlights, the brightest tenth of it, must be more than near black."""
    rgb = np.array(Image.open(room.picture_path(name)).convert("RGB"), float)
    luminance = rgb @ np.array([0.2126, 0.7152, 0.0722])
    body = opaque & (rgb.max(axis=2) > SHADOW_BLACK)
    if body.any() and np.percentile(luminance[body], 90) < DARKEST_SEEN:
        room.fault(f"{label} is too dark to see (its brightest tenth {np.percentile(luminance[body], 90):.0f} of 255)")


def check_size(room, label, width, height):
    """A choosable thing must be big enough to see and tap: a 5-pixel-wide spoon is neither."""
    if min(width, height) < LEAST_ACROSS:
        room.fault(f"{label} is {width / 2:g} by {height / 2:g} stage pixels, under {LEAST_ACROSS // 2:g} across")
    elif width * height < LEAST_AREA:
        room.fault(f"{label} is {width / 2:g} by {height / 2:g} stage pixels, under {LEAST_AREA // 4:g} square pixels")


RING = (6, 20)  # pixels at twice the stage: the ring of background round a thing that it is seen against
LEAST_CONTRAST = 10  # luminance, of 255, by which a thing's brightest (or darkest) tenth must differ from its ring


def _luminance(rgb):
    return rgb @ np.array([0.2126, 0.7152, 0.0722])


def _grown(mask, pixels):
    """The mask widened by `pixels` in every direction (a square reach, as numpy alone allows)."""
    grown = mask.copy()
    for _ in range(pixels):
        step = grown.copy()
        step[1:] |= grown[:-1]
        step[:-1] |= grown[1:]
        step[:, 1:] |= grown[:, :-1]
        step[:, :-1] |= grown[:, 1:]
        grown = step
    return grown


def contrast(room, name, left, top, opaque):
    """How far a thing stands out from the background round it: the larger of how much its brightest tenth is
    above the ring's middle, and how much its darkest tenth is below it."""
    rgb = np.array(Image.open(room.picture_path(name)).convert("RGB"), float)
    body = opaque & (rgb.max(axis=2) > SHADOW_BLACK)
    if not body.any():
        return None
    background = room.background()
    near, far = RING
    pad = far + 1
    height, width = opaque.shape
    canvas = np.zeros((height + 2 * pad, width + 2 * pad), bool)
    canvas[pad : pad + height, pad : pad + width] = opaque
    ring = _grown(canvas, far) & ~_grown(canvas, near)
    rows, columns = np.nonzero(ring)
    rows, columns = rows + top - pad, columns + left - pad
    inside = (rows >= 0) & (rows < background.shape[0]) & (columns >= 0) & (columns < background.shape[1])
    if not inside.any():
        return None
    around = np.median(background[rows[inside], columns[inside]])
    thing = _luminance(rgb)[body]
    return max(np.percentile(thing, 90) - around, around - np.percentile(thing, 10))


def check_contrast(room, label, name, left, top, opaque):
    """A thing seen against the background round it: a grey shape on a black ground is lost however light its
    highlights are by themselves, and a dark one on a dark wall likewise."""
    found = contrast(room, name, left, top, opaque)
    if found is not None and found < LEAST_CONTRAST:
        room.fault(f"{label} hardly stands out from what is round it (by {found:.0f} of 255)")


def check_decoys(room, opaques):
    """A decoy takes every tap on its rectangle and is drawn over the items, so a choosable item must not lie
    mostly under one."""
    rectangles = []
    for entry in room.entries:
        if entry.get("type") == "trash" and room.picture_path(entry.get("art") or entry.get("name")):
            left, top, alpha = placed_box(room, entry)
            rectangles.append((entry.get("name"), (left, top, left + alpha.shape[1], top + alpha.shape[0])))
    for label, left, top, opaque in opaques:
        for decoy, rectangle in rectangles:
            share = _share_inside(rectangle, left, top, opaque)
            if share > DECOY_SHARE:
                room.fault(f"{label} lies {share:.0%} under the decoy {decoy}, which takes its taps")


DECOY_SHARE = 0.5
TAP_SQUARE = 25  # half the side of the square round an item's origin that also takes its taps
STOLEN_SHARE = 0.25


SQUARE_SHARE = 0.5


def _tap_area(room, left, top, alpha):
    """At twice the stage: the picture's rectangle, and the square round the item's origin."""
    width, height = alpha.shape[1], alpha.shape[0]
    origin = (left + width // 2, top + height // 2) if CENTRED[room.game] else (left, top)
    half = TAP_SQUARE * 2
    return (left, top, left + width, top + height), (origin[0] - half, origin[1] - half, origin[0] + half, origin[1] + half)


def _share_inside(area, left, top, opaque):
    x0, y0, x1, y1 = area
    rows, columns = np.nonzero(opaque)
    ys, xs = rows + top, columns + left
    return ((xs >= x0) & (xs < x1) & (ys >= y0) & (ys < y1)).sum() / max(1, len(rows))


def check_taps(room, taps, opaques):
    """A choosable item's picture (transparent parts too) must not cover much of another one, nor its tap
    square most of one, or a tap on that one may find it instead."""
    for label, (rectangle, square) in taps:
        for other, left, top, opaque in opaques:
            if other == label:
                continue
            share = _share_inside(rectangle, left, top, opaque)
            if share > STOLEN_SHARE:
                room.fault(f"the picture of {label} covers {share:.0%} of {other}")
            share = _share_inside(square, left, top, opaque)
            if share > SQUARE_SHARE:
                room.fault(f"the tap square of {label} covers {share:.0%} of {other}")


SILHOUETTE_SIDE = 64  # pixels of the square that two silhouettes are scaled into to be compared
# The share of two silhouettes that overlap (intersection over union) at which a player cannot tell them apart by
# shape alone. A tomato and a chestnut (0.95), a skull and a crystal ball (0.90 to 0.91), a bucket and a folded map
# (0.90) are one shape at the panel's size; an egg and a teapot (0.89), a frog and a cauldron (0.89) still differ
# by the teapot's lid and the frog's eyes.
SAME_SILHOUETTE = 0.895


def silhouette(room, name):
    """The thing's panel picture (or, where it has none, its own) as a shape: its opaque pixels, trimmed, scaled to
    fit a square with its aspect kept, and centred there."""
    rgba = np.array(Image.open(room.picture_path(name + "_hud") or room.picture_path(name)).convert("RGBA"))
    shape = (rgba[..., 3] > OPAQUE * 255) & (rgba[..., :3].max(axis=2) > SHADOW_BLACK)
    rows, columns = np.nonzero(shape)
    if not len(rows):
        return None
    shape = shape[rows.min() : rows.max() + 1, columns.min() : columns.max() + 1]
    scale = SILHOUETTE_SIDE / max(shape.shape)
    size = (max(1, round(shape.shape[1] * scale)), max(1, round(shape.shape[0] * scale)))
    scaled = np.array(Image.fromarray(shape.astype("u1") * 255).resize(size, Image.BILINEAR)) > 127
    square = np.zeros((SILHOUETTE_SIDE, SILHOUETTE_SIDE), bool)
    top, left = (SILHOUETTE_SIDE - scaled.shape[0]) // 2, (SILHOUETTE_SIDE - scaled.shape[1]) // 2
    square[top : top + scaled.shape[0], left : left + scaled.shape[1]] = scaled
    return square


def check_silhouettes(room, expected):
    """No two things a round can choose have the same silhouette, or a silhouette round asks for either of them by
    one shape. The pieces of one multi-part item are one thing; each is held against the other items."""
    shapes = []
    for index, entry in enumerate(room.items()):
        if index > expected["choosable"]:
            break
        parts = entry.findall("multi") if entry.get("type") == "itmulti" else [entry]
        for part in parts:
            if room.picture_path(part.get("name") + "_hud") or room.picture_path(part.get("name")):
                shapes.append((index, part.get("name"), silhouette(room, part.get("name"))))
    for k, (index, name, shape) in enumerate(shapes):
        for other_index, other, other_shape in shapes[k + 1 :]:
            if other_index == index or shape is None or other_shape is None:
                continue
            share = (shape & other_shape).sum() / (shape | other_shape).sum()
            if share >= SAME_SILHOUETTE:
                room.fault(f"{name} and {other} have one silhouette ({share:.2f} of their shapes overlap)")


def check(game, key, options=()):
    expected = GAMES[game][key]
    room = Room(game, key)
    room.options = set(options)
    first_names = None
    if expected.get("first"):
        first = Room(game, expected["first"])
        first_names = {e.get("name") for e in first.items()}
        if expected.get("moved"):
            check_moves(room, first, expected)
        kept = SECOND_VISITS.get(game, {}).get(key)
        if kept is None:
            room.fault("a second visit that the check does not know")
        else:
            check_kept(room, first, kept)
    check_shape(room, expected)
    check_order(room, expected)
    check_names(room, expected, first_names)
    check_findability(room, expected)
    from overlays import check_overlays

    check_overlays(room, expected)
    if "--shapes" in room.options:
        check_silhouettes(room, expected)
    if "_" not in key:
        check_room_bytes(room)
    return room.faults


# The design asks at most 1.5 MB of content for a room, its pictures and its layouts with every visit's; the largest
# rooms hold about 0.7 MB today, and a little over the design's figure is allowed before the check refuses a room.
ROOM_BYTES = 2_000_000
CONTENT_BYTES = 90_000_000  # all of content/, what the app ships


def room_bytes(room):
    """The bytes of a room's own files: its pictures, the origins of its symbols and every visit's layout."""
    layouts = os.path.join(room.module, "layouts", "rooms")
    files = [os.path.join(room.pictures, f) for f in os.listdir(room.pictures)] if os.path.isdir(room.pictures) else []
    files += [os.path.join(layouts, f) for f in os.listdir(layouts) if f.split(".")[0].split("_")[0] == room.number]
    files.append(os.path.join(room.module, "symbols", "rooms", room.number + ".xml"))
    return sum(os.path.getsize(f) for f in files if os.path.isfile(f))


def check_room_bytes(room):
    size = room_bytes(room)
    if size > ROOM_BYTES:
        room.fault(f"the room's files hold {size / 1e6:.2f} MB, over {ROOM_BYTES / 1e6:g} MB")


def content_bytes():
    total = 0
    for folder, _, files in os.walk(os.path.join(REPO, "content")):
        total += sum(os.path.getsize(os.path.join(folder, f)) for f in files)
    return total


def baked_keys(game):
    folder = os.path.join(REPO, "content", "modules", game, "layouts", "rooms")
    if not os.path.isdir(folder):
        return []
    keys = [f[:-4] for f in os.listdir(folder) if f.endswith(".xml")]
    return sorted(keys, key=lambda k: [int(p) for p in k.split("_")])


def main(arguments):
    targets, faults = [], []
    options = [a for a in arguments if a in OPTIONS]
    arguments = [a for a in arguments if a not in OPTIONS]
    for argument in arguments or list(GAMES):
        game, _, key = argument.partition("/")
        if key:
            targets.append((game, key))
            continue
        # A whole game is every layout its catalogue names, so that one never baked is missed rather than skipped.
        baked = baked_keys(game)
        faults += [f"{game} {k}: no layout" for k in GAMES.get(game, {}) if k not in baked]
        faults += [f"{game} {k}: a layout that the catalogue does not name" for k in baked if k not in GAMES.get(game, {})]
        targets += [(game, k) for k in baked if k in GAMES.get(game, {})]
    if not targets and not faults:
        faults.append("nothing to check")
    if content_bytes() > CONTENT_BYTES:
        faults.append(f"content/ holds {content_bytes() / 1e6:.1f} MB, over {CONTENT_BYTES / 1e6:g} MB")
    for game, key in targets:
        found = check(game, key, options)
        faults += found
        print(f"{game} {key}: {'ok' if not found else f'{len(found)} faults'}")
    for fault in faults:
        print("  " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
