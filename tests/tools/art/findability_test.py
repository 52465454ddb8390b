"""The room check's rules that a player can find what a round asks for, on small made-up Briarstone rooms: on the
stage, above the panel, in view, large enough, clear of the other things, their pictures' rectangles and tap
squares and the decoys; and that no two things a round can choose have one silhouette."""
import tempfile
import unittest
from unittest import mock

import numpy as np

from rooms_fixture import check_rooms, square, write_room


def thing(at, name, kind="it"):
    x, y = at
    word = f' item_name="{name}" active="0"' if kind == "it" else ""
    symbol = f"{name}_item_1" if kind == "it" else name
    return f'<asset type="{kind}" name="{symbol}"{word} pX="{x}" pY="{y}"/>'


def corner(side, opaque, where="top left"):
    """A `side`-pixel transparent picture with an opaque square of `opaque` pixels in one corner."""
    pixels = np.zeros((side, side, 4), "u1")
    rows = slice(0, opaque) if "top" in where else slice(side - opaque, side)
    columns = slice(0, opaque) if "left" in where else slice(side - opaque, side)
    pixels[rows, columns] = (200, 200, 200, 255)
    return pixels


def faults(layout, pictures=None, visible=None, choosable=1, rule=check_rooms.check_findability):
    """The faults that `rule` finds in a Briarstone room 1 holding `layout` after its background; `visible` gives
    the bake report's share in view of some pictures, None leaving a picture out of the report."""
    with tempfile.TemporaryDirectory() as repo:
        entries = ['<asset type="bd" name="deco_1_0" pX="0" pY="0"/>', *layout]
        write_room(repo, "briarstone", "1", entries, pictures)
        with mock.patch.object(check_rooms, "REPO", repo):
            room = check_rooms.Room("briarstone", "1")
            seen = room.report["visits"]["1"]
            for name, share in (visible or {}).items():
                seen[:] = [v for v in seen if v["picture"] != name]
                if share is not None:
                    seen.append({"picture": name, "visible": share})
            rule(room, {"choosable": choosable})
        return [f.split(": ", 1)[1] for f in room.faults]


class Findability(unittest.TestCase):
    def test_each_rule_for_a_thing_a_round_can_choose(self):
        cases = [
            # (what is tested, the layout, pictures, shares in view, the one fault or None)
            ("two things apart", [thing((100, 100), "cup"), thing((300, 100), "jug")], {}, {}, None),
            ("off the stage", [thing((1010, 100), "cup")], {}, {}, "cup_item_1 reaches off the stage"),
            ("above the stage", [thing((100, -5), "cup")], {}, {}, "cup_item_1 reaches off the stage"),
            ("under the panel", [thing((100, 480), "cup")], {}, {}, "cup_item_1 reaches under the panel (to y 500)"),
            ("just above the panel", [thing((100, 468), "cup")], {}, {}, None),
            # Large enough that the corners' overlap is the only fault, not a tap square over the other.
            ("overlapping", [thing((100, 100), "cup"), thing((155, 155), "jug")], {"cup_item_1": square(120), "jug_item_1": square(120)}, {},
             "jug_item_1 overlaps cup_item_1"),
            ("a gem overlapping", [thing((100, 100), "cup"), thing((155, 155), "gem_1_1", "gem")], {"cup_item_1": square(120), "gem_1_1": square(120)},
             {}, "gem_1_1 overlaps cup_item_1"),
            ("touching", [thing((100, 100), "cup"), thing((160, 160), "jug")], {"cup_item_1": square(120), "jug_item_1": square(120)}, {}, None),
            ("a picture's rectangle over another", [thing((100, 100), "cup"), thing((150, 150), "jug")], {"cup_item_1": corner(200, 40)}, {},
             "the picture of cup_item_1 covers 100% of jug_item_1"),
            ("a tap square over another", [thing((100, 100), "cup"), thing((80, 80), "jug")],
             {"cup_item_1": corner(40, 20, "bottom right"), "jug_item_1": square(30)}, {}, "the tap square of cup_item_1 covers 100% of jug_item_1"),
            ("under a decoy", [thing((100, 100), "cup"), thing((90, 90), "paj_1_1", "trash")], {"paj_1_1": corner(100, 10)}, {},
             "cup_item_1 lies 100% under the decoy paj_1_1, which takes its taps"),
            ("beside a decoy", [thing((100, 100), "cup"), thing((200, 90), "paj_1_1", "trash")], {"paj_1_1": corner(100, 10)}, {}, None),
            ("too small", [thing((100, 100), "cup")], {"cup_item_1": square(12)}, {}, "cup_item_1 is too small to find (144 pixels)"),
            ("invisible", [thing((100, 100), "cup")], {"cup_item_1": corner(40, 0)}, {}, "cup_item_1 is invisible"),
            ("mostly hidden", [thing((100, 100), "cup")], {}, {"cup_item_1": 0.3}, "cup_item_1 is mostly hidden (30% in view)"),
            ("half in view", [thing((100, 100), "cup")], {}, {"cup_item_1": 0.5}, None),
            ("not in the bake report", [thing((100, 100), "cup")], {}, {"cup_item_1": None},
             "cup_item_1 has no entry in the bake report, so how much of it is in view is not known"),
            # What no round asks for may lie anywhere.
            ("overlapping one no round asks for", [thing((100, 100), "cup"), thing((300, 100), "jug"), thing((110, 110), "pan")], {}, {}, None),
        ]
        for what, layout, pictures, visible, fault in cases:
            with self.subTest(what):
                self.assertEqual(faults(layout, pictures, visible), [fault] if fault else [])


