"""Briarstone, room 4: the net loft over the harbour, where a new player starts. Whitewashed stone on a stone
footing and terracotta floor tiles, nets and floats on pegs, a mending bench under a wide window full of
afternoon sun and the masts of the harbour beyond, a truss hung with corks, crates and baskets of the morning's
catch, fish boxes and coils of rope on the tiles. The overlay is a net hung up to dry at the near
right."""
import math

from kit import *

room = Room("briarstone", 4, "net loft")
camera((0.2, -5.8, 1.7), (0.0, 0, 1.15), 23)

whitewash = mat("#d8ccb0", 0.9, age=3)
honey_wood = wood("#6a4420", "#b88a4a", (30, 30, 2), 0.45)
weathered = wood("#5a5040", "#9a8a6a", (2, 30, 30), 0.6)
tiles = mat(lambda m: multiply(m, ramp(m, node(m, "TexChecker", {"Vector": position(m, (2.2, 2.2, 2.2)), "Scale": 1}).outputs[1], linear("#8a4a2a"), linear("#b0663a"), 0.49, 0.51), per_island(m, 0.8)), 0.6, age=3)
# Netting: a diamond mesh of twine over the darker depth of the folds behind it.
mesh_picture = svg_picture(
    '<rect width="64" height="64" fill="#24361e"/><path d="M0 0L64 64M64 0L0 64M-32 0L32 64M32 0L96 64M-32 64L32 0M32 64L96 0" '
    'stroke="#7a9a5a" stroke-width="3"/><circle cx="32" cy="32" r="3" fill="#8aa86a"/>', 64, 64, 128)
net = mat(picture_colour(mesh_picture, 0.08), 0.95, age=2)
floats = [mat(c, 0.4, age=4) for c in ("#c8502a", "#e0a030", "#3a7a4a", "#d8c8a0")]

box(-4, 4, -7, 0.2, -0.05, 0, tiles, 0)
box(-4, 4, -7, 0.3, 3.0, 3.1, honey_wood)
beams(-3.8, 3.8, -7, 0, 2.85, honey_wood, 0.8, 0.18)
wall(-4, 4, 0, 3.0, whitewash, openings=[(-1.2, 1.2, 1.0, 2.4)])
for x, turn in ((-3.5, 90), (3.5, -90)):
    group(lambda: wall(-3.5, 3.5, 0, 3.0, whitewash, thickness=0.1), (x, -3.5, 0), turn)
window(-1.2, 1.2, 1.0, 2.4, 0.0, weathered, (4, 3))
picture(-6, 6, -1, 6, 6, landscape(("#7ab0d8", "#f0d8a0"), ["#6a8a5a", "#4a6a40", "#3a5030"], (320, 40), 14, ("oak", "beech")), 1.5)
for x in (-0.7, 0.5, 1.6):
    box(x - 0.02, x + 0.02, 2.0, 2.04, 0.2, 3.4, weathered, 0)

# Nets on pegs along the walls, strings of floats, a mending bench under the window, shelves of gear.
for x0 in (-3.3, 1.6):
    curtain(x0, x0 + 1.6, -0.1, 0.9, 2.5, net, 0.55)
    for k in range(6):
        lathe([(0, 0), (0.07, 0.02), (0.08, 0.08), (0.07, 0.14), (0, 0.16)], RANDOM.choice(floats), (x0 + 0.15 + k * 0.26, -0.14, 2.3 - (k % 2) * 0.12), segments=12)
group(lambda: table(2.2, 0.7, 0.8, weathered, 0.08, False), (0.0, -0.7, 0), 0)
shelf_unit(-3.3, -1.7, (0.55,), honey_wood, 0.3)
shelf_unit(1.7, 3.3, (0.55,), honey_wood, 0.3)
for x0, x1 in ((-3.25, -1.75), (1.75, 3.25)):
    jars_row(x0, x1, 0.55, -0.15, [CERAMIC, mat("#b0663a", 0.6, age=5), mat("#3a6a4a", 0.5, age=4)])
