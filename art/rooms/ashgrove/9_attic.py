"""Ashgrove, room 9: the attic. Sloping rafters over bare boards, a round window letting in the moon, trunks,
a dressmaker's dummy, a rocking chair and a lifetime of things put away, lit by one oil lamp."""
import math

from kit import *
from kit.room import FIRST

room = Room("ashgrove", 9, "attic")
camera((0.0, -5.0, 1.55), (0.1, 0, 1.2), 23)

rafters = wood("#3a2616", "#6e4e30", (2, 2, 30), 0.7)
boards = wood("#4a3420", "#8a6a44", (35, 2, 2), 0.5)
plaster = mat("#8a7a60", 0.95, age=1.5)
dusty = wood("#4a3a28", "#7a6448", (30, 30, 2), 0.8)

planks(-3.6, 3.6, -6, 0, boards, 0.2)
wall(-3.6, 3.6, 0, 3.0, plaster, openings=[(-0.45, 0.45, 1.6, 2.5)])
slope = math.atan2(2.8, 3.4)
for side in (-1, 1):
    # The roof slopes down to the floor on both sides, on rafters every half metre.
    grid(lambda u, v, s=side: (s * (0.3 + 3.4 * u), -6 + 6.1 * v, 3.0 - 2.8 * u), 1, 1, plaster)
    for y in range(-12, 1):
        beam = box(0, math.hypot(3.4, 2.8), y * 0.5 - 0.07, y * 0.5 + 0.07, -0.16, 0.0, rafters, 0.01)
        beam.rotation_euler.y = slope if side > 0 else math.pi - slope
        beam.location = (side * 0.3, 0, 3.0)
box(-0.3, 0.3, -6, 0, 2.95, 3.1, rafters)
# The round window, its frame a flat ring that nothing can be stood on.
ring = lathe([(0.45, -0.025), (0.55, -0.025), (0.55, 0.025), (0.45, 0.025)], rafters, segments=40)
ring.rotation_euler.x = math.radians(90)
ring.location = (0, -0.05, 2.05)
for a in (0, 90):
    bar = box(-0.45, 0.45, -0.03, 0.03, -0.02, 0.02, rafters, 0.005)
    bar.rotation_euler.y = math.radians(a)
    bar.location = (0, -0.05, 2.05)
picture(-4, 4, -1, 6, 5, landscape(("#08101e", "#28385c"), ["#1c2840", "#121a2c", "#080c14"], (200, 120), 61, stars=80), 1.6)

# Trunks, boxes, the dummy, a rocking chair, shelves of jars.
leather_trunk = mat("#4a2a1a", 0.6, age=6)


def trunk(width=1.0, depth=0.5, height=0.4):
    box(-width / 2, width / 2, -depth / 2, depth / 2, 0, height * 0.75, leather_trunk, 0.015)
    box(-width / 2 - 0.01, width / 2 + 0.01, -depth / 2 - 0.01, depth / 2 + 0.01, height * 0.75, height, leather_trunk, 0.03)
    for x in (-width / 3, 0, width / 3):
        box(x - 0.02, x + 0.02, -depth / 2 - 0.015, depth / 2 + 0.015, 0, height + 0.005, BRASS, 0.004)
    box(-0.05, 0.05, -depth / 2 - 0.03, -depth / 2, height * 0.6, height * 0.8, BRASS, 0.005)


for at, turn, size in (((-1.9, -1.2, 0), 10, 1.0), ((-1.9, -1.3, 0.4), -6, 0.8), ((1.6, -1.0, 0), -20, 1.0)):
    group(lambda: trunk(size, size * 0.5, size * 0.4), at, turn)
model("S:cardboard-box", (-0.9, -0.6, 0), 15, 0.9, tint="#a08060")
model("0:antiqueChair", (-0.6, -2.2, 0), 40, 1.0)
shelf_unit(-1.2, 0.6, (0.5, 0.95), dusty, 0.3)
jars_row(-1.15, 0.55, 0.95, -0.15, [mat("#6a5a3a", 0.5, age=8), CERAMIC, glass("#6a7a60", 0.2)])
# A second set of shelves under the right slope, half filled with jars and tins.
shelf_unit(0.9, 2.3, (0.55, 1.0), dusty, 0.3)
jars_row(0.95, 1.6, 0.55, -0.15, [mat("#5a4a3a", 0.5, age=8), glass("#7a6a50", 0.2), mat("#8a3a2a", 0.4, metallic=0.5, age=6)])
model("0:crate", (2.3, -2.2, 0), 25, 0.7, tint="#8a7050")
# An old kitchen table put up here, its top a home for odds and ends.
group(lambda: table(0.9, 0.55, 0.72, dusty), (1.05, -2.1, 0), -8)
group(lambda: book_pile(5), (0.5, -1.6, 0), 40)
group(lambda: book_pile(3), (-2.4, -2.5, 0), -10)

