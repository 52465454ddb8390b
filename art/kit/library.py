"""The outside sources: furniture models from the unpacked catalogues, and icons from the two icon sets.

`model` brings in a catalogue model at its real size; `puff` inflates a flat icon into a lit solid, for the antiques
and animals that the catalogues lack. Every source used is remembered for the credits.
"""
import glob
import hashlib
import json
import math
import os
import re
import subprocess

import bpy
import numpy as np
from mathutils import Matrix
from PIL import Image

from . import workspace
from .materials import feed, grime, linear, mat, multiply, node, picture_colour
from .shapes import mesh, scene, stand_on_origin

# Short prefixes for the five catalogues, so that a room script can say "S:teapot".
CATALOGUE_PREFIX = {"BlendSwap-CC-0": "0", "BlendSwap-CC-BY": "B", "KatorLegaz": "K", "Reallusion": "R", "Scopia": "S"}
ICON_SETS = {"noto": "Noto Emoji", "game-icons": "Game Icons"}

used_models = {}
# The names of each model's parts as its file gives them ("cup", "plate"), which tell what else it shows.
model_parts = {}
used_icon_sets = set()
# Every icon drawn, as "set:name", for the credits; and those printed as a pattern (wallpaper), which a player sees
# as things of their own in the room.
used_icons = set()
motifs = set()
# The icon sets read so far, by name.
_icon_sets = {}


def _read_catalogues():
    found = {}
    for listing in sorted(glob.glob(os.path.join(workspace.FURNITURE, "*", "PluginFurnitureCatalog.properties"))):
        folder = os.path.dirname(listing)
        library = os.path.basename(folder)
        text = open(listing, encoding="latin1").read()
        licence = re.search(r"^license=(.*?)\r?$", text, re.M)
        rows = {}
        for key, number, value in re.findall(r"^(\w+)#(\d+)=(.*?)\r?$", text, re.M):
            rows.setdefault(number, {})[key] = value
        for row in rows.values():
            row.update(library=library, licence=licence[1] if licence else "", model=folder + row["model"])
            name = os.path.splitext(os.path.basename(row["model"]))[0]
            found[CATALOGUE_PREFIX.get(library, library[0]) + ":" + name] = row
    return found


CATALOGUE = _read_catalogues()


def catalogue_size(key):
    row = CATALOGUE[key]
    return tuple(float(row[k]) / 100 for k in ("width", "depth", "height"))


def model(key, at=(0, 0, 0), turn=0.0, scale=1.0, material=None, tint=None, age=9):
    """A catalogue model at its real size times `scale`, standing on `at`, turned `turn` degrees from facing us."""
    row = CATALOGUE[key]
    used_models[key] = row
    bpy.ops.object.select_all(action="DESELECT")
    bpy.ops.wm.obj_import(filepath=row["model"])
    parts = bpy.context.selected_objects
    model_parts[key] = sorted(p.name for p in parts)
    bpy.context.view_layer.objects.active = made = parts[0]
    if len(parts) > 1:
        bpy.ops.object.join()
    if "modelRotation" in row:
        turned = np.array(row["modelRotation"].split(), float).reshape(3, 3)
        made.data.transform(Matrix(turned.tolist()).to_4x4())
    made.data.transform(Matrix.Rotation(math.radians(90), 4, "X"))
    size = stand_on_origin(made)
    wanted = catalogue_size(key)
    made.data.transform(Matrix.Diagonal([scale * w / max(s, 1e-6) for w, s in zip(wanted, size)] + [1]))
    made.rotation_euler = (0, 0, math.radians(turn))
    made.location = at
    # The model's key, for the bake report's record of which source each findable thing came from.
    made["source"] = key
    _weather(made, material, tint, age)
    return made