model("0:barrel", (-2.8, -1.4, 0), 15, 0.75)
model("0:crate", (2.7, -1.5, 0), 20, 0.6)
model("0:crate", (2.3, -2.1, 0), 40, 0.5)
model("0:antiqueChair", (0.6, -1.4, 0), 200, 1.0)
for x, y in ((-1.9, -2.1), (0.9, -2.3)):
    lathe([(0, 0), (0.22, 0), (0.26, 0.3), (0.24, 0.32), (0, 0.02)], mat("#a88a5a", 0.9, age=4), (x, y, 0), segments=16)
group(lambda: papers(4, 0.25), (-0.5, -0.7, 0.81), 0)
group(lambda: book_pile(2), (-3.0, -2.5, 0), 20)
# Oars leaning on the walls, a heap of net on the floor, more baskets and a stack of crates.
for x, lean in ((-1.6, 0.15), (-1.45, 0.1), (1.5, -0.12)):
    oar = box(-0.03, 0.03, -0.02, 0.02, 0, 2.4, weathered, 0.01)
    oar.location = (x, -0.25, 0)
    oar.rotation_euler.y = lean
lathe([(0, 0), (0.45, 0), (0.38, 0.1), (0.2, 0.18), (0, 0.2)], net, (-2.0, -1.9, 0), segments=14)
crate_stack(weathered, (3.0, -0.8, 0), 3)
for x, y in ((-2.4, -0.6), (2.0, -0.6), (-0.3, -1.9)):
    lathe([(0, 0), (0.18, 0), (0.21, 0.24), (0.19, 0.26), (0, 0.02)], mat("#a88a5a", 0.9, age=4), (x, y, 0), segments=16)

# A stone footing along the back wall, and a king-post truss across the loft that the gear hangs from.
blocks(-3.5, 3.5, 0, 0.5, -0.04, mat("#8a8070", 0.9, age=5), 0.34, 0.12, 0.1)
box(-3.5, 3.5, -1.6, -1.42, 2.5, 2.66, honey_wood, 0.02)
box(-0.08, 0.08, -1.6, -1.42, 2.66, 2.85, honey_wood, 0.01)
for side in (-1, 1):
    box(side * 3.45 - 0.08, side * 3.45 + 0.08, -1.6, -1.42, 0, 2.5, honey_wood, 0.01)
    brace = box(-0.05, 0.05, -1.6, -1.42, 0, 1.0, honey_wood, 0.01)
    brace.location = (side * 3.42, 0, 1.85)
    brace.rotation_euler.y = -side * 0.8
# Corks strung along the tie beam, and fish boxes and coils of rope on the tiles.
for k in range(14):
    x = -3.1 + k * 0.48
    box(x - 0.004, x + 0.004, -1.52, -1.5, 2.3, 2.5, weathered, 0)
    lathe([(0, 0), (0.05, 0), (0.06, 0.05), (0.05, 0.1), (0, 0.1)], RANDOM.choice(floats), (x, -1.51, 2.2), segments=10)
for x, y, turn in ((-1.2, -2.6, 10), (1.9, -2.9, -20)):
    group(lambda: crate_stack(weathered, (0, 0, 0), 1), (x, y, 0), turn)
for x, y in ((1.0, -1.1), (-0.9, -3.2), (2.9, -1.9)):
    lathe([(0.12, 0), (0.2, 0.03), (0.2, 0.1), (0.12, 0.13), (0.06, 0.13), (0.06, 0.0)], mat("#b8a070", 0.95, age=4), (x, y, 0), segments=20)

# Oilskins and a gansey on pegs by the window, a tide table and a chart pinned up, net needles in a rack.
for x, colour in ((-1.75, "#e0b020"), (-2.15, "#d8a818"), (1.85, "#2a3a5a"), (2.2, "#e0b020")):
    box(x - 0.02, x + 0.02, -0.1, 0.0, 2.05, 2.09, honey_wood, 0.004)
    curtain(x - 0.17, x + 0.17, -0.14, 1.05, 2.06, mat(colour, 0.45 if colour != "#2a3a5a" else 0.95, age=8), 0.85)
