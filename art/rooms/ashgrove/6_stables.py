"""Ashgrove, room 6: the stables at sundown. Plank stalls along the back, a horse looking over its door, hay
bales and harness, the big doors open on the evening to the right. The overlay is the near hay cart; a second
visit adds a harness hanging at the top left as a second overlay."""
import math

from kit import *

room = Room("ashgrove", 6, "stables")
camera((-0.4, -5.6, 1.65), (0.2, 0, 1.15), 23)

boards = wood("#4a3220", "#8a6444", (2, 30, 30), 0.7)
dark_boards = wood("#2e1e12", "#5a3e26", (2, 30, 30), 0.7)
straw = mat(lambda m: ramp(m, noise(m, (60, 60, 8), 4, 2), linear("#6a5220"), linear("#b89a58"), 0.3, 0.75), 0.9, age=0, bump=120)
cobbles = stone("#4a4036", "#7a6a56")

flagstones(-3.8, 3.8, -6, 0, cobbles, 0.3)
# Tools of the stable leaning on the back wall, and a saddle on its rack.
for x, lean in ((-0.45, 6), (-0.3, -4), (1.7, 5)):
    for part in group(lambda: (box(-0.015, 0.015, -0.015, 0.015, 0, 1.6, dark_boards, 0.004), box(-0.15, 0.15, -0.02, 0.02, 1.6, 1.64, IRON, 0.004), [box(k * 0.07 - 0.14, k * 0.07 - 0.13, -0.01, 0.01, 1.64, 1.8, IRON, 0.002) for k in range(5)]), (x, -0.12, 0), 0):
        part.rotation_euler.y = math.radians(lean)
leather = mat("#5a2e18", 0.5, age=8)
box(0.7, 1.3, -0.75, -0.05, 1.05, 1.1, dark_boards, 0.01)
saddle = lathe([(0, 0), (0.28, 0.02), (0.3, 0.1), (0.22, 0.16), (0, 0.18)], leather, (1.0, -0.4, 1.1), segments=20)
saddle.scale = (0.8, 1.3, 1.0)
box(-3.8, 3.8, -6, 0.3, 3.2, 3.3, dark_boards)
beams(-3.6, 3.6, -6, 0, 3.2, dark_boards, 1.0, 0.22)
wall(-3.8, 3.8, 0, 3.2, boards, openings=[(2.3, 3.5, 0, 2.4)])
group(lambda: wall(-3, 3, 0, 3.2, boards, thickness=0.1), (-3.2, -3, 0), 90)
picture(-2, 12, -1, 6, 6, landscape(("#3a3a68", "#ffb060"), ["#8a6a58", "#5a5a40", "#2c3020"], (60, 140), 41), 1.4)

# Two stalls with half doors; a horse looks over the left one.
for x0 in (-2.9, -0.6):
    box(x0, x0 + 0.08, -1.6, 0, 0, 1.9, dark_boards, 0.01)
    box(x0 + 2.1, x0 + 2.18, -1.6, 0, 0, 1.9, dark_boards, 0.01)
    box(x0 + 0.08, x0 + 2.1, -1.6, -1.52, 0, 1.15, boards, 0.01)
    for k in range(6):
        box(x0 + 0.1 + k * 0.34, x0 + 0.4 + k * 0.34, -1.63, -1.6, 0.1, 1.1, dark_boards, 0.005)
    box(x0, x0 + 2.18, -1.7, -1.5, 1.15, 1.22, dark_boards, 0.01)
model("B:horse", (-1.6, -0.9, 0), 0, 0.95, tint="#8a5a3a")
box(-0.6, 1.6, -0.6, 0, 0.9, 1.0, dark_boards, 0.01)

# Hay bales, a barrel, harness on the wall, a manger.
for at, turn in (((1.9, -1.4, 0), 10), ((2.05, -1.5, 0.45), -8), ((-3.2, -2.2, 0), 80)):
    group(lambda: box(-0.45, 0.45, -0.25, 0.25, 0, 0.45, straw, 0.04), at, turn)
