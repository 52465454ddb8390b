"""Briarstone, room 10: the smithy under the town gate. Rough stone walls blackened by smoke, the brick hearth roaring
under its hood, the anvil on its stump, tongs and horseshoes on every peg, a quench tub and a bright arched door
on the sunny lane. Fire and the door light it from two sides. The camera stands low by the coal heap, looking
across the anvil from the hearth to the door. The overlay is a water butt and a heap of coal at the near
left."""
import math

from mathutils import Matrix

from kit import *

room = Room("briarstone", 10, "smithy")
camera((-0.6, -5.3, 1.4), (0.5, 0, 1.1), 22)

sooty = stone("#1e1a18", "#4a423c", 0.9)
brick = stone("#5a2a1a", "#9a4a2a", 0.5)
cobbles = stone("#3a3430", "#6a625a", 0.8)
oak = wood("#2a1a10", "#5a3a24", (30, 2, 30), 0.6)
rough_oak = wood("#3a2818", "#7a5a3a", (2, 2, 30), 0.7)
black_iron = mat("#1c1c1e", 0.35, 0.85, age=10)
coal = mat(lambda m: multiply(m, linear("#161412"), per_island(m, 0.5)), 0.5, age=0)

flagstones(-4, 4, -7, 0, cobbles, 0.36)
blocks(-4, 4, 0, 3.2, 0, sooty, 0.45, 0.22, 0.3)
box(-4, 4, -7, 0.3, 3.1, 3.2, oak)
beams(-3.8, 3.8, -7, 0, 2.95, oak, 0.9, 0.22)
group(lambda: blocks(-3.5, 3.5, 0, 3.2, 0, sooty, 0.45, 0.22, 0.3), (-3.5, -3.5, 0), 90)
# The right wall holds the arched door, open on the bright lane.
group(lambda: (blocks(-3.5, -0.8, 0, 3.2, 0, sooty, 0.45, 0.22, 0.3), blocks(0.8, 3.5, 0, 3.2, 0, sooty, 0.45, 0.22, 0.3), blocks(-0.8, 0.8, 2.4, 3.2, 0, sooty, 0.45, 0.22, 0.3), doorway(-0.8, 0.8, 2.4, 0, oak)), (3.5, -2.6, 0), -90)
glowing(grid(lambda u, v: (4.5, -5.0 + 5.0 * u, -0.2 + 3.5 * v), 1, 1, glow_material(picture_colour(landscape(("#8ac0e8", "#fff0c8"), ["#c8a878", "#a88a5a", "#7a9a5a"], (200, 40), 1010, ("oak",))), 1.8)))

# The hearth: a raised brick bed with a fire, its hood, and a chimney into the roof.
blocks(-2.6, -0.6, 0, 0.85, -0.9, brick, 0.24, 0.09, 0.9)
box(-2.65, -0.55, -0.95, 0, 0.85, 0.92, brick, 0.02)
lathe([(0, 0), (0.35, 0.02), (0.3, 0.1), (0, 0.12)], coal, (-1.6, -0.5, 0.92), segments=16)
fire(-1.6, -0.5, 0.98, 40, 0.16)
grid(lambda u, v: (-2.7 + 2.2 * u, -1.0 + 0.7 * v, 1.7 + 0.6 * v), 1, 1, black_iron, False)
box(-2.0, -1.2, -0.5, 0, 2.2, 3.2, brick, 0.02)
# The anvil on its stump, the quench tub, racks of tongs and a grindstone.


def anvil():
    lathe([(0, 0), (0.3, 0), (0.3, 0.55), (0, 0.55)], rough_oak, segments=16)
    box(-0.12, 0.12, -0.1, 0.1, 0.55, 0.75, black_iron, 0.01)
    box(-0.3, 0.25, -0.13, 0.13, 0.75, 0.88, black_iron, 0.01)
    horn = lathe([(0.11, 0), (0.07, 0.15), (0.0, 0.28)], black_iron, segments=12)
    horn.rotation_euler.y = math.radians(90)
    horn.location = (0.25, 0, 0.82)


group(anvil, (0.2, -1.7, 0), 20)
lathe([(0, 0), (0.35, 0), (0.38, 0.55), (0.36, 0.55), (0.33, 0.05), (0, 0.05)], rough_oak, (-2.7, -2.0, 0), segments=20)
box(-3.0, -2.4, -2.3, -1.7, 0.45, 0.46, mat("#1a2a30", 0.05, age=0), 0)
for k in range(9):
    tongs = box(-0.012, 0.012, -0.012, 0.012, 0, 0.9, black_iron, 0.003)
    tongs.location = (-0.3 + k * 0.11, -0.08, 1.05)
    tongs.rotation_euler.y = RANDOM.uniform(-0.12, 0.12)
