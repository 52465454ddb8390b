"""Fernhollow, room 8: the churchyard on the marsh. Leaning headstones in long grass, an iron gate and railings,
the church's stone flank with its lit lancet window, and the full moon. The overlay is the near
gatepost on the right."""
import math
import random

import numpy as np
from mathutils import Matrix

from kit import *
from kit.room import FIRST

room = Room("fernhollow", 8, "churchyard")
camera((0.0, -6.5, 1.5), (0.1, 0, 1.05), 23)

def fine_stone(dark, light):
    """Weathered sandstone: a fine grain and a shade per block, with no large blotches."""
    colour = lambda m: multiply(m, ramp(m, noise(m, (26, 26, 26), 4), linear(dark), linear(light), 0.25, 0.75), per_island(m, 0.6))
    return mat(colour, 0.85, bump=70, age=0)


old_stone = fine_stone("#4a5050", "#7e8684")
dark_stone = fine_stone("#2c3232", "#545c5c")
grass = mat(lambda m: multiply(m, linear("#3e5a3a"), per_island(m, 0.5)), 0.9, age=0)
earth = mat(lambda m: ramp(m, noise(m, (3, 3, 3), 4), linear("#1c2218"), linear("#33402a")), 0.95, bump=30, age=0)
bark = wood("#141818", "#343c3c", (2, 2, 30), 0.9)

EPITAPHS = [
    ("IN LOVING", "MEMORY OF", "AGNES", "MARLOWE", "1791 - 1848"),
    ("HERE LIETH", "THOMAS", "FENWICK", "AGED 63", "REST IN PEACE"),
    ("SACRED", "TO THE MEMORY", "OF ELIZA", "THORNE", "1802 - 1867"),
    ("R . I . P", "JOHN", "ASHDOWN", "1788 - 1831", "AT REST"),
    ("BELOVED", "WIFE OF", "SAMUEL", "HOLT", "1810 - 1859"),
    ("WILLIAM", "CROWE", "MILLER", "OF THIS PARISH", "1779 - 1840"),
]


def inscribed(lines, ground, seed):
    """A headstone's face: grained stone, an engraved epitaph, lichen spots and moss creeping up from the foot."""
    pick = RANDOM
    w, h = 200, 340
    parts = [
        f'<filter id="g"><feTurbulence type="fractalNoise" baseFrequency=".7" numOctaves="2" seed="{seed}"/>',
        '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 .45 0 0 0 0"/></filter>',
        f'<filter id="m"><feTurbulence baseFrequency=".09" numOctaves="3" seed="{seed}"/><feDisplacementMap in="SourceGraphic" scale="34"/></filter>',
        f'<rect width="{w}" height="{h}" fill="{ground}"/><rect width="{w}" height="{h}" filter="url(#g)"/>',
        f'<path d="M100 34v34M86 46h28" stroke="#1a1e1e" stroke-width="5"/><path d="M100 36v34M86 48h28" stroke="#c8ccc4" stroke-width="1.2" opacity=".5"/>',
    ]
    for k, line in enumerate(lines):
        size = 22 if k in (2, 3) else 15
        y = 100 + k * 32
        text = f'font-family="Vollkorn" font-weight="600" font-size="{size}" text-anchor="middle"'
        parts.append(f'<text x="100" y="{y + 1.5}" {text} fill="#d0d4cc" opacity=".45">{line}</text>')
        parts.append(f'<text x="100" y="{y}" {text} fill="#161a1a" opacity=".85">{line}</text>')
    for _ in range(26):
        parts.append(f'<circle cx="{pick.uniform(0, w):.0f}" cy="{pick.uniform(0, h):.0f}" r="{pick.uniform(2, 9):.1f}" fill="{pick.choice(("#9aa060", "#b8b070", "#7a8a50"))}" opacity=".5"/>')
    parts.append(f'<rect x="-20" y="{h - 70}" width="{w + 40}" height="90" fill="#3e5a28" filter="url(#m)"/>')
    return svg_picture("".join(parts), w, h, 400)


def arch_top(half, height, steps=8):
    side = height - half
    return [(-half, 0), (half, 0)] + [(half * math.cos(a), side + half * math.sin(a)) for a in np.linspace(0, math.pi, steps)[1:-1]] + [(-half, side)]


def shouldered(half, height):
    return [(-half, 0), (half, 0), (half, height * 0.8), (half * 0.7, height * 0.86), (half * 0.45, height), (-half * 0.45, height), (-half * 0.7, height * 0.86), (-half, height * 0.8)]


