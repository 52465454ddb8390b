"""Bonus gems: cut stones that differ in shape as well as colour from game to game."""
import math

import bpy
from mathutils import Matrix

from .materials import GILT, linear
from .shapes import lathe, mesh, stand_on_origin

CUTS = {"ashgrove": ["round", "drop"], "fernhollow": ["crystal", "moon"], "briarstone": ["round", "drop"]}
COLOURS = {"ashgrove": ["#c01830", "#1a8a40", "#1a50c0"], "fernhollow": ["#30c0b0", "#9050e0", "#d8e0ff"], "briarstone": ["#e0a020", "#c04020"]}


def jewel_material(colour):
    material = bpy.data.materials.new("jewel")
    material.use_nodes = True
    shader = material.node_tree.nodes["Principled BSDF"].inputs
    shader["Base Color"].default_value = linear(colour)
    shader["Roughness"].default_value = 0.02
    shader["Transmission"].default_value = 0.85
    shader["IOR"].default_value = 1.9
    shader["Emission"].default_value = linear(colour)
    shader["Emission Strength"].default_value = 0.25
    return material


def _faceted(profile, material, sides):
    made = lathe(profile, material, segments=sides)
    made.data.polygons.foreach_set("use_smooth", [False] * len(made.data.polygons))
    made.data.use_auto_smooth = False
    return made


def gem_object(game, cut=0, colour=None):
    """A gem standing on its point's side, so that its crown faces the camera."""
    shapes = CUTS[game.name]
    kind = shapes[cut % len(shapes)]
    material = jewel_material(colour or COLOURS[game.name][cut % len(COLOURS[game.name])])
    if kind == "round":
        made = _faceted([(0, 0), (0.5, 0.42), (0.5, 0.48), (0.3, 0.62), (0, 0.62)], material, 8)
    elif kind == "drop":
        made = _faceted([(0, 0), (0.32, 0.3), (0.42, 0.62), (0.3, 0.85), (0, 1.0)], material, 6)
    elif kind == "crystal":
        made = _faceted([(0, 0), (0.25, 0.15), (0.28, 0.8), (0, 1.1)], material, 6)
    else:
        made = _faceted([(0, 0), (0.45, 0.2), (0.5, 0.5), (0.4, 0.7), (0, 0.75)], material, 10)
    if kind in ("round", "moon"):
        # Lay the brilliant on its side so that its table looks at us.
        made.data.transform(Matrix.Rotation(math.radians(-75), 4, "X"))
    stand_on_origin(made)
    return made
