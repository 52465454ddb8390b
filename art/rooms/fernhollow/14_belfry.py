"""Fernhollow, room 14: the belfry of the drowned chapel. A great bronze bell hangs in its oak frame, bell ropes
fall through the floor, louvred openings look out over the moonlit marsh, and a century of cobwebs fills the
corners. The overlay is a heavy frame post at the near right."""
import math

import bpy
from mathutils import Matrix

from kit import *
from kit.room import FIRST

room = Room("fernhollow", 14, "belfry")
camera((0.2, -5.8, 1.7), (0.0, 0, 1.25), 24)

oak = wood("#241e1a", "#54463c", (2, 30, 30), 0.7)
boards = wood("#1c1e20", "#44484c", (35, 2, 2), 0.6)
tower = stone("#2a3234", "#5e6a6c", 0.6)
bronze = mat("#8a6434", 0.5, 0.55, age=16)
rope = mat("#8a7a5a", 0.9, age=3)

planks(-3.4, 3.4, -6, 0, boards, 0.2)
blocks(-3.4, 3.4, 0, 4.2, 0, tower, 0.45, 0.22, 0.3)
for x, turn in ((-3.0, 90), (3.0, -90)):
    group(lambda: blocks(-3, 3, 0, 4.2, 0, tower, 0.45, 0.22, 0.3), (x, -3, 0), turn)
box(-3.4, 3.4, -6, 0.3, 4.0, 4.1, oak)
beams(-3.2, 3.2, -6, 0, 3.85, oak, 0.7, 0.2)
# Two louvred openings in the back wall, the marsh and the moon beyond.
for x0 in (-2.4, 1.2):
    picture(x0, x0 + 1.2, 1.4, 3.2, -0.02, landscape(("#081428", "#2a4270"), ["#1c2a40", "#121c2c", "#080e18"], (60, 40), int(x0 * 10) + 60, ("pine-tree",), stars=40), 1.3, tower)
    for k in range(6):
        box(x0 + 0.05, x0 + 1.15, -0.05, -0.03, 1.6 + k * 0.28, 1.66 + k * 0.28, oak, 0.003)

# The bell in its frame, its wheel and ropes; a trapdoor, a ladder and stored clutter.
for x in (-0.9, 0.9):
    box(x - 0.1, x + 0.1, -1.6, -1.4, 0, 2.9, oak, 0.02)
    box(x - 0.1, x + 0.1, -2.4, -0.6, 0, 0.2, oak, 0.02)
box(-1.0, 1.0, -1.6, -1.4, 2.8, 3.0, oak, 0.02)
bell_profile = [(0, 0.06), (0.36, 0.05), (0.46, 0), (0.47, 0.03), (0.4, 0.12), (0.32, 0.3), (0.29, 0.5), (0.28, 0.62), (0.22, 0.7), (0.1, 0.74), (0, 0.75)]
lathe(bell_profile, bronze, (0.0, -1.5, 2.0), segments=48)
lathe([(0, 0), (0.06, 0), (0.06, 0.12), (0, 0.12)], bronze, (0.0, -1.5, 2.72), segments=16)
# A small sanctus bell hangs from a beam on the left.
lathe(bell_profile, bronze, (-1.6, -1.0, 3.1), scale=0.35, segments=32)
box(-1.62, -1.58, -1.02, -0.98, 3.35, 3.68, IRON, 0.005)
lathe([(0.04, 0), (0.06, 0.04), (0.04, 0.25), (0, 0.27)], IRON, (0.0, -1.5, 1.85))
for x in (-0.3, 0.35, 2.2):
    box(x - 0.015, x + 0.015, -2.0, -1.97, 0, 2.8, rope, 0)
# Woollen sallies striped on the ropes, where the ringers' hands go.
for x in (-0.3, 0.35, 2.2):
    for k in range(8):
        colour = ("#8a2a2a", "#e0d8c8", "#2a3a7a")[k % 3]
        box(x - 0.035, x + 0.035, -2.02, -1.95, 1.1 + k * 0.06, 1.16 + k * 0.06, mat(colour, 0.95, age=8), 0.02)
# Peal boards under the openings: black boards with the gilt records of great ringings.
for x0 in (-2.3, 1.3):
    box(x0, x0 + 0.95, -0.05, 0.0, 0.55, 1.28, mat("#141414", 0.5, age=10), 0.01)
    frame(x0, x0 + 0.95, 0.55, 1.28, -0.05, 0.04, 0.03, GILT)
    for line in range(7):
        z = 0.66 + line * 0.085
        width = 0.7 if line else 0.45
        box(x0 + (0.95 - width) / 2, x0 + (0.95 + width) / 2, -0.056, -0.05, z, z + 0.02 + (line == 6) * 0.015, GILT, 0)
