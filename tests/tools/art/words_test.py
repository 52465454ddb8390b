"""Renaming a baked room's words: what counts as only a word changing, and what the rename does to a baked room."""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "art"))
from words import Refused, rename_words, word_changes  # noqa: E402

BAKED = '''"""A cellar."""
room = Room("ashgrove", 4, "cellar")
room.scenery("casks", "racks")
room.item("sword", "noto:dagger", 40, within=(0, 0, 100, 100))  # on the wall
room.item("lily", "noto:white-flower", 30)
room.item("pear", "noto:pear", 30)
room.multi("eggs", [("noto:egg", 20, dict(at=(10, 10)))])
room.second_visit(drop=("pear",), later=(("lily", 0),), added=[(1, "bell", "noto:bell", 20, dict())])
'''


def edited(*pairs):
    script = BAKED
    for old, new in pairs:
        assert old in script, old
        script = script.replace(old, new)
    return script


def digest(text):
    return hashlib.sha256(text).hexdigest()[:16]


class WordChanges(unittest.TestCase):
    def test_words_renamed_everywhere_they_are_used(self):
        script = edited(('"sword"', '"dagger"'), ('"lily"', '"blossom"'), ('"racks"', '"shelves"'), ("on the wall", "hung"),
                        ('"""A cellar."""', '"""A wine cellar."""'), ('"pear"', '"quince"'),
                        ('"eggs"', '"quail eggs"'), ('"bell"', '"hand bell"'))
        renames, scenery = word_changes(BAKED, script)
        self.assertEqual(renames, {"sword": "dagger", "lily": "blossom", "pear": "quince", "eggs": "quail eggs", "bell": "hand bell"})
        self.assertIn(("racks", "shelves"), scenery)
        self.assertEqual(word_changes(BAKED, edited(("on the wall", "hung"))), ({}, [("casks", "casks"), ("racks", "racks")]))

    def test_anything_but_words_is_refused(self):
        cases = {
            "a size": edited(("40, within", "44, within")),
            "a model": edited(('"noto:dagger"', '"noto:sword"')),
            "a place": edited(("(0, 0, 100, 100)", "(0, 0, 100, 90)")),
            "a call": edited(("room.item(\"pear\"", "room.item(\"apple\", \"noto:apple\", 30)\nroom.item(\"pear\"")),
            "an item renamed but still dropped by its old word": edited(('"pear", "noto', '"quince", "noto')),
            "a later entry renamed, its item not": edited(('("lily", 0)', '("blossom", 0)')),
            "two words that become one": edited(('"sword"', '"pear"')),
            "a word that is not one": edited(('"sword"', '"Sword!"')),
        }
        for name, script in cases.items():
            with self.subTest(name), self.assertRaises(Refused):
                word_changes(BAKED, script)


LAYOUT = """<data>
  <asset type="bd" name="deco_4_0" pX="0" pY="0" sX="1" sY="1" alpha="1" rot="0"/>
  <asset type="it" name="sword_item_4" item_name="sword" active="0" pX="5" pY="6" sX="1" sY="1" alpha="1" rot="0"/>
  <asset type="it" name="lily_item_4" art="lily_item_4_moved" item_name="lily" active="0" pX="7" pY="8" sX="1" sY="1" alpha="1" rot="0"/>
  <asset type="itmulti" name="eggs" active="0">
    <multi type="it" name="eggs_4_1" pX="1" pY="2" sX="1" sY="1" alpha="1" rot="0"/>
  </asset>
  <asset type="gem" name="gem_4_1" pX="3" pY="4" sX="1" sY="1" alpha="1" rot="0"/>
</data>
"""


def line(kind, word, symbol, picture=None):
    return {"kind": kind, "word": word, "symbol": symbol, "picture": picture or symbol, "index": 0, "visible": 1.0}


