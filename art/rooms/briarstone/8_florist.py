"""Briarstone, room 8: the florist's shop on the corner of the flower market. Sage-green panelling and a black and
white tiled floor, buckets of cut flowers on tiered stands, pots of ferns on the shelves, a marble-topped work
table strewn with ribbons and paper, and a wide shop window full of soft morning light. The camera looks across
the shop from the door at the left. The overlay is a tall zinc pail of branches and a watering can in the
near middle."""
import math

from kit import *

room = Room("briarstone", 8, "florist's shop")
camera((-0.9, -4.6, 1.5), (0.5, 0, 1.0), 24)

sage = mat("#7a9a7a", 0.6, age=4)
dark_sage = mat("#4a6a52", 0.55, age=4)
cream = mat("#ece4cc", 0.8, age=3)
marble = mat(lambda m: ramp(m, noise(m, (3, 3, 3), 6, 4), linear("#c8c4bc"), linear("#f4f0ea"), 0.3, 0.7), 0.25, age=2)
tiles = mat(lambda m: multiply(m, ramp(m, node(m, "TexChecker", {"Vector": position(m, (3.2, 3.2, 3.2)), "Scale": 1}).outputs[1], linear("#1e1e1e"), linear("#e8e2d4"), 0.49, 0.51), per_island(m, 0.9)), 0.35, age=3)
zinc = mat("#9aa0a0", 0.4, 0.8, age=12)
terracotta = mat("#b0603a", 0.75, age=5)
leaf = mat(lambda m: multiply(m, linear("#3a6a2a"), per_island(m, 0.6)), 0.55, age=0)
petals = [mat(c, 0.5, age=0) for c in ("#e84a6a", "#f8e0e8", "#f0c030", "#a04ac0", "#ff8040", "#f8f8f0", "#c82a3a")]

box(-4, 4, -7, 0.2, -0.05, 0, tiles, 0)
box(-4, 4, -7, 0.3, 3.0, 3.1, cream)
wall(-4, 4, 0, 3.0, cream, openings=[(-2.8, -0.4, 0.7, 2.6)])
wainscot(-0.4, 4, sage, 1.0)
moulding(-4, 4, 2.85, 0, dark_sage, 3, 0.05)
for x, turn in ((-3.6, 90), (3.6, -90)):
    group(lambda: (wall(-3.5, 3.5, 0, 3.0, cream, thickness=0.1), wainscot(-3.5, 3.5, sage, 1.0)), (x, -3.5, 0), turn)
window(-2.8, -0.4, 0.7, 2.6, 0.0, dark_sage, (4, 4))
picture(-10, 6, -3, 9, 8, landscape(("#a8c8e8", "#f8f0e0"), ["#d8c0a0", "#c0a888", "#a89a80"], (60, 40), 818, ("pine-tree",)), 1.3)

# Flowers: a bunch is a few stems of leaf with a head of petals; buckets of bunches on tiered stands.


def bunch(count, height, colour):
    for _ in range(count):
        lean = (RANDOM.uniform(-0.12, 0.12), RANDOM.uniform(-0.12, 0.12))
        top = (lean[0] * height, lean[1] * height, height * RANDOM.uniform(0.85, 1.05))
        grid(lambda u, v, t=top: (t[0] * v + 0.005 * math.cos(u * 6.3), t[1] * v + 0.005 * math.sin(u * 6.3), t[2] * v), 4, 3, leaf)
        head = lathe([(0, -0.02), (0.035, 0.0), (0.04, 0.03), (0, 0.04)], colour, top, segments=8)
        head.scale = [RANDOM.uniform(0.8, 1.3)] * 3


def bucket_of_flowers(at, colour):
    lathe([(0, 0), (0.1, 0), (0.12, 0.24), (0.115, 0.24), (0, 0.01)], zinc, at, segments=16)
    group(lambda: bunch(7, RANDOM.uniform(0.35, 0.55), colour), at, 0)


