"""Ashgrove, room 3: the wine cellar. Brick walls under a low beamed ceiling, racks of bottles and a row of casks along
the back, a workbench by the stairs, lantern light. The overlay is a near cask on its trestle at the right."""
import math

from kit import *
from kit.room import FIRST, SECOND

room = Room("ashgrove", 3, "wine cellar")
camera((-0.2, -5.2, 1.6), (0.1, 0, 1.05), 23)

oak = wood("#2a1a0c", "#5a3a1c")
cask_oak = wood("#4a2c14", "#8a5a30", (2, 30, 30), 0.5)
brick = stone("#4a2418", "#8a4a30")
old_stone = stone("#3a342c", "#6e6454")
floor = stone("#3c352c", "#6a6050")

flagstones(-3.6, 3.6, -6, 0, floor, 0.5)
blocks(-3.6, 3.6, 0, 3.2, 0, brick, 0.24, 0.085, 0.2)
for x, turn in ((-3.0, 90), (3.0, -90)):
    group(lambda: blocks(-3, 3, 0, 3.2, 0, brick, 0.24, 0.085, 0.15), (x, -3, 0), turn)
# A low vault of old stone overhead, on oak beams.
box(-3.6, 3.6, -6, 0.3, 3.15, 3.3, old_stone)
beams(-3.4, 3.4, -6, 0, 3.15, oak, 1.1, 0.2)

# Racks of bottles on the back wall.
for x0 in (-2.8, 0.9):
    for z in (0.3, 0.75, 1.2, 1.65):
        box(x0, x0 + 1.8, -0.42, 0, z - 0.03, z, oak, 0.006)
        for k in range(12):
            if RANDOM.random() < 0.95:
                for part in group(lambda: bottle(RANDOM.choice(("#1e3a24", "#3a1a14", "#20281a"))), (x0 + 0.1 + k * 0.14, -0.2, z + 0.04), 0):
                    part.rotation_euler.x = math.radians(90)
    for x in (x0, x0 + 0.9, x0 + 1.8):
        box(x - 0.03, x + 0.03, -0.42, 0, 0, 2.0, oak, 0.006)
# Casks lying on a trestle in the middle, under a shelf.
for k, x in enumerate((-0.7, -0.05, 0.6)):
    cask = lathe([(0, -0.45), (0.3, -0.45), (0.36, -0.2), (0.38, 0), (0.36, 0.2), (0.3, 0.45), (0, 0.45)], cask_oak, segments=32)
    cask.rotation_euler = (math.radians(90), 0, 0)
    cask.location = (x, -0.55, 0.45)
    for ring in (-0.38, -0.15, 0.15, 0.38):
        hoop = lathe([(0.37 - abs(ring) * 0.18, ring - 0.02), (0.385 - abs(ring) * 0.18, ring - 0.02), (0.385 - abs(ring) * 0.18, ring + 0.02), (0.37 - abs(ring) * 0.18, ring + 0.02)], IRON, segments=32)
        hoop.rotation_euler = (math.radians(90), 0, 0)
        hoop.location = (x, -0.55, 0.45)
box(-1.1, 1.0, -0.95, -0.15, 0.0, 0.08, oak, 0.01)
shelf_unit(-1.1, 1.0, (1.35, 1.8), oak, 0.35)
jars_row(-1.05, 0.95, 1.8, -0.18, [mat("#8a6a3a", 0.5, age=8), CERAMIC, mat("#4a5a3a", 0.4, age=8)])

# A workbench on the left, stairs rising on the right.
group(lambda: table(1.6, 0.7, 0.9, oak, 0.1), (-2.0, -2.2, 0), 8)
for step in range(9):
    box(1.9, 2.9, -2.9 + step * 0.28, -0.2, 0, 0.2 + step * 0.2, old_stone, 0.02)
model("0:crate", (1.2, -2.3, 0), -15, 0.8, tint="#806040")
model("0:crate", (1.25, -2.3, 0.47), 20, 0.6, tint="#806040")
model("0:barrel", (-2.5, -3.0, 0), 0, 0.9)
group(lambda: book_pile(1), (-1.9, -2.0, 0.9), 20)
# The clutter of a working cellar: logs for the stove, spare casks and crates, empties waiting to be filled.
model("S:wood_logs", (-1.75, -0.85, 0), 10, 0.7)
model("0:barrel", (-2.85, -1.7, 0), 30, 0.85)
model("0:barrel", (2.55, -0.7, 0), 0, 0.75)
crate_stack(cask_oak, (1.05, -1.05, 0), 2)
for k, (x, y) in enumerate(((-1.25, -1.2), (-1.12, -1.3), (-1.2, -1.42), (0.95, -1.55), (1.08, -1.62), (-2.55, -2.45))):
    group(lambda: bottle(("#1e3a24", "#3a1a14", "#20281a")[k % 3]), (x, y, 0), k * 40)
