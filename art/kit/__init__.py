"""The room kit: what a room script for headless Blender builds its room from.

A room script imports `from kit import *` and gets the shapes, materials, furniture, the camera and the room
itself (items, gems, overlays, second visits), then calls `room.bake()`. Distances are metres, z is up, the back
wall stands at y = 0 and the camera looks along +y.
"""
import bpy

# An empty scene first: the kit's shared materials are made when its modules load, and must survive.
bpy.ops.wm.read_factory_settings(use_empty=True)

import os  # noqa: E402  (room scripts use os.path for the catalogue's textures)

from .workspace import WORK, RANDOM  # noqa: E402
from .materials import *
from .shapes import *
from . import library
from .library import model, puff, icon_picture, svg_picture
from .antiques import *
from .architecture import *
from .furniture import *
from .herbs import *
from .lights import *
from .camera import camera, screen_ray
from .room import Room
