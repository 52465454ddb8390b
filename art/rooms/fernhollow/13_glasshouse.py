"""Fernhollow, room 13: the glasshouse behind the manor, gone wild. Iron ribs and misted panes under the moon,
staging benches of pots and seed trays, a rain barrel, a potting table and ferns grown up to the roof. The
overlay is a great fern in a pot at the near left."""
from kit import *
from kit.room import FIRST

room = Room("fernhollow", 13, "glasshouse")
camera((0.0, -6.0, 1.6), (0.0, 0, 1.2), 22)

iron_green = mat("#2a3a38", 0.45, 0.7, age=5)
bench_wood = wood("#2a2a24", "#5a5a4a", (30, 2, 2), 0.6)
tiles = stone("#202624", "#4a5652", 0.45)
terracotta = mat("#6a4a3a", 0.8, age=6)
leaf = mat(lambda m: multiply(m, linear("#2a5a40"), per_island(m, 0.5)), 0.7, age=0)

world_colour("#0a1424", 0.5)
flagstones(-4, 4, -7, 0.5, tiles, 0.4)
night = landscape(("#081428", "#2a4270"), ["#1c2a40", "#121c2c", "#080e18"], (200, 60), 53, ("pine-tree",), stars=90)
picture(-16, 16, -3, 14, 14, night, 1.1)
# The glass back wall and the ribs of the roof.
# Misted panes: the night seen through them, dimmed.
picture(-3.8, 3.8, 0.6, 3.2, 0.04, night, 0.55, iron_green)
blocks(-3.8, 3.8, 0, 0.6, 0.05, stone("#2a3030", "#5a6464"), 0.4, 0.2, 0.25)
for x in [-3.8 + k * 0.76 for k in range(11)]:
    box(x - 0.03, x + 0.03, -0.03, 0.06, 0.6, 3.2, iron_green, 0.005)
    box(x - 0.03, x + 0.03, -6, 0.06, 3.16, 3.2, iron_green, 0.005)
for z in (1.4, 2.3):
    box(-3.8, 3.8, -0.03, 0.06, z - 0.02, z + 0.02, iron_green, 0.005)
box(-3.8, 3.8, -6, 0.06, 3.2, 3.24, mat("#1a2630", 0.3, age=3), 0)

# Staging benches of pots along the glass, a potting table in the middle, a rain barrel and ferns.


def pot(x, y, z, height=0.16):
    lathe([(0, 0), (0.06, 0), (0.09, height), (0.1, height), (0.1, height + 0.02), (0, height + 0.02)], terracotta, (x, y, z), segments=14)


for x0, x1 in ((-3.6, -0.8), (0.8, 3.6)):
    box(x0, x1, -0.7, -0.1, 0.85, 0.9, bench_wood, 0.01)
    box(x0, x1, -0.7, -0.1, 0.3, 0.34, bench_wood, 0.01)
    for x in (x0 + 0.1, x1 - 0.1):
        box(x - 0.03, x + 0.03, -0.65, -0.15, 0, 0.85, bench_wood, 0.005)
    for k in range(int((x1 - x0) / 0.5)):
        if RANDOM.random() < 0.55:
            pot(x0 + 0.25 + k * 0.5, -0.25, 0.9)
            # Most pots still hold what was last potted up, grown leggy.
            if RANDOM.random() < 0.7:
                model("0:decorativePlant", (x0 + 0.25 + k * 0.5, -0.25, 1.08), RANDOM.uniform(0, 90), RANDOM.uniform(0.22, 0.32))
    # Seed trays of seedlings on the lower shelf, and pots stacked upside down between them.
    for k in range(int((x1 - x0) / 0.7)):
        tx = x0 + 0.2 + k * 0.7 + RANDOM.uniform(-0.05, 0.05)
        box(tx, tx + 0.36, -0.55, -0.2, 0.34, 0.39, bench_wood, 0.005)
        for sx in range(5):
            for sy in range(3):
                lathe([(0.004, 0), (0.003, 0.04), (0.012, 0.05), (0, 0.055)], leaf, (tx + 0.04 + sx * 0.07, -0.5 + sy * 0.1, 0.39), segments=5)
        for n in range(RANDOM.randint(1, 3)):
            lathe([(0, 0), (0.1, 0), (0.07, 0.13), (0, 0.13)], terracotta, (tx + 0.5, -0.35, 0.34 + n * 0.04), segments=14)
# Hanging pots of trailing fern on chains from the roof ribs.
for x, y in ((-2.66, -1.8), (2.66, -2.2), (-0.38, -2.6)):
    lathe([(0, 0), (0.08, 0.01), (0.16, 0.1), (0.17, 0.13), (0, 0.12)], terracotta, (x, y, 2.35), segments=16)
    model("0:decorativePlant", (x, y, 2.45), RANDOM.uniform(0, 90), 0.35)
    for dx in (-0.12, 0.12):
        lathe([(0.007, 0), (0.007, 0.8), (0, 0.8)], IRON, (x + dx, y, 2.45), segments=6)
group(lambda: table(1.4, 0.7, 0.85, bench_wood, 0.07, False), (0.0, -1.6, 0), 0)
lathe([(0, 0), (0.3, 0), (0.33, 0.45), (0.3, 0.9), (0, 0.9)], bench_wood, (2.9, -1.6, 0), segments=20)
for x, y in ((-2.7, -1.4), (-0.1, -0.5), (2.0, -2.6)):
    pot(x, y, 0, 0.3)
    model("0:decorativePlant", (x, y, 0.3), RANDOM.uniform(0, 90), 0.8)
