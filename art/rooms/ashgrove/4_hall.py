"""Ashgrove, room 4: the entrance hall, where the story begins. A staircase climbs the back wall under a great
portrait, a fireplace warms the left, a hall stand with hats and coats waits by the door on the right. The
overlay is a console table in the near corner; the last items stand on it."""
import math

from kit import *

room = Room("ashgrove", 4, "entrance hall")
camera((0.0, -5.8, 1.8), (0.1, 0, 1.25), 22)

oak = wood("#2a160a", "#5e361a")
panelled = wood("#3a2412", "#6a4424", (30, 30, 2), 0.45)
floor = mat(lambda m: multiply(m, ramp(m, node(m, "TexChecker", {"Vector": position(m, (1.4, 1.4, 1.4)), "Scale": 1}).outputs[1], linear("#2a2420"), linear("#c8bca4"), 0.49, 0.51), per_island(m, 0.8)), 0.25, age=3)
paper = wallpaper("#2c3a2c", "#8a7a4a", "fleur-de-lys")
marble = stone("#8d8370", "#cdbfa2")

box(-4, 4, -7, 0.2, -0.05, 0, floor, 0)
box(-4, 4, -7, 0.3, 3.6, 3.7, mat("#6a5a44", 0.9))
wall(-4, 4, 0, 3.6, paper)
wainscot(-4, 4, panelled, 1.1)
moulding(-4, 4, 3.35, 0, oak, 4, 0.06)
for x, turn in ((-3.4, 90), (3.4, -90)):
    group(lambda: (wall(-3.5, 3.5, 0, 3.6, paper, thickness=0.1), wainscot(-3.5, 3.5, panelled, 1.1)), (x, -3.4, 0), turn)

# The staircase rises from right to left along the back wall: pale stone treads, dark risers, a rail.
treads = stone("#8a7e6a", "#c0b498")
for step in range(12):
    x0 = 2.6 - step * 0.32
    top = 0.18 + step * 0.18
    box(x0 - 0.32, x0, -1.1, 0, 0, top - 0.03, panelled, 0.01)
    box(x0 - 0.34, x0 + 0.01, -1.13, 0, top - 0.03, top, treads, 0.008)
    lathe([(0.025, 0), (0.03, 0.05), (0.018, 0.1), (0.02, 0.8), (0.03, 0.85), (0, 0.86)], oak, (x0 - 0.16, -1.05, top))
rise = math.atan2(0.18, 0.32)
rail = group(lambda: box(-2.1, 2.1, -0.035, 0.035, -0.03, 0.03, oak, 0.012), (0.84, -1.05, 2.12), 0)
for part in rail:
    part.rotation_euler.y = rise
lathe([(0, 0), (0.09, 0), (0.07, 0.1), (0.06, 1.1), (0.09, 1.15), (0.05, 1.25), (0, 1.28)], oak, (2.6, -1.05, 0))
box(2.6, 2.7, -1.15, 0, 0, 0.2, treads, 0.01)

# The portrait over the stairs, a fireplace on the left.
portrait = landscape(("#2a2418", "#8a6a40"), ["#5a4a30", "#3a3020", "#1a140c"], (200, 100), 31)
picture(-1.2, 0.4, 2.15, 3.15, -0.02, portrait)
box(-3.35, -3.0, -2.6, -1.0, 0, 1.2, marble)
group(lambda: (mantelpiece(-0.9, 0.9, 1.25, marble, 0.35), blocks(-0.55, 0.55, 0, 0.9, -0.05, stone("#301c14", "#6a3c28")), fire(0, -0.3, 0.08, 12)), (-3.38, -1.8, 0), 90)

