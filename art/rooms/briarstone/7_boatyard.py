"""Briarstone, room 7: the boatbuilder's shed on the slipway. A tall open-sided shed of silvered planks, a half-built
hull on trestles under the roof trusses, the great doors open on the bright harbour, stacks of timber, a tar
cauldron and tools on every beam. The camera stands low by the keel, looking up into the light. The overlay is a
sail hung up to be mended at the near right."""
import math

from kit import *

room = Room("briarstone", 7, "boatbuilder's shed")
camera((0.4, -7.2, 1.15), (0.0, 0, 1.45), 20)

silver = wood("#6a6458", "#a8a08a", (2, 30, 30), 0.65)
silver_floor = wood("#5a5244", "#9a8e74", (35, 2, 2), 0.6)
fresh = wood("#a87a4a", "#e0b078", (30, 2, 2), 0.45)
tar = mat("#141210", 0.35, age=6)
oxide = mat("#8a3a24", 0.6, age=6)
sea_green = mat("#2a6a6a", 0.5, age=5)

planks(-5, 5, -8, 0.5, silver_floor, 0.22)
# Plank walls to each side, the back wall opened wide on the harbour, trusses under the roof.
for x, turn in ((-4.2, 90), (4.2, -90)):
    group(lambda: [box(-4 + k * 0.24, -4 + k * 0.24 + 0.22, -0.04, 0.04, 0, 3.6, silver, 0.006) for k in range(34)], (x, -3.5, 0), turn)
for x0, x1 in ((-4.4, -1.9), (1.9, 4.4)):
    for k in range(int((x1 - x0) / 0.24)):
        box(x0 + k * 0.24, x0 + k * 0.24 + 0.22, 0, 0.06, 0, 4.2, silver, 0.006)
box(-1.9, 1.9, 0, 0.06, 3.2, 4.2, silver, 0.006)
frame(-1.95, 1.95, 0, 3.25, 0.05, 0.16, 0.14, silver)
picture(-30, 30, -6, 20, 40, landscape(("#6aa8e0", "#f8f0d0"), ["#9ab0a8", "#4a8ab0", "#3a7aa8"], (200, 30), 707, ("oak",)), 1.6)
for y in (-0.4, -2.4, -4.4, -6.4):
    box(-4.2, 4.2, y - 0.1, y + 0.1, 3.3, 3.5, silver, 0.02)
    for side in (-1, 1):
        rafter = box(-0.08, 0.08, -0.08, 0.08, 0, 4.8, silver, 0.02)
        rafter.location = (side * 4.2, y, 3.35)
        rafter.rotation_euler.y = side * -1.05
    box(-0.08, 0.08, y - 0.08, y + 0.08, 3.5, 5.6, silver, 0.02)
# The roof boards on the rafters, the ridge open to the sky at the back.
for side in (-1, 1):
    grid(lambda u, v, side=side: (side * (4.3 - 3.9 * v), -7.0 + 6.8 * u, 3.55 + 2.2 * v), 1, 1, silver, False)
for x in (-4.0, 4.0):
    for y in (-0.4, -2.4, -4.4):
        box(x - 0.12, x + 0.12, y - 0.12, y + 0.12, 0, 3.5, silver, 0.02)

# The hull on its trestles, ribs showing at the stern, the keel blocks beneath.


def hull():
    for k in range(15):
        t = k / 14
        width = 0.85 * math.sin(math.pi * (0.12 + 0.8 * t)) + 0.05
        depth = 0.6 * math.sin(math.pi * (0.1 + 0.8 * t)) + 0.1
        y = -2.6 + t * 5.2
        if k < 11:
            grid(lambda u, v, y=y, w=width, d=depth: (w * math.sin(math.pi * (u - 0.5)), y + 0.34 * v, 1.0 - d * math.cos(math.pi * (u - 0.5))), 16, 1, RANDOM.choice((fresh, oxide, sea_green)) if k % 4 else fresh)
        for side in (-1, 1):
            rib = box(-0.02, 0.02, -0.02, 0.02, 0, depth + 0.2, fresh, 0.004)
            rib.location = (side * width, y, 1.0 - depth * 0.2)
            rib.rotation_euler.y = side * 0.5
    box(-0.06, 0.06, -2.8, 2.8, 0.3, 0.45, fresh, 0.01)
    for y in (-1.8, 0.0, 1.8):
        box(-0.5, 0.5, y - 0.12, y + 0.12, 0, 0.35, silver, 0.02)