def _weather(made, material, tint, age):
    """Catalogue materials are clean and glossy; these rooms are old, so every surface gets grime and a duller sheen."""
    for slot in made.material_slots:
        if material:
            slot.material = material
            continue
        own = slot.material
        if not own or own.get("weathered"):
            continue
        own["weathered"] = 1
        shader = own.node_tree.nodes["Principled BSDF"].inputs
        base = shader["Base Color"]
        # MTL colours are sRGB.
        colour = base.links[0].from_socket if base.links else tuple(c**2.2 for c in base.default_value[:3]) + (1,)
        if tint:
            colour = multiply(own, colour, linear(tint))
        feed(own, shader["Base Color"], grime(own, colour, age, 0.65))
        shader["Metallic"].default_value = 0
        shader["Specular"].default_value = 0.3
        shader["Roughness"].default_value = 0.45
        shader["Emission Strength"].default_value = 0


def icon_body(icon_set, name, motif=False):
    """The SVG markup of an icon; `motif` when it is printed on scenery as a pattern."""
    if motif:
        motifs.add(name)
    if icon_set not in _icon_sets:
        _icon_sets[icon_set] = json.load(open(os.path.join(workspace.ICONS, icon_set, "icons.json")))
    used_icon_sets.add(icon_set)
    used_icons.add(f"{icon_set}:{name}")
    return _icon_sets[icon_set]["icons"][name]["body"]


def svg_picture(body, width, height, pixels=512):
    """Rasterises SVG markup once; the picture is cached by its content."""
    text = (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'viewBox="0 0 {width} {height}">{body}</svg>'
    ).encode()
    path = os.path.join(workspace.CACHE, f"{hashlib.md5(text).hexdigest()}-{pixels}.png")
    if not os.path.exists(path):
        # Written aside and then moved into place, so that another bake running beside this one never reads half.
        partial = f"{path}.{os.getpid()}"
        subprocess.run(["rsvg-convert", "-w", str(pixels), "-o", partial], input=text, check=True)
        os.replace(partial, path)
    return path


def icon_picture(icon_set, name, pixels=512):
    size = 512 if icon_set == "game-icons" else 128
    return svg_picture(icon_body(icon_set, name), size, size, pixels)


INFLATE_GRID = 200
INFLATE_STEPS = 700


def puff(name, material=None, depth=1.0, metallic=0.0):
    """Inflates an icon into a solid 1 m wide, standing on its origin and facing -y.

    A Noto icon keeps its own colours; a game-icons shape (`material` given) is cast in that material. The height
    field solves a Poisson equation inside the outline, so that the solid is round like a cushion, not a slab.
    """
    icon_set = "game-icons" if material else "noto"
    path = icon_picture(icon_set, name)
    n = INFLATE_GRID
    picture = Image.open(path).convert("RGBA").resize((n - 2, n - 2), Image.LANCZOS)
    inside = np.pad(np.array(picture)[::-1, :, 3] > 150, 1)
    height = np.zeros((n, n), "f4")
    for _ in range(INFLATE_STEPS):
        around = height[2:, 1:-1] + height[:-2, 1:-1] + height[1:-1, 2:] + height[1:-1, :-2]
        height[1:-1, 1:-1] = (around + 2) / 4 * inside[1:-1, 1:-1]
    height = np.sqrt(height) / n * depth
    rows, columns = np.nonzero(inside[:-1, :-1] | inside[1:, :-1] | inside[:-1, 1:] | inside[1:, 1:])
    corner = rows * n + columns
    used, faces = np.unique(np.stack([corner, corner + 1, corner + n + 1, corner + n], 1), return_inverse=True)
    faces = faces.reshape(-1, 4)
    x, z, y = used % n / n, used // n / n, height.ravel()[used]
    if not material:
        def colour(m):
            return node(m, "HueSaturation", {"Color": picture_colour(path)(m), "Saturation": 0.93, "Value": 0.62}).outputs[0]

        material = mat(colour, 0.33, metallic, age=22)
    points = np.r_[np.c_[x, -y, z], np.c_[x, y, z]].tolist()
    both_faces = np.r_[faces, faces[:, ::-1] + len(x)].tolist()
    made = mesh(points, both_faces, material, True, np.r_[np.c_[x, z], np.c_[x, z]], name="puff-" + name)
    made["source"] = f"{icon_set}:{name}"
    stand_on_origin(made)
    return made