# The ringers' bench along the back wall, and hymn books left on it.
box(-2.9, -1.2, -0.45, -0.15, 0.4, 0.46, oak, 0.01)
for x in (-2.8, -1.35):
    box(x - 0.04, x + 0.04, -0.42, -0.18, 0, 0.4, oak, 0.01)
group(lambda: book_pile(4), (-2.2, -0.3, 0.46), 10)
# The tower clock's going train in its iron frame on the left, its wheels stood on edge.
box(-2.6, -1.5, -1.95, -1.85, 0.0, 0.08, IRON, 0.005)
for x in (-2.55, -1.55):
    box(x - 0.03, x + 0.03, -1.95, -1.85, 0.0, 0.95, IRON, 0.005)
box(-2.6, -1.5, -1.95, -1.85, 0.9, 0.96, IRON, 0.005)
brass_gear = metal("#a07a3a", 0.35, 30)
for cx, cz, radius in ((-2.25, 0.55, 0.28), (-1.8, 0.42, 0.18), (-1.85, 0.75, 0.12), (-2.3, 0.22, 0.13)):
    # Built flat about the origin, then stood on edge facing the room.
    for part in (lathe([(0, -0.012), (radius, -0.012), (radius, 0.012), (0, 0.012)], brass_gear, segments=40), lathe([(0, -0.05), (0.02, -0.05), (0.02, 0.05), (0, 0.05)], IRON, segments=10)):
        part.rotation_euler.x = math.radians(90)
        part.location = (cx, -1.9, cz)
    teeth = int(radius * 60)
    for k in range(teeth):
        turn = k * math.tau / teeth
        tooth = box(-0.012, 0.012, -0.012, 0.012, -0.012, 0.012, brass_gear, 0.002)
        tooth.location = (cx + math.cos(turn) * (radius + 0.01), -1.9, cz + math.sin(turn) * (radius + 0.01))
# Broken louvre boards leaning on the right wall, a rope coiled on a peg, a tarpaulin over something stored.
for k in range(6):
    board = box(-0.025, 0.025, -0.01, 0.01, 0, 1.1 - k * 0.07, oak, 0.004)
    board.rotation_euler.y = math.radians(14)
    board.location = (2.55 + k * 0.03, -2.3 + k * 0.08, 0)
for k in range(6):
    turn = lathe([(0.16 - k * 0.006, -0.02), (0.19 - k * 0.006, -0.02), (0.19 - k * 0.006, 0.02), (0.16 - k * 0.006, 0.02)], rope, segments=20)
    turn.rotation_euler.x = math.radians(90)
    turn.location = (-1.0, -0.06 - k * 0.035, 1.6)
lathe([(0, 0), (0.5, 0), (0.48, 0.2), (0.38, 0.45), (0.2, 0.55), (0, 0.56)], mat("#3a3e30", 0.9, age=12), (2.25, -3.1, 0), scale=1.0, segments=7)
for cx, cy in ((-0.9, -2.8), (0.6, -2.3), (1.3, -0.5), (-1.5, -0.5), (2.0, -1.2)):
    for _ in range(12):
        dx, dy = RANDOM.gauss(0, 0.2), RANDOM.gauss(0, 0.15)
        group(lambda: box(-0.06, 0.06, -0.04, 0.04, 0, 0.008, mat("#2a2e34", 0.6, age=4), 0.002), (cx + dx, cy + dy, 0), RANDOM.uniform(0, 180))
box(-1.4, -0.6, -3.2, -2.6, 0.001, 0.03, oak, 0.005)
# Stored things: a chest under the right opening, broken chairs, crates stacked by the clock.
box(1.45, 2.15, -0.75, -0.3, 0, 0.42, oak, 0.02)
box(1.43, 2.17, -0.77, -0.28, 0.42, 0.48, oak, 0.02)
for x in (1.6, 2.0):
    box(x - 0.03, x + 0.03, -0.78, -0.76, 0.15, 0.4, IRON, 0.004)