def pointed(half, height):
    return [(-half, 0), (half, 0), (half, height * 0.75), (0, height), (-half, height * 0.75)]


def headstone(outline, face, at, tilt):
    """A slab from its front outline; the face carries the epitaph, mapped over the whole outline."""
    xs, zs = [p[0] for p in outline], [p[1] for p in outline]
    n = len(outline)
    uv = [((px - min(xs)) / (max(xs) - min(xs)), pz / max(zs)) for px, pz in outline] * 2
    faces = [tuple(range(n))[::-1], tuple(range(n, 2 * n))]
    faces += [(i, (i + 1) % n, (i + 1) % n + n, i + n) for i in range(n)]
    slab = mesh([(px, 0, pz) for px, pz in outline] + [(px, 0.1, pz) for px, pz in outline], faces, face, uv=uv)
    slab.location = at
    slab.rotation_euler = tuple(math.radians(a) for a in tilt)
    return slab


def lancet(xc, half, z0, spring, y, glass_picture):
    """A pointed window of stained glass in a stone surround, with a mullion and a hood mould over it."""

    def outline(h):
        right = [(xc - h + 2 * h * math.cos(a), spring + 2 * h * math.sin(a)) for a in np.linspace(0, math.pi / 3, 7)]
        left = [(xc + h + 2 * h * math.cos(a), spring + 2 * h * math.sin(a)) for a in np.linspace(2 * math.pi / 3, math.pi, 7)[1:]]
        return [(xc - h, z0), (xc + h, z0)] + right + left

    def sheet(points, depth, material, uv=None):
        return mesh([(x, depth, z) for x, z in points], [tuple(range(len(points)))[::-1]], material, uv=uv)

    pane = outline(half)
    top = max(z for _, z in pane)
    uv = [((x - xc + half) / (2 * half), (z - z0) / (top - z0)) for x, z in pane]
    glowing(sheet(pane, y - 0.012, glow_material(picture_colour(glass_picture), 0.9), uv))
    sheet(outline(half + 0.09), y - 0.005, dark_stone)
    box(xc - 0.025, xc + 0.025, y - 0.05, y - 0.012, z0, spring + half * 0.9, dark_stone, 0.006)
    box(xc - half - 0.14, xc + half + 0.14, y - 0.12, y, z0 - 0.1, z0, old_stone, 0.01)
    hood = outline(half + 0.14)[2:]
    for (xa, za), (xb, zb) in zip(hood, hood[1:]):
        piece = box(-math.hypot(xb - xa, zb - za) / 2 - 0.01, math.hypot(xb - xa, zb - za) / 2 + 0.01, -0.05, 0, -0.03, 0.03, old_stone, 0.006)
        piece.location = ((xa + xb) / 2, y - 0.01, (za + zb) / 2)
        piece.rotation_euler = (0, -math.atan2(zb - za, xb - xa), 0)


def coffin():
    """An elm coffin laid on the ground with its lid up, a brass name plate and handles."""
    elm = wood("#4a2c18", "#8a5a34", (30, 30, 2), 0.5)
    outline = [(-0.15, 0), (0.15, 0), (0.34, 1.3), (0.2, 1.8), (-0.2, 1.8), (-0.34, 1.3)]

    def slab(points, y0, y1, material):
        n = len(points)
        faces = [tuple(range(n))[::-1], tuple(range(n, 2 * n))] + [(i, (i + 1) % n, (i + 1) % n + n, i + n) for i in range(n)]
        return mesh([(x, y0, z) for x, z in points] + [(x, y1, z) for x, z in points], faces, material)

    parts = [slab(outline, 0, 0.32, elm), slab([(x * 0.9, 0.05 + z * 0.94) for x, z in outline], -0.04, 0, elm)]
    parts.append(box(-0.09, 0.09, -0.05, -0.04, 1.1, 1.22, BRASS, 0.004))
    # A raised brass cross down the lid, so that, lying and seen from the side, it reads as a coffin and not as a chest.
    parts += [box(-0.035, 0.035, -0.08, -0.04, 0.2, 1.45, BRASS, 0.008), box(-0.2, 0.2, -0.08, -0.04, 1.02, 1.09, BRASS, 0.008)]
    parts += [box(x - 0.02, x + 0.02, 0.08, 0.24, z, z + 0.03, BRASS, 0.004) for z in (0.45, 0.95) for x in (-0.22 - z * 0.02, 0.22 + z * 0.02)]
    made = join(parts, "coffin")
    # Built standing, with the lid towards us: laid down, its foot points away.
    made.data.transform(Matrix.Rotation(-math.pi / 2, 4, "X"))
    return made


