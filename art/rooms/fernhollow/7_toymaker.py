"""Fernhollow, room 7: the toymaker's workshop under the eaves. A sloping ceiling over a long workbench, shelves
of half-painted toys, puppets hanging from a rail, a lathe beside it, and the moon at the gable window. The
overlay is the near end of the workbench with its vice."""
import math

from kit import *

room = Room("fernhollow", 7, "toymaker's workshop")
camera((0.2, -5.4, 1.6), (0.0, 0, 1.15), 24)

elm = wood("#2a2224", "#5e4a4c", (30, 30, 2), 0.55)
bench_wood = wood("#3a3030", "#7a6460", (30, 2, 2), 0.5)
floor = wood("#3a3230", "#7a6a5c", (35, 2, 2), 0.55)
plaster = mat("#3c3e4c", 0.95, age=2)
paint = [mat(c, 0.5, age=3) for c in ("#6a3a8a", "#2a7a7a", "#aab4c4", "#3a4a8a", "#8a2a4a", "#c8a040", "#e0d8c8")]
pale_wood = wood("#7a6448", "#b89c78", (30, 30, 2), 0.5)


def toy_row(x0, x1, z, y):
    """A shelf of the toymaker's stock: stacks of letter blocks, little painted houses and carts, with gaps."""
    x = x0 + 0.04
    while x < x1 - 0.14:
        kind = RANDOM.choice(("blocks", "blocks", "house", "cart", "gap"))
        if kind == "blocks":
            for k in range(RANDOM.randint(1, 3)):
                cube = box(-0.035, 0.035, -0.035, 0.035, k * 0.07, k * 0.07 + 0.068, RANDOM.choice(paint), 0.006)
                cube.location = (x + 0.04 + RANDOM.uniform(-0.01, 0.01), y, z)
                cube.rotation_euler.z = math.radians(RANDOM.uniform(-20, 20))
            x += 0.1
        elif kind == "house":
            wide = RANDOM.uniform(0.08, 0.12)
            box(x, x + wide, y - 0.05, y + 0.05, z, z + 0.09, RANDOM.choice(paint), 0.004)
            mesh([(x - 0.01, y - 0.06, z + 0.09), (x + wide + 0.01, y - 0.06, z + 0.09), (x + wide / 2, y - 0.06, z + 0.15), (x - 0.01, y + 0.06, z + 0.09), (x + wide + 0.01, y + 0.06, z + 0.09), (x + wide / 2, y + 0.06, z + 0.15)], [(0, 1, 2), (3, 5, 4), (0, 3, 4, 1), (1, 4, 5, 2), (2, 5, 3, 0)], mat("#8a3a2a", 0.6, age=3))
            x += wide + 0.05
        elif kind == "cart":
            box(x, x + 0.14, y - 0.04, y + 0.04, z + 0.025, z + 0.07, RANDOM.choice(paint), 0.004)
            for wx in (x + 0.03, x + 0.11):
                for wy in (y - 0.045, y + 0.045):
                    wheel = lathe([(0, -0.006), (0.025, -0.006), (0.025, 0.006), (0, 0.006)], pale_wood, segments=14)
                    wheel.rotation_euler.x = math.radians(90)
                    wheel.location = (wx, wy, z + 0.025)
            x += 0.19
        else:
            x += 0.15


planks(-3.6, 3.6, -6, 0, floor)
wall(-3.6, 3.6, 0, 3.4, plaster)
# The roof slopes down from the ridge towards the camera's left and right.
for side in (-1, 1):
    grid(lambda u, v, s=side: (s * 3.8 * u, -6 + 6.2 * v, 3.4 - 1.4 * u), 1, 1, plaster)
beams(-3.4, 3.4, -6, 0, 2.2, elm, 0.9, 0.16)
for x in (-2.4, -0.8, 0.8, 2.4):
    box(x - 0.08, x + 0.08, -6, 0.1, 2.2 + (3.4 - 2.2) * (1 - abs(x) / 3.6) - 0.3, 2.2 + (3.4 - 2.2) * (1 - abs(x) / 3.6) - 0.14, elm, 0.01)
