"""Ashgrove, room 10: the boathouse on the lake. A rowing boat rides in the slip between two jetties, oars,
nets and lifebuoys hang on the plank walls, and the open end looks out over the water at dusk."""
import math

from kit import *

room = Room("ashgrove", 10, "boathouse")
camera((0.0, -5.8, 1.9), (0.0, 0, 0.9), 24)

planks_wood = wood("#4a3826", "#8a7050", (2, 30, 30), 0.7)
tarred = wood("#2a2018", "#4e3e2e", (2, 30, 30), 0.6)
water = mat(lambda m: ramp(m, noise(m, (3, 12, 3), 4, 0.6), linear("#0c1a1c"), linear("#3a5050"), 0.3, 0.7), 0.18, age=0)

box(-4, 4, -7, 8, -0.6, -0.5, water, 0)
for x0, x1 in ((-3.6, -1.1), (1.1, 3.6)):
    planks(x0, x1, -7, 0, planks_wood, 0.2)
    for y in (-6, -4, -2, -0.2):
        for x in (x0 + 0.1, x1 - 0.1):
            lathe([(0.08, -1.0), (0.08, 0.0), (0, 0.0)], tarred, (x, y, 0))
box(-4, -1.1, -7, 0.3, 3.3, 3.4, tarred)
box(1.1, 4, -7, 0.3, 3.3, 3.4, tarred)
wall(-4, 4, 0, 3.3, planks_wood, openings=[(-1.0, 1.0, -0.6, 2.4)])
for x, turn in ((-3.4, 90), (3.4, -90)):
    group(lambda: wall(-3.5, 3.5, -0.6, 3.3, planks_wood, thickness=0.1), (x, -3.5, 0), turn)
beams(-3.6, 3.6, -7, 0, 3.3, tarred, 1.0, 0.2)
picture(-10, 10, -1.5, 7, 12, landscape(("#1a2448", "#f09050"), ["#6a5a70", "#3a3a50", "#1a2030"], (220, 150), 71, ("pine-tree",)), 1.3)

model("B:rowboat", (0.0, -2.2, -0.45), 0, 0.9, tint="#7a4a2a")
for side in (-1, 1):
    oar = lathe([(0, 0), (0.02, 0), (0.02, 1.6), (0.08, 1.7), (0.08, 2.1), (0, 2.15)], planks_wood)
    oar.rotation_euler = (0, math.radians(side * 12), 0)
    oar.location = (side * 3.3, -1.0, 0.2)
shelf_unit(-3.3, -1.4, (1.2, 1.7), planks_wood, 0.35)
shelf_unit(1.4, 3.3, (1.2, 1.7), planks_wood, 0.35)
for at in ((-2.4, -0.12, 2.3), (2.4, -0.12, 2.3)):
    ring = lathe([(0.18, -0.05), (0.26, -0.05), (0.26, 0.05), (0.18, 0.05)], mat("#d04030", 0.6, age=6), at, segments=28)
    ring.rotation_euler.x = math.radians(90)
model("0:barrel", (2.9, -2.6, 0), 0, 0.8)
model("0:crate", (-2.9, -2.9, 0), 20, 0.8, tint="#8a7050")
model("0:crate", (-2.6, -1.5, 0), -15, 0.7, tint="#8a7050")
# Clutter of a working boathouse: crates, coils of rope, tins on the shelves, oars and a net on the back wall.
rope = mat("#a08a60", 0.9, age=4)
for at in ((-2.0, -0.6, 0), (2.2, -0.5, 0), (-1.5, -3.2, 0), (2.6, -3.6, 0)):
    for k in range(4):
        lathe([(0.16 - k * 0.02, k * 0.03), (0.2 - k * 0.02, k * 0.03 + 0.015), (0.16 - k * 0.02, k * 0.03 + 0.03)], rope, at, segments=20)
for x0 in (-3.3, 1.4):
    jars_row(x0 + 0.05, x0 + 1.85, 1.7, -0.17, [mat("#6a5a3a", 0.5, age=8), PEWTER, mat("#5a3a2a", 0.5, age=8)])
    jars_row(x0 + 0.05, x0 + 1.85, 1.2, -0.17, [CERAMIC, mat("#4a5a3a", 0.5, age=8)])
for x, lean in ((-1.6, 20), (1.6, -20)):
    oar = lathe([(0, 0), (0.02, 0), (0.02, 1.6), (0.08, 1.7), (0.08, 2.1), (0, 2.15)], planks_wood)
    oar.rotation_euler = (0, math.radians(lean), 0)
    oar.location = (x, -0.06, 0.6)
for at, turn in (((-3.0, -1.0, 0), 10), ((-3.0, -1.0, 0.55), -12), ((3.0, -1.8, 0), 30), ((1.9, -4.2, 0), 5)):
    model("0:crate", at, turn, 0.7, tint="#8a7050")
