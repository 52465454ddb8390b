"""Turned and built antiques that the catalogues lack, each one joined object standing on its origin.

Sizes are real (metres); a room scales an item to the pixels it should cover anyway, so these only fix its
proportions. The profiles are (radius, height) pairs from the foot up.
"""
import math

import bpy

from .materials import BRASS, CERAMIC, GILT, IRON, PAPER, PEWTER, SILVER, WAX, glass, mat, wood
from .shapes import box, grid, lathe, mesh, stand_on_origin

__all__ = [
    "join", "candlestick", "goblet", "vase", "jug", "bottle", "inkwell", "bowl", "urn", "hourglass", "globe",
    "oil_lamp", "bell", "tankard", "decanter", "chess_king", "chess_pawn", "spinning_top", "coin_stack",
    "pepper_mill", "egg_cup", "perfume_bottle", "scroll", "book", "candle_stub", "lantern", "mortar", "flask",
    "plate", "apple_basket_stand", "spool", "ball",
]


def join(parts, name="antique"):
    """Joins parts into one object (keeping their materials), standing on its origin."""
    bpy.ops.object.select_all(action="DESELECT")
    for part in parts:
        part.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    if len(parts) > 1:
        bpy.ops.object.join()
    made = parts[0]
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    made.name = name
    stand_on_origin(made)
    return made


def candlestick(metal=BRASS, candle_height=0.16):
    foot = [(0, 0), (0.06, 0), (0.055, 0.015), (0.015, 0.035), (0.012, 0.08), (0.028, 0.11), (0.01, 0.14)]
    foot += [(0.012, 0.18), (0.04, 0.2), (0.018, 0.205)]
    wax = [(0.017, 0.2), (0.017, 0.2 + candle_height), (0.006, 0.2 + candle_height + 0.004), (0, 0.2 + candle_height + 0.004)]
    return join([lathe(foot, metal), lathe(wax, WAX)], "candlestick")


def goblet(metal=SILVER):
    profile = [(0, 0), (0.04, 0), (0.038, 0.008), (0.008, 0.02), (0.007, 0.08), (0.02, 0.09), (0.04, 0.12)]
    profile += [(0.045, 0.17), (0.041, 0.17), (0.036, 0.125), (0, 0.1)]
    return join([lathe(profile, metal)], "goblet")


def vase(material=None, shape=0):
    shapes = [
        [(0, 0), (0.05, 0), (0.08, 0.06), (0.09, 0.13), (0.05, 0.22), (0.035, 0.27), (0.05, 0.3), (0.045, 0.3), (0.0, 0.2)],
        [(0, 0), (0.04, 0), (0.045, 0.03), (0.1, 0.1), (0.06, 0.2), (0.07, 0.24), (0.065, 0.24), (0, 0.22)],
        [(0, 0), (0.06, 0), (0.05, 0.05), (0.04, 0.2), (0.07, 0.32), (0.065, 0.32), (0, 0.25)],
    ]
    return join([lathe(shapes[shape % 3], material or CERAMIC, segments=32)], "vase")


def jug(material=None):
    body = lathe([(0, 0), (0.06, 0), (0.075, 0.05), (0.07, 0.12), (0.05, 0.17), (0.055, 0.2), (0.05, 0.2), (0, 0.18)], material or CERAMIC)
    handle = grid(
        lambda u, v: (
            0.055 + 0.05 * math.sin(v * math.pi) + 0.008 * math.cos(u * math.tau),
            0.008 * math.sin(u * math.tau),
            0.06 + 0.11 * v,
        ),
        8, 12, material or CERAMIC,
    )
    return join([body, handle], "jug")


def bottle(colour="#2d5a3a", height=0.3):
    green = glass(colour, 0.1)
    shoulder = height * 0.62
    profile = [(0, 0), (0.036, 0), (0.037, shoulder), (0.014, shoulder + height * 0.16), (0.012, height * 0.95)]
    profile += [(0.014, height), (0, height)]
    cork = lathe([(0.011, height * 0.95), (0.01, height * 1.05), (0, height * 1.05)], mat("#8a6a42", 0.8))
    return join([lathe(profile, green), cork], "bottle")