STAINED = svg_picture(
    '<rect width="100" height="300" fill="#e8a040"/>'
    '<g stroke="#2a1a10" stroke-width="1.6" fill="none">'
    + "".join(f'<path d="M{x} 0L{x + 300} 300M{x} 0L{x - 300} 300"/>' for x in range(-300, 420, 22))
    + '</g><rect x="0" y="0" width="12" height="300" fill="#a02028"/><rect x="88" y="0" width="12" height="300" fill="#a02028"/>'
    '<rect x="12" y="200" width="76" height="60" fill="#2c4a9a" opacity=".85"/><circle cx="50" cy="92" r="26" fill="#3a62b0"/>'
    '<circle cx="50" cy="92" r="16" fill="#f4d070"/><path d="M50 112v80M34 140h32" stroke="#f8e0a0" stroke-width="6"/>'
    '<g stroke="#2a1a10" stroke-width="2" fill="none"><circle cx="50" cy="92" r="26"/><rect x="12" y="200" width="76" height="60"/>'
    '<path d="M12 0v300M88 0v300M0 100h12M88 100h12M0 180h12M88 180h12"/></g>',
    100, 300, 300,
)

world_colour("#0a1222", 0.6)
box(-14, 14, -9, 20, -0.1, 0, earth, 0)
picture(-24, 24, -3, 16, 22, landscape(("#0a1430", "#3c4c7c"), ["#2a3450", "#1a2238", "#0c1424"], (320, 60), 97, ("pine-tree",), stars=90), 1.1)
# The church's flank on the left: two stained-glass lancets between buttresses, a string course, an iron lamp.
blocks(-6, -1.6, 0, 4.2, 1.5, old_stone, 0.5, 0.3, 0.4)
lancet(-3.15, 0.27, 1.62, 2.55, 1.45, STAINED)
lancet(-4.85, 0.27, 1.62, 2.55, 1.45, STAINED)
for x in (-4.1, -5.85, -1.85):
    box(x, x + 0.3, 1.1, 1.5, 0, 2.3, old_stone, 0.02)
    box(x - 0.02, x + 0.32, 1.05, 1.5, 0, 0.3, dark_stone, 0.02)
    slope = mesh([(x, 1.1, 2.3), (x + 0.3, 1.1, 2.3), (x + 0.3, 1.5, 2.75), (x, 1.5, 2.75)], [(0, 1, 2, 3)], dark_stone)
box(-6, -1.6, 1.3, 1.5, 1.36, 1.46, old_stone, 0.01)
box(-6, -1.6, 1.34, 1.5, 3.3, 3.38, old_stone, 0.01)
box(-2.55, -2.5, 1.1, 1.5, 2.3, 2.34, IRON, 0.003)
group(lantern, (-2.52, 1.1, 1.98), 0)
light((-2.52, 0.9, 2.1), "#ffc070", 18, 0.05)
# Ivy climbing the flank by the near corner.
ivy = mat(lambda m: multiply(m, linear("#3a5a34"), per_island(m, 0.45)), 0.85, age=0)
for k in range(180):
    z = RANDOM.uniform(0, 3.4) ** 1.1
    x = -1.9 - RANDOM.uniform(0, 0.8) * (1 - z / 4.2)
    group(lambda: box(-0.05, 0.05, 0, 0.012, -0.04, 0.04, ivy, 0.004), (x, 1.42, min(z, 3.9)), RANDOM.uniform(0, 90))
blocks(-1.6, 6, 0, 1.0, 3.0, old_stone, 0.45, 0.25, 0.3)
# Coping on the wall, so that it reads as a capped churchyard wall and not a row of blocks.
box(-1.6, 6, 2.9, 3.35, 1.0, 1.06, dark_stone, 0.02)
for x in np.arange(-1.4, 5.8, 0.2):
    lathe([(0.012, 0), (0.012, 1.2), (0.02, 1.22), (0, 1.3)], IRON, (x, 2.9, 1.06))