box(-0.45, 0.75, -0.12, 0, 1.9, 1.95, oak, 0.01)
for x in (1.1, 1.6, 2.1, 2.6):
    box(x - 0.02, x + 0.02, -0.1, 0, 1.4 + RANDOM.uniform(0, 0.3), 2.2, black_iron, 0.004)
group(lambda: table(1.4, 0.6, 0.85, oak, 0.08, False), (1.9, -0.6, 0), 0)
grind = lathe([(0, -0.05), (0.35, -0.05), (0.35, 0.05), (0, 0.05)], sooty, segments=24)
grind.rotation_euler.x = math.radians(90)
grind.location = (-3.0, -3.0, 0.45)
box(-3.25, -2.75, -3.05, -2.95, 0, 0.4, rough_oak, 0.01)
model("0:barrel", (2.9, -1.4, 0), 10, 0.7)
model("S:wood_logs", (2.6, -3.2, 0), 40, 0.8)
crate_stack(rough_oak, (-3.15, -0.5, 0), 1)
for k in range(12):
    bar = box(-0.7, 0.7, -0.012, 0.012, 0, 0.024, black_iron, 0.003)
    bar.location = (1.0 + RANDOM.uniform(-0.3, 0.3), -2.4 + RANDOM.uniform(-0.3, 0.3), 0.01 + k * 0.02)
    bar.rotation_euler.z = RANDOM.uniform(-0.3, 0.3)

# Behind the door wall: its joints must not show the bright lane through them.
box(3.95, 4.05, -7, -3.45, 0, 3.2, sooty, 0)
box(3.95, 4.05, -1.75, 0.3, 0, 3.2, sooty, 0)
box(3.95, 4.05, -3.45, -1.75, 2.35, 3.2, sooty, 0)

with room.overlay():
    # A water butt and the smith's big leather bellows on their trestle at the near left.
    model("0:barrel", (-1.15, -3.5, 0), 25, 0.9, tint="#6a5a4a")

    def teardrop(z0, z1, grow, material):
        """A slab in the bellows' pear shape, broad at the handles and narrowing to the nozzle."""
        outline = []
        for k in range(24):
            t = k / 24 * math.tau
            width = 0.26 * (0.62 - 0.38 * math.cos(t))
            outline.append(((0.4 * math.cos(t) + 0.08) * grow, width * math.sin(t) * grow))
        points = [(x, y, z) for z in (z0, z1) for x, y in outline] + [(0.08 * grow, 0, z0), (0.08 * grow, 0, z1)]
        n = len(outline)
        faces = [(k, (k + 1) % n, n + (k + 1) % n, n + k) for k in range(n)]
        faces += [(2 * n, (k + 1) % n, k) for k in range(n)] + [(2 * n + 1, n + k, n + (k + 1) % n) for k in range(n)]
        return mesh(points, faces, material)

    def bellows():
        leather = mat("#6a4028", 0.7, bump=40, age=8)
        teardrop(0.5, 0.53, 1.0, rough_oak)
        # The leather between the boards gathers in pleats.
        for k, grow in enumerate((0.96, 0.86, 0.96, 0.86, 0.96)):
            teardrop(0.53 + k * 0.035, 0.565 + k * 0.035, grow, leather)
        teardrop(0.705, 0.735, 1.0, rough_oak)
        nozzle = lathe([(0.04, 0), (0.018, 0.3), (0, 0.3)], BRASS, segments=12)
        nozzle.rotation_euler.y = math.radians(-90)
        nozzle.location = (-0.3, 0, 0.62)
        for z in (0.5, 0.705):
            box(0.45, 0.85, -0.03, 0.03, z, z + 0.03, rough_oak, 0.008)
        for x in (-0.15, 0.25):
            for y in (-0.16, 0.16):
                box(x - 0.03, x + 0.03, y - 0.03, y + 0.03, 0, 0.5, rough_oak, 0.008)

    group(bellows, (-0.3, -3.1, 0), 25)