for level, (z, y) in enumerate(((0.0, -0.35), (0.35, -0.22), (0.7, -0.1))):
    if z:
        box(0.2, 3.3, y - 0.14, y + 0.14, z - 0.04, z, dark_sage, 0.006)
    for k in range(6):
        bucket_of_flowers((0.45 + k * 0.5 + RANDOM.uniform(-0.05, 0.05), y, z), RANDOM.choice(petals))
for x in (0.2, 3.3):
    box(x - 0.03, x + 0.03, -0.4, 0, 0, 0.75, dark_sage, 0.005)
shelf_unit(0.2, 3.3, (1.55, 2.1), dark_sage, 0.26)
for z in (1.55, 2.1):
    x = 0.35
    while x < 3.15:
        lathe([(0, 0), (0.06, 0), (0.08, 0.12), (0.085, 0.13), (0, 0.13)], terracotta, (x, -0.13, z), segments=14)
        group(lambda: bunch(5, 0.16, leaf), (x, -0.13, z + 0.12), 0)
        x += RANDOM.uniform(0.22, 0.34)
# The work table with marble top, a second bench of pots under the window, boxes and baskets on the floor.
group(lambda: (table(1.6, 0.8, 0.9, dark_sage, 0.07, False), box(-0.82, 0.82, -0.42, 0.42, 0.9, 0.94, marble, 0.01)), (1.0, -1.7, 0), 4)
group(lambda: papers(5, 0.3), (1.0, -1.7, 0.95), 0)
group(lambda: table(2.0, 0.5, 0.6, dark_sage, 0.06, False), (-1.6, -0.5, 0), 0)
for k in range(5):
    x = -2.4 + k * 0.4
    lathe([(0, 0), (0.08, 0), (0.1, 0.14), (0.105, 0.15), (0, 0.15)], terracotta, (x, -0.5, 0.6), segments=14)
    group(lambda c=RANDOM.choice(petals): bunch(4, 0.22, c), (x, -0.5, 0.74), 0)
# Buckets and pots crowd the floor wherever the customers do not walk.
for x, y in ((-2.9, -1.6), (-2.6, -2.3), (3.0, -2.2), (-2.2, -1.2), (2.6, -2.7), (-0.2, -0.3), (3.1, -1.5), (-2.9, -2.9), (2.2, -3.1)):
    bucket_of_flowers((x, y, 0), RANDOM.choice(petals))
for x, y in ((-1.9, -2.9), (-1.5, -3.3), (-0.6, -3.3), (1.8, -2.5), (2.9, -3.4)):
    lathe([(0, 0), (0.09, 0), (0.12, 0.18), (0.125, 0.19), (0, 0.19)], terracotta, (x, y, 0), segments=14)
    group(lambda: bunch(6, 0.25, leaf), (x, y, 0.18), 0)
for x, y in ((-1.2, -2.4), (2.5, -1.0)):
    lathe([(0, 0), (0.2, 0), (0.24, 0.26), (0.22, 0.28), (0, 0.02)], mat("#a88a5a", 0.9, age=4), (x, y, 0), segments=16)
model("S:cardboard-box", (-0.4, -1.0, 0), 25, 0.6, tint="#c8a878")
model("0:decorativePlant", (3.2, -0.9, 0), 40, 1.2)
model("0:antiqueChair", (-0.6, -2.2, 0), 150, 0.95)

with room.overlay():
    # A tall zinc pail of branches and a watering can in the near middle.
    lathe([(0, 0), (0.14, 0), (0.17, 0.5), (0.165, 0.5), (0, 0.01)], zinc, (0.9, -3.1, 0), segments=20)
    group(lambda: bunch(9, 1.1, mat("#e8c8d0", 0.5, age=0)), (0.9, -3.1, 0.3), 0)
    lathe([(0, 0), (0.12, 0), (0.12, 0.22), (0.05, 0.26), (0, 0.26)], zinc, (0.4, -3.35, 0), segments=16)

