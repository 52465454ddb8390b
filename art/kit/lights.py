"""Lamps, flames and fire. Warm key light, cool fill: the two that do the most for the look."""
import math

import bpy
from mathutils import Vector

from .camera import screen_ray
from .materials import BRASS, FLAME, WAX, glow_material, linear, ramp, node
from .shapes import grid, lathe, scene
from .workspace import RANDOM

__all__ = ["light", "glow", "sun", "world_colour", "glowing", "flame", "candle", "fire", "lit_window"]


def light(at, colour, watts, radius=0.05, aim=None, spread=180):
    """A point light, or an area light of size `radius` aimed at `aim`."""
    data = bpy.data.lights.new("light", "AREA" if aim else "POINT")
    data.color = linear(colour)[:3]
    data.energy = watts
    made = bpy.data.objects.new("light", data)
    made.location = at
    scene().collection.objects.link(made)
    made.visible_camera = False
    if aim:
        data.size = radius
        data.spread = math.radians(spread)
        made.rotation_euler = (Vector(aim) - Vector(at)).to_track_quat("-Z", "Y").to_euler()
    else:
        data.shadow_soft_size = radius
    return made


def glow(px, py, colour, watts, in_mirrors=True):
    """A soft light a little before what the camera sees at a stage pixel, so that what lies there is seen; None
    when the pixel sees nothing. Out of `in_mirrors`, a looking glass does not show it as a lamp that is not there."""
    hit = screen_ray(px, py)
    if not hit:
        return None
    point, normal, _ = hit
    made = light(tuple(Vector(point) + Vector(normal) * 0.3 + Vector((0, 0, 0.15))), colour, watts, 0.25)
    made.visible_glossy = in_mirrors
    return made


def sun(towards, colour, strength, angle=0.08):
    """Sunlight or moonlight arriving from the direction `towards` points away from."""
    made = light((0, 0, 10), colour, 1, aim=(0, 0, 0))
    made.data.type = "SUN"
    made.data.energy = strength
    made.data.angle = angle
    made.rotation_euler = (-Vector(towards)).to_track_quat("-Z", "Y").to_euler()
    return made


def world_colour(colour, strength=1.0):
    world = bpy.data.worlds.new("world")
    world.use_nodes = True
    background = world.node_tree.nodes["Background"].inputs
    background[0].default_value = linear(colour)
    background[1].default_value = strength
    scene().world = world


def glowing(made):
    """Seen by the camera but casting no shadow and lighting nothing: the light next to it does that."""
    made.visible_shadow = made.visible_diffuse = made.visible_glossy = False
    return made


def flame(at, height=0.07):
    return glowing(lathe([(0, 0), (0.011 * height / 0.07, height * 0.2), (0.009 * height / 0.07, height * 0.5), (0, height)], FLAME, at))


def candle(at, height=0.16, watts=5, holder=BRASS):
    """A candle in a candlestick that lights the room."""
    foot = [(0, 0), (0.06, 0), (0.055, 0.015), (0.015, 0.035), (0.012, 0.08), (0.028, 0.11), (0.01, 0.14)]
    foot += [(0.012, 0.18), (0.04, 0.2), (0.018, 0.205)]
    lathe(foot, holder, at)
    lathe([(0.017, 0.2), (0.017, 0.2 + height), (0, 0.2 + height)], WAX, at).visible_shadow = False
    x, y, z = at
    flame((x, y, z + 0.205 + height))
    if watts:
        light((x, y - 0.05, z + 0.3 + height), "#ffc080", watts, 0.04)


def fire(x, y, z, watts=26, width=0.11):
    """A log fire: a tangle of glowing tongues, and the light it throws."""
    heat = lambda m: ramp(m, node(m, "SeparateXYZ", {0: node(m, "TexCoord").outputs["UV"]}).outputs[1], (1, 0.42, 0.06, 1), (0.5, 0.035, 0.002, 1), 0.1, 0.85)
    material = glow_material(heat, 4.5)
    for _ in range(46):
        across = RANDOM.gauss(0, width)
        back = RANDOM.uniform(-0.07, 0.07)
        tall = RANDOM.uniform(0.18, 0.48) * (1 - min(0.7, abs(across) * 2.6))
        phase = RANDOM.random() * 6
        thick = RANDOM.uniform(0.014, 0.035)

        def tongue(u, v, a=across, b=back, h=tall, p=phase, r=thick):
            swell = r * math.sin(v**0.6 * math.pi)
            return (
                x + a * (1 - 0.3 * v) + 0.03 * v * math.sin(v * 8 + p) + swell * math.cos(u * math.tau),
                y + b + swell * math.sin(u * math.tau),
                z + h * v,
            )

        glowing(grid(tongue, 6, 12, material))
    light((x, y - 0.16, z + 0.28), "#ff9448", watts, 0.1)


def lit_window(x0, x1, z0, z1, y, colour="#ffb458", strength=0.9):
    from .shapes import box

    return box(x0, x1, y - 0.05, y, z0, z1, glow_material(colour, strength))
