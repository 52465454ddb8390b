"""Fernhollow, room 9: the village square at midnight. Crooked timber houses lean over wet cobbles, a well with
its winch stands in the middle, a shuttered stall and a cart wait for morning, and one window is still lit. The
overlay is the corner of the near house and its hanging sign."""
import math

import numpy as np

from kit import *
from kit.room import FIRST

room = Room("fernhollow", 9, "village square")
camera((0.2, -7.0, 1.7), (0.1, 0, 1.5), 22)

timber = wood("#1a1e20", "#3a4244", (2, 30, 30), 0.7)
# Limewashed daub, pale under the moon, so that what hangs on the fronts stands out against it.
daub = mat("#9a9c8e", 0.95, age=6)
cobbles = stone("#3a4042", "#727c7e", 0.55)
slate = mat("#262c34", 0.6, age=3)
well_stone = stone("#3a4244", "#6a7474")

world_colour("#0a1222", 0.6)
flagstones(-8, 8, -9, 3, cobbles, 0.28)
picture(-24, 24, -3, 16, 22, landscape(("#0a1430", "#3c4c7c"), ["#2a3450", "#1a2238", "#0c1424"], (160, 50), 99, ("pine-tree",), stars=90), 1.1)


def house(width, height, depth=2.0, lit=()):
    """A timber-framed house front, its gable facing the square."""
    box(-width / 2, width / 2, 0, depth, 0, height, daub, 0)
    for x in np.linspace(-width / 2, width / 2, 5):
        box(x - 0.06, x + 0.06, -0.04, 0, 0, height, timber, 0.01)
    for z in (0.05, height * 0.5, height - 0.05):
        box(-width / 2, width / 2, -0.05, 0, z - 0.06, z + 0.06, timber, 0.01)
    mesh([(-width / 2 - 0.2, -0.1, height), (width / 2 + 0.2, -0.1, height), (0, -0.1, height + width * 0.6), (-width / 2 - 0.2, depth, height), (width / 2 + 0.2, depth, height), (0, depth, height + width * 0.6)], [(0, 1, 2), (3, 5, 4), (0, 3, 4, 1), (1, 4, 5, 2), (2, 5, 3, 0)], slate)
    for x, z in ((-width / 4, height * 0.68), (width / 4, height * 0.68), (-width / 4, height * 0.2)):
        if (x, z) in lit:
            lit_window(x - 0.25, x + 0.25, z, z + 0.5, -0.02, "#ffb060", 1.5)
        else:
            box(x - 0.25, x + 0.25, -0.06, -0.02, z, z + 0.5, mat("#0c1014", 0.1, age=0), 0)
        frame(x - 0.28, x + 0.28, z - 0.03, z + 0.53, -0.02, 0.04, 0.05, timber)
    box(width / 4 - 0.35, width / 4 + 0.35, -0.08, 0, 0, 1.5, timber, 0.02)
    # A window box under each upper window, and a lamp on a bracket beside the door.
    for x in (-width / 4, width / 4):
        box(x - 0.3, x + 0.3, -0.24, -0.04, height * 0.68 - 0.16, height * 0.68 - 0.04, timber, 0.01)
        for k in range(7):
            box(x - 0.26 + k * 0.08, x - 0.22 + k * 0.08, -0.2, -0.1, height * 0.68 - 0.04, height * 0.68 + 0.04 + 0.03 * (k % 3), mat(("#4a6a3a", "#7a3a5a", "#5a7a4a")[k % 3], 0.9), 0.01)
    box(width / 4 + 0.42, width / 4 + 0.46, -0.3, 0, 1.82, 1.86, IRON, 0.003)
    group(lantern, (width / 4 + 0.44, -0.3, 1.5), 0)


group(lambda: house(3.0, 3.2, lit=((-0.75, 3.2 * 0.68), (-0.75, 3.2 * 0.2))), (-3.0, 1.0, 0), 12)
group(lambda: house(2.6, 3.6, lit=((0.65, 3.6 * 0.68),)), (0.2, 2.2, 0), 0)
group(lambda: house(3.2, 3.0, lit=((-0.8, 3.0 * 0.68),)), (3.4, 1.2, 0), -14)
light((-3.55, 0.4, 2.5), "#ffa050", 30, 0.3)
light((0.85, 1.7, 2.6), "#ffa050", 18, 0.3)
light((-3.55, 0.3, 0.9), "#ffa050", 16, 0.3)
light((2.7, 0.4, 2.2), "#ffa050", 18, 0.3)
# The door lamps, each lighting its own front.
for x, y in ((-1.8, 0.8), (1.29, 1.75), (4.5, 0.45)):
    light((x, y, 1.55), "#ffc070", 12, 0.05)

