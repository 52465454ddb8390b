"""Ashgrove, room 10: the boathouse on the lake. A rowing boat rides in the slip between two jetties, oars,
nets and lifebuoys hang on the plank walls, and the open end looks out over the water at dusk."""
import math

from kit import *
from kit.room import FIRST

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
for at in ((-3.0, -0.12, 2.25), (3.0, -0.12, 2.25)):
    # Built about the origin and stood on edge, so that the turn leaves it where it hangs.
    ring = lathe([(0.18, -0.05), (0.26, -0.05), (0.26, 0.05), (0.18, 0.05)], mat("#d04030", 0.6, age=6), segments=28)
    ring.rotation_euler.x = math.radians(90)
    ring.location = at
model("0:barrel", (2.9, -2.6, 0), 0, 0.8)
model("0:crate", (-2.9, -2.9, 0), 20, 0.8, tint="#8a7050")
model("0:crate", (-2.6, -1.5, 0), -15, 0.7, tint="#8a7050")
# Clutter of a working boathouse: crates, coils of rope, tins on the shelves, oars and a net on the back wall.
# Small kegs of tar and paint stand where the jetties meet the back wall (no loose rope: the rope is findable).
keg_wood = wood("#5a4028", "#8a6a44", (2, 30, 30), 0.6)
for at in ((-2.0, -0.6, 0), (2.2, -0.5, 0), (-1.5, -3.2, 0), (2.6, -3.6, 0)):
    lathe([(0, 0), (0.13, 0), (0.15, 0.12), (0.13, 0.24), (0, 0.24)], keg_wood, at, segments=16)
    for z in (0.04, 0.2):
        lathe([(0.142, z - 0.01), (0.15, z - 0.01), (0.15, z + 0.01), (0.142, z + 0.01)], IRON, at, segments=16)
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

# A skiff stored upside down on the beams over the left jetty, bunting left from the regatta across the slip.
skiff = model("B:rowboat", (0, 0, 0), 0, 0.55, tint="#3a5a6a")
skiff.rotation_euler = (0, math.pi, 0)
skiff.location = (-2.3, -2.2, 3.1)
points, faces = [], []
for k in range(15):
    x = -1.05 + k * 0.15
    sag = 2.95 - 0.25 * (1 - (x / 1.1) ** 2)
    base = len(points)
    points += [(x - 0.06, -2.6, sag), (x + 0.06, -2.6, sag), (x, -2.6, sag - 0.16)]
    faces.append((base, base + 1, base + 2))
for k, colour in enumerate(("#b03028", "#e0c878", "#2a5a8a")):
    mesh([p for i, f in enumerate(faces) if i % 3 == k for p in (points[f[0]], points[f[1]], points[f[2]])],
         [(3 * j, 3 * j + 1, 3 * j + 2) for j in range(len([f for i, f in enumerate(faces) if i % 3 == k]))], mat(colour, 0.8, age=6))
# The club's name board over the opening.
board = svg_picture('<rect width="800" height="120" fill="#1e3a2e"/><rect x="8" y="8" width="784" height="104" fill="none" stroke="#c89a40" stroke-width="6"/>'
                    '<text x="400" y="80" font-size="46" text-anchor="middle" font-family="serif" fill="#d8b060" letter-spacing="3">ASHGROVE ROWING CLUB</text>', 800, 120, 1024)
picture(-1.0, 1.0, 2.55, 2.85, -0.02, board, 0.0, tarred)
# Jetty clutter: creels, a heap of net, paint tins, a folded sail, a sawhorse with a plank, paddles on pegs.
willow = mat("#6a5030", 0.9, age=6)
for x, y, turn in ((-1.7, -2.3, 10), (-1.75, -2.85, -15), (2.0, -1.6, 25)):
    def pot():
        box(-0.25, 0.25, -0.18, 0.18, 0, 0.03, willow, 0.005)
        for k in range(6):
            hoop = lathe([(0.2, -0.012), (0.215, -0.012), (0.215, 0.012), (0.2, 0.012)], willow, segments=20)
            hoop.rotation_euler.y = math.radians(90)
            hoop.location = (-0.22 + k * 0.088, 0, 0.03)
        grid(lambda u, v: (-0.22 + 0.44 * u, 0.2 * math.cos(v * math.pi), 0.03 + 0.2 * math.sin(v * math.pi)), 8, 8, mat("#3a3020", 0.95, age=4))
    group(pot, (x, y, 0), turn)
