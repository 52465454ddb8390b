"""The camera, and the two directions between the stage and the room: a ray through a stage pixel, and the stage
pixel of a point. Stage pixels are the authored 1024 by 600, whatever size is rendered."""
import bpy
from bpy_extras.object_utils import world_to_camera_view
from mathutils import Vector

from .shapes import scene

STAGE_WIDTH = 1024
STAGE_HEIGHT = 600
SENSOR_WIDTH = 36.0


def camera(at, aim, lens):
    made = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
    made.data.lens = lens
    made.data.sensor_width = SENSOR_WIDTH
    made.data.clip_end = 400
    made.location = at
    made.rotation_euler = (Vector(aim) - Vector(at)).to_track_quat("-Z", "Y").to_euler()
    scene().collection.objects.link(made)
    scene().camera = made
    scene().render.resolution_x, scene().render.resolution_y = STAGE_WIDTH, STAGE_HEIGHT
    return made


def screen_direction(px, py):
    """The world direction of the ray through stage pixel (px, py)."""
    eye = scene().camera
    across = (px - STAGE_WIDTH / 2) / STAGE_WIDTH * SENSOR_WIDTH
    up = (STAGE_HEIGHT / 2 - py) / STAGE_WIDTH * SENSOR_WIDTH
    return (eye.matrix_world.to_3x3() @ Vector((across, up, -eye.data.lens))).normalized()


def cast(origin, direction):
    """The first surface along a ray: (point, normal facing the ray, object), or None."""
    found, point, normal, _, hit_object, _ = scene().ray_cast(bpy.context.evaluated_depsgraph_get(), origin, direction)
    if not found:
        return None
    return point, (normal if normal.dot(direction) < 0 else -normal), hit_object


def screen_ray(px, py):
    """What the camera sees at stage pixel (px, py)."""
    bpy.context.view_layer.update()
    return cast(scene().camera.location, screen_direction(px, py))


def to_stage(point):
    """The stage pixel of a world point, and its distance in front of the camera."""
    seen = world_to_camera_view(scene(), scene().camera, Vector(point))
    return seen.x * STAGE_WIDTH, (1 - seen.y) * STAGE_HEIGHT, seen.z


def pixels_per_metre(point):
    """How many stage pixels a metre spans at `point`, across the view."""
    eye = scene().camera
    distance = (eye.matrix_world.inverted() @ Vector(point)).z * -1
    return eye.data.lens / SENSOR_WIDTH * STAGE_WIDTH / max(distance, 1e-3)
