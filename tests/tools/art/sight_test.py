"""The content check's rules for what a player can see of a thing: at least 8 stage pixels across its narrow way and
200 square stage pixels in all, and standing out from the background round it. Each case is a small made-up Briarstone room with one item."""
import json
import os
import sys
import tempfile
import unittest
from unittest import mock

import numpy as np
from PIL import Image

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "art"))
import check_rooms  # noqa: E402

LAYOUT = """<data>
  <asset type="bd" name="deco_1_0" pX="0" pY="0"/>
  <asset type="it" name="thing_item_1" item_name="thing" active="0" pX="300" pY="200"/>
</data>
"""


def faults_of(thing, background, options):
    """The faults the check finds in a room whose one item is the RGBA picture `thing`, on a grey `background`."""
    with tempfile.TemporaryDirectory() as repo:
        module = os.path.join(repo, "content", "modules", "briarstone")
        pictures = os.path.join(module, "pictures", "rooms", "1")
        os.makedirs(pictures)
        os.makedirs(os.path.join(module, "layouts", "rooms"))
        with open(os.path.join(module, "layouts", "rooms", "1.xml"), "w") as out:
            out.write(LAYOUT)
        Image.new("RGB", (2048, 1200), (background,) * 3).save(os.path.join(pictures, "deco_1_0.png"))
        Image.fromarray(thing).save(os.path.join(pictures, "thing_item_1.png"))
        os.makedirs(os.path.join(repo, "art", "baked", "briarstone"))
        with open(os.path.join(repo, "art", "baked", "briarstone", "1.json"), "w") as out:
            json.dump({"visits": {"1": [{"picture": "thing_item_1", "visible": 1.0}]}}, out)
        with mock.patch.object(check_rooms, "REPO", repo):
            room = check_rooms.Room("briarstone", "1")
            room.options = set(options)
            check_rooms.check_findability(room, {"choosable": 0})
        return room.faults


def thing(width, height, grey, picture=(80, 80)):
    """A grey block of `width` by `height` pixels (at twice the stage) in a transparent picture."""
    pixels = np.zeros((*picture, 4), "u1")
    pixels[:height, :width] = (grey, grey, grey, 255)
    return pixels


class Sight(unittest.TestCase):
    def test_a_thing_too_thin_or_too_small_in_all_is_too_small(self):
        cases = [
            # (width, height at twice the stage, too small); the picture's rectangle is larger in every case
            (60, 15, True),  # a thin line
            (15, 60, True),
            (16, 60, False),  # thin, but long enough to see
            (24, 30, True),  # a speck: 12 by 15 stage pixels
            (40, 20, False),
            (70, 40, False),
        ]
        for width, height, small in cases:
            with self.subTest(width=width, height=height):
                faults = faults_of(thing(width, height, 200), 100, ["--size"])
                self.assertEqual(any("stage pixels, under" in f for f in faults), small, faults)
                self.assertEqual(faults_of(thing(width, height, 200), 100, []), [], "only asked for")

    def test_a_thing_that_hardly_differs_from_the_ground_round_it_is_lost(self):
        cases = [
            # (thing's grey, background's grey, lost)
            (40, 35, True),  # a dark grey shape on near black: light enough by itself, but not against the dark
            (40, 200, False),
            (200, 195, True),
            (120, 40, False),
        ]
        for grey, background, lost in cases:
            with self.subTest(grey=grey, background=background):
                faults = faults_of(thing(40, 40, grey), background, ["--contrast"])
                self.assertEqual(any("stands out" in f for f in faults), lost, faults)


if __name__ == "__main__":
    unittest.main()
