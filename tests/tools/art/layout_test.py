"""The room check's rules for what a layout holds, on small made-up rooms: the order of its entries (background,
items, the multi-part item and its pieces, gems, overlays, decoys), its symbols and words, what a second visit
keeps of the first, and the bytes a room takes."""
import os
import tempfile
import unittest
import xml.etree.ElementTree as tree
from unittest import mock

import numpy as np

from rooms_fixture import check_rooms, entries, write_room


class Layout:
    """Just the parts of a room that the order rules read."""

    def __init__(self, shape, number="5", game="ashgrove"):
        self.game, self.number, self.faults = game, number, []
        self.entries = [tree.fromstring(e) for e in entries(shape, number, game=game)]

    def items(self):
        return [e for e in self.entries if e.get("type") in check_rooms.ITEM_TYPES]

    def fault(self, text):
        self.faults.append(text)


GEMS = ["gem_5_1", "gem_5_2"]


class Order(unittest.TestCase):
    def test_counts_and_places_of_the_entries(self):
        cases = [
            # (layout, what the catalogue asks beyond three items and two gems, the fault or None)
            ("bg it*3 over gem*2", dict(overlay_after="items"), None),
            ("it*3 bg over gem*2", dict(overlay_after="items"), "does not open with its background"),
            ("bg it*4 over gem*2", dict(overlay_after="items"), "4 item entries, not 3"),
            ("bg it*3 over gem", dict(overlay_after="items"), "gems ['gem_5_1'], not"),
            ("bg it*3 gem*2", dict(overlay_after="items"), "no overlay"),
            ("bg it*3 over gem*2", dict(overlay_after=None), "an overlay where none belongs"),
            ("bg it*2 over it gem*2", dict(overlay_after=1), None),
            ("bg it over it*2 gem*2", dict(overlay_after=1), "the overlay follows entry 0, not 1"),
            ("bg it*2 over it gem*2", dict(overlay_after="items"), "the overlay does not follow all the items"),
            ("bg it*3 gem*2 over", dict(overlay_after="last", gems_after=2), None),
            ("bg it*3 over gem*2", dict(overlay_after="last", gems_after=2), "the overlay is not last"),
            # Gems come after all the items and the overlay unless the catalogue says otherwise.
            ("bg it*3 gem over gem", dict(overlay_after="items"), "gems ['gem_5_1'] drawn beneath the overlay, not []"),
            ("bg it*3 gem over gem", dict(overlay_after="items", gems_under_overlay=1), None),
            ("bg it*3 over gem*2", dict(overlay_after="items", gems_under_overlay=1), "gems [] drawn beneath the overlay, not ['gem_5_1']"),
            ("bg it*2 gem it over gem", dict(overlay_after="items", gems_under_overlay=1), "gems ['gem_5_1'] do not follow the last item"),
            ("bg it*3 gem*2", dict(overlay_after=None), None),
            ("bg it gem*2 it*2 over", dict(overlay_after="last", gems_after=0), None),
            ("bg it gem*2 it*2 over", dict(overlay_after="last", gems_after=1), "gems ['gem_5_1', 'gem_5_2'] do not follow entry 1"),
            ("bg it*2 gem*2 it over", dict(overlay_after="last"), "do not follow the last item"),
            # A second overlay after the entry that the catalogue names, and only where it names one.
            ("bg it over it over2 it gem*2", dict(overlay_after=0, second_overlay_after=1), None),
            ("bg it over it over2 it gem*2", dict(overlay_after=0, second_overlay_after=0), "the second overlay follows entry 1, not 0"),
            ("bg it over it over2 it gem*2", dict(overlay_after=0), "a second overlay where none belongs"),
            ("bg it over it*2 gem*2", dict(overlay_after=0, second_overlay_after=1), "no second overlay"),
            # Decoys are the last entries.
            ("bg it*3 over gem*2 web*2", dict(overlay_after="items", decoys=["paj_1_5", "paj_2_5"]), None),
            ("bg it*3 web over gem*2 web", dict(overlay_after="items", decoys=["paj_1_5", "paj_2_5"]), "the decoys are not the last entries"),
            ("bg it*3 over gem*2 web", dict(overlay_after="items"), "decoys ['paj_1_5'], not []"),
        ]
        for shape, asked, fault in cases:
            with self.subTest(shape=shape, asked=asked):
                room = Layout(shape)
                expected = dict(items=3, multi=None, gems=GEMS, **asked)
                check_rooms.check_shape(room, expected)
                check_rooms.check_order(room, expected)
                if fault is None:
                    self.assertEqual(room.faults, [])
                else:
                    self.assertTrue(any(fault in f for f in room.faults), room.faults)

    def test_the_multi_part_item_stands_where_the_catalogue_says_with_its_pieces(self):
        cases = [
            ("bg it*2 multi3 gem*2", (2, 3), None),
            ("bg it multi3 it gem*2", (2, 3), "multi-part item at [1], not at 2"),
            ("bg it*2 multi2 gem*2", (2, 3), "the multi-part item has 2 pieces, not 3"),
            ("bg it*2 multi3 gem*2", None, "a multi-part item where none belongs"),
        ]
        for shape, multi, fault in cases:
            with self.subTest(shape=shape, multi=multi):
                room = Layout(shape)
                check_rooms.check_shape(room, dict(items=3, multi=multi, gems=GEMS, overlay_after=None))
                if fault is None:
                    self.assertEqual(room.faults, [])
                else:
                    self.assertTrue(any(fault in f for f in room.faults), room.faults)