# The window with the moon.
picture(-0.45, 0.45, 1.1, 2.0, -0.01, landscape(("#081224", "#2a3c66"), ["#1c2a40", "#121c2c", "#080e18"], (60, 40), 77, ("pine-tree",), stars=30), 1.2, elm)

# The long workbench along the back wall, tool racks over it, shelves of toys to either side.
group(lambda: table(3.0, 0.8, 0.9, bench_wood, 0.09, False), (0.0, -0.5, 0), 0)
for x in (-1.3, 1.3):
    box(x - 0.5, x + 0.5, -0.04, 0, 1.0, 1.7, elm, 0.01)
shelf_unit(-3.4, -1.9, (0.5, 0.95, 1.4, 1.85), elm, 0.3)
shelf_unit(1.9, 3.4, (0.5, 0.95, 1.4, 1.85), elm, 0.3)
for x0, x1 in ((-3.35, -1.95), (1.95, 3.35)):
    for z in (0.5, 0.95, 1.4, 1.85):
        # The top shelves leave room at the outer end for a lamp.
        toy_row(x0 + (0.2 if z == 1.85 and x0 < 0 else 0), x1 - (0.2 if z == 1.85 and x0 > 0 else 0), z, -0.15)
# A rail of hanging puppets, a pole lathe on the right, shavings and boxes on the floor.
box(-1.6, 1.6, -1.6, -1.55, 2.1, 2.13, IRON, 0.003)
for k in range(7):
    x = -1.4 + k * 0.46
    box(x - 0.004, x + 0.004, -1.58, -1.57, 1.7, 2.1, mat("#a0a0a0", 0.5), 0)
    lathe([(0, 0), (0.05, 0.02), (0.06, 0.12), (0.03, 0.2), (0.045, 0.26), (0.03, 0.32), (0, 0.33)], RANDOM.choice(paint), (x, -1.57, 1.38), segments=10)
box(2.5, 3.3, -1.7, -1.3, 0, 0.8, elm, 0.02)
lathe([(0.02, 0), (0.04, 0.05), (0.04, 0.5), (0, 0.52)], IRON, (2.9, -1.5, 0.8))
model("0:crate", (-2.6, -1.6, 0), 10, 0.55, tint="#5a5060")
model("0:crate", (-2.1, -2.2, 0), 35, 0.45, tint="#4a4a58")
model("S:cardboard-box", (1.9, -2.4, 0), 20, 0.6)
model("0:antiqueChair", (-0.6, -1.3, 0), 150, 1.0, tint="#5a4a50")
group(lambda: papers(8, 0.4), (0.2, -2.3, 0.002), 0)
group(lambda: book_pile(3), (2.7, -2.6, 0), 15)
candle((-1.1, -0.4, 0.9), 0.14, 7, SILVER)
candle((1.0, -0.3, 0.9), 0.1, 6, SILVER)
# A candle on each top shelf, lighting the stock.
for x in (-3.22, 3.22):
    candle((x, -0.15, 1.85), 0.12, 12, BRASS)

with room.overlay():
    # The near end of a second bench with its vice, on the right edge.
    box(1.2, 2.4, -3.9, -3.1, 0.85, 0.93, bench_wood, 0.02)
    box(2.2, 2.3, -3.8, -3.2, 0, 0.85, bench_wood, 0.01)
    box(1.3, 1.5, -3.95, -3.8, 0.93, 1.1, IRON, 0.01)