model("0:barrel", (1.0, -2.6, 0), 0, 0.85)
model("0:crate", (2.6, -2.6, 0), 20, 0.8, tint="#a08060")
for x in (-2.2, 0.2):
    lathe([(0, 0), (0.22, 0.0), (0.25, 0.04), (0.04, 0.06), (0, 0.06)], mat("#4a2a18", 0.6, age=8), (x, -0.05, 1.9))
shelf_unit(-0.5, 1.5, (1.95,), dark_boards, 0.3)
lathe([(0.0, 0), (0.06, 0), (0.06, 1.7), (0, 1.7)], dark_boards, (1.55, -0.4, 0))

with room.overlay():
    # The near hay cart, its wheel and a load of hay, coming in from the lower left.
    def cart():
        box(-0.9, 0.9, -0.55, 0.55, 0.55, 0.62, boards, 0.01)
        for side in (-0.55, 0.55):
            box(-0.9, 0.9, side - 0.03, side + 0.03, 0.62, 0.78, boards, 0.01)
        box(0.86, 0.92, -0.55, 0.55, 0.62, 0.78, boards, 0.01)
        rim = lathe([(0.4, -0.04), (0.46, -0.04), (0.46, 0.04), (0.4, 0.04)], dark_boards, segments=32)
        rim.rotation_euler.x = math.radians(90)
        rim.location = (0.2, -0.62, 0.46)
        for k in range(10):
            spoke = box(-0.02, 0.02, -0.02, 0.02, 0.0, 0.42, dark_boards, 0.006)
            spoke.rotation_euler.y = k * math.tau / 10
            spoke.location = (0.2, -0.62, 0.46)
        for k in range(5):
            box(-0.85 + k * 0.3, -0.6 + k * 0.3, -0.5, 0.5, 0.62, 0.72, straw, 0.05)

    group(cart, (-1.7, -3.2, 0), 14)

light((2.9, 1.5, 2.0), "#ffa060", 140, 1.2, (1.0, -2.0, 0.5), 70)
light((-1.0, -2.5, 2.8), "#ffc080", 40, 0.6)
light((-0.3, -5.0, 2.2), "#8a9ad0", 35, 2.5, (0, 0, 1))
group(lantern, (0.9, -0.15, 1.95), 0)
light((0.9, -0.35, 2.15), "#ffb060", 10, 0.05)
room.scenery("lanterns", "hay", "horse", "stalls", "barrel", "crate", "cart", "wheel", "doors", "manger", "post")

shelf = (420, 170, 800, 230)
stall_rails = (60, 260, 720, 300)
bales = (740, 300, 1000, 400)
floor = (250, 380, 1000, 486)
wall_boards = (380, 120, 800, 250)
cart_top = (0, 330, 330, 486)
for area in (shelf, stall_rails, bales, floor):
    room.region(*area)