group(hull, (0.2, -2.0, 0), 72)
# Stacks of planks, the tar cauldron over its fire, a bench of tools, coils of rope and barrels.
for k in range(9):
    box(-3.8, -2.0, -1.2 + (k % 3) * 0.02, -0.6, k * 0.07, k * 0.07 + 0.06, RANDOM.choice((fresh, silver)), 0.006)
lathe([(0, 0), (0.32, 0.05), (0.38, 0.3), (0.35, 0.5), (0.3, 0.5), (0, 0.08)], tar, (2.9, -1.2, 0.25), segments=20)
fire(2.9, -1.2, 0.02, 14, 0.12)
group(lambda: table(2.0, 0.6, 0.9, silver, 0.08, False), (2.8, -2.8, 0), -80)
model("0:barrel", (-3.4, -2.6, 0), 20, 0.8)
model("0:barrel", (-3.0, -3.2, 0), 70, 0.7)
for x, y in ((-2.2, -3.8), (3.2, -0.4)):
    lathe([(0.3, 0), (0.34, 0.05), (0.34, 0.2), (0.3, 0.24), (0.18, 0.24), (0.18, 0.0)], mat("#b89a6a", 0.9, age=3), (x, y, 0), segments=24)
for x, z in ((-4.1, 2.2), (-4.1, 1.5), (4.1, 2.3)):
    ring = lathe([(0.16, -0.04), (0.22, -0.04), (0.22, 0.04), (0.16, 0.04)], mat("#b89a6a", 0.9, age=3), segments=20)
    ring.rotation_euler.y = math.radians(90)
    ring.location = (x + (0.06 if x < 0 else -0.06), -1.5, z)
model("0:crate", (-1.6, -4.2, 0), 15, 0.55)
model("B:rowboat", (-2.4, -1.9, 0), 60, 0.8)
for k in range(6):
    group(lambda: box(-1.1, 1.1, -0.08, 0.08, 0, 0.04, RANDOM.choice((fresh, silver)), 0.006), (RANDOM.uniform(-1.0, 1.5), RANDOM.uniform(-4.6, -3.4), 0.0), RANDOM.uniform(-40, 40))
model("0:wheelbarrow", (1.9, -4.3, 0), -60, 0.9)
group(lambda: book_pile(2), (2.8, -2.6, 0.9), 20)

with room.overlay():
    # A sail hung from the truss to be mended, at the near right: it hangs straight, so nothing findable rests on it.
    curtain(2.6, 1.7, -5.0, 0.0, 3.3, mat(lambda m: multiply(m, linear("#d8ccb0"), per_island(m, 0.9)), 0.9, age=6), 0.45)

sun((0.2, -1.0, -0.45), "#fff0c8", 3.6, 0.02)
light((0.0, 0.5, 2.5), "#fff0d0", 160, 3.0, (0, -4.0, 0.5), 80)
light((2.9, -1.4, 0.8), "#ff9040", 30, 0.2)
light((-2.0, -4.0, 2.8), "#ffd8a0", 70, 1.5)
light((0.0, -7.0, 2.0), "#b8d0e8", 45, 2.5, (0, 0, 1.5))
world_colour("#a8c8e8", 0.4)
room.scenery("hull", "boat", "trestles", "planks", "timber", "ribs", "trusses", "cauldron", "tar", "fire", "bench", "barrels", "rope", "coils", "crate", "wheelbarrow", "sail", "doors", "harbour", "sea")

floor_area = (60, 420, 980, 482)
bench_top = (760, 330, 1000, 400)
planks_top = (20, 360, 300, 420)
hull_top = (330, 260, 700, 360)
walls = (20, 80, 300, 330)
right_wall = (760, 80, 1010, 320)
for area in (floor_area, bench_top, planks_top):
    room.region(*area)


def brass_lantern():
    made = lantern()
    # Brass catches what light there is; a black iron frame does not.
    made.data.materials[0] = BRASS
    return made