def disc(side, radius):
    rows, columns = np.mgrid[:side, :side]
    pixels = np.zeros((side, side, 4), "u1")
    pixels[(rows - side / 2) ** 2 + (columns - side / 2) ** 2 < radius**2] = (200, 120, 60, 255)
    return pixels


def block(width, height, side=80):
    pixels = np.zeros((side, side, 4), "u1")
    pixels[:height, :width] = (200, 120, 60, 255)
    return pixels


class Silhouettes(unittest.TestCase):
    def test_two_things_a_round_can_choose_have_different_silhouettes(self):
        at = [(100 + 60 * k, 100) for k in range(3)]
        cases = [
            # (what is tested, panel pictures of the items in order, the items a round can choose, the pair refused)
            ("a disc and a square", [disc(80, 30), square(60)], 1, None),
            ("a disc and a larger disc", [disc(80, 30), disc(120, 50)], 1, ("thing1", "thing2")),
            ("a disc and one no round asks for", [disc(80, 30), square(60), disc(120, 50)], 1, None),
            ("a disc and the third", [disc(80, 30), square(60), disc(120, 50)], 2, ("thing1", "thing3")),
            # Each is scaled to the square keeping its aspect: a tall block is not a wide one.
            ("a tall and a wide block", [block(30, 70), block(70, 30)], 1, None),
            ("two tall blocks", [block(30, 70), block(15, 35)], 1, ("thing1", "thing2")),
            # Trimmed before it is scaled: where a picture has its margins does not matter.
            ("a disc off centre", [disc(80, 30), np.roll(disc(160, 30), (-40, 30), axis=(0, 1))], 1, ("thing1", "thing2")),
        ]
        for what, huds, choosable, pair in cases:
            with self.subTest(what):
                layout = [thing(at[k], f"thing{k + 1}") for k in range(len(huds))]
                pictures = {f"thing{k + 1}_item_1_hud": hud for k, hud in enumerate(huds)}
                found = faults(layout, pictures, choosable=choosable, rule=check_rooms.check_silhouettes)
                self.assertEqual(len(found), 1 if pair else 0, found)
                if pair:
                    self.assertTrue(found[0].startswith(f"{pair[0]}_item_1 and {pair[1]}_item_1 have one silhouette ("), found)

    def test_the_item_picture_stands_in_for_a_missing_panel_picture_and_pieces_are_one_thing(self):
        layout = [
            '<asset type="bd" name="deco_1_0" pX="0" pY="0"/>',
            thing((100, 100), "cup"),
            '<asset type="itmulti" name="coins" active="0"><multi type="it" name="coins_1_1" pX="300" pY="100"/>'
            '<multi type="it" name="coins_1_2" pX="400" pY="100"/></asset>',
        ]
        cases = [
            # (the cup's picture, the cup's panel picture, the pieces' pictures, the pairs refused)
            (square(40), square(60), disc(50, 20), []),
            (disc(60, 25), None, disc(50, 20), ["cup_item_1 and coins_1_1", "cup_item_1 and coins_1_2"]),
            (square(40), disc(60, 25), disc(50, 20), ["cup_item_1 and coins_1_1", "cup_item_1 and coins_1_2"]),
        ]
        for cup, hud, coins, pairs in cases:
            with self.subTest(hud=hud is not None, pairs=pairs), tempfile.TemporaryDirectory() as repo:
                pictures = {"cup_item_1": cup, "cup_item_1_hud": hud, "coins_1_1": coins, "coins_1_2": coins}
                write_room(repo, "briarstone", "1", layout, pictures)
                with mock.patch.object(check_rooms, "REPO", repo):
                    room = check_rooms.Room("briarstone", "1")
                    self.assertEqual(room.picture_path("cup_item_1_hud") is None, hud is None)
                    check_rooms.check_silhouettes(room, {"choosable": 1})
                self.assertEqual([f.split(": ", 1)[1].split(" have")[0] for f in room.faults], pairs)

if __name__ == "__main__":
    unittest.main()
