"""Panel pictures: every findable thing rendered alone, under soft studio light, seen as the room's camera sees it,
in one render of a grid of cells; each cell is then trimmed to fit the panel's slot."""
import math

import bpy
import numpy as np
from mathutils import Vector

from .materials import linear
from .post import to_image
from .render import shoot
from .shapes import vertices

CELL_WIDTH = 200  # pixels of a panel picture at twice the stage: a slot of 100 by 70
CELL_HEIGHT = 140
COLUMNS = 8
FILL = 0.86
STUDIO_SAMPLES = 24


def _studio_lights(game, eye_rotation, collection):
    made = []
    for offset, colour, energy in ((Vector((-30, 40, 40)), game.studio_key, 9.0), (Vector((40, 10, 20)), game.studio_fill, 3.0)):
        data = bpy.data.lights.new("studio light", "SUN")
        data.color = linear(colour)[:3]
        data.energy = energy
        data.angle = math.radians(20)
        lamp = bpy.data.objects.new("studio light", data)
        lamp.rotation_euler = (eye_rotation @ offset).to_track_quat("Z", "Y").to_euler()
        collection.objects.link(lamp)
        made.append(lamp)
    return made


def panel_pictures(game, things):
    """{name: RGBA array} for each (name, object) in `things`.

    The room's own scene is borrowed: everything else is hidden, the room's lights and world give way to the
    studio's, and an orthographic camera with the room camera's turn looks at the grid of copies.
    """
    scene = bpy.context.scene
    room_camera = scene.camera
    eye = room_camera.matrix_world.to_3x3()
    rows = math.ceil(len(things) / COLUMNS)
    cell_height = CELL_HEIGHT / CELL_WIDTH
    into_view = eye.inverted()
    hidden = {o: o.hide_render for o in scene.objects}
    for o in scene.objects:
        o.hide_render = True
    saved_world = scene.world
    world = bpy.data.worlds.new("studio")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs[0].default_value = linear("#505058")
    world.node_tree.nodes["Background"].inputs[1].default_value = 0.6
    scene.world = world
    camera = bpy.data.objects.new("studio camera", bpy.data.cameras.new("studio camera"))
    camera.data.type = "ORTHO"
    camera.data.ortho_scale = COLUMNS
    camera.rotation_euler = eye.to_euler()
    camera.location = eye @ Vector((COLUMNS / 2, -rows * cell_height / 2, 50))
    camera.data.clip_end = 200
    scene.collection.objects.link(camera)
    scene.camera = camera
    added = [camera] + _studio_lights(game, eye, scene.collection)
    for i, (name, made) in enumerate(things):
        copy = made.copy()
        scene.collection.objects.link(copy)
        copy.hide_render = False
        added.append(copy)
        turned = made.matrix_world.to_3x3()
        sample = vertices(made)[:: max(1, len(made.data.vertices) // 2000)]
        seen = np.array([into_view @ (turned @ Vector(p)) for p in sample])
        low, high = seen.min(0), seen.max(0)
        scale = FILL * min(1 / max(high[0] - low[0], 1e-6), cell_height / max(high[1] - low[1], 1e-6))
        middle = Vector(((low + high) / 2).tolist())
        column, row = i % COLUMNS, i // COLUMNS
        target = Vector((column + 0.5, -(row + 0.5) * cell_height, 0))
        copy.scale = (scale, scale, scale)
        copy.location = eye @ (target - middle * scale)
    try:
        picture = shoot(COLUMNS * CELL_WIDTH, STUDIO_SAMPLES, 4, transparent=True, label="panel pictures", height=rows * CELL_HEIGHT)["colour"]
    finally:
        for o in added:
            bpy.data.objects.remove(o)
        for o, was in hidden.items():
            o.hide_render = was
        scene.world = saved_world
        scene.camera = room_camera
        scene.render.film_transparent = False
    colour = picture[..., :3] / np.maximum(picture[..., 3:], 1e-4)
    colour = 1 - np.exp(-colour * 1.6)
    colour = np.clip(colour, 0, 1) ** (1 / 2.2)
    result = {}
    for i, (name, _) in enumerate(things):
        column, row = i % COLUMNS, i // COLUMNS
        window = np.s_[row * CELL_HEIGHT : (row + 1) * CELL_HEIGHT, column * CELL_WIDTH : (column + 1) * CELL_WIDTH]
        rgba = np.dstack([colour[window], np.clip(picture[window][..., 3], 0, 1)])
        rows_on, columns_on = np.nonzero(rgba[..., 3] > 2 / 255)
        if len(rows_on):
            rgba = rgba[rows_on.min() : rows_on.max() + 1, columns_on.min() : columns_on.max() + 1]
        result[name] = rgba
    return result


def negative(rgba):
    """The photographic negative of a panel picture; transparency is kept."""
    inverted = rgba.copy()
    inverted[..., :3] = 1 - inverted[..., :3]
    return inverted
