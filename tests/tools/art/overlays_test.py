"""The room check's rules for an overlay, on a made-up Briarstone room: no hole where a thing drawn beneath it
stands (a gap inside its outline, or a notch in its edge, that the thing's picture fills), and every choosable
thing beneath it at least half in view."""
import sys
import tempfile
import unittest
from unittest import mock

import numpy as np

from rooms_fixture import REPO, check_rooms, write_room

sys.path.insert(0, f"{REPO}/tools/art")
import overlays  # noqa: E402

# The cup's 40 by 40 picture stands at rows and columns 600 to 640 of the stage at twice its size.
CUP = (slice(600, 640), slice(600, 640))


def band(top, bottom=1000, cuts=()):
    """An overlay across the whole stage from row `top` to `bottom`, with the rectangles `cuts` cut out of it."""
    pixels = np.zeros((1200, 2048, 4), "u1")
    pixels[top:bottom] = (120, 80, 40, 255)
    for rows, columns in cuts:
        pixels[rows, columns] = 0
    return pixels


class Overlays(unittest.TestCase):
    def test_holes_and_what_an_overlay_hides(self):
        cases = [
            # (what is tested, the overlay, the faults)
            ("below the cup", band(700), []),
            ("a hole of the cup's shape", band(560, cuts=[CUP]), ["deco_1_1 has a hole of 1600 pixels where cup_item_1 stands"]),
            # Wherever the edge lies: the outline is flooded in blocks of four rows.
            *[(f"a notch of the cup's shape in its top edge at row {top}", band(top, cuts=[(slice(top, 640), CUP[1])]),
               [f"deco_1_1 has a hole of {(640 - top) * 40} pixels where cup_item_1 stands"]) for top in (617, 618, 619, 620)],
            # A gap of the overlay's own, open to the outside or far larger than the cup, is no hole.
            ("a wide gap right through it", band(560, cuts=[(slice(560, 1000), slice(500, 1000))]), []),
            ("a window larger than the cup", band(560, cuts=[(slice(580, 760), slice(560, 760))]), []),
            ("over the whole cup", band(560), ["cup_item_1 is mostly under deco_1_1 (0% in view)"]),
            ("over half the cup", band(620), []),
            ("over more than half the cup", band(619), ["cup_item_1 is mostly under deco_1_1 (48% in view)"]),
        ]
        for what, overlay, faults in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as repo:
                layout = [
                    '<asset type="bd" name="deco_1_0" pX="0" pY="0"/>',
                    '<asset type="it" name="cup_item_1" item_name="cup" active="0" pX="300" pY="300"/>',
                    '<asset type="g" name="deco_1_1" pX="0" pY="0"/>',
                ]
                write_room(repo, "briarstone", "1", layout, {"deco_1_1": overlay})
                with mock.patch.object(check_rooms, "REPO", repo):
                    room = check_rooms.Room("briarstone", "1")
                    overlays.check_overlays(room, {"choosable": 0})
                self.assertEqual([f.split(": ", 1)[1] for f in room.faults], faults)

    def test_only_what_is_drawn_beneath_an_overlay_or_can_be_chosen(self):
        cases = [
            # (the layout after the background, the faults)
            (["cup", "over"], ["deco_1_1 has a hole of 1600 pixels where cup_item_1 stands"]),
            (["over", "cup"], []),
            # The jug, wholly under the overlay, may be hidden only where no round asks for it.
            (["cup", "jug", "over"], ["deco_1_1 has a hole of 1600 pixels where cup_item_1 stands"]),
            (["jug", "cup", "over"], ["jug_item_1 is mostly under deco_1_1 (0% in view)", "deco_1_1 has a hole of 1600 pixels where cup_item_1 stands"]),
        ]
        entries = {
            "cup": '<asset type="it" name="cup_item_1" item_name="cup" active="0" pX="300" pY="300"/>',
            "jug": '<asset type="it" name="jug_item_1" item_name="jug" active="0" pX="100" pY="300"/>',
            "over": '<asset type="g" name="deco_1_1" pX="0" pY="0"/>',
        }
        for order, faults in cases:
            with self.subTest(order), tempfile.TemporaryDirectory() as repo:
                layout = ['<asset type="bd" name="deco_1_0" pX="0" pY="0"/>', *[entries[k] for k in order]]
                write_room(repo, "briarstone", "1", layout, {"deco_1_1": band(560, cuts=[CUP])})
                with mock.patch.object(check_rooms, "REPO", repo):
                    room = check_rooms.Room("briarstone", "1")
                    overlays.check_overlays(room, {"choosable": 0})
                self.assertEqual([f.split(": ", 1)[1] for f in room.faults], faults)


if __name__ == "__main__":
    unittest.main()
