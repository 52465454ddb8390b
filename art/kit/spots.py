"""What a spot must offer besides room and sight, in plain geometry so that it is judged without Blender: something
under a standing thing, a wall behind a hung one, and in a second visit a move that a player can see.

`cast(origin, direction, reach)` is the room's ray cast: None, or (point, normal, distance) of the nearest surface
within `reach` metres of `origin` along `direction`, its normal turned to face the ray. Boxes are stage rectangles
(left, top, right, bottom).
"""
import math

REACH = 0.6  # of each half of a thing's footprint (or face): where, besides its middle, it must meet its support
# But never nearer its middle than a quarter of its height, within these bounds (metres), nor only along its own
# axes: a flat thing (an inflated icon is a slab a few centimetres deep), however it is turned, needs ground before
# and behind it, or it stands like a card on a rail or on the top edge of a headboard.
FOOTING = (0.045, 0.06)
LEVEL = math.cos(math.radians(30))  # the least z of a normal under a standing thing: steeper, and it would slide off
GAP = 0.03  # metres that a support may lie below a thing's base or behind its back; a fifth of its height if more
MOVED_FAR = 60  # stage pixels a moved thing's middle must shift, one way or the other, for a player to see it move
TAP_REACH = 50  # nor should its middle come this near another's each way, whose taps it would take


def _gap(size):
    return max(GAP, float(size[2]) * 0.2)


def _across(turn):
    return math.cos(turn), math.sin(turn)


def rests(cast, location, size, turn):
    """True when something level lies at the base of a standing or lying thing under its middle and under points
    most of the way to each edge of its footprint. One half over a ledge, a dado rail or a table's edge does not rest
    there, nor a flat one on the top edge of a headboard or a frame, nor anything on a pitched lid or a rounded
    sack."""
    x, y, z = (float(v) for v in location)
    c, s = _across(turn)
    half = float(size[2]) * 0.5
    reach = half + _gap(size)
    footing = min(max(float(size[2]) / 4, FOOTING[0]), FOOTING[1])
    wide, deep = (max(REACH * float(extent) / 2, footing) for extent in size[:2])
    own = [(a * c - d * s, a * s + d * c) for a, d in ((wide, 0), (-wide, 0), (0, deep), (0, -deep))]
    world = [(footing, 0), (-footing, 0), (0, footing), (0, -footing)]
    for dx, dy in [(0, 0)] + own + world:
        # From its middle height down, so that a bump of the support under the base counts as meeting it.
        hit = cast((x + dx, y + dy, z + half), (0.0, 0.0, -1.0), reach)
        if hit is None or hit[1][2] < LEVEL:
            return False
    return True


def hangs(cast, location, normal, size, turn):
    """True when the wall behind a hung thing (whose origin is at the foot of its middle, half its depth out from
    the wall) meets its back behind its middle and most of the way to each edge: no part of it juts into the air
    past the wall's edge or the side of a cupboard."""
    x, y, z = (float(v) for v in location)
    nx, ny, nz = (float(v) for v in normal)
    c, s = _across(turn)
    depth, height = float(size[1]) / 2, float(size[2])
    wide, tall = REACH * float(size[0]) / 2, REACH * height / 2
    gap = _gap(size)
    for a, h in ((0, 0), (wide, 0), (-wide, 0), (0, tall), (0, -tall)):
        # A point of its back, moved out in front of it, looking back into the wall.
        bx, by, bz = x + a * c - nx * depth, y + a * s - ny * depth, z + height / 2 + h - nz * depth
        if cast((bx + nx * gap, by + ny * gap, bz + nz * gap), (-nx, -ny, -nz), 2 * gap) is None:
            return False
    return True


def middle(box):
    return (box[0] + box[2]) / 2, (box[1] + box[3]) / 2


def near(a, b, reach):
    (ax, ay), (bx, by) = middle(a), middle(b)
    return abs(ax - bx) < reach and abs(ay - by) < reach


def seen_to_move(first, box):
    """True when a thing's middle has shifted far enough from where it lay in the first visit to be seen as moved:
    one only turned where it stood, or nudged, is still where the player remembers it."""
    return not near(first, box, MOVED_FAR)


def crowds(box, others):
    """True when this box's middle comes near enough to another's to take its taps."""
    return any(near(box, other, TAP_REACH) for other in others)
