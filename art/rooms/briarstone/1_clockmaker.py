"""Briarstone, room 1: the clockmaker's shop on the market square. A wall of clocks over a long glazed counter,
a workbench by the bow window with the sunlit square outside, long-case clocks standing sentry and drawers of
tiny parts. The overlay is the door curtain drawn back at the near left."""
import math

from kit import *

room = Room("briarstone", 1, "clockmaker's shop")
camera((-0.2, -5.6, 1.6), (0.1, 0, 1.2), 23)

walnut = wood("#4a2c16", "#8a5a30", (30, 30, 2), 0.45)
honey = wood("#7a5026", "#c08a48", (30, 2, 2), 0.4)
floor = wood("#5a3a20", "#9a6a40", (35, 2, 2), 0.4)
paper = wallpaper("#3a5a3a", "#c8a860", "fleur-de-lys")
terracotta = mat("#a85a34", 0.7, age=4)
dial = mat("#f0e4c8", 0.4, age=4)

planks(-3.6, 3.6, -6, 0, floor)
box(-3.6, 3.6, -6, 0.3, 3.1, 3.2, mat("#d8c8a8", 0.9))
wall(-3.6, 3.6, 0, 3.1, paper, openings=[(1.5, 3.1, 0.9, 2.5)])
wainscot(-3.6, 1.4, walnut, 0.95)
moulding(-3.6, 3.6, 2.9, 0, walnut, 3, 0.05)
for x, turn in ((-3.2, 90), (3.3, -90)):
    group(lambda: (wall(-3, 3, 0, 3.1, paper, thickness=0.1), wainscot(-3, 3, walnut, 0.95)), (x, -3, 0), turn)
window(1.5, 3.1, 0.9, 2.5, 0.0, walnut, (3, 3))
picture(-3, 10, -2, 8, 8, landscape(("#8ab8e0", "#f8e0b0"), ["#c87a4a", "#a86a3a", "#6a8a4a"], (60, 40), 101, ("oak", "beech")), 1.5)

# The wall of clocks: round faces in turned rims, a few square ones, at all heights.


def wall_clock(x, z, radius):
    rim = lathe([(0, 0), (radius, 0), (radius, 0.03), (radius * 0.9, 0.05), (0, 0.04)], RANDOM.choice((walnut, honey, BRASS)), segments=32)
    rim.rotation_euler.x = math.radians(90)
    rim.location = (x, -0.01, z)
    face = lathe([(0, 0), (radius * 0.85, 0), (radius * 0.85, 0.005), (0, 0.006)], dial, segments=32)
    face.rotation_euler.x = math.radians(90)
    face.location = (x, -0.05, z)
    for hand, angle in ((0.7, RANDOM.uniform(0, 6.3)), (0.5, RANDOM.uniform(0, 6.3))):
        pointer = box(-0.006, 0.006, -0.004, 0, 0, radius * hand, IRON, 0)
        pointer.location = (x, -0.058, z)
        pointer.rotation_euler.y = angle


for k in range(14):
    x = -3.0 + (k % 7) * 0.62 + RANDOM.uniform(-0.08, 0.08)
    z = 1.55 + (k // 7) * 0.6 + RANDOM.uniform(-0.08, 0.08)
    wall_clock(x, z, RANDOM.uniform(0.12, 0.22))


def long_case_clock():
    box(-0.25, 0.25, -0.2, 0.2, 0, 0.5, walnut, 0.02)
    box(-0.2, 0.2, -0.17, 0.17, 0.5, 1.7, walnut, 0.02)
    box(-0.27, 0.27, -0.22, 0.22, 1.7, 2.25, walnut, 0.02)
    face = lathe([(0, 0), (0.17, 0), (0.17, 0.01), (0, 0.012)], dial, segments=32)
    face.rotation_euler.x = math.radians(90)
    face.location = (0, -0.225, 1.97)


for x in (-3.3, 1.1):
    group(long_case_clock, (x + 0.35, -0.3, 0), 0)
# The glazed counter, the workbench under the window, drawers of parts and a rack of tools.
box(-2.8, 0.6, -1.6, -1.1, 0, 0.95, walnut, 0.02)
box(-2.82, 0.62, -1.62, -1.08, 0.95, 1.0, honey, 0.01)
group(lambda: table(1.5, 0.6, 0.85, honey, 0.07, False), (2.3, -0.5, 0), 0)
cabinet(-1.0, 0.6, 0.9, walnut, 0.4, 4)
shelf_unit(-2.8, -1.2, (1.2,), walnut, 0.22)
jars_row(-2.75, -1.25, 1.2, -0.1, [BRASS, CERAMIC, terracotta, mat("#3a6a4a", 0.5, age=4)])
model("0:antiqueChair", (2.3, -1.2, 0), 200, 1.0)
model("0:decorativePlant", (3.0, -1.9, 0), 20, 1.1)
group(lambda: papers(5, 0.25), (2.1, -0.5, 0.86), 0)
group(lambda: book_pile(3), (-3.0, -2.3, 0), 15)
rug(1.6, 2.6, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.0, -2.6, 0), 90)
# Clocks come in faster than they go out: cases waiting on the floor, crates of parts, a stool and a side table.
crate_stack(honey, (1.9, -2.6, 0), 2)
crate_stack(walnut, (-1.3, -2.4, 0), 1)
group(long_case_clock, (0.9, -2.2, 0), -15)
for x, y, radius in ((-0.5, -2.3, 0.2), (2.7, -2.9, 0.16), (-2.4, -2.6, 0.18)):
    group(lambda r=radius: wall_clock(0, r + 0.01, r), (x, y, 0), RANDOM.uniform(-30, 30))