model("0:thonet", (1.25, -2.5, 0), 140, 1.0, tint="#3a3430")
model("0:thonet", (-1.25, -0.75, 0), -30, 1.0, tint="#3a3430")
# The sexton's cupboard against the back wall between the frame's feet, tins of grease on it, planks before it.
cabinet(-0.65, 0.65, 1.05, oak, 0.4, 2)
# Tins on the left of its top only: the right is kept for what was put down there.
jars_row(-0.6, 0.0, 1.05, -0.2, [metal("#5a5a50", 0.5, 40), metal("#6a4a30", 0.5, 40), mat("#3a4a3a", 0.6, age=10)])
for k in range(5):
    box(-0.7 + RANDOM.uniform(-0.05, 0.05), 0.7, -0.75 - k * 0.09, -0.67 - k * 0.09, 0, 0.035 + (k % 2) * 0.035, oak, 0.006)
crate_stack(mat("#3a3e3c", 0.8, age=10), (-2.7, -2.0, 0), 2)
# A shelf on brackets along the left wall, above the crates.
box(-3.0, -2.74, -1.6, -0.3, 1.45, 1.5, oak, 0.01)
for y in (-1.4, -0.5):
    box(-3.0, -2.8, y - 0.02, y + 0.02, 1.25, 1.45, oak, 0.004)
for k in range(9):
    box(2.3, 2.9, -0.5, -0.4, 0.3 + k * 0.4, 0.34 + k * 0.4, oak, 0.005)
for x in (2.3, 2.9):
    box(x - 0.03, x + 0.03, -0.5, -0.4, 0, 3.8, oak, 0.005)
model("0:crate", (-2.4, -1.4, 0), 20, 0.55, tint="#4a4a44")
model("0:crate", (-2.6, -0.7, 0), 50, 0.5, tint="#3a3a38")
model("0:barrel", (1.9, -2.4, 0), 0, 0.6)
model("S:wood_logs", (-1.8, -2.3, 0), 40, 0.6)
group(lambda: book_pile(3), (1.5, -0.8, 0), 30)
for x, y in ((-2.8, -2.6), (2.6, -1.3)):
    lathe([(0, 0), (0.2, 0.02), (0.24, 0.22), (0.18, 0.44), (0.07, 0.52), (0, 0.52)], mat("#4a4a40", 0.95, age=6), (x, y, 0), segments=10)
candle((-1.2, -1.3, 0.2), 0.12, 3, IRON)
# The bell's great wheel beside its headstock, so that it swings when its rope is pulled.
wheel_parts = [lathe([(0.62, -0.04), (0.7, -0.04), (0.7, 0.04), (0.62, 0.04)], oak, segments=40), lathe([(0, -0.08), (0.1, -0.08), (0.1, 0.08), (0, 0.08)], oak, segments=16)]
for k in range(6):
    spoke = box(0.08, 0.64, -0.025, 0.025, -0.025, 0.025, oak, 0.004)
    spoke.rotation_euler.z = k * math.pi / 3
    wheel_parts.append(spoke)
# Built lying flat about z; stood up to turn about x, beside the headstock.
standing = Matrix.Translation((1.1, -1.5, 2.2)) @ Matrix.Rotation(math.radians(90), 4, "Y")
bpy.context.view_layer.update()
for part in wheel_parts:
    part.matrix_world = standing @ part.matrix_world
# Old roof slates stacked by the wall, and a coil of rope on the boards.
for k in range(12):
    box(-3.0, -2.55, -1.9 + k * 0.012, -1.88 + k * 0.012, 0, 0.45, mat("#2a2e34", 0.6, age=4), 0.004).rotation_euler.x = math.radians(-8)
for k in range(5):
    lathe([(0.22 - k * 0.03, 0), (0.25 - k * 0.03, 0), (0.25 - k * 0.03, 0.04), (0.22 - k * 0.03, 0.04)], rope, (0.9, -3.0, k * 0.035), segments=24)

# More of what was carried up and never brought down: sacks of old hymn books, more crates and slates, the
# ringers' ladder, planks and a second coil of rope across the boards.
hessian = mat("#7a5a34", 0.95, age=10)
sack = [(0, 0), (0.2, 0), (0.25, 0.1), (0.24, 0.26), (0.16, 0.38), (0.07, 0.43), (0.06, 0.48), (0.1, 0.54), (0, 0.53)]
for x, y, turn in ((-2.0, -2.9, 10), (-1.62, -3.1, 60), (1.75, -1.75, 30)):
    lathe(sack, hessian, (x, y, 0), segments=9).rotation_euler.z = math.radians(turn)