light((-1.6, -0.7, 1.2), "#ff8030", 160, 0.3)
light((-1.6, -1.5, 1.8), "#ff9a50", 60, 0.6)
light((4.2, -2.6, 1.6), "#fff0d0", 220, 1.6, (0.5, -2.0, 0.5), 80)
sun((-1.0, 0.2, -0.5), "#ffe8c0", 3.0, 0.03)
light((0.5, -4.8, 2.2), "#b0c0d8", 30, 2.5, (0, 0, 1))
room.scenery("hearth", "fire", "hood", "chimney", "anvil", "stump", "tub", "tongs", "rack", "grindstone", "bench", "barrel", "logs", "crate", "bars", "coal", "door", "lane", "butt", "bellows", "trestle")

bench_top = (720, 320, 960, 360)
hearth_edge = (120, 290, 420, 330)
# The floor from the anvil on: the water butt's lid at the near left is no shelf.
floor_area = (300, 400, 960, 482)
walls = (60, 60, 680, 250)
rack = (420, 150, 660, 260)
for area in (bench_top, hearth_edge, floor_area):
    room.region(*area)

room.item("horseshoe", puff("horseshoe", IRON, 0.6), 26, within=walls, pose="hang")
room.item("hammer", "noto:hammer", 34, within=bench_top, pose="lie")
room.item("axe", "noto:axe", 40, within=walls, pose="hang")
room.item("chain", "noto:chains", 34, within=rack, pose="hang")
room.item("key", puff("old-key", metallic=0.6), 28, within=walls, pose="hang", roll=-40)
room.item("anchor", puff("anchor", IRON, 0.6), 34, within=walls, pose="hang")
room.item("shield", "noto:shield", 36, within=walls, pose="hang")
room.item("crossed swords", "noto:crossed-swords", 40, within=walls, pose="hang")
# A brass lantern on a wall hook by the fire: one of iron would be lost against the sooty wall.
brass_lantern = lantern()
for k, material in enumerate(brass_lantern.data.materials):
    if material == IRON:
        brass_lantern.data.materials[k] = BRASS
room.item("lantern", brass_lantern, 32, within=walls, pose="hang")
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], metal("#b0aca4", 0.4, 20)), 32, within=floor_area)
room.item("shovel", "noto:shovel", 54, within=floor_area)
room.item("pickaxe", "noto:pick", 40, within=walls, pose="hang")
room.item("wrench", "noto:wrench", 32, within=bench_top, pose="lie")
room.item("magnet", "noto:magnet", 26, within=hearth_edge)
room.item("bell", bell(BRASS), 26, within=bench_top)
room.item("nut and bolt", "noto:nut-and-bolt", 24, within=bench_top)
room.item("gear", "noto:gear", 30, within=walls, pose="hang")
room.item("cat", "S:cat", 44, within=floor_area)
room.item("dog", "B:bulldog", 56, within=floor_area, turn=-30)
room.item("chicken", "0:chicken", 36, within=floor_area, turn=30)
room.item("mouse", "noto:mouse", 22, within=floor_area)
room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
room.item("hat", "S:chapeau", 36, within=floor_area)
room.item("gloves", "noto:gloves", 28, within=bench_top)
room.item("teapot", "S:teapot", 30, within=hearth_edge, turn=40)
room.item("tankard", tankard(), 26, within=hearth_edge)
room.item("bread", "0:bread", 32, within=bench_top)
room.item("apple", "noto:red-apple", 22, within=hearth_edge)
room.item("candlestick", candlestick(IRON), 34, within=hearth_edge)
room.item("toolbox", "noto:toolbox", 36, within=floor_area)
room.item("crown", "noto:crown", 28, within=bench_top)
coins = room.item("coins", coin_stack(6), 24, within=hearth_edge)
room.item("helmet", puff("visored-helm", metal("#b0aca4", 0.4, 20), 1.0), 34, within=walls, pose="hang")
# Perched on the end of the bench by the gloves, not up on a rafter.
room.item("bluebird", "noto:bird", 28, at=(624, 336), within=(614, 330, 634, 342))
snail = room.item("snail", "noto:snail", 20, within=floor_area)
# The saw's model lies flat: stood on edge, its blade faces the room as it hangs on the wall.
saw = model("S:scie-egoine")
saw.data.transform(Matrix.Rotation(math.radians(90), 4, "X"))
room.item("saw", saw, 48, within=walls, pose="hang")
# The snail found the floor full and crept up onto a rafter: it comes down to the floor.
room.move_aside(snail, (300, 380, 1000, 482))
# The coins found the hearth full and went down to the floor behind the water butt, where no light reaches:
# they come up to the hearth, the anvil or the bench.
room.move_aside(coins, (300, 280, 1000, 400))

room.bake(exposure=1.35, shaft=(820, 60, 1020, 420, -300, 250, 0.35))