# The well in the middle, with its roof and winch.
lathe([(0.6, 0), (0.62, 0.05), (0.6, 0.8), (0.65, 0.85), (0.5, 0.85), (0.5, 0.1), (0, 0.1)], well_stone, (0.1, -1.6, 0), segments=32)
for x in (-0.45, 0.65):
    box(x - 0.05, x + 0.05, -1.65, -1.55, 0.8, 2.0, timber, 0.01)
box(-0.5, 0.7, -1.65, -1.55, 1.5, 1.56, timber, 0.01)
# A lantern hung from the winch beam lights the well's rim.
group(lantern, (0.45, -1.75, 1.12), 0)
light((0.45, -1.95, 1.3), "#ffc070", 14, 0.05)
group(lambda: mesh([(-0.8, -0.5, 1.9), (0.8, -0.5, 1.9), (0.8, 0.5, 1.9), (-0.8, 0.5, 1.9), (0, 0, 2.4), (0, 0, 2.4)], [(0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4)], slate), (0.1, -1.6, 0), 0)
# A shuttered stall on the left, a cart and barrels on the right.
group(lambda: (table(1.8, 0.8, 0.9, timber), box(-0.95, 0.95, -0.45, 0.45, 1.9, 1.96, mat("#3a2a4a", 0.8), 0.01), box(-0.9, -0.85, -0.45, -0.4, 0.9, 1.9, timber), box(0.85, 0.9, -0.45, -0.4, 0.9, 1.9, timber)), (-2.5, -1.6, 0), 15)
model("0:barrel", (2.6, -1.2, 0), 0, 0.75)
model("0:barrel", (3.1, -1.5, 0), 30, 0.7)
model("0:crate", (2.3, -2.4, 0), 20, 0.6, tint="#708080")
model("0:wheelbarrow", (1.6, -0.4, 0), 70, 1.0, tint="#708080")
# Market leftovers: sacks by the stall, crates by the far house, a bench and a heap of baskets.
for x, y in ((-1.6, -2.2), (-1.3, -2.6), (-3.4, -2.6)):
    lathe([(0, 0), (0.2, 0.02), (0.25, 0.22), (0.18, 0.45), (0.07, 0.55), (0, 0.56)], mat("#6a6048", 0.95, age=6), (x, y, 0), segments=10)
crate_stack(wood("#2a3032", "#5a6464", (2, 30, 30), 0.7), (-0.9, 1.2, 0), 3)
group(lambda: (box(-0.7, 0.7, -0.18, 0.18, 0.42, 0.48, timber, 0.01), box(-0.65, -0.55, -0.15, 0.15, 0, 0.42, timber), box(0.55, 0.65, -0.15, 0.15, 0, 0.42, timber)), (1.0, 1.6, 0), 0)
model("S:wood_logs", (-2.2, 0.2, 0), 10, 0.8)
# A second stack of crates and a sack by the barrels, left from market day.
crate_stack(wood("#3a3228", "#6a5a48", (2, 30, 30), 0.7), (3.6, -0.2, 0), 2)
for x, y in ((2.85, -0.45),):
    lathe([(0, 0), (0.2, 0.02), (0.25, 0.22), (0.18, 0.45), (0.07, 0.55), (0, 0.56)], mat("#6a6048", 0.95, age=6), (x, y, 0), segments=10)
for x, y in ((3.6, -2.6), (-0.2, -3.2)):
    group(lambda: urn(mat("#4a3a30", 0.8, age=6)), (x, y, 0), 0)
for at in ((-1.2, -0.8, 0), (1.6, -2.8, 0)):
    lathe([(0.05, 0), (0.06, 0.1), (0.04, 2.4), (0, 2.4)], IRON, at)
    group(lantern, (at[0], at[1], 2.4), 0)
    light((at[0], at[1] - 0.15, 2.6), "#ffc070", 16, 0.05)

with room.overlay():
    # The near house's corner post on the left edge, and its sign hanging from a bracket.
    box(-2.0, -1.8, -4.2, -4.0, 0, 3.6, timber, 0.02)
    box(-1.8, -1.2, -4.12, -4.08, 2.9, 2.95, IRON, 0.005)
    box(-1.6, -1.25, -4.12, -4.08, 2.35, 2.85, mat("#3a4a5a", 0.7, age=6), 0.01)

