"""What the bake starts for each target: a draft renders only rooms, into the previews, and writes nothing into
content/, while a real bake of the music still renders it. Blender, the renderers and the sheets are stood in for."""
import os
import sys
import types
import unittest
from unittest import mock

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "art")
sys.path.insert(0, ART)
import bake  # noqa: E402


class Bake(unittest.TestCase):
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

    def test_what_has_no_draft_is_refused(self):
        for target in ("music", "torch", "sheets", "credits"):
            with self.subTest(target=target), self.assertRaises(SystemExit) as refused:
                self.run_bake(target, "--draft")
            self.assertIn("only rooms have drafts", str(refused.exception))


if __name__ == "__main__":
    unittest.main()