model("0:crate", (-0.3, -3.3, 0), 25, 0.5, tint="#4a4a44")
model("0:crate", (2.5, -2.6, 0), -15, 0.55, tint="#3a3a38")
model("0:crate", (2.5, -2.6, 0.5), 10, 0.45, tint="#4a4640")
model("S:step-ladder-wood", (-2.75, -1.4, 0), 70, 0.9)
model("0:barrel", (-0.2, -0.5, 0), 0, 0.55)
for k in range(7):
    plank = box(-0.5, 0.5, -0.05, 0.05, 0, 0.03, oak, 0.005)
    plank.location = (0.2 + RANDOM.uniform(-0.3, 0.3), -2.6 - k * 0.05, k * 0.03)
    plank.rotation_euler.z = math.radians(RANDOM.uniform(-25, 25))
for k in range(4):
    lathe([(0.2 - k * 0.03, 0), (0.23 - k * 0.03, 0), (0.23 - k * 0.03, 0.04), (0.2 - k * 0.03, 0.04)], rope, (-1.1, -2.3, k * 0.035), segments=24)
for k in range(8):
    box(2.1, 2.5, -3.0 + k * 0.012, -2.98 + k * 0.012, 0, 0.4, mat("#2a2e34", 0.6, age=4), 0.004).rotation_euler.x = math.radians(8)

with room.overlay():
    # A heavy post of the frame, at the near right.
    box(1.5, 1.75, -3.6, -3.35, 0, 4.0, oak, 0.03)

sun((0.2, 1.0, -0.5), "#8aaae8", 1.1, 0.03)
for x in (-1.8, 1.8):
    light((x, 0.6, 2.3), "#7a9ae0", 40, 0.5, (x * 0.5, -2.0, 0.5), 60)
light((-1.8, -2.6, 3.2), "#7060c0", 70, 1.0)
light((1.6, -2.4, 3.0), "#50b0a8", 60, 1.0)
light((0.0, -4.8, 2.4), "#6a88c0", 90, 2.5, (0, 0, 1))
light((-1.2, -2.6, 1.2), "#8a9ad8", 30, 0.6)
light((1.4, -2.8, 1.4), "#6ab0c0", 30, 0.6)
room.scenery("great bell", "wheel", "slates", "frame", "ropes", "beams", "louvres", "ladder", "crates", "barrel", "logs", "books", "sacks", "trapdoor", "candle", "sanctus", "sallies", "peal boards", "bench", "clockwork", "gears", "tarpaulin", "coil", "chairs", "chest", "cupboard", "tins", "planks", "shelf")

frame_feet = (300, 430, 720, 470)
left_shelf = (40, 235, 170, 280)
cupboard_top = (515, 290, 590, 328)
crates = (125, 300, 260, 380)  # clear of the web in the corner above the crates
floor_area = (100, 400, 920, 486)
walls = (40, 80, 1000, 300)
for area in (frame_feet, crates, floor_area, left_shelf, cupboard_top):
    room.region(*area)