def names_faults(game, items, pieces=None, scenery=(), first=None, expected=None):
    """The faults of check_names in a room 1 of `game` whose items are the entries `items` (and a multi-part item
    "spoons" with the pieces `pieces`), pictures and panel pictures all present."""
    layout = [f'<asset type="bd" name="deco_1_0" pX="0" pY="0"/>', *items]
    if pieces:
        layout.append('<asset type="itmulti" name="spoons" active="0">' + "".join(f'<multi type="it" name="{p}" pX="400" pY="200"/>' for p in pieces) + "</asset>")
    with tempfile.TemporaryDirectory() as repo:
        write_room(repo, game, "1", layout, report={"scenery": list(scenery)})
        with mock.patch.object(check_rooms, "REPO", repo):
            room = check_rooms.Room(game, "1")
            asked = dict(choosable=len(layout), panel=len(layout), negatives=True)
            check_rooms.check_names(room, dict(asked, **(expected or {})), first)
    return room.faults


def item(name, word=None, extra=""):
    return f'<asset type="it" name="{name}" item_name="{word or name.split("_item_")[0].replace("_", " ")}" active="0" pX="100" pY="100"{extra}/>'


class Names(unittest.TestCase):
    def test_symbols_words_and_pictures(self):
        cases = [
            # (game, items, pieces of "spoons", scenery, the fault or None)
            ("ashgrove", [item("cup_item_1"), item("teapot_item_1")], None, (), None),
            ("ashgrove", [item("cup_1", "cup")], None, (), "item symbol cup_1 is not <object>_item_1"),
            ("ashgrove", [item("cup_item_1", "mug")], None, (), "word 'mug' is not its object part"),
            ("ashgrove", [item("cup_item_1", extra=' alpha="0.5"')], None, (), "items drawn faded"),
            ("ashgrove", [item("cup_item_1").replace('active="0"', 'active="1"')], None, (), "cup_item_1 is not inactive"),
            ("ashgrove", [item("cup_item_1"), item("teacup_item_1", "cup")], None, (), "words used twice: ['cup']"),
            ("ashgrove", [item("cup_item_1")], None, ("cups",), "'cup' also names scenery"),
            ("ashgrove", [item("ball_item_1"), item("crystal_ball_item_1")], None, (), "name the same kind of thing"),
            # Ashgrove's pieces count up from 1, Fernhollow's down to it.
            ("ashgrove", [item("cup_item_1")], ["spoons_1_1", "spoons_1_2", "spoons_1_3"], (), None),
            ("ashgrove", [item("cup_item_1")], ["spoons_1_3", "spoons_1_2", "spoons_1_1"], (), "the pieces of spoons are"),
            ("ashgrove", [item("cup_item_1")], ["spoons_1_1", "spoons_1_3", "spoons_1_4"], (), "the pieces of spoons are"),
            ("ashgrove", [item("cup_item_1")], ["forks_1_1", "forks_1_2", "forks_1_3"], (), "the pieces of spoons are"),
            ("fernhollow", [item("cup_item_1")], ["spoons_3_item_1", "spoons_2_item_1", "spoons_1_item_1"], (), None),
            ("fernhollow", [item("cup_item_1")], ["spoons_1_item_1", "spoons_2_item_1", "spoons_3_item_1"], (), "the pieces of spoons are"),
            ("fernhollow", [item("cup_item_1")], ["spoons_1_3", "spoons_1_2", "spoons_1_1"], (), "the pieces of spoons are"),
        ]
        for game, items, pieces, scenery, fault in cases:
            with self.subTest(game=game, items=items, pieces=pieces):
                faults = names_faults(game, items, pieces, scenery)
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(fault in f for f in faults), faults)

    def test_panel_and_negative_pictures_and_a_second_visit_s_items(self):
        with tempfile.TemporaryDirectory() as repo:
            layout = ['<asset type="bd" name="deco_1_0" pX="0" pY="0"/>', item("cup_item_1"), item("jug_item_1")]
            write_room(repo, "ashgrove", "1", layout, pictures={"jug_item_1_hud": None, "cup_item_1_neg": None})
            with mock.patch.object(check_rooms, "REPO", repo):
                cases = [
                    # (what the catalogue asks, the first visit's symbols, the faults)
                    (dict(panel=0, negatives=False), None, []),
                    (dict(panel=1, negatives=False), None, ["no panel picture for jug_item_1"]),
                    (dict(panel=0, negatives=True), None, ["no negative panel picture for cup_item_1"]),
                    (dict(panel=0, negatives=False), {"cup_item_1"}, ["jug_item_1 at 1 can be chosen but is not an item of the first visit"]),
                    (dict(panel=0, negatives=False, new_at=[1]), {"cup_item_1"}, []),
                    (dict(panel=0, negatives=False, choosable=0), {"cup_item_1"}, []),
                ]
                for asked, first, faults in cases:
                    with self.subTest(asked=asked, first=first):
                        room = check_rooms.Room("ashgrove", "1")
                        check_rooms.check_names(room, dict(dict(choosable=1), **asked), first)
                        self.assertEqual(room.faults, [f"ashgrove 1: {f}" for f in faults])