# Where the lamps do not reach: the shade at the walls, where the anchor hangs and the lantern and boots stand under the bench.
glow(32, 270, "#ffe0b0", 8)
glow(975, 466, "#ff9a50", 12)
glow(889, 452, "#ff9a50", 12)
room.item("anchor", puff("anchor", mat("#4a6a7a", 0.45, 0.4), 0.6), 34, within=walls, pose="hang")
room.item("lantern", brass_lantern(), 32, within=bench_top)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], IRON), 32, within=floor_area)
room.item("compass", "noto:compass", 26, within=bench_top, pose="lie")
room.item("telescope", "noto:telescope", 40, within=planks_top)
room.item("saw", "noto:carpentry-saw", 44, within=right_wall, pose="hang")
room.item("axe", "noto:axe", 40, within=walls, pose="hang")
room.item("hammer", "noto:hammer", 34, within=planks_top, pose="lie")
room.item("wrench", "noto:wrench", 32, within=bench_top, pose="lie")
room.item("toolbox", "noto:toolbox", 36, within=floor_area)
room.item("octopus", "noto:octopus", 32, within=floor_area)
room.item("crab", "noto:crab", 28, within=floor_area)
room.item("shell", "noto:spiral-shell", 22, within=bench_top)
room.item("bluebird", "noto:bird", 30, within=hull_top)
room.item("duck", "noto:duck", 28, within=floor_area)
room.item("cat", "S:cat", 44, within=floor_area)
room.item("mouse", "noto:mouse", 22, within=planks_top)
room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
room.item("hat", "S:chapeau", 36, within=hull_top)
# Racked on the wall below the truss: the floor has no room left for it, and up on the truss it hid behind the beam.
room.item("fishing rod", "noto:fishing-pole", 50, within=(20, 150, 300, 330), pose="hang")
room.item("key", puff("old-key", metallic=0.6), 28, within=right_wall, pose="hang", roll=-40)
# Bright steel on the back wall past the doors, a lamp's glow on it: on the shaded boards at the left it was lost.
glow(714, 176, "#ffe0b0", 6)
room.item("horseshoe", puff("horseshoe", metal("#a8a6a0", 0.4, 20), 0.6), 32, at=(714, 176), within=(700, 160, 730, 195), pose="hang")
room.item("bell", bell(BRASS), 26, within=bench_top)
room.item("teapot", "S:teapot", 30, within=planks_top, turn=40)
room.item("teacup", "S:cup", 22, within=bench_top)
room.item("apple", "noto:red-apple", 22, within=hull_top)
room.item("bread", "0:bread", 40, within=bench_top)
cheese = room.item("cheese", "noto:cheese-wedge", 26, within=bench_top)
room.item("bottle", bottle("#3a6a4a"), 36, within=floor_area)
turtle = room.item("turtle", "noto:turtle", 30, within=floor_area)
# Up on the coil of rope behind the crate, in the light: the planks had no room left, and it crept into the dark by
# the barrels.
room.item("snail", "noto:snail", 24, within=(130, 462, 205, 478))
room.item("knot", "noto:knot", 30, within=(880, 150, 960, 320), pose="hang")
room.item("lifebuoy", "noto:ring-buoy", 40, within=walls, pose="hang")
# On the back wall under the truss, not up in the shade of the roof.
room.item("kite", "noto:kite", 40, within=(690, 130, 870, 240), pose="hang", roll=15)
# The floor is full: it comes to lean at the far left past the barrels, where a glow lights it.
glow(24, 410, "#ffe0b0", 10)
room.item("broom", "S:broom", 100, within=floor_area, roll=6)
# A chart of the bay pinned up on the back wall over the bench: the floor and the planks have no room left.
room.item("map", "noto:world-map", 40, at=(760, 125), within=(730, 105, 800, 150), pose="hang")

# What found the floor full and went up onto the high beam comes down to the boat, the bench and the planks.
for thing in (cheese, turtle):
    if thing.spots[1].box[1] < 200:
        room.move_aside(thing, (20, 300, 1000, 482))

room.bake(exposure=1.15, shaft=(300, 60, 720, 330, 0, 400, 0.35))