# A dressmaker's dummy on its stand, dust sheets over stored furniture, a long mirror and old paintings leaning
# on the gable wall and the shelves, a rolled carpet and a rug on the boards.
linen = mat("#d8ccb4", 0.95, age=10)
lathe([(0, 0), (0.16, 0), (0.03, 0.04), (0.02, 0.9), (0.13, 0.95), (0.19, 1.05), (0.15, 1.22), (0.18, 1.36), (0.2, 1.45),
       (0.1, 1.55), (0.04, 1.6), (0.04, 1.66), (0, 1.66)], mat("#6a4a3a", 0.8, age=8), (-0.55, -0.6, 0), segments=24)
for at, profile in (((-2.6, -0.7, 0), [(0, 0), (0.5, 0), (0.48, 0.5), (0.3, 0.62), (0, 0.64)]),
                    ((2.7, -1.8, 0), [(0, 0), (0.4, 0), (0.42, 0.45), (0.25, 0.55), (0, 0.56)])):
    lathe(profile, linen, at, segments=9)
mirror = box(-0.3, 0.3, -0.03, 0.03, 0, 1.5, GILT, 0.02)
glass_pane = box(-0.25, 0.25, -0.045, -0.03, 0.05, 1.45, mat("#7a8a90", 0.05, 1.0, age=30), 0)
for part in (mirror, glass_pane):
    part.rotation_euler.x = math.radians(-12)
    part.location = (-1.55, -0.35, 0)
for k, (x, w, h) in enumerate(((0.15, 0.7, 0.55), (0.3, 0.55, 0.75), (0.4, 0.8, 0.6))):
    painting = box(-w / 2, w / 2, -0.02, 0.02, 0, h, mat(("#6a4a2a", "#3a2a1a", "#8a6a3a")[k], 0.6, age=14), 0.01)
    canvas = box(-w / 2 + 0.05, w / 2 - 0.05, -0.03, -0.02, 0.05, h - 0.05, mat(("#4a5a3a", "#6a5a40", "#3a4a5a")[k], 0.8, age=10), 0)
    for part in (painting, canvas):
        part.rotation_euler.x = math.radians(-10)
        part.location = (0.95 + x, -0.42 - k * 0.06, 0)
roll = lathe([(0, 0), (0.09, 0), (0.09, 1.1), (0, 1.1)], mat("#7a3a2a", 0.9, age=12), segments=14)
roll.rotation_euler.y = math.radians(20)
roll.location = (2.0, -0.6, 0)
rug(1.6, 2.4, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.1, -2.3, 0), 90)
model("S:cardboard-box", (2.1, -1.1, 0), -25, 0.7, tint="#907050")
model("S:cardboard-box", (-2.3, -2.0, 0), 35, 0.6, tint="#8a6a50")
crate_stack(dusty, (-2.5, -2.8, 0), 2)
group(lambda: book_pile(4), (1.9, -2.6, 0), 20)
group(lambda: book_pile(2), (-1.2, -1.0, 0), -30)
# Bunches of lavender and hops hung from the rafters to dry.
twine = mat("#8a8070", 0.9)
for k, x in enumerate((-2.2, -1.6, 1.5, 2.1)):
    herb_bundle((x, -1.4 - (k % 2) * 0.5, 3.0 - 2.8 * (abs(x) - 0.3) / 3.4 - 0.17), mat("#6a5a7a" if k % 2 else "#7a7a48", 0.9, age=0), twine, 0.35, 16)
# A second lamp on the right trunk, and a warm glow from the stair below.
second = oil_lamp()
second.location = (1.9, -1.05, 0.41)
light((1.9, -1.25, 1.1), "#ffb060", 10, 0.08)
light((-0.2, -3.2, 0.4), "#ff9a50", 14, 0.5)
lamp = oil_lamp()
lamp.location = (-1.9, -1.35, 0.62)
light((-1.85, -1.55, 1.35), "#ffb060", 16, 0.08)
light((0.0, 1.0, 2.1), "#5a78d0", 40, 0.6, (0, -3, 0.5), 60)
light((0.0, -3.0, 2.5), "#ffb878", 30, 0.8)
light((0.0, -4.8, 1.8), "#7a8ac0", 30, 2.0, (0, 0, 1))
room.scenery("trunks", "boxes", "jars", "books", "rafters", "window", "chair", "table", "lamp", "crate", "dummy", "dust sheets", "mirror",
              "paintings", "carpet", "rug", "lavender", "hops")

trunk_left = (120, 300, 420, 360)
trunk_right = (640, 320, 900, 380)
shelves = (330, 300, 640, 400)
floor = (100, 380, 1000, 486)
boxes = (380, 300, 560, 360)
old_table = (640, 412, 840, 450)
# The gable wall either side of the round window, below where the roof boards come down to meet it.
left_gable = (300, 190, 425, 262)
right_gable = (575, 190, 690, 262)
for area in (trunk_left, trunk_right, shelves, floor, old_table):
    room.region(*area)

