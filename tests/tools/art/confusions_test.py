"""The content check's rules for words a player would take for another thing in the room: look-alike words, a
wallpaper's motif, and what another item's picture shows besides itself."""
import os
import sys
import unittest
import xml.etree.ElementTree as tree

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "art"))
import confusions  # noqa: E402


class FakeRoom:
    """An Ashgrove room 3 with the items `words`, in that order, and the bake report `report`."""

    def __init__(self, words, report=None):
        self.game, self.number, self.faults = "ashgrove", "3", []
        self.report = report or {}
        self._items = [
            tree.fromstring(f'<asset type="it" name="{w.replace(" ", "_")}_item_3" item_name="{w}"/>') for w in words
        ]

    def items(self):
        return self._items

    def fault(self, text):
        self.faults.append(text)


class LookAlikes(unittest.TestCase):
    def test_a_word_with_a_look_alike_among_the_room_s_things(self):
        cases = [
            # (words of the items, the first being asked for; scenery; confused)
            (["oil lamp", "cat"], ["lanterns"], True),
            (["brass lantern"], ["lamp posts"], True),
            (["candlestick"], ["candles"], True),
            (["mantel clock", "cat", "grandfather clock"], [], True),
            (["clock", "grandfather clock"], [], False),  # the head-noun rule's to report
            (["moon"], ["crescent"], True),
            (["lantern"], ["candles"], False),
            (["egg cup"], ["teacups"], False),
            (["lamp"], [], False),
        ]
        for words, scenery, confused in cases:
            with self.subTest(words=words, scenery=scenery):
                room = FakeRoom(words)
                confusions.check_look_alikes(room, words[:1], words, set(scenery))
                self.assertEqual(bool(room.faults), confused, room.faults)


class Shown(unittest.TestCase):
    def test_a_word_that_a_motif_or_another_item_s_picture_shows(self):
        fishing = {"sources": {"fishing_rod_item_3": "noto:fishing-pole", "fish_item_3": "noto:fish"}}
        cup = {
            "sources": {"teacup_item_3": "S:cup"},
            "models": {"S:cup": {"name": "Cup"}},
            "modelParts": {"S:cup": ["cup_Plane", "plate_Plane.001"]},
        }
        butter = {"sources": {"butter_item_3": "0:butter"}, "modelParts": {"0:butter": ["Butter_Dish", "Stick_of_Butter_Stick_of_butter"]}}
        teapot = {"scenerySources": ["S:teapot"], "models": {"S:teapot": {"name": "Teapot"}}, "modelParts": {"S:teapot": ["teapot_Plane.012"]}}
        cases = [
            # (words of the items, the first being asked for; report; confused)
            (["lyre"], {"motifs": ["lyre"]}, True),
            (["lily"], {"motifs": ["trefoil-lily"]}, True),
            (["rose"], {"motifs": ["fleur-de-lys"]}, False),
            (["fish", "fishing rod"], fishing, True),
            (["fishing rod", "fish"], fishing, False),
            (["bell"], {"scenerySources": ["noto:bell"]}, True),
            (["lantern"], {"scenerySources": ["game-icons:oil-lamp"]}, True),
            (["plate", "teacup"], cup, True),  # the teacup stands on a saucer that its model names a plate
            (["egg cup", "teacup"], cup, False),  # the model's part named like the model is the teacup itself
            (["dish", "butter"], butter, True),
            (["butter"], butter, False),  # what its own picture shows
            (["teapot"], teapot, True),  # a teapot among the scenery
            (["fish"], {"sources": {"fish_item_3": "noto:fishing-pole"}}, False),
        ]
        for words, report, confused in cases:
            with self.subTest(words=words, report=report):
                room = FakeRoom(words, report)
                confusions.check_shown(room, {"choosable": 0})
                self.assertEqual(bool(room.faults), confused, room.faults)


if __name__ == "__main__":
    unittest.main()