box(-1.5, 5.8, 2.89, 2.91, 1.9, 1.93, IRON, 0.002)
# Headstones of three cuts, leaning every which way, each with its own epitaph, lichen and moss.
faces = [mat(picture_colour(inscribed(EPITAPHS[k], ("#7c827e", "#6a706a", "#8a8a80")[k % 3], k + 3)), 0.85, bump=80, age=0) for k in range(6)]
cuts = (arch_top(0.25, 0.85), shouldered(0.22, 0.9), pointed(0.24, 0.8), arch_top(0.3, 1.05))
# Rows of graves either side of the path, from the gate to the wall, each stone a little out of line. They draw
# from a sequence of their own, so that the rest of the room does not move with them.
spread = random.Random(81)
graves = []
for row, y in enumerate((-3.1, -2.3, -1.5, -0.7, 0.1, 0.9, 1.7, 2.4)):
    for x in np.arange(-3.4 + (row % 2) * 0.45, 4.6, 0.95):
        x, y_at = x + spread.uniform(-0.2, 0.2), y + spread.uniform(-0.15, 0.15)
        beside_path = -1.0 < x < 1.3 and y_at < 0.6
        in_church = x < -1.5 and y_at > 1.0
        by_barrow = -2.6 < x < -1.2 and -2.9 < y_at < -1.8
        by_bench = 1.4 < x < 3.0 and -2.1 < y_at < -1.0
        if beside_path or in_church or by_barrow or by_bench or abs(x - 0.2) > 2.6 + (y_at + 3.1) * 0.65 or spread.random() < 0.2:
            continue
        graves.append((x, y_at))
for k, (x, y) in enumerate(graves):
    headstone(cuts[k % 4], faces[k % 6], (x, y, -0.05), (spread.uniform(-12, 12), spread.uniform(-8, 8), spread.uniform(-20, 20)))
# Kerbed plots before some stones, with chippings inside; a wreath of holly on one.
chippings = mat(lambda m: ramp(m, noise(m, (90, 90, 90), 2), linear("#5a5e58"), linear("#a4a89c")), 0.9, bump=200, age=0)
holly = mat(lambda m: multiply(m, linear("#3e6e3a"), per_island(m, 0.6)), 0.5, age=0)
berry = mat("#b01818", 0.3, age=0)
for x, y in graves[:8]:
    group(lambda: (box(-0.3, 0.3, -1.0, 0, 0, 0.08, dark_stone, 0.01), box(-0.26, 0.26, -0.96, -0.04, 0, 0.06, chippings, 0)), (x, y, 0), RANDOM.uniform(-10, 10))
for x, y in graves[2:5]:
    def wreath():
        for a in np.linspace(0, math.tau, 40)[:-1]:
            group(lambda: box(-0.035, 0.035, -0.012, 0.012, 0, 0.02, holly, 0.004), (0.16 * math.cos(a), 0.16 * math.sin(a), 0.06), math.degrees(a) + 60)
        for a in np.linspace(0, math.tau, 9)[:-1]:
            lathe([(0, 0), (0.02, 0.02), (0, 0.04)], berry, (0.16 * math.cos(a), 0.16 * math.sin(a), 0.075), segments=8)
    group(wreath, (x, y - 0.5, 0), 0)
# Grass in tufts, and fallen leaves over the graves and the path.
for k in range(170):
    cx, cy = RANDOM.uniform(-5, 6), RANDOM.uniform(-3.5, 2.8)
    if -0.6 < cx < 0.9 and cy < 1.0:
        continue
    for blade in range(RANDOM.randint(3, 6)):
        made = lathe([(0.012, 0), (0.004, RANDOM.uniform(0.12, 0.36)), (0, 0.38)], grass, segments=4)
        made.location = (cx + RANDOM.uniform(-0.06, 0.06), cy + RANDOM.uniform(-0.06, 0.06), 0)
        made.rotation_euler = (math.radians(RANDOM.uniform(-25, 25)), math.radians(RANDOM.uniform(-25, 25)), 0)
leaf = mat(lambda m: multiply(m, ramp(m, node(m, "NewGeometry").outputs["Random Per Island"], linear("#7a3010"), linear("#c08a30"), 0, 1), per_island(m, 0.6)), 0.7, age=0)
# A leaf: pointed at both ends, broad in the middle, with its stalk.
LEAF_OUTLINE = [(0.04 * math.cos(a / 10 * math.pi), 0.018 * math.copysign(abs(math.sin(a / 10 * math.pi)) ** 1.4, math.sin(a / 10 * math.pi))) for a in range(20)]
for k in range(700):
    x, y = RANDOM.uniform(-3.6, 4.8), RANDOM.uniform(-4.2, 2.5)
    group(lambda: (mesh([(px, py, 0.002) for px, py in LEAF_OUTLINE], [tuple(range(len(LEAF_OUTLINE)))], leaf),
                   box(0.04, 0.056, -0.002, 0.002, 0.0, 0.003, leaf, 0.001)), (x, y, RANDOM.uniform(0, 0.006)), RANDOM.uniform(0, 180))
