"""Briarstone, room 2: the potter's yard workshop. Rough stone walls hung with drying pots, a wheel by the open
door to the sunny yard, a brick kiln glowing in the corner, racks of glazed jugs and a clay-spattered bench.
The overlay is a stack of big storage jars in the near left corner."""
from kit import *

room = Room("briarstone", 2, "pottery")
camera((0.3, -5.8, 1.7), (0.0, 0, 1.1), 23)

rough = stone("#a08a70", "#d8c4a0", 0.5)
brick = stone("#8a4a2a", "#c06a40", 0.4)
plank = wood("#6a5234", "#a88a5a", (30, 2, 2), 0.55)
floor = stone("#8a7a64", "#b8a488", 0.5)
clay = mat("#b0704a", 0.8, age=3)
glazes = [mat(c, 0.25, age=2) for c in ("#3a7a5a", "#c89a3a", "#2a5a8a", "#a8502a", "#e0d4b0")]

flagstones(-4, 4, -7, 0, floor, 0.5)
blocks(-4, 4, 0, 3.2, 0, rough, 0.5, 0.24, 0.3)
box(-4, 4, -7, 0.3, 3.1, 3.2, plank)
beams(-3.8, 3.8, -7, 0, 2.95, plank, 0.8, 0.18)
for x, turn in ((-3.5, 90), (3.5, -90)):
    group(lambda: blocks(-3.5, 3.5, 0, 3.2, 0, rough, 0.5, 0.24, 0.3), (x, -3.5, 0), turn)
# The doorway to the yard on the right, with the sunlit lane beyond.
picture(1.6, 2.7, 0, 2.3, -0.06, landscape(("#8ac0e8", "#f8e8c0"), ["#c8904a", "#8aa05a", "#5a7a40"], (40, 30), 202, ("oak", "beech")), 1.6, plank)

# The kiln in the left corner, its mouth glowing; the wheel; shelves and racks of pots.
blocks(-3.4, -2.0, 0, 1.8, -0.6, brick, 0.25, 0.1, 0.25)
lathe([(0.7, 0), (0.7, 0.3), (0.5, 0.6), (0, 0.7)], brick, (-2.7, -0.9, 1.8), segments=18)
box(-3.0, -2.4, -0.62, -0.58, 0.2, 0.7, mat("#1a0a04", 0.9), 0)
fire(-2.7, -0.7, 0.2, 12, 0.1)
lathe([(0, 0), (0.35, 0), (0.35, 0.5), (0.05, 0.5), (0.05, 0.7), (0.25, 0.7), (0.25, 0.74), (0, 0.74)], plank, (0.9, -1.4, 0), segments=24)
lathe([(0, 0), (0.08, 0), (0.12, 0.15), (0.1, 0.25), (0, 0.26)], clay, (0.9, -1.4, 0.74), segments=20)
model("0:antiqueChair", (0.3, -1.6, 0), 90, 0.9)
for z in (0.8, 1.4, 2.0):
    box(-1.8, 1.4, -0.35, 0, z - 0.03, z, plank, 0.006)
    x = -1.7
    while x < 1.3:
        height = RANDOM.uniform(0.12, 0.3)
        radius = RANDOM.uniform(0.05, 0.1)
        lathe([(0, 0), (radius, 0), (radius * 1.3, height * 0.5), (radius * 0.6, height), (radius * 0.7, height * 1.05), (0, height)], RANDOM.choice(glazes + [clay]), (x + radius, -0.17, z), segments=16)
        x += radius * 2.8 + 0.03
group(lambda: table(1.6, 0.7, 0.85, plank, 0.08, False), (-0.6, -2.2, 0), 10)
model("0:barrel", (2.9, -1.3, 0), 0, 0.7)
model("0:crate", (3.0, -2.2, 0), 25, 0.55)
model("0:wheelbarrow", (1.9, -2.8, 0), -60, 0.9)
for x, y in ((-2.8, -2.0), (2.3, -0.5)):
    lathe([(0, 0), (0.2, 0), (0.3, 0.4), (0.22, 0.7), (0.16, 0.75), (0, 0.75)], clay, (x, y, 0), segments=16)

with room.overlay():
    # Big storage jars in the near left corner.
    for x, y, h in ((-1.75, -3.6, 0.85), (-1.15, -3.3, 1.1)):
        lathe([(0, 0), (0.2, 0), (0.34, h * 0.5), (0.2, h * 0.9), (0.22, h), (0, h)], clay, (x, y, 0), segments=18)

sun((0.6, 1.0, -0.5), "#ffe0a0", 3.0, 0.03)
light((2.2, 0.8, 1.6), "#ffd8a0", 110, 0.8, (1.0, -2.0, 0.3), 70)
light((-2.7, -1.0, 0.6), "#ff9040", 30, 0.2)
light((-1.0, -2.5, 2.8), "#ffc890", 60, 1.0)
# Light thrown back from the sunny floor onto the wheel and the floor behind it, against the bright door.
light((1.0, -2.2, 1.2), "#ffe0b8", 35, 0.6)
light((0.0, -5.5, 2.2), "#c8d0e0", 40, 2.5, (0, 0, 1))
room.scenery("pots", "jugs", "jars", "kiln", "fire", "wheel", "shelves", "bench", "table", "chair", "barrel", "crate", "wheelbarrow", "door", "clay")