# Where the lamps do not reach: the boards where the crow perches and the bucket stands, and the foot of the
# frame's right-hand post, where the lantern stands.
glow(216, 440, "#c0d0f0", 10)
glow(801, 416, "#c0d0f0", 6)
glow(602, 435, "#c0d0f0", 6)
room.item("crow", "noto:black-bird", 34, within=crates)
owl = room.item("owl", "noto:owl", 32, within=crates)
room.item("bat", "noto:bat", 34, within=walls, pose="hang")
room.item("spider", "noto:spider", 22, within=walls, pose="hang")
room.item("key", puff("old-key", metallic=0.6), 28, within=walls, pose="hang", roll=-40)
room.item("lantern", lantern(), 32, within=floor_area)
room.item("hourglass", hourglass(), 26, within=frame_feet)
room.item("skull", "noto:skull", 26, within=floor_area)
# Bright steel: a black iron shoe is lost on the dark boards of the walls.
room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 26, within=walls, pose="hang")
room.item("dove", "noto:dove", 32, within=frame_feet)
room.item("broom", "noto:broom", 64, within=floor_area, roll=-15)
room.item("hammer", "noto:hammer", 34, within=floor_area, pose="lie")
room.item("butterfly", "noto:butterfly", 22, within=walls, pose="hang", roll=20)
room.item("shield", "noto:shield", 32, within=walls, pose="hang")
room.item("goblet", goblet(SILVER), 24, within=crates)
room.item("scroll", scroll(), 46, within=floor_area, turn=10)
room.item("black cat", "noto:black-cat", 40, within=floor_area)
room.item("feather", "noto:feather", 36, within=floor_area, pose="lie", roll=20)
room.item("nest", "noto:nest-with-eggs", 30, within=crates)
# The ringers' teapot; an oil lamp would be taken for the lantern.
room.item("teapot", "noto:teapot", 30, within=frame_feet)
room.item("mouse", "noto:mouse", 22, within=frame_feet)
room.item("lizard", "noto:lizard", 30, within=walls, pose="hang")
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], PEWTER), 32, within=floor_area)
room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
room.item("crystal ball", "noto:crystal-ball", 28, within=left_shelf)
room.item("snail", "noto:snail", 20, within=floor_area)
# The sexton's padlock on a nail: a crescent would hang beside the full moon in the openings.
room.item("padlock", "noto:locked", 28, within=walls, pose="hang")
room.item("axe", "noto:axe", 40, within=walls, pose="hang", roll=-30)
room.item("flask", flask("#f0c040"), 28, within=left_shelf)
room.item("chess king", chess_king(), 26, within=frame_feet)
room.item("frog", "noto:frog", 24, within=floor_area)
room.item("crown", puff("crown", SILVER, 1.4), 26, within=cupboard_top)
# Hung on a nail with the ringers' other tools: the boards are crowded.
room.item("shovel", "noto:shovel", 54, within=walls, pose="hang")
room.item("coins", coin_stack(8), 22, within=frame_feet)
# Hung on a peg, for the boards are full.
room.item("umbrella", "noto:closed-umbrella", 50, within=walls, pose="hang")
room.item("turtle", "noto:turtle", 30, within=floor_area)
# The gems come after everything else, when the feet of the frame and the crates are taken: one on a rung of the
# ladder by the right-hand opening, one on the left-hand shelf, one on the barrel's head.
for k, (at, area) in enumerate((((872, 262), None), (None, left_shelf), ((862, 470), None))):
    room.gem(20, at=at, within=area, cut=k, symbol=f"gem_14_{k + 1}")
room.cobweb((6, 6), 170, "top left", symbol="paj_1_14")
room.cobweb((1018, 6), 150, "top right", symbol="paj_2_14")
room.cobweb((600, 80), 100, alpha=0.859375, symbol="paj_3_14")
room.cobweb((6, 300), 110, "top left", symbol="paj_5_14")
# Nothing stays beneath a web (the gems keep to rectangles clear of them): below the high webs and between the low one and the right-hand ones, no web reaches.
room.clear_of_cobwebs((130, 160, 860, 486))
# What hangs must hang on brick: the placing can hang a thing on the louvres of the two openings, on the great
# bell itself or on the rope coiled on its peg, so such a thing goes to the bare brick beside the openings and
# behind the frame.
openings_and_bell = ((230, 60, 345, 290), (675, 55, 805, 285), (430, 60, 580, 235), (372, 222, 428, 292))
bare_brick = ((130, 160, 225, 240), (380, 160, 440, 222), (580, 190, 640, 320), (800, 160, 860, 300))
for thing in list(room.order[FIRST]):
    if thing.kind != "item" or thing.pose != "hang":
        continue
    x0, y0, x1, y1 = thing.spots[FIRST].box
    middle = ((x0 + x1) / 2, (y0 + y1) / 2)
    if not any(a <= middle[0] <= c and b <= middle[1] <= d for a, b, c, d in openings_and_bell):
        continue
    room.move_aside(thing, bare_brick)


def perched(thing):
    """Stood on the clock's going train (only the owl perches there), on the rope coiled on its peg, or in among
    the tins on the cupboard."""
    at, (x0, _, x1, y1) = thing.spots[FIRST].location, thing.spots[FIRST].box
    on_the_clock = -2.65 < at.x < -1.45 and -2.05 < at.y < -1.75 and at.z > 0.1 and thing is not owl
    on_the_coil = -1.3 < at.x < -0.7 and at.z > 1.3
    among_tins = 430 < (x0 + x1) / 2 < 512 and 290 < y1 < 332
    return on_the_clock or on_the_coil or among_tins


room.keep_off(perched, (crates, floor_area, frame_feet, cupboard_top, left_shelf))

room.bake(exposure=2.8, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.12), shaft=(180, 140, 520, 470, 60, 300, 0.22))
