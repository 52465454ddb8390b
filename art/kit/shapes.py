"""Meshes made in code: boxes with bevelled edges, parametric grids, lathed solids, and groups moved as one."""
import math

import bmesh
import bpy
import numpy as np
from mathutils import Matrix

__all__ = ["mesh", "box", "grid", "lathe", "group", "vertices", "stand_on_origin", "scene", "every_new_object"]


def scene():
    return bpy.context.scene


def mesh(points, faces, material, smooth=False, uv=None, name="shape"):
    data = bpy.data.meshes.new(name)
    data.from_pydata(points, [], faces)
    data.materials.append(material)
    data.polygons.foreach_set("use_smooth", [smooth] * len(faces))
    if uv is not None:
        corners = np.array(uv, "f4")[[i for face in faces for i in face]]
        data.uv_layers.new().data.foreach_set("uv", corners.ravel())
    made = bpy.data.objects.new(name, data)
    scene().collection.objects.link(made)
    return made


def box(x0, x1, y0, y1, z0, z1, material, bevel=0.008):
    """An axis-aligned box; a small bevel catches the light on its edges, which is half of looking real."""
    xs, ys, zs = sorted((x0, x1)), sorted((y0, y1)), sorted((z0, z1))
    corners = [(x, y, z) for x in xs for y in ys for z in zs]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    made = mesh(corners, faces, material, name="box")
    if bevel:
        edit = bmesh.new()
        edit.from_mesh(made.data)
        bmesh.ops.bevel(edit, geom=edit.edges[:], offset=bevel, segments=2, affect="EDGES", profile=0.5, clamp_overlap=True)
        edit.to_mesh(made.data)
        edit.free()
    return made


def grid(surface, columns, rows, material, smooth=True):
    """A sheet whose points are surface(u, v) for u, v in [0, 1]: curtains, cloths, maps, flames."""
    uv = [(i / columns, j / rows) for j in range(rows + 1) for i in range(columns + 1)]
    faces = []
    for j in range(rows):
        for i in range(columns):
            k = j * (columns + 1) + i
            faces.append((k, k + 1, k + columns + 2, k + columns + 1))
    return mesh([surface(*p) for p in uv], faces, material, smooth, uv, name="sheet")


def lathe(profile, material, at=(0, 0, 0), scale=1.0, segments=24):
    """Turns a profile of (radius, height) points about the z axis: candlesticks, vases, bottles, bowls."""
    rows = len(profile) - 1

    def surface(u, v):
        radius, height = profile[round(v * rows)]
        angle = u * math.tau
        return (at[0] + scale * radius * math.cos(angle), at[1] + scale * radius * math.sin(angle), at[2] + scale * height)

    made = grid(surface, segments, rows, material)
    made.data.use_auto_smooth = True
    made.data.auto_smooth_angle = math.radians(50)
    return made


def every_new_object(build):
    """Runs build() and returns the objects it made."""
    before = set(scene().objects)
    build()
    return [made for made in scene().objects if made not in before]


def group(build, at=(0, 0, 0), turn=0.0):
    """Builds at the origin, then turns (degrees about z) and moves everything that was made."""
    placed = Matrix.Translation(at) @ Matrix.Rotation(math.radians(turn), 4, "Z")
    made = every_new_object(build)
    for part in made:
        part.matrix_basis = placed @ part.matrix_basis
    return made


def vertices(made):
    points = np.zeros(len(made.data.vertices) * 3, "f4")
    made.data.vertices.foreach_get("co", points)
    return points.reshape(-1, 3)


def stand_on_origin(made):
    """Moves a mesh so that it stands centred on its origin; returns its size."""
    points = vertices(made)
    low, high = points.min(0), points.max(0)
    made.data.transform(Matrix.Translation((-(low[0] + high[0]) / 2, -(low[1] + high[1]) / 2, -low[2])))
    return high - low
