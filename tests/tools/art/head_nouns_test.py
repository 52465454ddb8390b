"""The content check's rule that a word a round asks for does not also name another thing in the room."""
import os
import sys
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "art"))
from check_rooms import _same_noun  # noqa: E402


class HeadNouns(unittest.TestCase):
    def test_one_word_is_the_head_noun_of_the_other(self):
        cases = [
            ("doll", "nesting doll", True),
            ("crystal ball", "ball", True),
            ("ball", "ball of yarn", True),
            ("basket", "egg baskets", True),
            ("bell", "great bell", True),
            ("baby doll", "nesting doll", False),
            ("cup", "teacup", False),
            ("yarn", "ball of yarn", False),
            ("egg cup", "egg", False),
        ]
        for word, other, same in cases:
            with self.subTest(word=word, other=other):
                self.assertEqual(_same_noun(word, other), same)
                self.assertEqual(_same_noun(other, word), same, "the rule holds both ways")


if __name__ == "__main__":
    unittest.main()
