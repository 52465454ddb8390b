"""Materials for Cycles, built from a few shader nodes: aged paint, wood grain, stone, metal, glass and glow.

A colour is '#rrggbb' (sRGB, as a painter picks it) or a function that takes the material and returns a colour
socket, so that textures compose: `mat(lambda m: wood_grain(m, "#3c2112", "#7a4a28"))`.
"""
import bpy

__all__ = [
    "linear", "mat", "wood", "stone", "metal", "glass", "glow_material", "node", "feed", "noise", "ramp",
    "multiply", "position", "per_island", "picture_colour", "BRASS", "IRON", "SILVER", "WAX", "PAPER", "FLAME",
    "GILT", "PEWTER", "COPPER", "CERAMIC", "LINEN",
]

GAMMA = 2.2


def linear(hex_colour):
    """An sRGB '#rrggbb' as the linear RGBA that Cycles works in."""
    return tuple((int(hex_colour[i : i + 2], 16) / 255) ** GAMMA for i in (1, 3, 5)) + (1,)


def node(material, kind, inputs=None, **settings):
    """Adds a shader node of `kind` ('TexNoise', 'Mapping', ...) and connects or sets its inputs."""
    made = material.node_tree.nodes.new("ShaderNode" + kind)
    for key, value in settings.items():
        setattr(made, key, value)
    for key, value in (inputs or {}).items():
        feed(material, made.inputs[key], value)
    return made


def feed(material, socket, value):
    if isinstance(value, bpy.types.NodeSocket):
        material.node_tree.links.new(value, socket)
    else:
        socket.default_value = value


def position(material, scale=(1, 1, 1), rotation=(0, 0, 0)):
    """World position, scaled: textures keyed to it stay put when an object is moved between visits."""
    where = node(material, "NewGeometry").outputs["Position"]
    return node(material, "Mapping", {0: where, "Scale": scale, "Rotation": rotation}).outputs[0]


def noise(material, scale, detail=3, distortion=0):
    inputs = {"Vector": position(material, scale), "Scale": 1, "Detail": detail, "Roughness": 0.65}
    inputs["Distortion"] = distortion
    return node(material, "TexNoise", inputs).outputs[0]


def ramp(material, factor, low, high, start=0.3, end=0.7):
    made = node(material, "ValToRGB", {0: factor})
    stops = made.color_ramp.elements
    stops[0].position, stops[1].position = start, end
    stops[0].color, stops[1].color = low, high
    return made.outputs[0]


def multiply(material, a, b):
    return node(material, "MixRGB", {0: 1, 1: a, 2: b}, blend_type="MULTIPLY").outputs[0]


def per_island(material, darkest=0.55):
    """A grey that differs from one loose part to the next, so that planks and books are not all one colour."""
    island = node(material, "NewGeometry").outputs["Random Per Island"]
    return ramp(material, island, (darkest, darkest, darkest, 1), (1, 1, 1, 1), 0, 1)


def grime(material, colour, scale=3, depth=0.55):
    """Darkens a colour in soft blotches: nothing in an old house is evenly clean."""
    dirt = ramp(material, noise(material, (scale,) * 3), (depth, depth * 0.93, depth * 0.85, 1), (1, 1, 1, 1), 0.35, 0.62)
    return multiply(material, colour, dirt)


def picture_colour(path, tile=None):
    """A picture as a colour: UV-mapped, or tiled every `tile` metres across walls facing the camera."""

    def colour(material):
        texture = node(material, "TexImage", image=bpy.data.images.load(path, check_existing=True))
        if tile:
            axes = node(material, "SeparateXYZ", {0: position(material, (1 / tile,) * 3)}).outputs
            across = node(material, "Math", {0: axes[0], 1: axes[1]}).outputs[0]
            feed(material, texture.inputs[0], node(material, "CombineXYZ", {0: across, 1: axes[2]}).outputs[0])
        return texture.outputs[0]

    return colour


def mat(colour, rough=0.6, metallic=0.0, bump=None, age=5, specular=0.3):
    """A principled material; `age` is the scale of its grime (0 for none), `bump` the scale of a fine relief."""
    material = bpy.data.materials.new("material")
    material.use_nodes = True
    shader = material.node_tree.nodes["Principled BSDF"].inputs
    base = colour(material) if callable(colour) else linear(colour)
    feed(material, shader["Base Color"], grime(material, base, age) if age else base)
    shader["Roughness"].default_value = rough
    shader["Metallic"].default_value = metallic
    shader["Specular"].default_value = specular
    if bump:
        height = noise(material, (bump,) * 3, 2)
        feed(material, shader["Normal"], node(material, "Bump", {"Height": height, "Strength": 0.5, "Distance": 0.02}).outputs[0])
    return material


def glow_material(colour, strength):
    """Light that is seen but lights nothing itself: flames, lit windows, embers."""
    material = bpy.data.materials.new("glow")
    material.use_nodes = True
    shader = material.node_tree.nodes["Principled BSDF"].inputs
    feed(material, shader["Emission"], colour(material) if callable(colour) else linear(colour))
    shader["Emission Strength"].default_value = strength
    shader["Base Color"].default_value = (0, 0, 0, 1)
    shader["Specular"].default_value = 0
    material.cycles.sample_as_light = False
    return material


def wood(dark, light, grain=(30, 30, 2), rough=0.38):
    """Wood grain stretched along the axis that `grain` keeps small; each plank a shade of its own."""
    return mat(lambda m: multiply(m, ramp(m, noise(m, grain, 3, 1.2), linear(dark), linear(light)), per_island(m)), rough, age=0)


def stone(dark, light, rough=0.85):
    colour = lambda m: multiply(m, ramp(m, noise(m, (7, 7, 7), 5), linear(dark), linear(light)), per_island(m, 0.45))
    return mat(colour, rough, bump=25, age=0)


def metal(colour, rough=0.33, age=25):
    return mat(colour, rough, 0.85, age=age)


def glass(tint="#d8e8e0", rough=0.05):
    material = bpy.data.materials.new("glass")
    material.use_nodes = True
    shader = material.node_tree.nodes["Principled BSDF"].inputs
    shader["Base Color"].default_value = linear(tint)
    shader["Roughness"].default_value = rough
    shader["Transmission"].default_value = 0.92
    shader["IOR"].default_value = 1.45
    return material


BRASS = metal("#d9a845")
GILT = mat("#c89a40", 0.38, 0.8, bump=70, age=20)
IRON = mat("#38383c", 0.45, 0.6)
SILVER = metal("#c8c8cc", 0.25, 18)
PEWTER = metal("#8a8a86", 0.45, 12)
COPPER = metal("#c06a3c", 0.35, 14)
WAX = mat("#f3e2b8")
PAPER = mat("#e6d5a8", 0.8, age=12)
LINEN = mat("#d8ccb0", 0.9, age=8)
CERAMIC = mat("#e8e0cc", 0.25, age=14)
FLAME = glow_material("#ffb860", 22)
