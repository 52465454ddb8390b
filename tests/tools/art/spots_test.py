"""What the placing asks of a spot besides room and sight: a standing thing rests on what is under it, a hung one on
the wall behind it, and a second visit's move is one a player sees. Judged in a small room of boxes, without Blender."""
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "art", "kit"))
import spots  # noqa: E402

# (x0, x1, y0, y1, z0, z1): the camera looks along +y at the back wall, which stands at y = 0.
FLOOR = (-3, 3, -3, 0, -0.1, 0)
BACK_WALL = (-3, 3, 0, 0.1, 0, 3)
TABLE = (-2, -1, -1, -0.5, 0.7, 0.75)  # 50 cm deep
DADO_RAIL = (0, 2, -0.05, 0, 0.9, 0.95)  # 5 cm deep, on the back wall
HEADBOARD = (-0.5, 0.5, -0.08, 0, 0, 1.6)  # 8 cm deep, against the back wall
CUPBOARD = (1, 1.6, -1.5, -1.0, 0, 1.8)  # its front faces the camera at y = -1.5
ROOM = [FLOOR, BACK_WALL, TABLE, DADO_RAIL, HEADBOARD, CUPBOARD]
# (x0, x1, y0, y1, height at x0, rise per metre along x): the lids of two chests, one steep, one nearly flat.
STEEP_LID = (2.2, 2.8, -1, -0.5, 0.5, math.tan(math.radians(40)))
LOW_LID = (-2.8, -2.2, -1, -0.5, 0.5, math.tan(math.radians(10)))
LIDS = [STEEP_LID, LOW_LID]


def on_lid(lid, x):
    return lid[4] + (x - lid[0]) * lid[5]


def cast(origin, direction, reach):
    """The nearest face along a ray within `reach`, as (point, normal, distance), or None: the slab test on each box
    of the room, and the plane of each lid."""
    nearest = None
    for box in ROOM:
        near, far, normal = 0.0, reach, None
        for axis in range(3):
            low, high = box[2 * axis], box[2 * axis + 1]
            if abs(direction[axis]) < 1e-12:
                if not low <= origin[axis] <= high:
                    break
                continue
            a, b = sorted(((low - origin[axis]) / direction[axis], (high - origin[axis]) / direction[axis]))
            if a > near:
                near, normal = a, tuple(-math.copysign(1, direction[axis]) if k == axis else 0.0 for k in range(3))
            far = min(far, b)
        else:
            if near <= far and normal and (nearest is None or near < nearest[2]):
                nearest = (None, normal, near)
    for lid in LIDS:
        rise = lid[5]
        facing = direction[2] - rise * direction[0]
        if abs(facing) < 1e-12:
            continue
        t = (on_lid(lid, origin[0]) - origin[2]) / facing
        x, y = origin[0] + t * direction[0], origin[1] + t * direction[1]
        if 0 <= t <= reach and lid[0] <= x <= lid[1] and lid[2] <= y <= lid[3] and (nearest is None or t < nearest[2]):
            length = math.hypot(rise, 1)
            nearest = (None, (-rise / length, 0.0, 1 / length), t)
    return nearest


VASE = (0.12, 0.12, 0.3)  # (across, deep, tall) metres
FLAT = (0.16, 0.034, 0.17)  # an inflated icon: a slab a few centimetres deep
KEY = (0.08, 0.02, 0.15)


class Spots(unittest.TestCase):
    def test_a_standing_thing_rests_on_what_is_under_it_across_its_footprint(self):
        cases = [
            # (what, where its base stands, turn, rests)
            ("vase on the open floor", VASE, (0, -2, 0), 0, True),
            ("vase in the middle of the table", VASE, (-1.5, -0.75, 0.75), 0, True),
            ("vase turned, well on the table", VASE, (-1.5, -0.75, 0.75), math.radians(40), True),
            # Its middle on the table, its front half over the edge: the last fallback's floating vase.
            ("vase at the table's front edge", VASE, (-1.5, -0.98, 0.75), 0, False),
            ("vase on the dado rail", VASE, (1, -0.025, 0.95), 0, False),
            # Deep enough for its own few centimetres, not for a thing of its height.
            ("flat icon on the headboard's top edge", FLAT, (0, -0.04, 1.6), 0, False),
            ("flat icon turned on the headboard's top edge", FLAT, (0, -0.04, 1.6), math.radians(40), False),
            ("flat icon on the table", FLAT, (-1.5, -0.75, 0.75), 0, True),
            ("vase in the air", VASE, (0, -2, 0.5), 0, False),
            # Met under every point, but at a slope it would slide down.
            ("vase on a steep lid", VASE, (2.5, -0.75, on_lid(STEEP_LID, 2.5)), 0, False),
            ("vase on a nearly flat lid", VASE, (-2.5, -0.75, on_lid(LOW_LID, -2.5)), 0, True),
        ]
        for what, size, location, turn, rests in cases:
            with self.subTest(what):
                self.assertEqual(spots.rests(cast, location, size, turn), rests)

    def test_a_hung_thing_has_the_wall_behind_all_of_it(self):
        # Origin at the foot of its middle, half its depth out from the face it hangs on; turned to face out of it.
        cases = [
            ("key on the back wall", (0, -0.012, 2.0), (0, -1, 0), 0, True),
            ("key on the cupboard's front", (1.3, -1.512, 1.2), (0, -1, 0), 0, True),
            # Its middle on the cupboard's front, a side of it out past the cupboard's edge into the air.
            ("key at the cupboard's edge", (1.01, -1.512, 1.2), (0, -1, 0), 0, False),
            ("key on the cupboard's side", (1.612, -1.25, 1.2), (1, 0, 0), math.atan2(1, 0), True),
            ("key at the cupboard's top", (1.3, -1.512, 1.77), (0, -1, 0), 0, False),
        ]
        for what, location, normal, turn, hangs in cases:
            with self.subTest(what):
                self.assertEqual(spots.hangs(cast, location, normal, KEY, turn), hangs)

    def test_a_move_counts_when_the_middle_shifts_far_either_way(self):
        first = (100, 200, 140, 240)
        cases = [
            # (second-visit box, seen to move)
            ((100, 200, 140, 240), False),  # only turned where it stood: the same picture box
            ((159, 259, 199, 299), False),  # 59 px down and along: still where the player remembers it
            ((160, 200, 200, 240), True),  # 60 px along
            ((100, 140, 140, 180), True),  # 60 px up
            ((90, 190, 170, 270), False),  # grown round the same middle
        ]
        for box, moved in cases:
            with self.subTest(box=box):
                self.assertEqual(spots.seen_to_move(first, box), moved)

    def test_a_moved_thing_keeps_its_middle_out_of_its_neighbours_taps(self):
        box = (300, 300, 340, 330)
        self.assertTrue(spots.crowds(box, [(600, 100, 640, 130), (345, 345, 385, 375)]))  # 45 px each way
        self.assertFalse(spots.crowds(box, [(600, 100, 640, 130), (300, 350, 340, 380)]))  # 50 px below


if __name__ == "__main__":
    unittest.main()