# The hall stand and the door on the right, a round table in the middle.
group(lambda: (box(-0.5, 0.5, -0.18, 0, 0, 3.35, oak), box(-0.55, 0.55, -0.35, 0, 0.8, 0.86, oak, 0.01), box(-0.4, 0.4, -0.02, 0, 1.2, 1.9, mat("#a8b0b0", 0.05, 1.0))), (3.38, -1.8, 0), -90)
group(lambda: table(1.4, 0.9, 0.72, oak), (0.2, -2.4, 0), 0)
model("0:antiqueChair", (-2.4, -1.4, 0), 40, 1.1)
model("0:decorativePlant", (2.95, -0.45, 0), 0, 1.1)
# A grandmother clock and a pair of small paintings fill the walls beside the stairs.
def long_case_clock():
    # A short one, a grandmother clock, whose hood stays below the eye, so that what stands on it is seen.
    box(-0.25, 0.25, -0.2, 0.2, 0, 0.4, oak, 0.02)
    box(-0.2, 0.2, -0.17, 0.17, 0.4, 1.25, oak, 0.02)
    box(-0.27, 0.27, -0.22, 0.22, 1.25, 1.68, oak, 0.02)
    face = lathe([(0, 0), (0.15, 0), (0.15, 0.01), (0, 0.012)], mat("#e8dcc0", 0.4, age=6), segments=32)
    face.rotation_euler.x = math.radians(90)
    face.location = (0, -0.225, 1.47)
    lathe([(0, 0), (0.06, 0), (0.06, 0.01), (0, 0.012)], GILT, (0, 0, 0)).location = (0, -0.18, 0.75)

group(long_case_clock, (-2.6, -0.3, 0), 0)
for x, z in ((-2.0, 1.6), (2.9, 1.6)):
    picture(x - 0.3, x + 0.3, z, z + 0.7, -0.02, landscape(("#2a2418", "#a08050"), ["#5a4a30", "#3a3020", "#1a140c"], (100, 90), int(x * 7) + 90))
group(lambda: book_pile(3), (1.5, -1.75, 0), 20)
# A blanket chest at the foot of the stairs, and a small shelf under the left-hand painting.
group(lambda: (box(-0.4, 0.4, -0.22, 0.22, 0.06, 0.48, oak, 0.015), box(-0.42, 0.42, -0.24, 0.24, 0.48, 0.52, oak, 0.01)), (2.15, -1.4, 0), 0)
box(-2.35, -1.65, -0.2, 0, 1.34, 1.38, oak, 0.008)
rug(1.6, 3.4, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.1, -2.6, 0), 90)

with room.overlay():
    # A console table in the near left corner, half out of the picture.
    group(lambda: (box(-0.45, 0.45, -0.2, 0.2, 0.8, 0.85, oak, 0.015), box(-0.4, -0.34, -0.15, -0.09, 0, 0.8, oak, 0.006), box(0.34, 0.4, -0.15, -0.09, 0, 0.8, oak, 0.006), box(-0.4, 0.4, -0.15, 0.15, 0.7, 0.8, oak)), (-1.6, -2.5, 0), 8)

for x in (-1.5, 1.6):
    light((x, -1.8, 3.1), "#ffc890", 45, 0.5)
light((0.0, -5.2, 2.6), "#a8b8e0", 45, 2.5, (0, 0, 1))
light((-0.4, -0.4, 2.9), "#ffd0a0", 18, 0.3, (-0.4, 0, 2.6), 80)
light((-1.2, -3.3, 1.5), "#ffb878", 12, 0.3)
candle((-3.2, -1.3, 1.25), 0.14, 4)
candle((-3.2, -2.3, 1.25), 0.12, 4)
# A wall lamp over the hall stand, so that what waits by the door is seen.
light((2.9, -1.6, 2.3), "#ffc890", 28, 0.4)
# The upper treads, in the shadow of the rail.
glow(460, 236, "#ffc890", 8)
room.scenery("candlesticks", "stairs", "portrait", "fire", "chair", "plant", "mirror", "rug", "table", "candles")

stairs = (330, 180, 850, 420)
floor_middle = (290, 435, 455, 486)
floor_right = (630, 430, 900, 486)
chest = (735, 400, 860, 428)
under_table = (420, 450, 670, 486)
wall_shelf = (230, 270, 340, 310)
round_table = (410, 408, 675, 440)
hall_stand = (905, 330, 1015, 372)
mantel = (0, 280, 125, 315)
wainscot_rail = (200, 250, 880, 300)
console = (100, 392, 280, 414)
for area in (stairs, round_table, mantel, hall_stand, chest, wall_shelf):
    room.region(*area)