class RenameInABakedRoom(unittest.TestCase):
    """A small room committed as baked: its script, layout, pictures and report."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.repo = self.folder.name
        self.script = self.write("art/rooms/ashgrove/4_cellar.py", BAKED)
        self.layout = self.write("content/modules/ashgrove/layouts/rooms/4.xml", LAYOUT)
        self.pictures = os.path.join(self.repo, "content/modules/ashgrove/pictures/rooms/4")
        for name in ("deco_4_0.jpg", "sword_item_4.webp", "sword_item_4_hud.webp", "sword_item_4_neg.webp", "lily_item_4.webp",
                     "lily_item_4_moved.webp", "eggs_4_1.webp", "gem_4_1.webp"):
            self.write(os.path.join(self.pictures, name), "pixels of " + name)
        visit = [line("item", "sword", "sword_item_4"), line("item", "lily", "lily_item_4"), line("piece", "eggs", "eggs_4_1")]
        moved = [line("item", "lily", "lily_item_4", "lily_item_4_moved")]
        self.report = dict(hash=digest(BAKED.encode()), scenery=["casks", "racks"], seconds=200, visits={"4": visit})
        self.report_path = self.write("art/baked/ashgrove/4.json", json.dumps(self.report))
        self.write("content/modules/ashgrove/layouts/rooms/4_2.xml", LAYOUT)
        self.report["visits"]["4_2"] = moved
        self.write(self.report_path, json.dumps(self.report))
        self.git("init", "-q")
        self.git("add", ".")
        self.git("-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "baked")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text):
        path = os.path.join(self.repo, path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write(text)
        return path

    def git(self, *arguments):
        subprocess.run(["git", "-C", self.repo, *arguments], check=True, capture_output=True)

    def rename(self):
        return rename_words(self.repo, "ashgrove", 4, self.script, digest)

    def read(self, *path):
        with open(os.path.join(self.repo, *path)) as file:
            return file.read()

    def files(self):
        found = {}
        for folder, _, names in os.walk(self.repo):
            if ".git" not in folder:
                found.update({os.path.join(folder, n): self.read(folder, n) for n in names})
        return found

    def test_a_rename_renames_the_symbols_pictures_layouts_and_report(self):
        script = edited(('"sword"', '"dagger"'), ('"lily"', '"white blossom"'), ('"eggs"', '"quail eggs"'), ('"racks"', '"shelves"'))
        self.write(self.script, script)
        self.assertEqual(self.rename(), [("eggs", "quail eggs"), ("lily", "white blossom"), ("sword", "dagger"), ("racks", "shelves")])
        expected = (LAYOUT.replace('"sword_item_4" item_name="sword"', '"dagger_item_4" item_name="dagger"')
                    .replace('"lily_item_4" art="lily_item_4_moved" item_name="lily"',
                             '"white_blossom_item_4" art="white_blossom_item_4_moved" item_name="white blossom"')
                    .replace('"eggs"', '"quail_eggs"').replace("eggs_4_1", "quail_eggs_4_1"))
        for key in ("4", "4_2"):
            self.assertEqual(self.read(f"content/modules/ashgrove/layouts/rooms/{key}.xml"), expected)
        pictures = sorted(os.listdir(self.pictures))
        self.assertEqual(pictures, sorted(["deco_4_0.jpg", "dagger_item_4.webp", "dagger_item_4_hud.webp", "dagger_item_4_neg.webp",
                                           "white_blossom_item_4.webp", "white_blossom_item_4_moved.webp", "quail_eggs_4_1.webp", "gem_4_1.webp"]))
        self.assertEqual(self.read(self.pictures, "dagger_item_4_hud.webp"), "pixels of sword_item_4_hud.webp")
        report = json.loads(self.read(self.report_path))
        self.assertEqual(report["hash"], digest(script.encode()))
        self.assertEqual(report["scenery"], ["casks", "shelves"])
        self.assertEqual(report["seconds"], 200)
        self.assertEqual(report["visits"]["4_2"], [line("item", "white blossom", "white_blossom_item_4", "white_blossom_item_4_moved")])
        self.assertEqual([(l["word"], l["symbol"]) for l in report["visits"]["4"]],
                         [("dagger", "dagger_item_4"), ("white blossom", "white_blossom_item_4"), ("quail eggs", "quail_eggs_4_1")])
        self.assertIsNone(self.rename(), "once renamed, the room is as baked")

    def test_two_words_that_swap_keep_their_own_pictures(self):
        swapped = BAKED.replace('"sword"', '"@"').replace('"lily"', '"sword"').replace('"@"', '"lily"')
        self.write(self.script, swapped)
        self.rename()
        self.assertEqual(self.read(self.pictures, "lily_item_4.webp"), "pixels of sword_item_4.webp")
        self.assertEqual(self.read(self.pictures, "sword_item_4_moved.webp"), "pixels of lily_item_4_moved.webp")

    def test_a_refused_change_leaves_the_room_as_baked(self):
        for name, extra in (("a size", lambda: self.write(self.script, edited(('"sword"', '"dagger"'), ("40, within", "41, within")))),
                            ("a panel picture named elsewhere", lambda: (self.write(self.script, edited(('"sword"', '"dagger"'))),
                                                                         self.write("art/screens/tip.svg", '<image href="rooms/4/sword_item_4_hud.png"/>'),
                                                                         self.git("add", ".")))):
            with self.subTest(name):
                before = self.files()
                extra()
                changed = {p: t for p, t in self.files().items() if before.get(p) != t}
                with self.assertRaises(Refused):
                    self.rename()
                self.assertEqual({p: t for p, t in self.files().items() if before.get(p) != t}, changed)


if __name__ == "__main__":
    unittest.main()