for x in (-2.3, -2.15):
    group(lambda: bottle("#20281a", 0.26), (x, -2.45, 0.9), 0)

with room.overlay():
    # The near cask on its trestle, cut by the frame on the right.
    cask = lathe([(0, -0.5), (0.34, -0.5), (0.4, -0.22), (0.42, 0), (0.4, 0.22), (0.34, 0.5), (0, 0.5)], cask_oak, segments=40)
    cask.rotation_euler = (0, math.radians(90), math.radians(12))
    cask.location = (1.4, -3.8, 0.85)
    for x in (1.05, 1.75):
        box(x - 0.05, x + 0.05, -3.95, -3.65, 0, 0.45, oak, 0.02)
    box(0.95, 1.85, -3.95, -3.65, 0.4, 0.48, oak, 0.02)

lantern_at = [(-2.0, -2.3, 0.9), (0.0, -0.3, 1.35), (2.3, -1.6, 1.2)]
for at in lantern_at:
    group(lantern, at, 10)
    light((at[0], at[1] - 0.14, at[2] + 0.16), "#ffb060", 16, 0.05)
light((0.0, -3.0, 2.6), "#ffb878", 90, 0.8)
light((-2.2, -3.6, 1.8), "#ffb060", 40, 0.6)
light((1.6, -2.6, 1.6), "#ffa860", 30, 0.5)
light((0.0, -1.5, 2.4), "#ffa860", 40, 0.8, (0, 0, 1), 100)
light((-0.4, -5.0, 2.0), "#6a88c0", 45, 2.0, (0, 0, 1))
room.scenery("bottles", "casks", "barrel", "crates", "jars", "lanterns", "stairs", "racks", "workbench", "logs")

workbench = (90, 330, 360, 390)
shelf = (310, 170, 700, 240)
cask_tops = (300, 300, 700, 350)
racks = (40, 160, 300, 360)
right_racks = (640, 160, 900, 360)
stairs = (760, 330, 1000, 470)
for area in (workbench, shelf, cask_tops, stairs, racks, right_racks, (330, 430, 700, 480)):
    room.region(*area)