def inkwell():
    well = lathe([(0, 0), (0.04, 0), (0.04, 0.035), (0.015, 0.045), (0.012, 0.055), (0, 0.05)], glass("#20283a", 0.1))
    lid = lathe([(0.014, 0.055), (0.014, 0.06), (0, 0.062)], BRASS)
    return join([well, lid], "inkwell")


def bowl(material=None):
    profile = [(0, 0), (0.04, 0), (0.042, 0.008), (0.09, 0.05), (0.1, 0.07), (0.095, 0.07), (0.085, 0.052), (0, 0.012)]
    return join([lathe(profile, material or CERAMIC, segments=32)], "bowl")


def urn(material=None):
    profile = [(0, 0), (0.06, 0), (0.05, 0.02), (0.03, 0.05), (0.1, 0.13), (0.095, 0.2), (0.05, 0.25), (0.07, 0.27)]
    profile += [(0.05, 0.3), (0.01, 0.34), (0, 0.34)]
    return join([lathe(profile, material or PEWTER, segments=32)], "urn")


def hourglass():
    frame = wood("#3a2210", "#6a4020")
    plates = [box(-0.06, 0.06, -0.06, 0.06, z, z + 0.015, frame, 0.004) for z in (0, 0.205)]
    posts = [box(x - 0.008, x + 0.008, y - 0.008, y + 0.008, 0.015, 0.205, frame, 0.003) for x in (-0.048, 0.048) for y in (-0.048, 0.048)]
    bulb = lathe([(0.0, 0.015), (0.03, 0.02), (0.042, 0.06), (0.006, 0.11), (0.042, 0.16), (0.03, 0.2), (0, 0.205)], glass("#f0e8d0", 0.05))
    sand = lathe([(0, 0.02), (0.034, 0.03), (0.02, 0.05), (0, 0.06)], mat("#d8b070", 0.9))
    return join(plates + posts + [bulb, sand], "hourglass")


def globe():
    stand = lathe([(0, 0), (0.08, 0), (0.07, 0.02), (0.015, 0.04), (0.012, 0.12), (0, 0.12)], wood("#3a2210", "#7a4a28"))
    sea = mat("#c8b07a", 0.55, age=6)
    ball = lathe([(math.sin(a / 16 * math.pi) * 0.11, 0.23 - math.cos(a / 16 * math.pi) * 0.11) for a in range(17)], sea, segments=32)
    ring = grid(lambda u, v: (0.118 * math.cos(u * math.tau), 0.006 * (v - 0.5), 0.23 + 0.118 * math.sin(u * math.tau)), 40, 1, BRASS)
    return join([stand, ball, ring], "globe")


def oil_lamp():
    base = lathe([(0, 0), (0.06, 0), (0.05, 0.02), (0.02, 0.05), (0.07, 0.1), (0.06, 0.14), (0.02, 0.15)], BRASS)
    chimney = lathe([(0.02, 0.15), (0.04, 0.2), (0.025, 0.26), (0.022, 0.34), (0, 0.34)], glass("#fff4e0", 0.05))
    return join([base, chimney], "oil lamp")


def bell(metal=BRASS):
    profile = [(0, 0.0), (0.07, 0.0), (0.065, 0.015), (0.05, 0.05), (0.042, 0.1), (0.03, 0.12), (0, 0.125)]
    handle = lathe([(0.01, 0.12), (0.012, 0.2), (0.02, 0.21), (0, 0.23)], wood("#2a1808", "#5a3418"))
    return join([lathe(profile, metal, segments=32), handle], "bell")


def tankard(metal=PEWTER):
    body = lathe([(0, 0), (0.05, 0), (0.046, 0.02), (0.044, 0.13), (0.048, 0.14), (0.044, 0.14), (0, 0.01)], metal)
    handle = grid(
        lambda u, v: (0.045 + 0.04 * math.sin(v * math.pi) + 0.008 * math.cos(u * math.tau), 0.008 * math.sin(u * math.tau), 0.02 + 0.11 * v),
        8, 12, metal,
    )
    return join([body, handle], "tankard")