sun((0.0, 1.0, -0.4), "#8aaae8", 0.9, 0.03)
light((0.0, 0.6, 1.6), "#7a9ae0", 40, 0.4, (0.0, -1.5, 0.8), 60)
light((-2.2, -2.2, 2.2), "#8060c0", 60, 1.0)
light((2.2, -2.0, 2.2), "#50b0a8", 50, 1.0)
light((0.0, -0.9, 2.0), "#ffc890", 18, 0.3, (0.0, -0.5, 0.9), 80)
light((0.0, -5.0, 2.0), "#6a88c0", 60, 2.5, (0, 0, 1))
# Lamplight over the floor and the shelves, where the player searches.
light((0.0, -4.2, 2.6), "#ffc890", 70, 2.0, (0.0, -1.2, 0.5), spread=80)
light((-2.6, -1.9, 0.9), "#ffc890", 14, 0.3)
room.scenery("workbench", "bench", "puppets", "shelves", "blocks", "houses", "carts", "lathe", "crates", "boxes", "chair", "papers", "books", "window", "candles", "vice", "beams")

bench_top = (230, 330, 790, 370)
left_shelves = (10, 160, 260, 400)
right_shelves = (770, 160, 1014, 400)
floor_area = (100, 410, 900, 486)
for area in (bench_top, left_shelves, right_shelves, floor_area):
    room.region(*area)

room.item("teddy bear", "0:teddyBear", 40, within=floor_area, turn=-20)
room.item("rocking horse", "0:caballito", 54, within=floor_area, turn=25)
room.item("baby doll", "S:doll", 44, within=bench_top)
room.item("drum", "noto:drum", 32, within=right_shelves)
room.item("kite", "noto:kite", 44, within=(270, 130, 450, 240), pose="hang")
room.item("spinning top", spinning_top(), 22, within=bench_top)
room.item("nesting doll", "noto:nesting-dolls", 30, within=left_shelves)
room.item("sailboat", "noto:sailboat", 36, within=right_shelves)
room.item("hammer", "noto:hammer", 34, within=bench_top, pose="lie")
room.item("screwdriver", "noto:screwdriver", 34, within=bench_top, pose="lie")
room.item("yarn", "noto:yarn", 26, within=left_shelves)
room.item("owl", "noto:owl", 30, within=right_shelves)
# Laid on the boards: stood up, a toy trumpet balances on the rim of its bell.
room.item("trumpet", "noto:trumpet", 38, within=floor_area, pose="lie")
room.item("ball", ball("#c83a2a", 0.07), 24, within=floor_area)
room.item("magnet", "noto:magnet", 26, within=bench_top)
room.item("scissors", "0:cissors_swap", 28, within=bench_top, pose="lie")
room.item("black cat", "noto:black-cat", 40, within=floor_area)
room.item("jigsaw piece", puff("jigsaw-piece", mat("#7a4aa0", 0.5), 0.6), 26, within=left_shelves)
room.item("violin", "noto:violin", 56, within=floor_area, roll=-30)
room.item("toolbox", "noto:toolbox", 36, within=floor_area)
room.item("mouse", "noto:mouse", 22, within=bench_top)
room.item("accordion", "noto:accordion", 34, within=right_shelves)
room.item("spider", "noto:spider", 22, within=(260, 40, 770, 220), pose="hang")
room.item("bat", "noto:bat", 34, within=(260, 20, 770, 200), pose="hang")
room.item("glasses", "noto:glasses", 30, within=bench_top, pose="lie")
room.item("banjo", "noto:banjo", 50, within=floor_area)
room.item("sled", "noto:sled", 40, within=floor_area)
room.item("crown", puff("crown", SILVER, 1.4), 26, within=left_shelves)
room.item("maracas", "noto:maracas", 30, within=right_shelves)
room.item("lantern", lantern(), 32, within=floor_area)
room.item("thread", spool(), 22, within=bench_top)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("seahorse", puff("seahorse", mat("#3a8a8a", 0.5), 0.8), 26, within=left_shelves)
room.item("frog", "noto:frog", 26, within=right_shelves)
room.item("hourglass", hourglass(), 26, within=bench_top)
pawns = [(chess_pawn(), 22, dict(within=area)) for area in (bench_top, left_shelves, right_shelves, floor_area, bench_top)]
room.multi("chess pawns", pawns)

room.bake(exposure=2.2, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.12))