group(lambda: table(0.7, 0.5, 0.7, walnut, 0.05, False), (-0.2, -3.1, 0), 20)
lathe([(0, 0.48), (0.18, 0.48), (0.18, 0.52), (0, 0.52)], honey, (1.1, -3.2, 0), segments=18)
for k in range(3):
    leg = box(-0.02, 0.02, -0.02, 0.02, 0, 0.5, honey, 0.004)
    leg.location = (1.1 + 0.12 * math.cos(k * 2.1), -3.2 + 0.12 * math.sin(k * 2.1), 0)

with room.overlay():
    # The door curtain drawn back at the left edge: it hangs straight, so nothing findable rests on it.
    curtain(-2.1, -1.3, -3.4, 0.0, 3.1, mat("#6a1a1a", 0.85, age=4), 0.45)

sun((0.5, 1.0, -0.55), "#ffe0a0", 3.0, 0.03)
light((2.3, 1.0, 2.0), "#ffd8a0", 110, 1.0, (1.5, -2.0, 0.5), 70)
light((-1.5, -2.5, 2.7), "#ffc890", 70, 1.0)
light((0.0, -5.2, 2.2), "#c8d0e0", 50, 2.5, (0, 0, 1))
room.scenery("clocks", "clock", "counter", "curtain", "workbench", "table", "drawers", "cabinet", "shelf", "jars", "chair", "plant", "papers", "books", "rug", "window", "crates", "cases", "stool")

counter = (120, 330, 560, 370)
bench_top = (700, 330, 960, 370)
shelf = (60, 260, 360, 300)
cabinet_top = (380, 300, 560, 330)
floor_area = (100, 420, 920, 482)
walls = (60, 60, 700, 230)
for area in (counter, bench_top, cabinet_top, floor_area):
    room.region(*area)

room.item("stopwatch", "noto:stopwatch", 24, within=counter, pose="lie")
room.item("magnifier", "noto:magnifying-glass-tilted-left", 30, within=bench_top, pose="lie")
room.item("screwdriver", "noto:screwdriver", 32, within=bench_top, pose="lie")
room.item("hourglass", hourglass(), 26, within=counter)
room.item("key", puff("old-key", metallic=0.6), 28, within=walls, pose="hang", roll=-40)
room.item("glasses", "noto:glasses", 30, within=counter, pose="lie")
room.item("oil lamp", oil_lamp(), 30, within=bench_top)
room.item("bell", bell(BRASS), 26, within=cabinet_top)
room.item("owl", "noto:owl", 30, within=shelf)
room.item("compass", "noto:compass", 26, within=counter, pose="lie")
room.item("hammer", "noto:hammer", 34, within=bench_top, pose="lie")
room.item("cat", "S:cat", 44, within=floor_area)
room.item("ring", "noto:ring", 20, within=counter)
room.item("teacup", "S:cup", 22, within=bench_top)
room.item("globe", globe(), 36, within=cabinet_top)
room.item("candlestick", candlestick(BRASS), 36, within=shelf)
room.item("letter", "noto:envelope", 28, within=counter, pose="lie")
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area)
room.item("top hat", "noto:top-hat", 32, within=floor_area)
room.item("magnet", "noto:magnet", 26, within=cabinet_top)
room.item("butterfly", "noto:butterfly", 22, within=walls, pose="hang", roll=20)
room.item("violin", "noto:violin", 56, within=floor_area, roll=-30)
room.item("apple", "noto:red-apple", 22, within=bench_top)
room.item("coins", coin_stack(6), 18, within=counter)
room.item("spinning top", spinning_top(), 22, within=floor_area)
room.item("teddy bear", "0:teddyBear", 40, within=floor_area, turn=-20)
room.item("bluebird", "noto:bird", 28, within=shelf)
room.item("toolbox", "noto:toolbox", 36, within=floor_area)
room.item("horseshoe", puff("horseshoe", IRON, 0.6), 24, within=walls, pose="hang")
room.item("briefcase", "0:briefcase", 40, within=floor_area)
room.item("thread", spool(), 22, within=bench_top)
room.item("scissors", "0:cissors_swap", 28, within=counter, pose="lie")
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("chess king", chess_king(), 26, within=cabinet_top)
room.item("sunflower", "noto:sunflower", 40, within=floor_area)
room.item("mouse", "noto:mouse", 22, within=floor_area)

room.bake(exposure=1.3, shaft=(700, 120, 1000, 420, -150, 300, 0.25))