def decanter():
    profile = [(0, 0), (0.05, 0), (0.075, 0.06), (0.07, 0.12), (0.02, 0.17), (0.018, 0.22), (0.025, 0.23), (0, 0.23)]
    stopper = lathe([(0.0, 0.23), (0.02, 0.24), (0.03, 0.27), (0, 0.3)], glass("#f0e0e8", 0.02))
    return join([lathe(profile, glass("#a03030", 0.03), segments=32), stopper], "decanter")


def chess_king(material=None):
    material = material or wood("#1a0c04", "#3a2010", rough=0.3)
    profile = [(0, 0), (0.03, 0), (0.03, 0.01), (0.02, 0.02), (0.012, 0.07), (0.022, 0.08), (0.014, 0.09), (0.02, 0.11), (0, 0.115)]
    cross = [box(-0.004, 0.004, -0.004, 0.004, 0.11, 0.14, material, 0.001), box(-0.012, 0.012, -0.004, 0.004, 0.123, 0.13, material, 0.001)]
    return join([lathe(profile, material)] + cross, "chess king")


def chess_pawn(material=None):
    material = material or mat("#e8dcc0", 0.3, age=8)
    profile = [(0, 0), (0.025, 0), (0.025, 0.008), (0.016, 0.016), (0.008, 0.04), (0.014, 0.045), (0.008, 0.05)]
    profile += [(0.014, 0.06), (0.012, 0.07), (0, 0.074)]
    return join([lathe(profile, material)], "chess pawn")


def spinning_top():
    profile = [(0, 0), (0.01, 0.01), (0.05, 0.04), (0.055, 0.05), (0.02, 0.07), (0.006, 0.075), (0.005, 0.1), (0, 0.1)]
    return join([lathe(profile, mat("#b03020", 0.4, age=6))], "spinning top")


def coin_stack(count=5):
    parts = []
    for i in range(count):
        coin = lathe([(0, 0), (0.012, 0), (0.012, 0.002), (0, 0.002)], GILT)
        coin.location = (0.002 * math.sin(i * 2.3), 0.002 * math.cos(i * 1.7), i * 0.0021)
        parts.append(coin)
    return join(parts, "coins")


def pepper_mill():
    profile = [(0, 0), (0.025, 0), (0.028, 0.03), (0.018, 0.08), (0.028, 0.13), (0.02, 0.15), (0.006, 0.16), (0, 0.17)]
    return join([lathe(profile, wood("#40200c", "#804a20", rough=0.3))], "pepper mill")


def egg_cup():
    cup = lathe([(0, 0), (0.025, 0), (0.01, 0.02), (0.022, 0.035), (0.025, 0.05), (0, 0.04)], CERAMIC)
    egg = lathe([(math.sin(a / 12 * math.pi) * 0.019, 0.04 + (1 - math.cos(a / 12 * math.pi)) * 0.028) for a in range(13)], mat("#e8d0a8", 0.5))
    return join([cup, egg], "egg cup")


def perfume_bottle():
    body = lathe([(0, 0), (0.035, 0), (0.04, 0.03), (0.02, 0.06), (0.008, 0.07), (0, 0.07)], glass("#b060c0", 0.04), segments=8)
    bulb = lathe([(0.006, 0.07), (0.01, 0.08), (0.004, 0.09), (0, 0.09)], GILT)
    return join([body, bulb], "perfume bottle")


def scroll(material=None):
    paper = material or PAPER
    roll = lathe([(0, 0), (0.025, 0), (0.025, 0.28), (0, 0.28)], paper)
    ends = [lathe([(0, z), (0.012, z), (0.012, z + 0.02), (0, z + 0.02)], wood("#3a2210", "#6a4020")) for z in (-0.02, 0.28)]
    made = join([roll] + ends, "scroll")
    made.rotation_euler = (0, math.radians(90), 0)
    bpy.ops.object.transform_apply(rotation=True)
    stand_on_origin(made)
    return made