lathe([(0, 0), (0.45, 0), (0.4, 0.14), (0.25, 0.24), (0, 0.26)], mat("#3a4a38", 0.95, age=6), (2.3, -2.5, 0), segments=9)
lathe([(0, 0), (0.5, 0), (0.52, 0.1), (0.4, 0.16), (0, 0.18)], mat("#a89c80", 0.9, age=10), (-2.3, -2.0, 0), segments=7)
for x, y, h, colour in ((1.6, -0.5, 0.16, "#5a7a8a"), (1.72, -0.55, 0.12, "#8a3a2a"), (1.66, -0.68, 0.16, "#d8d0b8"), (-1.55, -0.45, 0.14, "#2a5a3a")):
    lathe([(0, 0), (0.07, 0), (0.07, h), (0.065, h + 0.01), (0, h + 0.01)], metal(colour, 0.5, 30), (x, y, 0), segments=16)
for x in (2.5, 3.1):
    for side in (-1, 1):
        leg = box(-0.025, 0.025, -0.025, 0.025, 0, 0.62, planks_wood, 0.005)
        leg.rotation_euler.y = math.radians(side * 12)
        leg.location = (x, -3.2, 0)
box(2.2, 3.4, -3.28, -3.12, 0.6, 0.65, planks_wood, 0.01)
box(2.3, 3.35, -3.3, -3.1, 0.65, 0.68, planks_wood, 0.005)
for y in (-1.6, -2.4):
    paddle = lathe([(0, 0), (0.08, 0.05), (0.08, 0.45), (0.02, 0.55), (0.02, 1.4), (0, 1.42)], planks_wood, segments=8)
    paddle.rotation_euler.x = math.radians(4)
    paddle.location = (3.32, y, 0.9)
# Reeds where the slip opens on the lake.
reed = mat("#4a5a2a", 0.8, age=3)
for _ in range(40):
    x = RANDOM.choice((-1, 1)) * RANDOM.uniform(0.7, 1.0)
    y = RANDOM.uniform(-0.3, 0.6)
    h = RANDOM.uniform(0.5, 1.0)
    blade = box(-0.006, 0.006, -0.006, 0.006, 0, h, reed, 0)
    blade.rotation_euler = (RANDOM.uniform(-0.2, 0.2), RANDOM.uniform(-0.2, 0.2), 0)
    blade.location = (x, y, -0.5)
for x in (-2.3, 2.3):
    group(lantern, (x, -0.2, 1.7), 0)
    light((x, -0.4, 1.9), "#ffb060", 14, 0.05)
# Lanterns hung from the beams over both jetties: warm light where the player searches.
for x in (-2.5, 2.5):
    lamp = lantern()
    lamp.location = (x, -2.6, 2.55)
    lathe([(0.006, 2.87), (0.006, 3.3), (0, 3.3)], IRON, (x, -2.6, 0), segments=6)
    light((x, -2.75, 2.5), "#ffb870", 45, 0.08)
    light((x, -3.6, 2.9), "#ffc890", 70, 1.6, (x, -2.0, 0.0))
light((0.0, 6.0, 6.0), "#ffa070", 160, 3.0, (0, -2, 0.0), 50)
light((0.0, -3.0, 2.9), "#ffc890", 40, 0.8)
light((0.0, -5.2, 2.4), "#8a9ad8", 40, 2.5, (0, 0, 1))
room.scenery("boat", "oars", "net", "lifebuoys", "barrel", "crates", "lanterns", "water", "jetty", "tins", "wheel", "kegs", "skiff",
              "bunting", "flags", "name board", "creels", "sail", "sawhorse", "plank", "paddles", "reeds")

left_shelves = (20, 200, 300, 330)
right_shelves = (720, 200, 1010, 330)
left_jetty = (20, 330, 340, 486)
right_jetty = (690, 330, 1010, 486)
boat = (360, 330, 660, 420)
# The plank wall right of the opening; the sky beyond it holds nothing.
right_wall = (650, 70, 990, 195)
for area in (left_shelves, right_shelves, left_jetty, right_jetty):
    room.region(*area)

room.item("fishing rod", "noto:fishing-pole", 60, within=right_jetty)
# A picnic teapot left on the planks; a fish here would be taken for the one on the rod's line.
room.item("teapot", "noto:teapot", 34, within=left_jetty)
room.item("anchor", puff("anchor", metal("#9a9a94", 0.4, 20), 1.2), 40, at=(770, 130), pose="hang")
room.item("compass", "noto:compass", 30, within=left_shelves, pose="lie")
room.item("telescope", "noto:telescope", 44, within=right_shelves)
bucket = join([lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#9a7040", "#c8a070", (2, 30, 30))),
               *[lathe([(0.122 + z * 0.11, z - 0.008), (0.13 + z * 0.11, z - 0.008), (0.13 + z * 0.11, z + 0.008), (0.122 + z * 0.11, z + 0.008)], BRASS) for z in (0.05, 0.2)]], "bucket")