class Visit:
    def __init__(self, names):
        self.names, self.faults = names, []

    def items(self):
        return [tree.fromstring(f'<asset type="it" name="{n}"/>') for n in self.names]

    def fault(self, text):
        self.faults.append(text)


class SecondVisits(unittest.TestCase):
    def test_what_a_second_visit_keeps_of_the_first(self):
        first = ["a", "b", "c", "d"]
        cases = [
            # (the second visit's items, what it keeps, the fault or None)
            (["a", "b", "c", "d"], dict(keeps="indices", dropped=0, added=[]), None),
            (["a", "c", "b", "d"], dict(keeps="indices", dropped=0, added=[]), "not kept at their entry indices"),
            (["a", "b", "c"], dict(keeps="indices", dropped=0, added=[]), "not kept at their entry indices"),
            (["a", "b", "d"], dict(keeps="order", dropped=1, added=[]), None),
            (["a", "d", "b"], dict(keeps="order", dropped=1, added=[]), "not kept in their order"),
            (["a", "b", "c", "d"], dict(keeps="order", dropped=1, added=[]), "drops 0 of the first visit's items ([]), not 1"),
            (["a", "x", "c", "d", "y"], dict(keeps="set", dropped=1, added=[1, 4]), None),
            (["a", "c", "x", "d", "y"], dict(keeps="set", dropped=1, added=[1, 4]), "new items at entries [2, 4], not [1, 4]"),
            (["d", "c", "a", "y"], dict(keeps="set", dropped=1, added=[3]), None),
            (["d", "c", "a", "y"], dict(keeps="order", dropped=1, added=[3]), "not kept in their order"),
            (["d", "c", "y"], dict(keeps="set", dropped=1, added=[2]), "drops 2 of the first visit's items (['a', 'b']), not 1"),
        ]
        for second, kept, fault in cases:
            with self.subTest(second=second, kept=kept):
                room = Visit(second)
                check_rooms.check_kept(room, Visit(first), kept)
                if fault is None:
                    self.assertEqual(room.faults, [])
                else:
                    self.assertTrue(any(fault in f for f in room.faults), room.faults)

    def test_every_second_visit_of_the_catalogue_is_known(self):
        for game, rooms in check_rooms.GAMES.items():
            for key, expected in rooms.items():
                if expected.get("first"):
                    self.assertIn(key, check_rooms.SECOND_VISITS.get(game, {}), f"{game} {key}")