# A path up the middle, a bench, lanterns on posts.
for y in np.arange(-4.0, 1.2, 0.45):
    box(-0.5, 0.8, y, y + 0.4, -0.04, 0.02, old_stone, 0.03)
model("K:painted-bench", (2.2, -1.6, 0), -20, 0.9, tint="#3a4a3e")
for at in ((-0.8, -1.0, 0), (1.1, 0.6, 0)):
    lathe([(0.05, 0), (0.05, 1.1), (0, 1.1)], IRON, at)
    group(lantern, (at[0], at[1], 1.1), 0)
    light((at[0], at[1] - 0.15, 1.3), "#ffc070", 22, 0.05)

# A gardener's barrow and broom by the path, a heap of dug earth, old urns and a fallen cross among the graves.
model("0:wheelbarrow", (-1.9, -2.4, 0), 60, 0.9, tint="#4a5254")
lathe([(0, 0.0), (0.5, 0), (0.4, 0.12), (0.22, 0.22), (0, 0.26)], earth, (-2.9, -0.8, 0), segments=18)
for x, y in ((-2.6, -1.6), (2.8, -0.6), (3.4, -2.2), (-3.2, 0.6)):
    group(lambda: urn(), (x, y, 0), 0)
group(lambda: (box(-0.05, 0.05, -0.05, 0.05, 0, 0.9, old_stone, 0.01), box(-0.3, 0.3, -0.05, 0.05, 0.55, 0.65, old_stone, 0.01)), (1.6, -2.8, 0), 20)
model("0:crate", (3.0, -1.2, 0), 30, 0.5, tint="#3a4244")
# Lanterns set down among the graves light the far corners, where the church and the gatepost shade them.
for x, y, watts in ((-2.7, -2.9, 10), (-3.3, -0.9, 16), (3.9, -0.4, 18), (3.4, 1.3, 14)):
    group(lantern, (x, y, 0), 20)
    light((x, y - 0.15, 0.25), "#ffc070", watts, 0.05)
for key, at in (("0:rock1", (-3.4, -3.0, 0)), ("0:rock2", (4.2, -3.2, 0))):
    model(key, at, 30, 0.4, tint="#5a605a")

with room.overlay():
    # The near gatepost on the right.
    blocks(2.0, 2.35, 0, 1.6, -3.2, dark_stone, 0.35, 0.25, 0.35)
    lathe([(0.22, 0), (0.16, 0.08), (0, 0.25)], dark_stone, (2.17, -3.02, 1.6))

sun((0.6, 1.0, -0.7), "#9ab8e8", 1.4, 0.02)
light((-2.0, -4.0, 3.0), "#6a50c0", 70, 2.0, (0, 0, 0.5))
light((0.0, -6.0, 2.0), "#7a98d0", 90, 2.5, (0, 0, 1))
# Lantern glow over the graves either side of the path, where the player searches.
light((0.1, -4.8, 2.8), "#ffc890", 80, 2.0, (0.2, -0.5, 0.4), spread=80)
light((3.2, -2.2, 1.7), "#ffc890", 24, 0.4)
light((4.3, 1.2, 1.0), "#ffc890", 20, 0.3)
room.scenery("headstones", "graves", "grass", "railings", "church", "window", "lanterns", "bench", "path", "wall", "barrow", "urns", "cross", "crate",
             "leaves", "wreaths", "mound", "rocks", "ivy", "buttress")

stones = (70, 260, 930, 486)
near_path = (300, 300, 860, 486)
ledge = (20, 200, 380, 255)  # the wall above the string course: what is set there comes down onto the course
wall_top = (480, 230, 1000, 290)
bench = (720, 330, 900, 400)
church = (20, 60, 380, 330)
for area in (stones, wall_top, bench, ledge):
    room.region(*area)

