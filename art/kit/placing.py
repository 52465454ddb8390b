"""Putting a thing down where the camera sees a surface: at a given stage pixel, or somewhere in a stage
rectangle where it is clear of the other findable things, well in view, not inside a wall, and, where the placing
chose the spot for itself, held: a standing thing by what is under it, a hung one by the wall behind it.

The search works on a frozen copy of the room's surfaces (everything but the findable things), so that trying a
spot costs a few ray casts and a projection, not a scene update.
"""
import math

import bpy
import numpy as np
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

from . import spots
from .camera import SENSOR_WIDTH, STAGE_HEIGHT, STAGE_WIDTH, pixels_per_metre, screen_direction
from .shapes import stand_on_origin, vertices

STAND, LIE, HANG = "stand", "lie", "hang"
LIE_TILT = -68  # degrees about x: lying down, but still turned a little towards the camera
UPWARD = 0.75  # the least z of a normal that a thing can stand on
UPRIGHT = 0.3  # the most |z| of a normal that a thing can hang on
FACING = 0.6  # a hung thing must face the camera at least this squarely, or it is seen edge-on
EDGE_MARGIN = 6
CLEARANCE = 10  # stage pixels between the boxes of two things: room for their shadows
SAMPLE_POINTS = 240
VISIBILITY_RAYS = 24


class Surfaces:
    """The room without its findable things, as one tree of triangles in world space."""

    def __init__(self, leave_out):
        # Moving a group sets only its parts' local matrices: their world matrices are stale until an update.
        bpy.context.view_layer.update()
        points, triangles = [], []
        for made in bpy.context.scene.objects:
            if made.type != "MESH" or made in leave_out or made.hide_viewport or not made.visible_camera:
                continue
            # The kit's meshes carry no modifiers, so the mesh itself is what renders.
            data = made.data
            data.calc_loop_triangles()
            if not len(data.loop_triangles):
                continue
            world = np.array(made.matrix_world)
            local = np.zeros(len(data.vertices) * 3, "f4")
            data.vertices.foreach_get("co", local)
            local = local.reshape(-1, 3)
            placed = local @ world[:3, :3].T + world[:3, 3]
            corners = np.zeros(len(data.loop_triangles) * 3, "i4")
            data.loop_triangles.foreach_get("vertices", corners)
            triangles.append(corners.reshape(-1, 3) + sum(len(p) for p in points))
            points.append(placed)
        self.tree = BVHTree.FromPolygons(np.concatenate(points).tolist(), np.concatenate(triangles).tolist(), all_triangles=True)

    def cast(self, origin, direction, distance=1e4):
        point, normal, _, hit_distance = self.tree.ray_cast(Vector(origin), Vector(direction), distance)
        if point is None:
            return None
        if normal.dot(direction) > 0:
            normal = -normal
        return point, normal, hit_distance


def tree_of(objects):
    """One tree of the triangles of the given meshes, as they stand now, in world space."""
    bpy.context.view_layer.update()
    points, triangles = [], []
    for made in objects:
        if made.type != "MESH":
            continue
        data = made.data
        data.calc_loop_triangles()
        world = made.matrix_world
        triangles += [[v + len(points) for v in t.vertices] for t in data.loop_triangles]
        points += [tuple(world @ v.co) for v in data.vertices]
    return BVHTree.FromPolygons(points, triangles, all_triangles=True) if triangles else None


class Eye:
    """The camera as numbers: projects world points to stage pixels in bulk."""

    def __init__(self):
        camera = bpy.context.scene.camera
        self.location = camera.location.copy()
        self.into_view = np.array(camera.matrix_world.inverted())
        self.focal = camera.data.lens / SENSOR_WIDTH * STAGE_WIDTH

    def stage(self, points):
        seen = points @ self.into_view[:3, :3].T + self.into_view[:3, 3]
        depth = np.maximum(-seen[:, 2], 1e-4)
        return np.c_[STAGE_WIDTH / 2 + seen[:, 0] / depth * self.focal, STAGE_HEIGHT / 2 - seen[:, 1] / depth * self.focal]


