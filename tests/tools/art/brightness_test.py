"""The content check's rule that a choosable thing is light enough to be seen."""
import os
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "art"))
from check_rooms import check_brightness  # noqa: E402


class FakeRoom:
    def __init__(self, folder):
        self.folder, self.faults = folder, []

    def picture_path(self, name):
        return os.path.join(self.folder, name + ".png")

    def fault(self, text):
        self.faults.append(text)


class Brightness(unittest.TestCase):
    def test_the_brightest_tenth_decides(self):
        # A 10x10 thing: most of it is one grey, and a share of it is a highlight of another.
        cases = [
            ("near black all over", 20, 20, 0, True),
            ("dark with a tenth of highlight", 20, 200, 15, False),
            ("dark with a speck of highlight", 20, 200, 3, True),
            ("mid grey", 90, 90, 0, False),
            ("dark thing on its black shadow", 30, 0, 60, True),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for name, body, light, lit, dark in cases:
                with self.subTest(name):
                    pixels = np.full((10, 10, 4), 255, "u1")
                    pixels[..., :3] = body
                    pixels.reshape(-1, 4)[:lit, :3] = light
                    Image.fromarray(pixels).save(os.path.join(folder, "thing.png"))
                    room = FakeRoom(folder)
                    check_brightness(room, "thing", "thing", pixels[..., 3] > 128)
                    self.assertEqual(bool(room.faults), dark, room.faults)


if __name__ == "__main__":
    unittest.main()