room.item("bucket", bucket, 38, within=right_jetty)
room.item("toolbox", "noto:toolbox", 38, within=right_jetty)
# A coil of rope lying on the planks: round turns side by side, a second layer on top.
hemp = mat("#d0b27a", 0.9, bump=90, age=4)
turns = [(0.19, 0.0), (0.155, 0.0), (0.12, 0.0), (0.085, 0.0), (0.17, 0.032), (0.135, 0.032)]
coil = join([lathe([(r + 0.017 * math.cos(a * math.tau / 10), z + 0.017 + 0.017 * math.sin(a * math.tau / 10)) for a in range(11)], hemp, segments=32) for r, z in turns], "rope")
room.item("rope", coil, 36, within=left_jetty)
room.item("duck", "noto:duck", 32, within=right_jetty)
room.item("frog", "noto:frog", 28, within=left_jetty)
room.item("crab", "noto:crab", 30, within=right_jetty)
room.item("shell", "noto:spiral-shell", 24, within=left_shelves)
room.item("bell", bell(), 28, within=right_shelves)
room.item("boots", "0:bootie", 40, within=left_jetty, turn=30)
room.item("hat", model("S:chapeau", tint="#c8a878"), 40, within=left_shelves)
room.item("basket", "S:shopping-basket", 40, within=left_jetty)
room.item("bottle", bottle("#3a5a2a"), 34, within=left_shelves)
room.item("hourglass", hourglass(), 26, within=right_shelves)
room.item("ship", "noto:sailboat", 44, within=left_shelves)
room.item("seahorse", puff("seahorse", BRASS, 0.6), 36, within=right_wall, pose="hang")
room.item("owl", "noto:owl", 30, within=right_shelves)
room.item("cat", "S:cat", 50, within=right_jetty)
room.item("umbrella", "noto:closed-umbrella", 50, within=left_jetty)
room.item("apple", "noto:red-apple", 22, within=right_jetty)
room.item("tankard", tankard(), 26, within=right_shelves)
room.item("kettle", "B:boiler", 34, within=left_jetty)
room.item("hammer", "noto:hammer", 32, within=left_shelves, pose="lie")
room.item("key", puff("skeleton-key", BRASS, 1.2), 28, at=(230, 150), pose="hang", roll=-40)
room.item("spider", "noto:spider", 22, within=right_wall, pose="hang")
room.item("snail", "noto:snail", 20, within=right_jetty)
room.item("turtle", "noto:turtle", 32, within=right_shelves)
room.item("flask", flask("#70d0a0"), 28, within=right_shelves)
room.item("pear", "noto:pear", 22, within=left_shelves)
room.item("candlestick", candlestick(PEWTER), 30, within=right_shelves)
room.item("gloves", "noto:gloves", 28, within=left_shelves, pose="lie")
room.item("teddy bear", "0:teddyBear", 38, within=(20, 490, 1000, 595), turn=-20)
room.item("ball", ball("#2a6a9a", 0.06), 28, within=(20, 490, 1000, 595))
room.item("lobster", "noto:lobster", 40, within=(20, 490, 1000, 595))
room.item("shovel", "noto:shovel", 56, within=(20, 440, 340, 595))
room.item("slippers", "0:slippers", 40, within=(20, 490, 1000, 595), turn=20)
room.item("mouse", "noto:mouse", 22, within=(20, 490, 1000, 595))
room.item("kite", "noto:kite", 40, within=(20, 490, 1000, 595), pose="lie")
room.gem(20, within=left_shelves)
room.gem(20, within=right_shelves, cut=1)
room.gem(20, within=left_jetty, colour="#1a50c0")
# Green, on the shelves among the jars: on the red lifebuoy, and among the red jars, a red stone was lost.
room.gem(20, within=left_shelves, cut=1)

# Nothing floats on the lake: what found room only on the water, or on the far sill of the doors where it is hard to
# see, goes onto the shelves, the jetties or the boat.
doors = (395, 340, 630, 405)


def astray(thing):
    x0, y0, x1, y1 = thing.spots[FIRST].box
    far = doors[0] < (x0 + x1) / 2 < doors[2] and doors[1] < y1 < doors[3]
    return far or thing.spots[FIRST].location.z < -0.47


for thing in [t for t in room.order[FIRST] if t.kind == "item"] + room.gem_order[FIRST]:
    if astray(thing):
        for within in (right_shelves, left_shelves, right_jetty, left_jetty, boat, (20, 200, 1010, 486), (20, 420, 1010, 595)):
            try:
                room.move_aside(thing, within)
            except AssertionError:
                continue  # no room there: try the next surface
            if not astray(thing):
                print(f"@ {thing.symbol} comes in off the water", flush=True)
                break
        else:
            # Under the panel, where no round asks for it, a thing may stay in the shallows.
            assert thing in room.order[FIRST][35:], f"{thing.symbol} finds nowhere to stand but the water"

room.bake(exposure=1.45, shaft=(380, 100, 640, 330, 0, 300, 0.2))