def shape(made, size_px, pose, turn, roll, at_point):
    """Turns and scales a fresh mesh so that its largest side spans `size_px` stage pixels at `at_point`.

    Laid down, a thing tips onto its back, still turned a little to the camera. One whose longest side runs away
    from the eye (a spoon's model lies so) is first turned crosswise, or the tip would stand it on its end."""
    tilt, across = 0, 0
    if pose == LIE:
        tilt = LIE_TILT
        points = vertices(made)
        width, depth, height = (float(v) for v in points.max(0) - points.min(0))
        across = 90 if depth > max(width, height) else 0
    turning = Matrix.Rotation(math.radians(turn), 4, "Z") @ Matrix.Rotation(math.radians(tilt), 4, "X") @ Matrix.Rotation(math.radians(roll), 4, "Y")
    turning = turning @ Matrix.Rotation(math.radians(across), 4, "Z")
    made.data.transform(turning)
    extent = max(stand_on_origin(made))
    metres = size_px / pixels_per_metre(at_point)
    made.data.transform(Matrix.Scale(metres / max(extent, 1e-6), 4))
    made.rotation_euler = (0, 0, 0)
    made.scale = (1, 1, 1)
    return stand_on_origin(made)


def sample_points(made):
    """Points for the visibility rays, then the eight corners of the bounding box (for the stage box)."""
    points = vertices(made)
    step = max(1, len(points) // SAMPLE_POINTS)
    low, high = points.min(0), points.max(0)
    corners = np.array([(x, y, z) for x in (low[0], high[0]) for y in (low[1], high[1]) for z in (low[2], high[2])], "f4")
    return np.concatenate([points[::step], corners])


def world_points(local, location, turn):
    c, s = math.cos(turn), math.sin(turn)
    turned = local @ np.array([[c, s, 0], [-s, c, 0], [0, 0, 1]], "f4")
    return turned + np.array(location, "f4")


def overlaps(a, b, clearance=CLEARANCE):
    return not (a[2] + clearance <= b[0] or b[2] + clearance <= a[0] or a[3] + clearance <= b[1] or b[3] + clearance <= a[1])


TAP_SQUARE = 25  # half the side of the square round an item's origin that takes its taps as well
# Of the other's box. The content check counts opaque pixels, which crowd into part of a box: stay well under.
TAP_SHARE = 0.2


def tap_square(box, centred):
    """The square round an item's origin: its picture's top-left corner, or its centre."""
    x, y = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2) if centred else (box[0], box[1])
    return (x - TAP_SQUARE, y - TAP_SQUARE, x + TAP_SQUARE, y + TAP_SQUARE)


def covered_share(cover, box):
    """How much of `box` the rectangle `cover` covers."""
    width = max(0.0, min(cover[2], box[2]) - max(cover[0], box[0]))
    height = max(0.0, min(cover[3], box[3]) - max(cover[1], box[1]))
    return width * height / max(1.0, (box[2] - box[0]) * (box[3] - box[1]))


def steals_taps(box, others, centred):
    """True when this thing's tap square would cover much of another, or another's of this one."""
    own = tap_square(box, centred)
    return any(covered_share(own, other) > TAP_SHARE or covered_share(tap_square(other, centred), box) > TAP_SHARE for other in others)


class Spot:
    """Where a thing lies in one visit: its origin, its turn about z, and what the stage sees of it."""

    def __init__(self, location, turn, box, visible):
        self.location = Vector(location)
        self.turn = turn
        self.box = box
        self.visible = visible