room.item("raven", "noto:black-bird", 34, within=ledge)
room.item("owl", "noto:owl", 32, within=wall_top)
room.item("skull", "noto:skull", 26, within=stones)
room.item("bone", "noto:bone", 34, within=stones, pose="lie")
room.item("spider", "noto:spider", 22, within=church, pose="hang")
room.item("bat", "noto:bat", 34, within=(100, 100, 360, 240), pose="hang")
room.item("scroll", scroll(), 36, within=stones, pose="lie", turn=20)
room.item("shovel", "noto:shovel", 56, within=stones)
room.item("bouquet", "noto:bouquet", 32, within=stones)
room.item("rose", "noto:wilted-flower", 30, within=near_path)
room.item("candle", candle_stub(), 22, within=stones)
room.item("key", puff("old-key", metallic=0.6), 28, within=stones, pose="lie", turn=-30)
room.item("bell", bell(SILVER), 26, within=bench)
# Stood on its end: laid flat on the seat, seen from the path, it was a brick.
room.item("book", "noto:closed-book", 32, within=bench)
room.item("hourglass", hourglass(), 26, within=near_path)
cat = room.item("black cat", "noto:black-cat", 40, within=stones)
room.item("pumpkin", "noto:jack-o-lantern", 30, within=stones)
room.item("frog", "noto:frog", 26, within=stones)
room.item("snail", "noto:snail", 20, within=stones)
room.item("mushroom", "noto:brown-mushroom", 22, within=stones)
room.item("rat", "noto:rat", 30, within=stones)
room.item("crown", puff("crown", SILVER, 1.4), 28, within=wall_top)
room.item("goblet", goblet(SILVER), 24, within=bench)
# On the grass beside the path, a little turned towards it, so that its tapering sides and the cross on its lid show.
room.item("coffin", coffin(), 80, at=(634, 460), within=(300, 420, 860, 486), turn=65)
# Low enough on the grass that the search does not see past the wall's end to the marsh beyond.
room.item("vase", vase(mat("#b8d8e4", 0.3, age=10), 1), 30, within=(300, 340, 860, 486))
room.item("butterfly", "noto:butterfly", 24, within=church, pose="hang", roll=15)
room.item("crystal ball", "noto:crystal-ball", 28, within=stones)
boots = room.item("boots", "0:bootie", 34, within=near_path, turn=30)
# Nailed to the church wall under the string course, for luck.
room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 26, within=(120, 262, 290, 320), pose="hang")
room.item("compass", "noto:compass", 26, within=bench, pose="lie")
bottle_by_path = room.item("bottle", bottle("#4a9a8a"), 36, within=near_path)
# A ring left on a grave: a dagger laid flat found no room once the coffin lies among the graves.
room.item("ring", "noto:ring", 24, within=stones)
shield = room.item("shield", "noto:shield", 32, within=(20, 262, 380, 330), pose="hang")
room.item("tulip", "noto:tulip", 30, within=wall_top)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], mat("#b4bcbc", 0.4, 0.6, age=8)), 34, within=near_path)
room.item("turtle", "noto:turtle", 30, within=stones)
room.gem(20, within=stones, symbol="gem_8_1")


def astray(thing):
    """Stood on a headstone's top or the arms of the stone cross before the bench, where only the cat would sit,
    out beyond the wall on the marsh, or beyond the gate pier, out of every lantern's reach."""
    at, box = thing.spots[FIRST].location, thing.spots[FIRST].box
    tops = graves + [(1.6, -2.8)]
    on_a_stone = at.z > 0.3 and thing is not cat and any(abs(at.x - x) < 0.4 and abs(at.y - y) < 0.3 for x, y in tops)
    return on_a_stone or (at.y > 3.4 and at.z < 0.5) or (box[0] > 900 and at.z < 0.5)


# Down on the path, or among the graves: those to the left of it, beside it, right of it, the far rows either side;
# else set on the wall's coping between the lanterns.
room.keep_off(astray, ((440, 400, 640, 486), (70, 380, 300, 486), (300, 400, 860, 486), (620, 330, 900, 486), (300, 300, 860, 400), (70, 300, 300, 400), wall_top))

# A soft light on the dark things wherever they came to be: the boots, the green bottle, the shield in the church's
# shade and the black cat.
for thing in (boots, bottle_by_path, shield, cat):
    x0, y0, x1, y1 = thing.spots[FIRST].box
    glow((x0 + x1) / 2, (y0 + y1) / 2, "#c0d0f0", 6)

room.bake(exposure=2.2, shadow=(0.004, 0.008, 0.016), warmth=(0.88, 1.0, 1.12))
