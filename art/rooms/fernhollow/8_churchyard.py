"""Fernhollow, room 8: the churchyard on the marsh. Leaning headstones in long grass, an iron gate and railings,
the church's stone flank with its lit lancet window, and the full moon. The overlay is the near
gatepost on the right."""
import math

import numpy as np

from kit import *

room = Room("fernhollow", 8, "churchyard")
camera((0.0, -6.5, 1.5), (0.1, 0, 1.05), 23)

old_stone = stone("#3a4244", "#7a8484")
dark_stone = stone("#22282a", "#4a5254")
grass = mat(lambda m: multiply(m, linear("#2a3a30"), per_island(m, 0.5)), 0.9, age=0)
earth = mat("#1a201c", 0.95, bump=30, age=3)
bark = wood("#141818", "#343c3c", (2, 2, 30), 0.9)

world_colour("#0a1222", 0.6)
box(-14, 14, -9, 20, -0.1, 0, earth, 0)
picture(-24, 24, -3, 16, 22, landscape(("#0a1430", "#3c4c7c"), ["#2a3450", "#1a2238", "#0c1424"], (320, 60), 97, ("pine-tree",), stars=90), 1.1)
# The church's flank on the left with a lit lancet window, a wall at the back.
blocks(-6, -1.6, 0, 4.2, 1.5, old_stone, 0.5, 0.3, 0.4)
lit_window(-3.4, -2.9, 1.6, 2.9, 1.48, "#ffc880", 0.8)
frame(-3.45, -2.85, 1.55, 2.95, 1.45, 0.06, 0.06, dark_stone)
# A second lancet, a stone ledge running along the flank under the windows, and an iron lamp on a bracket.
lit_window(-5.0, -4.5, 1.6, 2.9, 1.48, "#ffc880", 0.8)
frame(-5.05, -4.45, 1.55, 2.95, 1.45, 0.06, 0.06, dark_stone)
box(-6, -1.6, 1.3, 1.5, 1.36, 1.46, old_stone, 0.01)
box(-6, -1.6, 1.34, 1.5, 3.0, 3.08, old_stone, 0.01)
box(-2.25, -2.2, 1.1, 1.5, 2.3, 2.34, IRON, 0.003)
group(lantern, (-2.22, 1.1, 1.98), 0)
light((-2.22, 0.9, 2.1), "#ffc070", 18, 0.05)
# Ivy climbing the flank by the near corner.
ivy = mat(lambda m: multiply(m, linear("#3a5a34"), per_island(m, 0.45)), 0.85, age=0)
for k in range(140):
    z = RANDOM.uniform(0, 3.4) ** 1.1
    x = -1.75 - RANDOM.uniform(0, 0.9) * (1 - z / 4.2)
    group(lambda: box(-0.05, 0.05, 0, 0.012, -0.04, 0.04, ivy, 0.004), (x, 1.44, min(z, 3.9)), RANDOM.uniform(0, 90))
blocks(-1.6, 6, 0, 1.0, 3.0, old_stone, 0.45, 0.25, 0.3)
for x in np.arange(-1.4, 5.8, 0.2):
    lathe([(0.012, 0), (0.012, 1.2), (0.02, 1.22), (0, 1.3)], IRON, (x, 2.9, 1.0))
# Headstones, leaning every which way, in tufts of grass.
shapes = ([(-0.25, 0), (0.25, 0), (0.25, 0.7), (0, 0.85), (-0.25, 0.7)], [(-0.2, 0), (0.2, 0), (0.2, 0.9), (-0.2, 0.9)])
for k in range(26):
    x, y = RANDOM.uniform(-3.5, 4.5), RANDOM.uniform(-2.6, 2.3)
    if -0.9 < x < 1.2 and y < 0.5:
        continue
    outline = shapes[k % 2]
    slab = mesh([(px, 0, pz) for px, pz in outline] + [(px, 0.1, pz) for px, pz in outline],
                [tuple(range(len(outline)))[::-1], tuple(range(len(outline), 2 * len(outline)))] + [(i, (i + 1) % len(outline), (i + 1) % len(outline) + len(outline), i + len(outline)) for i in range(len(outline))],
                RANDOM.choice((old_stone, dark_stone)))
    slab.location = (x, y, -0.05)
    slab.rotation_euler = (math.radians(RANDOM.uniform(-12, 12)), math.radians(RANDOM.uniform(-10, 10)), math.radians(RANDOM.uniform(-20, 20)))
