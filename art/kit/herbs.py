"""A bundle of herbs hung up to dry: stalks tied together at the top, fanning out below, each with small leaves
drooping from it, so that it reads as a bunch of dried plants and not as one solid shape."""
import math

from mathutils import Vector

from .shapes import mesh
from .workspace import RANDOM

__all__ = ["herb_bundle"]

STALK_RADIUS = 0.0035


def _stalk(points, faces, top, direction, length):
    """A thin three-sided stalk from `top` along `direction`, bending outwards a little as it goes down."""
    side = direction.cross(Vector((0, 0, 1))).normalized() if abs(direction.z) < 0.99 else Vector((1, 0, 0))
    other = direction.cross(side).normalized()
    rings = []
    for k in range(4):
        t = k / 3
        centre = top + direction * (length * t) + Vector((direction.x, direction.y, 0)) * (0.15 * length * t * t)
        ring = []
        for corner in range(3):
            angle = corner * math.tau / 3
            ring.append(len(points))
            points.append(tuple(centre + (side * math.cos(angle) + other * math.sin(angle)) * STALK_RADIUS * (1 - 0.5 * t)))
        rings.append((centre, ring))
    for (_, low), (_, high) in zip(rings, rings[1:]):
        for corner in range(3):
            nxt = (corner + 1) % 3
            faces.append((low[corner], low[nxt], high[nxt], high[corner]))
    return [centre for centre, _ in rings]


def _leaf(points, faces, at, droop, size):
    """A pointed leaf hanging from a point of a stalk: two triangles, a little folded along the midrib."""
    flat = Vector((droop.y, -droop.x, 0)).normalized() if abs(droop.z) < 0.99 else Vector((1, 0, 0))
    fold = droop.cross(flat).normalized() * (size * 0.08)
    base = len(points)
    points += [tuple(at), tuple(at + droop * (size * 0.5) + flat * (size * 0.22) + fold), tuple(at + droop * size),
               tuple(at + droop * (size * 0.5) - flat * (size * 0.22) + fold)]
    faces += [(base, base + 1, base + 2), (base, base + 2, base + 3)]


def herb_bundle(at, material, twine, length=0.4, stalks=16, spread=0.35, leaf=0.035):
    """A bundle tied at `at` (its top), hanging `length` metres down; returns its stalks and leaves, and its tie."""
    top = Vector(at)
    points, faces = [], []
    for _ in range(stalks):
        turn = RANDOM.uniform(0, math.tau)
        lean = RANDOM.uniform(0.2, 1.0) * spread
        direction = Vector((math.cos(turn) * lean, math.sin(turn) * lean, -1)).normalized()
        centres = _stalk(points, faces, top + Vector((0, 0, -0.03)), direction, length * RANDOM.uniform(0.75, 1.0))
        for k in range(7):
            t = RANDOM.uniform(0.25, 1.0)
            low = min(2, int(t * 3))
            point = centres[low].lerp(centres[low + 1], t * 3 - low)
            angle = turn + RANDOM.uniform(-1.6, 1.6)
            droop = Vector((math.cos(angle) * 0.8, math.sin(angle) * 0.8, -RANDOM.uniform(0.4, 1.0))).normalized()
            _leaf(points, faces, point, droop, leaf * RANDOM.uniform(0.6, 1.2))
        # A sprig of seed heads at the end of most stalks.
        if RANDOM.random() < 0.7:
            for _ in range(3):
                angle = RANDOM.uniform(0, math.tau)
                _leaf(points, faces, centres[-1], Vector((math.cos(angle) * 0.5, math.sin(angle) * 0.5, -1)).normalized(), leaf * 0.5)
    bunch = mesh(points, faces, material, name="herbs")
    # The twine round the tied ends.
    tie_points, tie_faces = [], []
    for k in range(12):
        angle = k * math.tau / 12
        for z in (-0.02, -0.05):
            tie_points.append(tuple(top + Vector((math.cos(angle) * 0.014, math.sin(angle) * 0.014, z))))
    for k in range(12):
        a, b = 2 * k, 2 * ((k + 1) % 12)
        tie_faces.append((a, b, b + 1, a + 1))
    tie = mesh(tie_points, tie_faces, twine, smooth=True, name="twine")
    return bunch, tie
