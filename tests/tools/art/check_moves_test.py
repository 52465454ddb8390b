"""How the room check counts the moves of a second visit: by where a thing stands, not by its picture."""
import os
import sys
import unittest
import xml.etree.ElementTree as tree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
import check_rooms  # noqa: E402


class Visit:
    """Just the parts of a room the move count reads: its entries, and the faults it is told of."""

    def __init__(self, *entries):
        self.entries = [tree.fromstring(e) for e in entries]
        self.faults = []

    def fault(self, text):
        self.faults.append(text)


FIRST = ('<asset type="it" name="cup_item_5" pX="341" pY="428"/>', '<asset type="gem" name="gem_5_1" pX="90" pY="300"/>')


class CheckMoves(unittest.TestCase):
    def test_a_move_is_counted_where_the_thing_stands(self):
        cases = [
            # (the second visit's cup and gem, moved items/pieces/gems it names, fault expected)
            (('<asset type="it" name="cup_item_5" art="cup_item_5_moved" pX="500" pY="410"/>', FIRST[1]), (1, 0, 0), None),
            # Drawn again where it stood: no move for the player, so the count falls short.
            (('<asset type="it" name="cup_item_5" art="cup_item_5_moved" pX="341" pY="428"/>', FIRST[1]), (1, 0, 0), "moves 0 items"),
            # Elsewhere, but with the picture of its first place: its light and shadow would be wrong.
            ((FIRST[0], '<asset type="gem" name="gem_5_1" pX="120" pY="300"/>'), (0, 0, 1), "gem_5_1 moved but keeps the picture"),
        ]
        for second, moved, fault in cases:
            with self.subTest(second=second):
                room = Visit(*second)
                check_rooms.check_moves(room, Visit(*FIRST), {"moved": moved})
                if fault is None:
                    self.assertEqual(room.faults, [])
                else:
                    self.assertTrue(any(fault in f for f in room.faults), room.faults)


if __name__ == "__main__":
    unittest.main()