class Bytes(unittest.TestCase):
    def test_a_room_s_files_all_visits_together(self):
        cases = [
            # (bytes of a picture of room 1, of its second visit's layout, of room 12's picture, too large)
            (1_900_000, 0, 0, False),
            (2_100_000, 0, 0, True),
            (1_500_000, 600_000, 0, True),
            (1_900_000, 0, 900_000, False),  # another room's files are its own
        ]
        for picture, second, other, large in cases:
            with self.subTest(picture=picture, second=second, other=other):
                with tempfile.TemporaryDirectory() as repo:
                    write_room(repo, "briarstone", "1", ['<asset type="bd" name="deco_1_0" pX="0" pY="0"/>'])
                    write_room(repo, "briarstone", "12", ['<asset type="bd" name="deco_12_0" pX="0" pY="0"/>'])
                    module = os.path.join(repo, "content", "modules", "briarstone")
                    base = os.path.getsize(os.path.join(module, "pictures", "rooms", "1", "deco_1_0.png"))
                    for path, size in ((os.path.join("pictures", "rooms", "1", "big.webp"), picture - base),
                                       (os.path.join("layouts", "rooms", "1_2.xml"), second),
                                       (os.path.join("pictures", "rooms", "12", "big.webp"), other)):
                        with open(os.path.join(module, path), "wb") as out:
                            out.write(np.random.default_rng(1).bytes(max(0, size)))
                    with mock.patch.object(check_rooms, "REPO", repo):
                        room = check_rooms.Room("briarstone", "1")
                        check_rooms.check_room_bytes(room)
                        self.assertEqual(any("MB, over 2 MB" in f for f in room.faults), large, room.faults)

    def test_all_of_content(self):
        with tempfile.TemporaryDirectory() as repo:
            write_room(repo, "briarstone", "1", ['<asset type="bd" name="deco_1_0" pX="0" pY="0"/>'])
            with open(os.path.join(repo, "content", "music.ogg"), "wb") as out:
                out.write(bytes(3_000_000))
            with mock.patch.object(check_rooms, "REPO", repo), mock.patch.object(check_rooms, "CONTENT_BYTES", 2_500_000):
                self.assertGreater(check_rooms.content_bytes(), 3_000_000)
                with mock.patch("builtins.print") as shown:
                    check_rooms.main(["briarstone/1"])
                self.assertTrue(any("content/ holds" in str(c) for c in shown.call_args_list), shown.call_args_list)


if __name__ == "__main__":
    unittest.main()
