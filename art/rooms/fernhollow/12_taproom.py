"""Fernhollow, room 12: the taproom of the Drowned Lantern, the inn that closed when the marsh rose. A long bar
with kegs behind it, settles by a cold inglenook, lanterns hanging from the beams and cobwebs in every
corner. The overlay is the end of a settle in the near right corner."""
from kit import *
from kit.room import FIRST, SECOND

room = Room("fernhollow", 12, "taproom")
camera((-0.2, -5.8, 1.6), (0.1, 0, 1.1), 23)

oak = wood("#221c1a", "#4e403a", (30, 30, 2), 0.6)
bar_wood = wood("#2a2220", "#5e4a42", (30, 2, 2), 0.5)
floor = stone("#1e2224", "#464e52", 0.5)
plaster = mat("#3a4244", 0.95, age=2.5)
pewter_dark = mat("#6a7276", 0.35, 0.8, age=6)

flagstones(-4, 4, -7, 0, floor, 0.45)
box(-4, 4, -7, 0.3, 3.0, 3.1, oak)
beams(-3.8, 3.8, -7, 0, 2.85, oak, 0.8, 0.2)
wall(-4, 4, 0, 3.0, plaster)
wainscot(-4, 4, oak, 1.0)
for x, turn in ((-3.5, 90), (3.5, -90)):
    group(lambda: (wall(-3.5, 3.5, 0, 3.0, plaster, thickness=0.1), wainscot(-3.5, 3.5, oak, 1.0)), (x, -3.5, 0), turn)

# The bar along the right half of the back wall, shelves of bottles and a row of kegs behind it.
box(0.2, 3.4, -1.5, -1.0, 0, 1.05, bar_wood, 0.02)
box(0.15, 3.45, -1.55, -0.95, 1.05, 1.12, oak, 0.02)
shelf_unit(0.4, 3.3, (1.5, 2.0), oak, 0.28)
for z in (1.5, 2.0):
    jars_row(0.45, 3.25, z, -0.14, [glass(c, 0.1) for c in ("#2a5a40", "#5a3a2a", "#6a8a90", "#40306a")] + [pewter_dark])
for x in (0.7, 1.5, 2.3, 3.0):
    group(lambda: lathe([(0, 0), (0.24, 0), (0.28, 0.3), (0.24, 0.6), (0, 0.6)], bar_wood, (0, 0, 0), segments=18), (x, -0.35, 0), 0)
# The inglenook on the left with its settle, a table and stools in the middle.
blocks(-3.4, -1.0, 0, 1.9, -0.2, stone("#1c2022", "#4a5254"), 0.3, 0.14, 0.3)
box(-3.0, -1.4, -0.6, -0.21, 0, 1.5, mat("#0a0c0c", 0.95), 0)
box(-3.5, -0.9, -0.7, -0.2, 1.9, 2.05, oak, 0.02)
fire(-2.2, -0.5, 0.05, 3, 0.05)
group(lambda: (box(-0.9, 0.9, -0.25, 0.25, 0.42, 0.48, oak, 0.01), box(-0.85, -0.75, -0.2, 0.2, 0, 0.42, oak), box(0.75, 0.85, -0.2, 0.2, 0, 0.42, oak)), (-2.2, -1.5, 0), 0)
light((-2.2, -0.8, 0.4), "#50c0d0", 10, 0.1)
crate_stack(oak, (-3.0, -3.2, 0), 2)
model("0:barrel", (-2.3, -3.5, 0), 50, 0.7)
for x, y in ((2.6, -2.8), (1.1, -3.2)):
    lathe([(0, 0), (0.2, 0.02), (0.24, 0.22), (0.18, 0.44), (0.07, 0.52), (0, 0.52)], mat("#4a4a40", 0.95, age=6), (x, y, 0), segments=10)
group(lambda: table(1.3, 0.8, 0.78, oak), (-0.4, -2.1, 0), 8)
for x, y in ((-1.2, -2.2), (0.4, -2.4), (-0.4, -2.8)):
    lathe([(0.16, 0), (0.16, 0.02), (0.04, 0.05), (0.04, 0.44), (0.17, 0.45), (0.17, 0.5), (0, 0.5)], oak, (x, y, 0), segments=12)
model("0:barrel", (3.0, -2.0, 0), 20, 0.75)
model("0:crate", (-3.0, -2.6, 0), 30, 0.5, tint="#4a4a44")
model("S:wood_logs", (-0.8, -0.6, 0), 15, 0.6)
for x in (-1.8, 0.0, 1.8):
    group(lantern, (x, -1.9, 2.3), 0)
    box(x - 0.003, x + 0.003, -1.903, -1.897, 2.55, 2.85, IRON, 0)
    light((x, -2.05, 2.45), "#ffc070", 8, 0.05)
picture(-0.8, -0.1, 1.5, 2.3, -0.02, landscape(("#14202a", "#6a7a88"), ["#3a4a50", "#283038", "#101418"], (40, 40), 19))

with room.overlay():
    # The end of a high-backed settle in the near right corner.
    box(1.9, 2.6, -3.7, -3.55, 0, 1.5, oak, 0.02)
    box(1.9, 2.6, -3.55, -3.0, 0.42, 0.48, oak, 0.01)

sun((0.5, 1.0, -0.6), "#8aaae8", 0.6, 0.03)
light((-2.0, -2.5, 2.5), "#7060c0", 60, 1.0)
light((2.0, -2.5, 2.4), "#50a8a8", 55, 1.0)
light((0.0, -5.5, 2.2), "#6a88c0", 70, 2.5, (0, 0, 1))
room.scenery("bar", "kegs", "bottles", "shelves", "bench", "settle", "fireplace", "sacks", "table", "stools", "barrel", "crate", "logs", "lanterns", "beams", "picture")