def book(cover="#6a1e18", thickness=0.05):
    leather = mat(cover, 0.55, age=14)
    parts = [box(-0.1, 0.1, -0.14, 0.14, 0, 0.006, leather, 0.002), box(-0.1, 0.1, -0.14, 0.14, thickness - 0.006, thickness, leather, 0.002)]
    parts.append(box(-0.095, 0.097, -0.135, 0.135, 0.006, thickness - 0.006, PAPER, 0))
    parts.append(box(-0.106, -0.094, -0.14, 0.14, 0, thickness, leather, 0.004))
    for y in (-0.1, 0.1):
        parts.append(box(-0.108, -0.104, y - 0.006, y + 0.006, 0, thickness, GILT, 0.001))
    return join(parts, "book")


def candle_stub(height=0.08):
    wax = lathe([(0, 0), (0.02, 0), (0.021, height * 0.8), (0.016, height), (0, height * 0.95)], WAX)
    saucer = lathe([(0, 0), (0.05, 0), (0.055, 0.01), (0.05, 0.012), (0, 0.004)], PEWTER)
    return join([saucer, wax], "candle")


def lantern():
    frame = IRON
    parts = [box(-0.06, 0.06, -0.06, 0.06, 0, 0.02, frame, 0.004), box(-0.065, 0.065, -0.065, 0.065, 0.2, 0.22, frame, 0.004)]
    parts += [box(x - 0.006, x + 0.006, y - 0.006, y + 0.006, 0.02, 0.2, frame, 0.002) for x in (-0.055, 0.055) for y in (-0.055, 0.055)]
    parts.append(box(-0.05, 0.05, -0.05, 0.05, 0.02, 0.2, glass("#f8e8c0", 0.15), 0))
    parts.append(lathe([(0.065, 0.22), (0.03, 0.27), (0.01, 0.29), (0.02, 0.31), (0, 0.32)], frame))
    return join(parts, "lantern")


def mortar():
    cup = lathe([(0, 0), (0.05, 0), (0.06, 0.02), (0.065, 0.08), (0.058, 0.08), (0.045, 0.03), (0, 0.025)], mat("#9a9488", 0.8, bump=60))
    pestle = lathe([(0, 0.02), (0.015, 0.03), (0.01, 0.08), (0.012, 0.14), (0, 0.15)], mat("#8a8478", 0.8))
    pestle.rotation_euler = (0, math.radians(25), 0)
    pestle.location = (0.02, 0, 0.02)
    return join([cup, pestle], "mortar")


def flask(colour="#40a070"):
    body = lathe([(0, 0), (0.05, 0), (0.06, 0.03), (0.055, 0.07), (0.02, 0.1), (0.012, 0.16), (0.015, 0.17), (0, 0.17)], glass(colour, 0.05), segments=32)
    liquid = lathe([(0, 0.003), (0.048, 0.004), (0.057, 0.03), (0.05, 0.06), (0, 0.06)], mat(colour, 0.2, age=0))
    return join([body, liquid], "flask")


def plate(material=None):
    profile = [(0, 0), (0.08, 0), (0.09, 0.006), (0.12, 0.018), (0.125, 0.02), (0.12, 0.021), (0.085, 0.01), (0, 0.006)]
    return join([lathe(profile, material or CERAMIC, segments=40)], "plate")


def apple_basket_stand():
    return join([lathe([(0, 0), (0.1, 0), (0.12, 0.06), (0.115, 0.06), (0, 0.01)], wood("#6a4a28", "#a07a48"))], "tray")


def spool(colour="#8a2030"):
    ends = [lathe([(0, z), (0.025, z), (0.025, z + 0.008), (0, z + 0.008)], wood("#6a4a28", "#a07a48")) for z in (0, 0.052)]
    thread = lathe([(0, 0.008), (0.019, 0.008), (0.02, 0.052), (0, 0.052)], mat(colour, 0.8, age=3))
    return join(ends + [thread], "spool")


def ball(colour="#b03020", radius=0.05):
    points = [(math.sin(a / 16 * math.pi) * radius, radius - math.cos(a / 16 * math.pi) * radius) for a in range(17)]
    return join([lathe(points, mat(colour, 0.45, age=4), segments=32)], "ball")