tide = svg_picture(
    '<rect width="300" height="400" fill="#efe4c8"/><text x="150" y="48" font-size="30" text-anchor="middle" font-family="serif" font-weight="bold" fill="#2a3a5a">TIDES</text>'
    + "".join(f'<path d="M30 {80 + k * 30}h240" stroke="#8a7a5a" stroke-width="1"/><text x="36" y="{100 + k * 30}" font-size="18" font-family="serif" fill="#3a2a1a">{k + 1}   {5 + k % 7}:{(k * 17) % 60:02d}   {11 + k % 5}:{(k * 29) % 60:02d}</text>' for k in range(10)),
    300, 400, 512)
grid(lambda u, v: (-3.45 + 0.012 * u * v, -2.6 + 0.45 * u, 1.3 + 0.6 * v), 3, 3, mat(picture_colour(tide), 0.85, age=5))
chart = svg_picture(
    '<rect width="400" height="300" fill="#e8dcb8"/><path d="M0 210Q90 160 170 190T320 130T400 150V300H0Z" fill="#c8b890"/>'
    '<path d="M60 260L340 40M200 20V280M20 150H380" stroke="#8a7050" stroke-width="1" opacity=".6"/>'
    '<circle cx="220" cy="120" r="6" fill="#8a2a22"/><circle cx="120" cy="200" r="4" fill="#8a2a22"/>', 400, 300, 512)
grid(lambda u, v: (3.45 - 0.012 * u * v, -1.2 - 0.7 * u, 1.2 + 0.5 * v), 3, 3, mat(picture_colour(chart), 0.85, age=5))
box(-1.52, -1.24, -0.06, 0.0, 1.2, 1.3, honey_wood, 0.005)
for k in range(4):
    box(-1.5 + k * 0.07, -1.48 + k * 0.07, -0.09, -0.06, 1.14, 1.4, weathered, 0.003)
# Nets hung to dry between the beams, more heaps of net on the tiles, geraniums on the sill.
for x in (-2.6, -1.0, 1.4):
    grid(lambda u, v, x=x: (x + 0.7 * u, -2.4 + 1.6 * v, 2.78 - 0.18 * math.sin(math.pi * v) - 0.03 * math.sin(u * 9)), 8, 12, net)
for x, y, r in ((1.4, -2.2, 0.4), (-1.4, -1.3, 0.35), (2.6, -2.9, 0.3)):
    lathe([(0, 0), (r, 0), (r * 0.85, r * 0.25), (r * 0.45, r * 0.42), (0, r * 0.46)], net, (x, y, 0), segments=9)
leaves = mat(lambda m: multiply(m, linear("#3a6a2a"), per_island(m, 0.6)), 0.7, age=0)
for x in (-0.9, 0.9):
    lathe([(0, 0), (0.07, 0), (0.09, 0.14), (0.095, 0.15), (0, 0.15)], mat("#b4583a", 0.7, age=8), (x, -0.1, 1.0), segments=14)
    lathe([(0, 0), (0.12, 0.03), (0.13, 0.1), (0.08, 0.17), (0, 0.19)], leaves, (x, -0.1, 1.14), segments=7)

with room.overlay():
    # A net hung up to dry from the beam at the near right: it hangs straight, so nothing findable rests on it.
    curtain(2.2, 1.4, -3.4, 0.0, 3.0, net, 0.5)

sun((-0.3, 1.0, -0.55), "#ffe0a0", 3.0, 0.03)
light((0.0, 1.5, 2.0), "#ffd8a0", 120, 1.2, (0, -2.0, 0.5), 70)
light((-2.0, -2.5, 2.6), "#ffc890", 60, 1.0)
light((2.0, -2.5, 2.6), "#f0d0a0", 50, 1.0)
light((0.0, -5.5, 2.2), "#c0d0e0", 50, 2.5, (0, 0, 1))
# The floor in the far left corner, past the barrel, where the lamps do not reach.
glow(30, 440, "#ffd8a8", 10)
# Under the chair by the bench, where the boots stand in its shadow.
glow(577, 450, "#ffd8a8", 10)
room.scenery("nets", "floats", "corks", "boxes", "rope", "truss", "beams", "stones", "bench", "table", "shelves", "jars", "barrel", "crates", "chair", "baskets", "papers", "books", "window", "masts", "oars", "oilskins",
              "gansey", "pegs", "tide table", "chart", "needles", "geraniums", "pots")