sun((0.8, 1.0, -0.5), "#fff0d0", 2.6, 0.05)
light((-1.6, 0.8, 1.6), "#fff4e0", 140, 2.0, (-0.5, -2.0, 0.5), 80)
light((1.5, -2.0, 2.8), "#ffe8c8", 60, 1.2)
light((-1.0, -5.0, 2.0), "#d0e0f0", 50, 2.5, (0, 0, 1))
# In the shade under the right-hand end of the table, among the buckets.
glow(800, 395, "#fff0d8", 10)
room.scenery("flowers", "buckets", "pots", "ferns", "stands", "shelves", "table", "bench", "papers", "box", "baskets", "plant", "chair", "pail", "branches", "window", "tiles")

table_top = (520, 300, 800, 350)
low_bench = (60, 300, 420, 340)
stands = (560, 200, 1000, 300)
shelves = (560, 100, 1000, 200)
floor_area = (60, 400, 980, 482)
for area in (table_top, low_bench, floor_area):
    room.region(*area)

room.item("scissors", "0:cissors_swap", 28, within=table_top, pose="lie")
room.item("maple leaf", "noto:maple-leaf", 28, within=table_top, pose="lie")
room.item("clock", "noto:mantelpiece-clock", 32, within=low_bench)
room.item("fallen tulip", "noto:tulip", 30, within=table_top, pose="lie")
room.item("fallen rose", "noto:rose", 30, within=low_bench, pose="lie")
room.item("sunflower", "noto:sunflower", 40, within=floor_area)
room.item("butterfly", "noto:butterfly", 22, within=shelves)
room.item("ladybird", "noto:lady-beetle", 18, within=table_top)
room.item("bee", "noto:honeybee", 20, within=stands)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("frog", "noto:frog", 24, within=floor_area)
room.item("bluebird", "noto:bird", 28, within=shelves)
room.item("cat", "S:cat", 44, within=floor_area)
room.item("rabbit", "S:rabbit", 34, within=floor_area, turn=-70)
room.item("hedgehog", "noto:hedgehog", 28, within=floor_area)
room.item("lantern", lantern(), 32, within=low_bench)
room.item("teacup", "S:cup", 22, within=table_top)
room.item("teapot", "S:teapot", 30, within=low_bench, turn=40)
room.item("lemon", "noto:lemon", 22, within=table_top)
room.item("strawberry", "noto:strawberry", 20, within=table_top)
# On the bench between the pots, not up among the tulips against the glass.
room.item("apple", "noto:red-apple", 22, at=(132, 398), within=(120, 390, 145, 402))
room.item("bell", bell(BRASS), 24, within=shelves)
room.item("candlestick", candlestick(BRASS), 34, within=shelves)
room.item("hat", "S:chapeau", 36, within=floor_area)
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area)
room.item("gloves", "noto:gloves", 28, within=table_top)
room.item("envelope", "noto:envelope", 28, within=table_top, pose="lie")
room.item("gift", "noto:wrapped-gift", 30, within=floor_area)
# On the bench under the window between two pots, not on a flower head.
room.item("coins", coin_stack(6), 26, at=(213, 400), within=(205, 394, 222, 404))
# On the plaster between the window and the shelves, clear of the window frame.
room.item("shovel", "noto:shovel", 48, at=(428, 190), within=(410, 150, 450, 240), pose="hang")
room.item("mushroom", "noto:brown-mushroom", 24, within=stands)
room.item("cactus", "noto:cactus", 28, within=low_bench)
room.item("owl", "noto:owl", 30, within=shelves)
room.item("duck", "noto:duck", 28, within=floor_area)
room.item("vase", vase(mat("#3a5a8a", 0.3, age=3), 1), 30, within=shelves)
# The marble table is full: on the bench under the window.
room.item("feather", "noto:feather", 30, at=(300, 392), within=(288, 385, 314, 398), pose="lie")

room.bake(exposure=1.25, shaft=(60, 80, 420, 420, 300, 250, 0.2))