# Where the lamps do not reach: the gap between the crates, where the flask stands in the second visit.
glow(712, 432, "#ffb060", 14)
room.item("tankard", tankard(), 30, within=workbench, turn=-30)
room.item("goblet", goblet(), 30, within=shelf)
room.item("decanter", decanter(), 38, within=shelf)
room.item("candle stub", candle_stub(), 26, within=workbench)
room.item("mouse", "noto:mouse", 26, within=stairs)
room.item("cheese", "noto:cheese-wedge", 28, within=cask_tops)
room.item("grapes", "noto:grapes", 32, within=cask_tops)
room.item("key", puff("old-key", metallic=0.5), 30, within=(330, 250, 690, 300), pose="hang", roll=-40)
# Worn bright where it met the road: a black shoe is lost on the bricks.
room.item("horseshoe", puff("horseshoe", mat("#8a8478", 0.4, 0.7), 0.6), 26, within=(40, 70, 330, 150), pose="hang")
room.item("hammer", "noto:hammer", 34, within=workbench, pose="lie")
room.item("saw", "S:scie-egoine", 60, within=workbench, pose="lie", turn=15)
room.item("spider", "noto:spider", 24, within=(350, 60, 700, 160), pose="hang")
room.item("mushroom", "noto:brown-mushroom", 26, within=(330, 430, 700, 480))
room.item("bell", bell(), 28, within=shelf)
room.item("jug", jug(mat("#8a5a30", 0.5, age=8)), 32, within=cask_tops, turn=40)
room.item("funnel", lathe([(0, 0), (0.012, 0), (0.012, 0.08), (0.08, 0.16), (0.075, 0.16), (0, 0.1)], COPPER), 28, within=shelf)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#5a3a1c", "#8a6a40", (2, 30, 30))), 40, within=stairs)
room.item("flask", flask("#d84050"), 30, within=workbench)
room.item("dagger", "noto:dagger", 40, within=cask_tops, pose="lie")
room.item("banjo", "noto:banjo", 54, within=stairs, roll=-20)
room.item("screwdriver", "noto:screwdriver", 34, within=workbench, pose="lie")
room.item("padlock", "noto:locked", 26, within=(640, 170, 900, 360))
room.item("bat", "noto:bat", 38, within=(330, 60, 690, 150), pose="hang")
room.item("coins", coin_stack(7), 22, within=workbench)
room.item("apple", "noto:red-apple", 22, within=cask_tops)
# Lying on the shelf a spoon shows little more than its edge: it is made long enough to be seen.
room.item("spoon", "B:spoon", 48, within=shelf, pose="lie")
room.item("pear", "noto:pear", 22, within=(40, 160, 300, 360))
room.item("hourglass", hourglass(), 28, within=stairs)
room.item("teapot", "S:teapot", 34, within=workbench, turn=50)
room.item("ball of yarn", "noto:yarn", 26, within=stairs)
room.item("toolbox", "noto:toolbox", 40, within=stairs)
room.item("basket", "S:shopping-basket", 44, within=cask_tops)
room.item("lemon", "noto:lemon", 20, within=shelf)
room.item("magnet", "noto:magnet", 26, within=workbench)
room.item("compass", "noto:compass", 28, within=shelf, pose="lie")
room.item("cat", "S:cat", 76, within=(300, 500, 700, 595), turn=-40)
room.item("broom", "S:broom", 130, within=(600, 330, 760, 480), roll=8)
room.gem(20, within=shelf)
room.gem(20, within=cask_tops, cut=1)
room.gem(20, within=(40, 160, 300, 360), colour="#1a50c0")
room.gem(20, within=(640, 160, 900, 360), cut=1, colour="#c01830")
room.gem(20, within=stairs)

room.second_visit(drop=("pear", "lemon", "magnet", "teapot"), moves=16, overlay_shift=(-50, 0), added=[
    (31, "shovel", "noto:shovel", 60, dict(within=(40, 380, 250, 595))),
    (34, "oil lamp", oil_lamp(), 40, dict(within=(250, 480, 640, 595))),
    (35, "accordion", "noto:accordion", 40, dict(within=(600, 480, 900, 595))),
    (36, "boots", "0:bootie", 40, dict(within=(250, 500, 640, 595))),
    (37, "ladle", lathe([(0, 0), (0.05, 0), (0.055, 0.03), (0.01, 0.04), (0.008, 0.35), (0, 0.36)], PEWTER), 44, dict(within=(40, 480, 300, 595), pose="lie")),
    (38, "stopwatch", "noto:stopwatch", 26, dict(within=(250, 480, 700, 595))),
    (39, "pumpkin", "noto:jack-o-lantern", 36, dict(within=(600, 480, 1000, 595))),
])

# Where the second visit is left to itself: the flask would go into the dark of the left rack, the dagger so close
# to the spoon that its tap square takes the spoon's taps, or onto the near workbench at twice its size, and the
# broom up onto a rack. The flask goes where the lamps reach, the dagger away from the spoon at its own depth, and
# the broom back down to the floor.
def in_second(word):
    return next(t for t in room.order[SECOND] if t.word == word)


def breadth(thing, visit):
    x0, y0, x1, y1 = thing.spots[visit].box
    return max(x1 - x0, y1 - y0)


def at_its_size(thing):
    return breadth(thing, SECOND) < 1.25 * breadth(thing, FIRST)


def on_the_floor(thing):
    return thing.spots[SECOND].location.z < 0.05


spoon = in_second("spoon")
for word, areas, away, fits in (("flask", (cask_tops, workbench, shelf), None, lambda thing: True),
                                ("dagger", (cask_tops, shelf, stairs, right_racks, racks), spoon, at_its_size),
                                ("broom", ((330, 330, 760, 480), (250, 430, 700, 595)), None, on_the_floor)):
    thing = in_second(word)
    for area in [a for a in areas for _ in range(4)]:
        try:
            room.move_aside(thing, area, away_from=away, visit=SECOND)
        except AssertionError:
            continue  # no room there: try the next
        if fits(thing):
            break
    print(f"@ {thing.symbol} in the second visit: {[round(v) for v in thing.spots[SECOND].box]}", flush=True)

room.bake(exposure=2.1, shadow=(0.006, 0.004, 0.003))
