"""What the bake starts for each target: a draft renders only rooms, into the previews, and writes nothing into
content/, while a real bake of the music still renders it; the music and the torch are made again only when their
sources changed; and a room goes stale when its own entry in the catalogue changes. Blender, the renderers and the
sheets are stood in for."""
import os
import shutil
import sys
import tempfile
import types
import unittest
from unittest import mock

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "art")
sys.path.insert(0, ART)
import bake  # noqa: E402


class Bake(unittest.TestCase):
    def setUp(self):
        # The hashes of what the music and the torch were made from are kept in a scratch folder, never in art/.
        self.baked = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.baked)
        self.sources = {"music": bake.music_sources(), "torch": bake.torch_sources()}

    def run_bake(self, *arguments):
        """What `scripts/bake ARGUMENTS` starts: the renderers run, the torch written, rooms baked, sheets made."""
        started = {"render": 0, "torch": 0, "rooms": [], "sheets": 0}
        torch = types.SimpleNamespace(write=lambda folder: started.__setitem__("torch", started["torch"] + 1))
        sheets = types.SimpleNamespace(
            contact_sheets=lambda repo, work: started.__setitem__("sheets", started["sheets"] + 1),
            credits=lambda repo: None,
        )

        def render(command, check):
            started["render"] += 1

        def bake_one(game, number, script, draft, panels=False):
            started["rooms"].append((game, number, draft))

        with (
            mock.patch.dict(sys.modules, {"torch": torch, "sheets": sheets}),
            mock.patch.object(bake, "MADE_FROM", self.baked),
            mock.patch.object(bake, "music_sources", lambda: self.sources["music"]),
            mock.patch.object(bake, "torch_sources", lambda: self.sources["torch"]),
            mock.patch.object(bake.subprocess, "run", render),
            mock.patch.object(bake, "bake_one", bake_one),
            mock.patch.object(sys, "argv", ["bake.py", *arguments]),
        ):
            bake.main()
        return started

    def test_a_draft_renders_only_rooms_and_writes_nothing_into_content(self):
        cases = [
            # (arguments, rooms drafted)
            (("all", "--draft"), 38),
            (("fernhollow", "--draft"), 14),
            (("briarstone/5", "--draft"), 1),
        ]
        for arguments, rooms in cases:
            with self.subTest(arguments=arguments):
                started = self.run_bake(*arguments)
                self.assertEqual((started["render"], started["torch"], started["sheets"]), (0, 0, 0))
                self.assertEqual(len(started["rooms"]), rooms)
                self.assertTrue(all(draft for _, _, draft in started["rooms"]))

    def test_the_music_and_the_torch_are_still_made_by_a_real_bake(self):
        self.assertEqual(self.run_bake("music")["render"], 1)
        started = self.run_bake("torch")
        self.assertEqual((started["torch"], started["rooms"]), (1, []))

    def test_the_music_and_the_torch_are_made_again_only_when_their_sources_change(self):
        score = os.path.join(self.baked, "muza.abc")
        with open(score, "w") as out:
            out.write("X:1\n")
        self.sources["music"] = [score]
        first = self.run_bake("all", "--force")
        self.assertEqual((first["render"], first["torch"]), (1, 1))
        with mock.patch("sys.stdout") as printed:
            again = self.run_bake("all")
        self.assertEqual((again["render"], again["torch"]), (0, 0))
        said = "".join(str(c.args[0]) for c in printed.write.call_args_list if c.args)
        self.assertIn("music: up to date", said)
        self.assertIn("torch: up to date", said)
        with open(score, "a") as out:
            out.write("K:D\n")
        changed = self.run_bake("all")
        self.assertEqual((changed["render"], changed["torch"]), (1, 0))
        self.assertEqual(self.run_bake("torch", "--force")["torch"], 1, "--force makes it however it stands")

    def test_a_changed_catalogue_entry_stales_that_room_and_no_other(self):
        import catalogue

        scripts = {(game, number): script for game, number, script in bake.room_scripts("all")}
        before = {room: bake.source_hash(script) for room, script in scripts.items()}
        entry = dict(catalogue.ROOMS["fernhollow"]["4_2"], choosable=29)
        with mock.patch.dict(catalogue.ROOMS["fernhollow"], {"4_2": entry}):
            after = {room: bake.source_hash(script) for room, script in scripts.items()}
        changed = [room for room in scripts if before[room] != after[room]]
        self.assertEqual(changed, [("fernhollow", 4)])

    def test_what_has_no_draft_is_refused(self):
        for target in ("music", "torch", "sheets", "credits"):
            with self.subTest(target=target), self.assertRaises(SystemExit) as refused:
                self.run_bake(target, "--draft")
            self.assertIn("only rooms have drafts", str(refused.exception))


if __name__ == "__main__":
    unittest.main()