for k in range(260):
    x, y = RANDOM.uniform(-5, 6), RANDOM.uniform(-3.5, 2.8)
    if -0.6 < x < 0.9 and y < 1.0:
        continue
    lathe([(0.03, 0), (0.005, RANDOM.uniform(0.15, 0.4)), (0, 0.42)], grass, (x, y, 0), segments=5)
# A path up the middle, a bench, lanterns on posts.
for y in np.arange(-4.0, 1.2, 0.45):
    box(-0.5, 0.8, y, y + 0.4, -0.04, 0.02, old_stone, 0.03)
group(lambda: (box(-0.7, 0.7, -0.2, 0.2, 0.42, 0.48, bark, 0.01), box(-0.65, -0.55, -0.15, 0.15, 0, 0.42, bark), box(0.55, 0.65, -0.15, 0.15, 0, 0.42, bark)), (2.2, -1.6, 0), -20)
for at in ((-0.8, -1.0, 0), (1.1, 0.6, 0)):
    lathe([(0.05, 0), (0.05, 1.1), (0, 1.1)], IRON, at)
    group(lantern, (at[0], at[1], 1.1), 0)
    light((at[0], at[1] - 0.15, 1.3), "#ffc070", 22, 0.05)

# A gardener's barrow left by the path, old urns and a fallen cross among the graves.
model("0:wheelbarrow", (-1.9, -2.4, 0), 60, 0.9, tint="#4a5254")
for x, y in ((-2.6, -1.6), (2.8, -0.6), (3.4, -2.2)):
    group(lambda: urn(), (x, y, 0), 0)
group(lambda: (box(-0.05, 0.05, -0.05, 0.05, 0, 0.9, old_stone, 0.01), box(-0.3, 0.3, -0.05, 0.05, 0.55, 0.65, old_stone, 0.01)), (1.6, -2.8, 0), 20)
model("0:crate", (3.0, -1.2, 0), 30, 0.5, tint="#3a4244")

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
room.scenery("headstones", "graves", "grass", "railings", "church", "window", "lanterns", "bench", "path", "wall", "barrow", "urns", "cross", "crate")

stones = (40, 260, 1000, 486)
near_path = (300, 300, 860, 486)
ledge = (20, 250, 380, 300)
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
room.item("oil lamp", oil_lamp(), 32, within=stones)
room.item("shovel", "noto:shovel", 56, within=stones)
room.item("bouquet", "noto:bouquet", 32, within=stones)
room.item("rose", "noto:wilted-flower", 30, within=near_path)
room.item("candle", candle_stub(), 22, within=stones)
room.item("key", puff("old-key", metallic=0.6), 28, within=church, pose="hang", roll=-40)
room.item("bell", bell(SILVER), 26, within=bench)
room.item("book", book("#2a2a3a", 0.05), 34, within=bench, pose="lie")
room.item("hourglass", hourglass(), 26, within=near_path)
room.item("black cat", "noto:black-cat", 40, within=stones)
room.item("pumpkin", "noto:jack-o-lantern", 30, within=stones)
room.item("frog", "noto:frog", 26, within=stones)
room.item("snail", "noto:snail", 20, within=stones)
room.item("mushroom", "noto:brown-mushroom", 22, within=stones)
room.item("rat", "noto:rat", 30, within=stones)
room.item("crown", puff("crown", SILVER, 1.4), 28, within=wall_top)
room.item("goblet", goblet(SILVER), 24, within=bench)
room.item("coffin", "noto:coffin", 44, within=near_path)
room.item("vase", vase(mat("#9ac0d0", 0.3, age=10), 1), 30, within=stones)
room.item("butterfly", "noto:butterfly", 24, within=church, pose="hang", roll=15)
room.item("crystal ball", "noto:crystal-ball", 28, within=stones)
room.item("boots", "0:bootie", 34, within=near_path, turn=30)
room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 24, within=church, pose="hang")
room.item("compass", "noto:compass", 26, within=bench, pose="lie")
room.item("bottle", bottle("#4a9a8a"), 30, within=near_path)
room.item("dagger", "noto:dagger", 40, within=stones, pose="lie")
room.item("shield", "noto:shield", 32, within=church, pose="hang")
room.item("blossom", "noto:white-flower", 28, within=stones)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#5a4a38", "#9a8468", (2, 30, 30))), 34, within=near_path)
room.item("turtle", "noto:turtle", 30, within=stones)
room.gem(20, within=stones, symbol="gem_8_1")

room.bake(exposure=2.2, shadow=(0.004, 0.008, 0.016), warmth=(0.88, 1.0, 1.12))