model("0:wheelbarrow", (-1.8, -2.6, 0), 70, 0.9, tint="#3a4a44")
model("S:cardboard-box", (1.1, -2.9, 0), 15, 0.45)
group(lambda: papers(4, 0.2), (0.3, -1.5, 0.86), 0)
for x in (-1.4, 1.4):
    lathe([(0.01, 0), (0.01, 2.9), (0, 2.9)], iron_green, (x, -1.0, 0))
    group(lantern, (x, -1.0, 1.7), 0)
    light((x, -1.15, 1.9), "#ffc070", 16, 0.05)
# Lamplight low over the floor and under the benches, where the player searches.
light((0.0, -4.6, 1.4), "#ffc890", 60, 2.0, (0.0, -0.6, 0.3), spread=70)

with room.overlay():
    # A great fern in a pot at the near left.
    lathe([(0, 0), (0.2, 0), (0.28, 0.55), (0.3, 0.6), (0, 0.6)], terracotta, (-1.7, -4.0, 0), segments=18)
    model("0:decorativePlant", (-1.7, -4.0, 0.55), 30, 1.5)

sun((0.3, 1.0, -0.6), "#9ab8e8", 1.5, 0.03)
light((0.0, -1.0, 3.0), "#7a9ae0", 70, 1.0, (0, -1.5, 0), 80)
light((-2.0, -3.0, 2.6), "#7060c0", 60, 1.0)
light((2.0, -2.6, 2.4), "#50b0a0", 55, 1.0)
light((0.0, -5.6, 2.0), "#6a88c0", 60, 2.5, (0, 0, 1))
room.scenery("pots", "plants", "ferns", "benches", "table", "barrel", "glass", "panes", "wheelbarrow", "lanterns", "papers", "box", "seed trays", "seedlings", "chains")

left_bench = (30, 300, 420, 340)
right_bench = (600, 300, 1000, 340)
potting = (380, 350, 640, 390)
low_shelves = (30, 380, 1000, 420)
floor_area = (100, 420, 920, 486)
for area in (left_bench, right_bench, potting, floor_area):
    room.region(*area)

room.item("jug", jug(mat("#6a8a8a", 0.4, age=8)), 30, within=floor_area)
room.item("snail", "noto:snail", 22, within=floor_area)
room.item("frog", "noto:frog", 26, within=right_bench)
room.item("butterfly", "noto:butterfly", 24, within=(100, 60, 920, 280), pose="hang", roll=20)
room.item("sunflower", "noto:sunflower", 40, within=right_bench)
room.item("shovel", "noto:shovel", 54, within=floor_area)
room.item("carrot", "noto:carrot", 30, within=potting, pose="lie")
room.item("mushroom", "noto:brown-mushroom", 22, within=low_shelves)
room.item("scissors", "0:cissors_swap", 28, within=potting, pose="lie")
room.item("basket", "S:shopping-basket", 36, within=floor_area)
room.item("blossom", "noto:white-flower", 28, within=left_bench)
room.item("pear", "noto:pear", 22, within=potting)
room.item("owl", "noto:owl", 30, within=right_bench)
room.item("bluebird", "noto:bird", 28, within=left_bench)
room.item("rose", "noto:rose", 30, within=right_bench, pose="lie")
room.item("nest", "noto:nest-with-eggs", 30, within=right_bench)
room.item("lemon", "noto:lemon", 22, within=potting)
# On the panes round the moon, where a black spider shows.
room.item("spider", "noto:spider", 24, within=(430, 100, 600, 200), pose="hang")
bat = room.item("bat", "noto:bat", 32, within=(100, 40, 920, 240), pose="hang")
room.item("hourglass", hourglass(), 26, within=right_bench)
room.item("crystal ball", "noto:crystal-ball", 28, within=potting, alpha=0.83984375)
room.item("lizard", "noto:lizard", 30, within=(100, 80, 920, 300), pose="hang")
room.item("garlic", "noto:garlic", 24, within=low_shelves)
cat = room.item("black cat", "noto:black-cat", 40, within=floor_area)
room.item("gloves", "noto:gloves", 28, within=potting, pose="lie")
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#5a4a38", "#9a8468", (2, 30, 30))), 32, within=floor_area)
room.item("turtle", "noto:turtle", 30, within=floor_area)
room.item("grapes", "noto:grapes", 26, within=left_bench)
room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
room.item("watering can", puff("watering-can", mat("#6a8a7a", 0.35, 0.6), 0.8), 36, within=low_shelves)
room.item("rabbit", "S:rabbit", 32, within=floor_area)
room.item("green apple", "noto:green-apple", 22, within=potting)
room.item("bell", bell(BRASS), 24, within=potting)
room.item("mouse", "noto:mouse", 22, within=low_shelves)
room.item("hat", "S:chapeau", 36, within=floor_area)
room.item("bouquet", "noto:bouquet", 32, within=left_bench)
for k, area in enumerate((left_bench, potting, right_bench)):
    room.gem(20, within=area, cut=k, symbol=f"gem_13_{k + 1}")

# A soft light on the black cat wherever it came to be (in the barrow or under a bench it is lost in the dark), and
# a fainter one on the bat against the night sky.
for thing, watts in ((cat, 8), (bat, 4)):
    x0, y0, x1, y1 = thing.spots[FIRST].box
    glow((x0 + x1) / 2, (y0 + y1) / 2, "#c0d0f0", watts)

room.bake(exposure=2.1, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.1))