room.item("baby doll", "S:doll", 44, within=trunk_left)
room.item("teddy bear", "0:teddyBear", 40, within=trunk_right, turn=-20)
room.item("rocking horse", "0:caballito", 60, within=floor, turn=20)
room.item("globe", globe(), 40, within=floor)
room.item("birdcage", lathe([(0, 0), (0.12, 0), (0.12, 0.02), (0.1, 0.02), (0.1, 0.2), (0.06, 0.28), (0.01, 0.3), (0, 0.33)], BRASS, segments=12), 40, within=trunk_left)
room.item("hatbox", lathe([(0, 0), (0.16, 0), (0.16, 0.16), (0.165, 0.16), (0.165, 0.2), (0, 0.2)], mat("#6a8ab0", 0.6, age=6)), 36, within=trunk_right)
candlestick = room.item("candlestick", candlestick(), 32, within=shelves)
# An accordion on the boards: a lantern there would be taken for the oil lamps that light the room.
room.item("accordion", "noto:accordion", 40, within=floor)
room.item("umbrella", "noto:closed-umbrella", 50, within=floor)
room.item("top hat", "noto:top-hat", 34, within=trunk_left)
room.item("boots", "0:bootie", 38, within=floor, turn=30)
room.item("dagger", "noto:dagger", 40, within=right_gable, pose="hang")
room.item("shield", "noto:shield", 36, within=right_gable, pose="hang")
room.item("kite", "noto:kite", 40, within=left_gable, pose="hang")
room.item("violin", "noto:violin", 54, within=floor, roll=-30)
room.item("spinning top", spinning_top(), 22, within=floor)
room.item("drum", "noto:drum", 36, within=floor)
room.item("sled", "noto:sled", 50, within=floor)
room.item("skates", "noto:ice-skate", 32, within=trunk_right)
room.item("telescope", "noto:telescope", 46, within=floor)
room.item("hourglass", hourglass(), 26, within=shelves)
room.item("bat", "noto:bat", 34, within=right_gable, pose="hang")
room.item("spider", "noto:spider", 22, within=(440, 130, 560, 250), pose="hang")
room.item("mouse", "noto:mouse", 22, within=floor)
room.item("owl", "noto:owl", 30, within=trunk_right)
room.item("candle stub", candle_stub(), 22, within=trunk_left)
room.item("scroll", scroll(), 46, within=shelves, turn=10)
# On the cardboard boxes: the boards are crowded.
basket = room.item("basket", "S:shopping-basket", 38, within=boxes)
room.item("yarn", "noto:yarn", 24, within=trunk_left)
room.item("scissors", "0:cissors_swap", 30, within=trunk_right, pose="lie")
room.item("clock", "noto:mantelpiece-clock", 34, within=old_table)
room.item("crown", puff("crown", BRASS, 1.4), 28, within=(90, 385, 250, 410))
# Hung on a nail in the gable wall: the shelves and the trunks have no room left for a trumpet.
room.item("trumpet", "noto:trumpet", 40, within=left_gable, pose="hang")
# On the old table: the crowded middle shelves left them only the bare gable wall.
room.item("nesting dolls", "noto:nesting-dolls", 30, within=old_table)
room.item("key", puff("old-key", metallic=0.5), 28, within=left_gable, pose="hang", roll=-40)
room.item("wheel", "noto:wheel", 50, within=(100, 490, 1000, 595))
room.item("slippers", "0:slippers", 44, within=(100, 490, 1000, 595), turn=20)
room.item("ball", ball("#b03020", 0.06), 30, within=(100, 490, 1000, 595))
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], IRON), 40, within=(100, 490, 1000, 595))
room.gem(20, within=trunk_left)
room.gem(20, within=(560, 280, 900, 400), cut=1)
room.gem(20, within=(560, 430, 1000, 486), colour="#1a50c0")
# Where the candlestick first lands, the basket's tap square may take its taps. Moved last of all, it leaves every
# other place as it was.
near = [abs(sum(candlestick.spots[FIRST].box[k::2]) - sum(basket.spots[FIRST].box[k::2])) / 2 < 60 for k in (0, 1)]
if all(near):
    # To a table, a trunk or the boards: the roof comes down low on the right, where it would stand on the rafters.
    for area in (old_table, trunk_left, (100, 420, 900, 486)):
        try:
            room.move_aside(candlestick, area, away_from=basket)
            break
        except AssertionError:
            continue  # no room there: try the next

# What finds room only on the round window's frame or the top of the chair's back goes down to a shelf, a trunk, the
# table or the floor.
no_rest = ((415, 85, 585, 265), (290, 350, 350, 400))


def out_of_place(thing):
    x0, y0, x1, y1 = thing.spots[FIRST].box
    return any(a < (x0 + x1) / 2 < c and b < y1 < d for a, b, c, d in no_rest)


for thing in [t for t in room.order[FIRST] if t.kind == "item" and t.pose != "hang"] + room.gem_order[FIRST]:
    for area in (shelves, trunk_left, trunk_right, old_table, boxes, (100, 420, 1000, 486)):
        if not out_of_place(thing):
            break
        try:
            room.move_aside(thing, area)
        except AssertionError:
            continue  # no room there: try the next
    if out_of_place(thing):
        print(f"@ {thing.symbol} finds nowhere but the window's frame or the chair", flush=True)

room.bake(exposure=1.6, shaft=(430, 120, 600, 300, 0, 300, 0.3), shadow=(0.002, 0.004, 0.012))