sun((0.4, 1.0, -0.6), "#9ab8e8", 1.4, 0.02)
light((3.0, -4.0, 3.0), "#6a50c0", 70, 2.0, (0, 0, 0.5))
light((0.0, -6.5, 2.0), "#5a7ab0", 35, 2.5, (0, 0, 1))
# The glow of the lamps and lit windows over the square, where the player searches.
light((0.2, -5.2, 3.2), "#ffc890", 75, 2.0, (0.1, -1.0, 0.6), spread=75)
light((4.3, -1.6, 1.5), "#ffc890", 30, 0.5)
room.scenery("houses", "windows", "well", "roof", "stall", "barrels", "crate", "wheelbarrow", "lanterns", "cobbles", "sign", "sacks", "crates", "bench", "logs", "pots")

square = (80, 330, 1000, 486)
well_rim = (420, 320, 600, 360)
stall = (120, 290, 360, 360)
barrels = (760, 300, 960, 370)
# The timbered fronts under the eaves, each house by itself: above them and between them is the sky, where a hung
# thing would float.
left_front = (150, 175, 395, 300)
middle_front = (432, 175, 610, 300)
right_front = (650, 185, 905, 300)
for area in (square, well_rim, stall, barrels):
    room.region(*area)

room.item("black cat", "noto:black-cat", 40, within=stall)
room.item("raven", "noto:black-bird", 32, within=well_rim)
room.item("pumpkin", "noto:jack-o-lantern", 30, within=stall)
# A tankard set down outside the inn; an oil lamp would be taken for the lanterns of the square.
room.item("tankard", tankard(), 30, within=square)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#5a4a38", "#9a8468", (2, 30, 30))), 34, within=well_rim)
room.item("apple", "noto:green-apple", 22, within=stall)
room.item("cheese", "noto:cheese-wedge", 26, within=stall)
room.item("fish", "noto:fish", 34, within=stall, pose="lie")
room.item("bread", "0:bread", 34, within=stall, turn=30)
# Hung on a nail beside the right-hand door, under its lamp: on the open front it came to the house's corner.
room.item("key", puff("old-key", metallic=0.6), 28, within=(866, 298, 900, 350), pose="hang", roll=-40)
horseshoe = room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 24, within=right_front, pose="hang")
room.item("owl", "noto:owl", 30, within=middle_front, pose="hang")
room.item("bat", "noto:bat", 32, within=left_front, pose="hang")
room.item("spider", "noto:spider", 22, within=middle_front, pose="hang")
room.item("boots", "0:bootie", 34, within=square, turn=30)
room.item("broom", "S:broom", 110, within=(600, 250, 1000, 486), roll=6)
room.item("basket", "S:shopping-basket", 36, within=square)
room.item("jug", jug(mat("#8a9aa0", 0.4, age=8)), 28, within=barrels)
room.item("bottle", bottle("#4a9a8a", 0.2), 32, within=barrels)
room.item("rat", "noto:rat", 30, within=square)
room.item("snail", "noto:snail", 20, within=square)
room.item("frog", "noto:frog", 26, within=square)
# Hung by the right-hand door: the cobbles are full, and at their far end it leant on nothing but the hills beyond.
room.item("umbrella", "noto:closed-umbrella", 46, within=(735, 298, 802, 350), pose="hang", roll=45)
room.item("hat", "S:chapeau", 36, within=barrels)
room.item("bell", bell(SILVER), 26, within=stall)
room.item("kettle", "B:boiler", 30, within=square)
room.item("crystal ball", "noto:crystal-ball", 28, within=stall)
room.item("mushroom", "noto:brown-mushroom", 22, within=square)
room.item("scarf", "noto:scarf", 34, within=well_rim)
room.item("violin", "noto:violin", 50, within=square, roll=-30)
room.item("teddy bear", "0:teddyBear", 36, within=square, turn=-20)
# A shield hung over a door: a crescent read oddly under the full moon.
room.item("shield", "noto:shield", 30, within=left_front, pose="hang")
room.item("candle", candle_stub(), 22, within=well_rim)
room.item("clock", "noto:mantelpiece-clock", 30, within=barrels)
room.item("feather", "noto:feather", 30, within=square, pose="lie", roll=20)
room.item("rubber ball", ball("#5a3a8a", 0.06), 28, within=(80, 490, 1000, 595))
for k, area in enumerate((stall, barrels, square)):
    room.gem(20, within=area, cut=k)

# The lamp post stands before the right-hand front, and the horseshoe was hung on it behind the lamp: it hangs on the
# daub beside the window instead.
room.move_aside(horseshoe, ((745, 240, 810, 300), (640, 280, 700, 320), (860, 190, 905, 260)))
# Nothing stands higher than the stall's board and the crates' tops: up there are only the window boxes, the
# windows' frames and the lantern over the well, where nothing would be left.
room.keep_off(lambda thing: thing.spots[FIRST].location.z > 1.1, (well_rim, barrels, stall, square))

room.bake(exposure=2.0, shadow=(0.004, 0.008, 0.016), warmth=(0.88, 1.0, 1.12))