bar_top = (520, 300, 1000, 340)
settle = (40, 330, 330, 380)
table_top = (340, 370, 600, 410)
mantel = (20, 200, 380, 240)
floor_area = (100, 420, 900, 486)
for area in (bar_top, table_top, floor_area, settle):
    room.region(*area)


def pale_frame(made):
    # Its body in a pale wood, which shows where the dark one was lost in shadow.
    made.data.materials[0] = wood("#8a5a30", "#c89060")
    return made


# Where the lamps do not reach: the dark corners where a horseshoe hangs and an hourglass stands.
glow(440, 240, "#c0d0f0", 8)
glow(865, 255, "#c0d0f0", 8)
glow(501, 452, "#c0d0f0", 10)
room.item("tankard", tankard(), 28, within=bar_top)
room.item("black cat", "noto:black-cat", 40, within=settle)
room.item("owl", "noto:owl", 30, within=mantel)
room.item("key", puff("old-key", metallic=0.6), 28, within=(380, 120, 1000, 280), pose="hang", roll=-40)
room.item("goblet", goblet(SILVER), 28, within=bar_top)
room.item("bread", "0:bread", 34, within=table_top)
room.item("cheese", "noto:cheese-wedge", 26, within=table_top)
room.item("dice", "noto:game-die", 20, within=settle)
cup = room.item("egg cup", egg_cup(), 26, within=table_top)
horseshoe = room.item("horseshoe", puff("horseshoe", mat("#8a8478", 0.4, 0.7), 0.6), 24, within=(380, 120, 1000, 280), pose="hang")
room.item("bell", bell(BRASS), 26, within=bar_top)
room.item("chess king", chess_king(), 26, within=table_top)
room.item("pretzel", "noto:pretzel", 26, within=bar_top)
room.item("violin", "noto:violin", 56, within=settle, roll=-30)
room.item("pie", "noto:pie", 28, within=table_top)
room.item("candle", candle_stub(), 22, within=mantel)
room.item("grapes", "noto:grapes", 26, within=bar_top)
room.item("poultry leg", "noto:poultry-leg", 28, within=table_top, pose="lie")
room.item("flute", "noto:flute", 36, within=mantel, pose="lie")
room.item("hourglass", pale_frame(hourglass()), 26, within=mantel)
room.item("coins", coin_stack(8), 22, within=bar_top)
boots = room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
room.item("spider", "noto:spider", 22, within=(100, 60, 1000, 260), pose="hang")
room.item("bat", "noto:bat", 34, within=(100, 40, 1000, 200), pose="hang")
room.item("jug", jug(mat("#8a9aa0", 0.4, age=8)), 28, within=floor_area)
room.item("top hat", "noto:top-hat", 32, within=settle)
dog = room.item("dog", "B:bulldog", 46, within=floor_area, turn=-30)
room.item("accordion", "noto:accordion", 32, within=settle)
room.item("apple", "noto:green-apple", 22, within=table_top)
room.item("lemon", "noto:lemon", 22, within=bar_top)
room.item("snail", "noto:snail", 20, within=floor_area)
# Dropped on the flags: stood up, it found room only on the mantel beam against the chimney breast.
umbrella = room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area, pose="lie")
room.item("mouse", "noto:mouse", 22, within=bar_top)
room.item("salt", "noto:salt", 22, within=table_top)
room.item("frog", "noto:frog", 24, within=floor_area)
room.item("scarf", "noto:scarf", 30, within=settle)
# The gem on the bar keeps to its left end, clear of the web hung at the right edge above it.
for k, area in enumerate(((520, 300, 920, 340), table_top, settle, mantel), start=2):
    room.gem(20, within=area, cut=k % 2, symbol=f"gem_12_{k}")
room.cobweb((6, 6), 160, "top left")
room.cobweb((1018, 6), 140, "top right")
room.cobweb((520, 70), 80, alpha=0.859375)
room.cobweb((1018, 230), 90, "top right")
# Nothing stays beneath a web: below the high webs and left of the one at the right edge, no web reaches.
room.clear_of_cobwebs((20, 170, 920, 486))
# The placing hung the horseshoe on the picture's glass: it hangs on the bare wall beside the picture.
room.move_aside(horseshoe, ((500, 150, 548, 290), (880, 170, 920, 290)))

room.second_visit(moves=34, choosable=30)
# What moved and found room only up on the beams comes down to the bar, the tables and the floor.
for thing in list(room.order[SECOND]):
    spot = thing.spots.get(SECOND)
    if thing.kind != "item" or not spot or spot is thing.spots.get(FIRST) or spot.box[1] > 150:
        continue
    room.move_aside(thing, (bar_top, table_top, settle, floor_area, (20, 170, 1000, 486)), visit=SECOND)
# A bulldog, an umbrella and boots stand on the floor or the settle, not up on the mantel shelf or over the
# inglenook where their moves would take them.
for thing in (dog, umbrella, boots):
    if thing.spots[SECOND].box[3] < 300:
        room.move_aside(thing, (floor_area, settle, (20, 330, 1000, 486)), visit=SECOND)
# The egg cup is small: moved to the far end of the bar it is too small to find, so it moves to the near table or
# the settle instead.
if cup.spots[SECOND].box[3] < 360:
    room.move_aside(cup, (table_top, settle), visit=SECOND)

room.bake(exposure=2.8, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.1))