room.item("umbrella", "noto:closed-umbrella", 60, within=(880, 330, 1015, 470))
room.item("top hat", "noto:top-hat", 36, at=(930, 355), within=hall_stand)
room.item("gloves", "noto:gloves", 30, at=(465, 430), within=round_table, pose="lie")
room.item("letter", "noto:envelope", 30, at=(645, 430), within=round_table, pose="lie")
room.item("key", puff("old-key", metallic=0.5), 30, within=(200, 210, 880, 250), pose="hang", roll=-40)
room.item("teddy bear", "0:teddyBear", 40, at=(805, 412), within=chest, turn=-20)
room.item("clock", "noto:mantelpiece-clock", 40, within=mantel)
room.item("vase", vase(mat("#3a5a8a", 0.3, age=10), 0), 38, within=mantel)
room.item("bell", bell(), 28, at=(555, 425), within=round_table)
# A brass lantern: an iron one is lost against the dark stairs.
brass_lantern = lantern()
for k, material in enumerate(brass_lantern.data.materials):
    if material == IRON:
        brass_lantern.data.materials[k] = BRASS
room.item("lantern", brass_lantern, 40, within=floor_right)
room.item("violin", "noto:violin", 60, at=(590, 305), within=stairs, roll=-30)
room.item("cat", "S:cat", 50, at=(500, 258), within=stairs)
room.item("crown", puff("crown", BRASS, 1.4), 30, at=(712, 376), within=stairs)
room.item("boots", "0:bootie", 36, at=(50, 468), within=(10, 440, 95, 486), turn=30)
room.item("globe", globe(), 40, at=(672, 352), within=stairs)
room.item("owl", "noto:owl", 34, at=(690, 125), within=(560, 100, 760, 160), pose="hang")
room.item("horseshoe", puff("horseshoe", metal("#b0aca4", 0.4, 20), 1.0), 28, at=(820, 135), within=(760, 100, 880, 170), pose="hang")
room.item("trumpet", "noto:trumpet", 44, within=(115, 120, 230, 225), pose="hang")
room.item("rocking horse", "0:caballito", 60, at=(330, 455), within=floor_middle, turn=20)
room.item("basket", "S:shopping-basket", 40, within=wall_shelf)
room.item("apple", "noto:red-apple", 22, at=(420, 428), within=round_table)
room.item("telescope", "noto:telescope", 40, at=(415, 462), within=floor_middle)
room.item("scarf", "noto:scarf", 40, within=(880, 190, 935, 300), pose="hang")
room.item("hourglass", hourglass(), 28, within=wall_shelf)
room.item("butterfly", "noto:butterfly", 24, within=(200, 110, 1000, 240), pose="hang", roll=20)
room.item("dog", "B:bulldog", 60, at=(355, 190), within=(320, 150, 400, 200), turn=-40)
room.item("bouquet", "noto:bouquet", 40, at=(755, 416), within=chest)
room.item("snail", "noto:snail", 22, within=round_table)
room.item("skates", "noto:ice-skate", 34, within=(595, 318, 640, 340))
room.item("kite", "noto:kite", 44, at=(290, 130), within=(200, 110, 340, 170), pose="hang")
room.item("stopwatch", "noto:stopwatch", 26, within=wall_shelf)
room.item("spinning top", spinning_top(), 22, at=(470, 476), within=under_table)
room.item("goblet", goblet(), 26, at=(200, 250), within=(165, 230, 238, 258))
room.item("shell", "noto:spiral-shell", 26, at=(640, 474), within=under_table)
# Over the overlay. Entry 34 is still asked for in word rounds: it stands on the stairs, since the console's front
# edge hides all but the tops of what stands on it, and the mantelpiece is full.
room.item("perfume", perfume_bottle(), 30, at=(600, 425), within=round_table)
# The rest stand on the console table.
room.item("padlock", "noto:locked", 24, within=console, visibility=0.55)
room.item("ink pot", inkwell(), 22, within=console, visibility=0.55)
room.item("chess king", chess_king(), 28, within=console, visibility=0.55)
room.item("egg cup", egg_cup(), 20, within=console, visibility=0.55)
room.item("coins", coin_stack(6), 16, within=console, visibility=0.55)
room.gem(20, within=floor_right, symbol="gem_1_1", art="gem_4_1")
room.gem(20, within=floor_middle, cut=1, symbol="gem_2_4", art="gem_4_2")
room.gem(20, within=chest, colour="#1a50c0", symbol="gem_3_4", art="gem_4_3")
room.gem(20, within=(200, 110, 1000, 240), cut=1, colour="#c01830", symbol="gem_3_3", art="gem_4_4")

room.bake(exposure=1.35, shaft=(400, 0, 700, 200, 100, 300, 0.12))