class Placer:
    """Tries spots for one thing against the frozen surfaces."""

    def __init__(self, surfaces, eye, centred=False):
        self.surfaces = surfaces
        self.eye = eye
        self.centred = centred
        self.tap_rule = True
        self.clearance = CLEARANCE
        # The overlays that the layout draws over the thing being placed: they hide it even where it stands in
        # front of them.
        self.covers = None
        # Why spots were turned down, for the message when nothing fits.
        self.refusals = {}
        # Whether a spot must hold the thing up across its breadth. A script's own rectangle names the surface it
        # means; a spot the placing finds for itself elsewhere (a fallback, a second visit's move) may be any.
        self.held = False

    def _refuse(self, reason):
        self.refusals[reason] = self.refusals.get(reason, 0) + 1
        return None

    def _rest(self, point, normal, pose, size, turn):
        if pose == HANG:
            turn = math.atan2(normal.x, -normal.y)
            return point + normal * float(size[1] / 2 + 0.002) - Vector((0, 0, size[2] / 2)), turn
        if normal.z < UPWARD:
            # An upright face: step out of it and fall onto what lies below.
            below = self.surfaces.cast(point + normal * float(min(0.12, size[1] / 2 + 0.02)), (0, 0, -1))
            if not below or below[1].z < UPWARD:
                return None, turn
            return below[0], turn
        return point, turn

    def _visible(self, points):
        chosen = points[:: max(1, len(points) // VISIBILITY_RAYS)]
        eye = self.eye.location
        reached = 0
        for p in chosen:
            target = Vector(p.tolist())
            offset = target - eye
            hit = self.surfaces.cast(eye, offset.normalized(), offset.length - 0.01)
            if hit is None and self.covers:
                hit = self.covers.ray_cast(eye, offset.normalized(), 1e4)[0]
            reached += hit is None
        return reached / max(1, len(chosen))

    def _inside(self, location, size, turn):
        middle = location + Vector((0, 0, float(size[2]) * 0.5))
        across = Vector((math.cos(turn), math.sin(turn), 0))
        deep = Vector((-math.sin(turn), math.cos(turn), 0))
        for half, axis in ((float(size[0]) / 2, across), (float(size[1]) / 2, deep)):
            for direction in (axis, -axis):
                if self.surfaces.cast(middle, direction, half * 0.85):
                    return True
        return False

    def try_spot(self, local_points, px, py, pose, size, turn, taken, bounds, wanted_visibility, check_walls=True):
        hit = self.surfaces.cast(self.eye.location, screen_direction(px, py))
        if not hit:
            return self._refuse("nothing seen")
        point, normal, _ = hit
        if pose == HANG and (abs(normal.z) > UPRIGHT or -normal.dot(screen_direction(px, py)) < FACING):
            return self._refuse("no wall facing us")
        location, turn = self._rest(point, normal, pose, size, turn)
        if location is None:
            return self._refuse("nothing to stand on")
        points = world_points(local_points, location, turn)
        # The box's corners bound the projection of everything inside it.
        seen = self.eye.stage(points[-8:])
        box = (float(seen[:, 0].min()), float(seen[:, 1].min()), float(seen[:, 0].max()), float(seen[:, 1].max()))
        left, top, right, bottom = bounds
        if box[0] < left or box[1] < top or box[2] > right or box[3] > bottom:
            return self._refuse("off the stage or under the panel")
        if any(overlaps(box, other, self.clearance) for other in taken):
            return self._refuse("overlaps")
        if self.tap_rule and steals_taps(box, taken, self.centred):
            return self._refuse("tap square")
        if check_walls and pose != HANG and self._inside(location, size, turn):
            return self._refuse("inside something")
        # A standing thing rests on what is below it, a hung one on the wall behind it, each across its breadth.
        if self.held and pose != HANG and not spots.rests(self.surfaces.cast, location, size, turn):
            return self._refuse("over an edge")
        if self.held and pose == HANG and not spots.hangs(self.surfaces.cast, location, normal, size, turn):
            return self._refuse("off the wall's edge")
        visible = self._visible(points[:-8])
        if visible < wanted_visibility:
            return self._refuse("hidden")
        return Spot(location, turn, box, visible)


SHADOW_ALLOWANCE = 8  # stage pixels that a thing's own shadow may add below its box


def stage_bounds(bottom):
    return (EDGE_MARGIN, EDGE_MARGIN, STAGE_WIDTH - EDGE_MARGIN, min(bottom - SHADOW_ALLOWANCE, STAGE_HEIGHT - EDGE_MARGIN))