bench_top = (330, 330, 700, 370)
left_shelf = (20, 330, 300, 380)
right_shelf = (740, 330, 900, 380)
sill = (330, 290, 700, 320)
floor_area = (80, 400, 940, 482)
# The walls either side of the window: nothing hangs on the glass.
walls = (60, 120, 370, 300)
right_wall = (660, 120, 960, 300)
for area in (bench_top, left_shelf, right_shelf, floor_area):
    room.region(*area)

room.item("octopus", "noto:octopus", 32, within=bench_top)
room.item("crab", "noto:crab", 28, within=floor_area)
steel = metal("#a8a6a0", 0.4, 20)
room.item("anchor", puff("anchor", steel, 1.2), 34, within=walls, pose="hang")
room.item("compass", "noto:compass", 26, within=bench_top, pose="lie")
room.item("telescope", "noto:telescope", 40, within=sill)
room.item("shell", "noto:spiral-shell", 22, within=left_shelf)
# A brass lantern and a galvanised bucket: iron ones would be lost in the shade on the floor.
brass_lantern = lantern()
for k, material in enumerate(brass_lantern.data.materials):
    if material == IRON:
        brass_lantern.data.materials[k] = BRASS
room.item("lantern", brass_lantern, 32, within=floor_area)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], steel), 32, within=floor_area)
room.item("lobster", "noto:lobster", 34, within=right_shelf)
room.item("sailboat", "noto:sailboat", 34, within=sill)
room.item("seahorse", puff("seahorse", mat("#c08040", 0.5), 0.8), 26, within=right_wall, pose="hang")
room.item("scissors", "0:cissors_swap", 34, within=bench_top, pose="lie")
room.item("cat", "S:cat", 44, within=floor_area)
room.item("key", puff("old-key", metallic=0.6), 28, within=walls, pose="hang", roll=-40)
room.item("lemon", "noto:lemon", 22, within=bench_top)
room.item("bread", "0:bread", 32, within=right_shelf)
room.item("teapot", "S:teapot", 32, within=left_shelf, turn=40)
room.item("hat", "S:chapeau", 38, within=floor_area)
room.item("bottle", bottle("#8ad0a0"), 36, within=bench_top)
room.item("duck", "noto:duck", 28, within=floor_area)
room.item("hammer", "noto:hammer", 34, within=bench_top, pose="lie")
room.item("knot", "noto:knot", 30, within=walls, pose="hang")
room.item("fishing rod", "noto:fishing-pole", 54, within=floor_area)
room.item("bell", bell(BRASS), 26, within=left_shelf)
room.item("hourglass", hourglass(), 28, within=sill)
room.item("horseshoe", puff("horseshoe", steel, 1.0), 24, within=right_wall, pose="hang")
room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
room.item("turtle", "noto:turtle", 30, within=floor_area)
room.item("pear", "noto:pear", 22, within=right_shelf)
# Hung on the wall past the net: the floor has no room left for it, and it came to float among the net's corks.
room.item("shovel", "noto:shovel", 54, within=(880, 175, 965, 300), pose="hang", roll=-20)
# Hung by its crook from a peg: the floor has no room left for it.
room.item("umbrella", "noto:closed-umbrella", 46, within=walls, pose="hang")
room.item("butterfly", "noto:butterfly", 22, within=right_wall, pose="hang", roll=20)
room.item("jug", jug(mat("#b0663a", 0.5, age=6)), 28, within=left_shelf)
room.item("apple", "noto:red-apple", 22, within=bench_top)
room.item("snail", "noto:snail", 20, within=floor_area)
# Dropped on the tiles before the bench.
room.item("spoon", "B:spoon", 54, within=(370, 450, 440, 468), pose="lie")

room.bake(exposure=1.3, shaft=(330, 120, 700, 400, 0, 300, 0.25))