shelves = (250, 190, 700, 400)
bench_top = (280, 370, 600, 410)
wheel = (530, 330, 700, 380)
kiln_top = (40, 150, 250, 250)
floor_area = (80, 420, 940, 482)
for area in (shelves, bench_top, floor_area):
    room.region(*area)


def bright_top():
    made = spinning_top()
    made.data.materials[0] = mat("#e04830", 0.35, age=4)
    return made


# Where the lamps do not reach: the right wall and the floor under the wheel, where a horseshoe hangs and a top has rolled.
glow(911, 285, "#ffd8a0", 8)
glow(982, 470, "#ffd8a0", 14)
room.item("cat", "S:cat", 44, within=floor_area)
# On the lowest shelf: under the shelves it stood against the daylight of the door.
room.item("teapot", "S:teapot", 30, within=(300, 295, 600, 340), turn=40)
room.item("teacup", "S:cup", 22, within=bench_top)
# Hung on the lit side wall: on the floor it stood against the daylight of the door.
room.item("broom", "S:broom", 80, within=(925, 130, 1010, 330), pose="hang", roll=6)
room.item("bread", "0:bread", 32, within=bench_top)
room.item("apple", "noto:red-apple", 22, within=bench_top)
owl = room.item("owl", "noto:owl", 30, within=kiln_top)
room.item("bluebird", "noto:bird", 28, within=shelves)
room.item("hammer", "noto:hammer", 34, within=bench_top, pose="lie")
# Galvanised, under the near end of the bench: a black iron one is lost in the shade, and by the jar in the doorway
# it stood against the daylight.
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], metal("#b0aca4", 0.4, 20)), 32, within=(270, 420, 360, 475))
room.item("shovel", "noto:shovel", 54, within=floor_area)
room.item("sunflower", "noto:sunflower", 40, within=floor_area)
room.item("lemon", "noto:lemon", 22, within=shelves)
room.item("scissors", "0:cissors_swap", 28, within=bench_top, pose="lie")
# The flags before the wheel have no room left: it has crept up onto the wheel, in the light thrown back from the
# floor.
room.item("snail", "noto:snail", 20, within=(590, 440, 700, 482))
room.item("honey", "noto:honey-pot", 28, within=shelves)
room.item("key", puff("old-key", metallic=0.6), 28, within=(850, 150, 1000, 300), pose="hang", roll=-40)
room.item("horseshoe", puff("horseshoe", mat("#8a8478", 0.4, 0.7), 0.6), 24, within=(850, 150, 1000, 300), pose="hang")
room.item("butterfly", "noto:butterfly", 22, within=(250, 60, 660, 180), pose="hang", roll=20)
room.item("hat", "S:chapeau", 36, within=floor_area)
room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
room.item("basket", "S:shopping-basket", 36, within=floor_area)
room.item("grapes", "noto:grapes", 26, within=bench_top)
room.item("chicken", "0:chicken", 36, within=floor_area, turn=30)
room.item("lantern", lantern(), 32, within=kiln_top)
room.item("pear", "noto:pear", 22, within=shelves)
room.item("yarn", "noto:yarn", 26, within=bench_top)
# On the shelves away from the door, whose daylight washed it out.
room.item("bell", bell(BRASS), 24, within=(300, 150, 600, 340))
room.item("toolbox", "noto:toolbox", 34, within=floor_area)
room.item("carrot", "noto:carrot", 30, within=bench_top, pose="lie")
room.item("sailboat", "noto:sailboat", 32, within=shelves)
room.item("candlestick", candlestick(BRASS), 34, within=kiln_top)
# The bench has no room left: it has climbed onto the rim of the big jar by the kiln, in the fire's light. On the
# floor it was lost in the shadow of the wheel.
room.item("mouse", "noto:mouse", 22, within=bench_top)
room.item("frog", "noto:frog", 24, within=wheel)
room.item("spinning top", bright_top(), 22, within=wheel)
# On the lowest shelf: the bench has no room left, and it fell between the jars by the kiln.
room.item("screwdriver", "noto:screwdriver", 32, within=(300, 295, 600, 340), pose="lie")
# Among the pots on the middle shelf, in the lamplight: on the big jar in the doorway it showed only as a shape
# against the daylight.
room.item("duck", "noto:duck", 28, within=(295, 225, 690, 272))

# The kiln's dome holds nothing up, and the owl came down between the big jars, in a gap of their outline: it goes up
# onto the shelves among the pots.
room.move_aside(owl, [(300, 150, 600, 340), shelves, bench_top])

room.bake(exposure=1.3, shaft=(640, 100, 900, 470, -150, 300, 0.25))
