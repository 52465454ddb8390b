"""Cycles renders read back as arrays: the beauty pass with the albedo, normal and depth that the denoiser needs,
and an id mask in which each findable thing glows with its own number."""
import os
import time

import bpy
import numpy as np

from . import workspace
from .camera import STAGE_HEIGHT, STAGE_WIDTH
from .materials import node

ID_BASE = 16
PASSES = {"colour": "Image", "albedo": "Denoising Albedo", "normal": "Denoising Normal", "depth": "Denoising Depth"}


def _settings(scene, width, samples, bounces, transparent=False, clamp=True):
    render, cycles = scene.render, scene.cycles
    render.engine = "CYCLES"
    render.resolution_x = width
    render.resolution_y = width * STAGE_HEIGHT // STAGE_WIDTH
    render.resolution_percentage = 100
    render.film_transparent = transparent
    cycles.samples = samples
    cycles.use_denoising = False
    cycles.use_adaptive_sampling = False
    cycles.max_bounces = bounces
    cycles.diffuse_bounces = cycles.glossy_bounces = min(2, bounces)
    cycles.transmission_bounces = max(2, bounces)
    cycles.caustics_reflective = cycles.caustics_refractive = False
    # Glass and gems near small lights throw fireflies that the denoiser cannot take out. The id mask must not be
    # clamped: its colours carry numbers.
    cycles.sample_clamp_indirect = 2 if clamp else 0
    cycles.sample_clamp_direct = 6 if clamp else 0
    cycles.filter_width = 1.3
    cycles.transparent_max_bounces = 16
    cycles.use_auto_tile = False
    scene.view_layers[0].cycles.denoising_store_passes = True


def shoot(width, samples, bounces=3, transparent=False, label="render", height=None, scene=None, clamp=True):
    """Renders the scene and returns each pass as a (height, width, 3 or 4) array, top row first."""
    scene = scene or bpy.context.scene
    _settings(scene, width, samples, bounces, transparent, clamp)
    if height:
        scene.render.resolution_y = height
    scene.use_nodes = True
    tree = scene.node_tree
    tree.nodes.clear()
    layers = tree.nodes.new("CompositorNodeRLayers")
    output = tree.nodes.new("CompositorNodeOutputFile")
    folder = os.path.join(workspace.CACHE, f"passes-{os.getpid()}") + "/"
    output.base_path = folder
    output.format.file_format = "OPEN_EXR"
    output.format.exr_codec = "NONE"
    output.format.color_mode = "RGBA"
    output.file_slots.clear()
    for key, socket in PASSES.items():
        tree.links.new(layers.outputs[socket], output.file_slots.new(key))
    started = time.time()
    bpy.ops.render.render(scene=scene.name)
    print(f"@ {label}: {width}px, {samples} samples, {time.time() - started:.0f}s", flush=True)
    rows = scene.render.resolution_y
    result = {}
    for key in PASSES:
        path = f"{folder}{key}{scene.frame_current:04d}.exr"
        image = bpy.data.images.load(path)
        pixels = np.empty(len(image.pixels), "f4")
        image.pixels.foreach_get(pixels)
        channels = 4 if key == "colour" else 3
        result[key] = pixels.reshape(rows, width, 4)[::-1, :, :channels].copy()
        bpy.data.images.remove(image)
        os.remove(path)
    return result


def id_mask(width, numbered):
    """Coverage and number of each listed object at every pixel: red is coverage, green and blue the digits.

    `numbered` maps objects to numbers from 1; everything else renders black (but still hides what is behind it).
    """
    scene = bpy.context.scene
    saved_world = scene.world
    saved_colours = {o: tuple(o.color) for o in scene.objects}
    lights = [o for o in scene.objects if o.type == "LIGHT" and not o.hide_render]
    for o in scene.objects:
        o.color = (0, 0, 0, 1)
    for o in lights:
        o.hide_render = True
    for o, number in numbered.items():
        # The number in two base-16 digits, each well inside 0..1, where no renderer setting can clip it.
        o.color = (1, (number % ID_BASE + 0.5) / ID_BASE, (number // ID_BASE + 0.5) / ID_BASE, 1)
    scene.world = None
    override = bpy.data.materials.new("id")
    override.use_nodes = True
    shader = override.node_tree.nodes["Principled BSDF"].inputs
    shader["Base Color"].default_value = (0, 0, 0, 1)
    shader["Specular"].default_value = 0
    shader["Emission Strength"].default_value = 1
    override.node_tree.links.new(node(override, "ObjectInfo").outputs["Color"], shader["Emission"])
    scene.view_layers[0].material_override = override
    try:
        mask = shoot(width, 6, 0, label="id mask", clamp=False)["colour"]
    finally:
        scene.view_layers[0].material_override = None
        scene.world = saved_world
        for o, colour in saved_colours.items():
            o.color = colour
        for o in lights:
            o.hide_render = False
    coverage = np.clip(mask[..., 0], 0, 1)
    share = np.maximum(coverage, 1e-4)
    low = mask[..., 1] / share * ID_BASE
    high = mask[..., 2] / share * ID_BASE
    # Where two things meet, their colours mix into the digits of a third: only digits close to a whole
    # digit's middle are trusted.
    clean = (np.abs(low % 1 - 0.5) < 0.2) & (np.abs(high % 1 - 0.5) < 0.2)
    numbers = np.where((coverage > 0.02) & clean, np.floor(high) * ID_BASE + np.floor(low), 0).astype(int)
    return coverage, numbers