room.item("horseshoe", puff("horseshoe", IRON, 0.6), 30, within=wall_boards, pose="hang")
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#5a3a1c", "#8a6a40", (2, 30, 30))), 38, within=floor)
room.item("oil lamp", oil_lamp(), 36, within=shelf)
room.item("apple", "noto:red-apple", 22, within=stall_rails)
room.item("carrot", "noto:carrot", 30, within=stall_rails, pose="lie", roll=20)
room.item("boots", "0:bootie", 40, within=floor, turn=30)
room.item("hat", "S:chapeau", 44, within=bales)
room.item("rope", "noto:knot", 34, within=wall_boards, pose="hang")
room.item("hammer", "noto:hammer", 34, within=shelf, pose="lie")
room.item("bell", bell(), 28, within=shelf)
room.item("shovel", "noto:shovel", 60, within=floor)
room.item("cat", "S:cat", 50, within=bales)
room.item("chicken", "0:chicken", 44, within=floor, turn=-40)
room.item("rabbit", "S:rabbit", 36, within=floor, turn=30)
room.item("pear", "noto:pear", 22, within=stall_rails)
room.item("tankard", tankard(), 26, within=stall_rails)
room.item("owl", "noto:owl", 34, within=(380, 60, 1000, 140))
room.item("key", puff("old-key", metallic=0.5), 30, within=wall_boards, pose="hang", roll=-40)
room.item("basket", "S:shopping-basket", 40, within=bales)
room.item("axe", "noto:axe", 44, within=wall_boards, pose="hang")
room.item("kite", "noto:kite", 40, within=(60, 60, 380, 200), pose="hang")
room.item("pumpkin", "noto:jack-o-lantern", 30, within=floor)
room.item("broom", "S:broom", 100, within=(760, 200, 1010, 486), roll=6)
room.item("milk churn", lathe([(0, 0), (0.12, 0), (0.13, 0.35), (0.07, 0.45), (0.07, 0.5), (0.09, 0.52), (0, 0.53)], PEWTER), 40, within=(520, 380, 1000, 486))
room.item("mouse", "noto:mouse", 22, within=floor)
room.item("wheelbarrow", "0:wheelbarrow", 80, within=floor, turn=40)
room.item("spider", "noto:spider", 22, within=(60, 60, 1000, 160), pose="hang")
room.item("pitcher", jug(CERAMIC), 30, within=shelf, turn=30)
room.item("snail", "noto:snail", 22, within=stall_rails)
room.item("trumpet", "noto:trumpet", 40, within=bales)
room.item("bottle", bottle("#3a5a2a"), 34, within=shelf)
room.item("goblet", goblet(PEWTER), 26, within=stall_rails)
room.item("candle stub", candle_stub(), 22, within=bales)
# High on the walls, where there is room for it at its full size: the boards below are crowded.
room.item("saw", "S:scie-egoine", 56, within=(60, 40, 1000, 200), pose="hang")
room.item("ball of yarn", "noto:yarn", 24, within=floor)
room.item("teddy bear", "0:teddyBear", 40, within=bales, turn=-30)
room.item("duck", "noto:duck", 30, within=floor)
# On the hay cart, over the overlay.
room.item("sunflower", "noto:sunflower", 40, within=floor)
room.item("mushroom", "noto:brown-mushroom", 22, within=cart_top)
room.item("nest", "noto:nest-with-eggs", 34, within=cart_top)
room.item("gloves", "noto:gloves", 28, within=cart_top, pose="lie")
room.gem(20, within=shelf, symbol="gem_6_1")
room.gem(20, within=stall_rails, cut=1, symbol="gem_6_2")
room.gem(20, within=bales, colour="#1a50c0", symbol="gem_6_3")
room.gem(20, within=wall_boards, cut=1, colour="#c01830", symbol="gem_4")

with room.overlay("deco_6_2", visits=(2,)):
    # A collar and harness hung from the near beam.
    collar = lathe([(0.2, -0.05), (0.26, 0), (0.2, 0.05), (0.14, 0)], mat("#3a2414", 0.6, age=8), segments=28)
    collar.rotation_euler.x = math.radians(90)
    collar.location = (-1.7, -3.2, 2.4)
    box(-1.72, -1.68, -3.22, -3.18, 2.6, 3.2, mat("#3a2414", 0.6), 0)

# The cat has gone mousing; a dog naps on the bales in its place.
room.second_visit(drop=("cat",), moves=15, later=(("milk churn", 36), ("trumpet", 39), ("bottle", 40)), added=[
    (11, "dog", "noto:dog", 44, dict(within=bales)),
    (41, "bird", "noto:bird", 26, dict(within=(0, 60, 300, 300), pose="hang")),
])

room.bake(exposure=1.35, shaft=(760, 80, 1000, 380, -300, 200, 0.3))