wheel = lathe([(0.3, -0.03), (0.36, -0.03), (0.36, 0.03), (0.3, 0.03)], planks_wood, segments=32)
wheel.rotation_euler.x = math.radians(90)
wheel.location = (-2.4, -0.05, 2.6)
net = mat("#6a6048", 0.9, age=4)
grid(lambda u, v: (1.3 + 2.0 * u, -0.05, 2.2 + 0.8 * v - 0.25 * math.sin(u * math.pi)), 20, 8, net)
grid(lambda u, v: (-3.35, -3.0 + 2.0 * u, 0.5 + 1.6 * v - 0.2 * math.sin(u * math.pi)), 20, 12, net)

for x in (-2.3, 2.3):
    group(lantern, (x, -0.2, 1.7), 0)
    light((x, -0.4, 1.9), "#ffb060", 14, 0.05)
light((0.0, 6.0, 6.0), "#ffa070", 160, 3.0, (0, -2, 0.0), 50)
light((0.0, -3.0, 2.9), "#ffc890", 40, 0.8)
light((0.0, -5.2, 2.4), "#8a9ad8", 40, 2.5, (0, 0, 1))
room.scenery("boat", "oars", "net", "lifebuoys", "barrel", "crates", "lanterns", "water", "jetty", "tins", "wheel", "coils")

left_shelves = (20, 200, 300, 330)
right_shelves = (720, 200, 1010, 330)
left_jetty = (20, 330, 340, 486)
right_jetty = (690, 330, 1010, 486)
boat = (360, 330, 660, 420)
walls = (40, 60, 990, 200)
boat = (360, 440, 660, 486)
for area in (left_shelves, right_shelves, left_jetty, right_jetty):
    room.region(*area)

room.item("fishing rod", "noto:fishing-pole", 60, within=right_jetty)
room.item("fish", "noto:fish", 36, within=left_jetty, pose="lie")
room.item("anchor", puff("anchor", IRON, 0.6), 40, within=walls, pose="hang")
room.item("compass", "noto:compass", 30, within=left_shelves, pose="lie")
room.item("telescope", "noto:telescope", 44, within=right_shelves)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#5a3a1c", "#8a6a40", (2, 30, 30))), 38, within=right_jetty)
room.item("oil lamp", oil_lamp(), 34, within=right_jetty)
room.item("rope", "noto:knot", 32, within=walls, pose="hang")
room.item("duck", "noto:duck", 32, within=right_jetty)
room.item("frog", "noto:frog", 28, within=left_jetty)
room.item("crab", "noto:crab", 30, within=right_jetty)
room.item("shell", "noto:spiral-shell", 24, within=left_shelves)
room.item("bell", bell(), 28, within=right_shelves)
room.item("boots", "0:bootie", 40, within=left_jetty, turn=30)
room.item("hat", "S:chapeau", 40, within=right_jetty)
room.item("basket", "S:shopping-basket", 40, within=left_jetty)
room.item("bottle", bottle("#3a5a2a"), 34, within=left_shelves)
room.item("hourglass", hourglass(), 26, within=right_shelves)
room.item("ship", "noto:sailboat", 44, within=left_shelves)
room.item("seahorse", puff("seahorse", BRASS, 0.6), 36, within=walls, pose="hang")
room.item("owl", "noto:owl", 30, within=right_shelves)
room.item("cat", "S:cat", 50, within=right_jetty)
room.item("umbrella", "noto:closed-umbrella", 50, within=left_jetty)
room.item("apple", "noto:red-apple", 22, within=right_jetty)
room.item("tankard", tankard(), 26, within=right_shelves)
room.item("kettle", "B:boiler", 34, within=left_jetty)
room.item("hammer", "noto:hammer", 32, within=left_shelves, pose="lie")
room.item("key", puff("old-key", metallic=0.5), 28, within=walls, pose="hang", roll=-40)
room.item("spider", "noto:spider", 22, within=walls, pose="hang")
room.item("snail", "noto:snail", 20, within=right_jetty)
room.item("turtle", "noto:turtle", 32, within=left_jetty)
room.item("flask", flask("#40a070"), 28, within=right_shelves)
room.item("pear", "noto:pear", 22, within=left_shelves)
room.item("candlestick", candlestick(PEWTER), 30, within=right_shelves)
room.item("gloves", "noto:gloves", 28, within=left_jetty, pose="lie")
room.item("teddy bear", "0:teddyBear", 38, within=(20, 490, 1000, 595), turn=-20)
room.item("ball", ball("#2a6a9a", 0.06), 28, within=(20, 490, 1000, 595))
room.item("lobster", "noto:lobster", 40, within=(20, 490, 1000, 595))
room.item("shovel", "noto:shovel", 56, within=(20, 490, 1000, 595))
room.item("slippers", "0:slippers", 40, within=(20, 490, 1000, 595), turn=20)
room.item("mouse", "noto:mouse", 22, within=(20, 490, 1000, 595))
room.item("kite", "noto:kite", 40, within=(20, 490, 1000, 595), pose="lie")
room.gem(20, within=left_shelves)
room.gem(20, within=right_shelves, cut=1)
room.gem(20, within=left_jetty, colour="#1a50c0")
room.gem(20, within=walls, cut=1, colour="#c01830")

room.bake(exposure=1.35, shaft=(380, 100, 640, 330, 0, 300, 0.2))
