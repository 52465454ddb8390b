"""Ashgrove, room 8: the music room. An upright piano against panelled walls, a harp by the tall window, music
stands and a sofa, portraits of composers, a fire in a marble grate; evening, lamps lit."""
import math

from kit import *
from kit.camera import to_stage
from kit.room import FIRST

room = Room("ashgrove", 8, "music room")
camera((0.3, -5.6, 1.7), (0.0, 0, 1.15), 24)

rosewood = wood("#2a1008", "#642c16")
panelled = wood("#4a2a14", "#8a5a30", (30, 30, 2), 0.45)
floor = wood("#3a2414", "#7a5030", (35, 2, 2), 0.3)
# Treble clefs on the paper: lyres there would be taken for the lyre on the wall.
paper = wallpaper("#2a3450", "#b0985a", "g-clef")
marble = stone("#a89a88", "#e0d4c0")

planks(-3.6, 3.6, -6, 0, floor, 0.12)
box(-3.6, 3.6, -6, 0.3, 3.2, 3.3, mat("#c8b890", 0.8))
wall(-3.6, 3.6, 0, 3.2, paper, openings=[(1.6, 2.6, 0.6, 2.8)])
wainscot(-3.6, 1.5, panelled, 1.0)
moulding(-3.6, 3.6, 3.0, 0, panelled, 4, 0.05)
for x, turn in ((-3.2, 90), (3.2, -90)):
    group(lambda: (wall(-3, 3, 0, 3.2, paper, thickness=0.1), wainscot(-3, 3, panelled, 1.0)), (x, -3, 0), turn)

window(1.6, 2.6, 0.6, 2.8, 0.0, panelled, (2, 4))
picture(-4, 10, -2, 8, 7, landscape(("#1c2a50", "#f0a060"), ["#6a6a80", "#404a60", "#202838"], (220, 120), 53, ("oak", "beech")), 1.2)
curtain(1.3, 1.8, -0.12, 0, 3.0, mat("#2a3a6a", 0.8))
group(lambda: curtain(1.3, 1.8, 0, 0, 3.0, mat("#2a3a6a", 0.8)), (4.2, -0.12, 0), 180)

model("B:piano", (-1.2, -0.4, 0), 0, 1.0, tint="#4a2818")
model("0:pianoBench", (-1.2, -1.1, 0), 0, 1.0, tint="#4a2818")
group(lambda: (mantelpiece(-0.8, 0.8, 1.2, marble, 0.35), blocks(-0.5, 0.5, 0, 0.85, -0.05, stone("#301c14", "#6a3c28")), fire(0, -0.3, 0.08, 16)), (-3.18, -2.6, 0), 90)
for x, z in ((-2.2, 1.9), (-0.2, 1.9)):
    picture(x - 0.35, x + 0.35, z, z + 0.8, -0.02, landscape(("#3a2a1c", "#a07a50"), ["#5a4a30", "#3a3020", "#1a140c"], (200, 100), int(x * 10) + 70))
# A rosewood cabinet between the piano and the window for what the piano's top has no room for, with a pile
# of music books at its end.
cabinet(-0.3, 1.2, 0.95, rosewood, 0.45, 3, -0.06)
group(lambda: book_pile(3), (1.0, -0.3, 0.95), -15)
# And a low one to the left of the piano, under the portrait, for the clock and the writing things.
cabinet(-3.05, -2.05, 0.85, rosewood, 0.4, 2)
model("B:sofa2", (0.6, -2.6, 0), 200, 0.9, tint="#8a3a3a")
group(lambda: table(0.8, 0.55, 0.55, rosewood), (2.2, -1.4, 0), 15)
# A tea table by the fire.
group(lambda: table(0.8, 0.5, 0.6, rosewood), (-2.3, -1.9, 0), -10)
# A music stand before the end of the piano, clear of the cabinet.
for at in ((-0.6, -1.3, 0),):
    lathe([(0, 0), (0.18, 0), (0.02, 0.05), (0.015, 1.1), (0, 1.1)], IRON, at)
    group(lambda: box(-0.22, 0.22, -0.004, 0.004, 0, 0.3, IRON, 0.002), (at[0], at[1], 1.05), 0)
    for part in group(lambda: box(-0.2, 0.2, -0.005, 0.005, 0, 0.28, PAPER, 0), (at[0], at[1] - 0.03, 1.07), 0):
        part.rotation_euler.x = math.radians(-15)
model("0:decorativePlant", (2.8, -2.2, 0), 0, 1.1)
rug(2.0, 3.0, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.3, -2.2, 0), 0)
group(lambda: book_pile(3), (-2.6, -1.0, 0), 20)

for x in (-2.0, 0.9):
    light((x, -2.0, 2.7), "#ffc890", 45, 0.5)
light((2.1, 0.8, 2.0), "#8aa0e0", 35, 0.8, (1.5, -1.5, 0.8), 70)
light((0.0, -5.0, 2.2), "#9aaad8", 35, 2.5, (0, 0, 1))
candle((-1.6, -0.45, 1.28), 0.12, 4, SILVER)
candle((-0.8, -0.45, 1.28), 0.12, 4, SILVER)
# Candles on the mantel and a window seat under the tall window, cushioned, for what is left lying about.
candle((-2.98, -1.95, 1.2), 0.12, 5, BRASS)
candle((-2.98, -3.25, 1.2), 0.12, 5, BRASS)
light((-2.2, -3.4, 2.4), "#ffc890", 30, 0.8, (-2.9, -2.4, 1.0))
box(1.55, 2.65, -0.42, 0.0, 0, 0.42, panelled, 0.01)
box(1.58, 2.62, -0.4, -0.02, 0.42, 0.5, mat("#6a3040", 0.9, age=4), 0.03)
light((2.1, -1.2, 1.6), "#ffd0a0", 20, 0.6, (2.1, -0.2, 0.5))
room.scenery("candlesticks", "piano", "cabinet", "books", "sofa", "music stand", "sheet music", "fire", "portraits", "plant", "curtains", "candles", "rug", "window seat", "cushion", "tables")

# Its lid, behind the candlesticks and the music stand.
piano_top = (262, 264, 448, 288)


def top_of(x0, x1, y0, y1, z):
    """The stage rectangle where the foot of a thing standing on a flat top falls, a little in from its edges."""
    corners = [to_stage((x, y, z)) for x in (x0 + 0.06, x1 - 0.06) for y in (y0 + 0.04, y1 - 0.06)]
    return (min(c[0] for c in corners), min(c[1] for c in corners), max(c[0] for c in corners), max(c[1] for c in corners))


low_cabinet = top_of(-3.05, -2.05, -0.4, 0.0, 0.85)
# The sofa has its back to us: what lies on its seat is hidden, so nothing is put there.
side_table = top_of(1.8, 2.6, -1.675, -1.125, 0.55)
window_seat = (700, 372, 850, 402)
sideboard = (470, 295, 660, 325)
floor_front = (120, 400, 1000, 486)
tea_table = top_of(-2.7, -1.9, -2.15, -1.65, 0.6)
for area in (piano_top, side_table, floor_front, window_seat, sideboard, tea_table, low_cabinet):
    room.region(*area)

# A metronome in pale walnut, its brass pendulum standing proud of the case, so that it shows on the dark piano.
walnut = wood("#8a5a2c", "#c8904c")
case = lathe([(0, 0), (0.08, 0), (0.08, 0.02), (0.07, 0.02), (0.032, 0.25), (0, 0.26)], walnut, segments=4)
case.rotation_euler.z = math.radians(45)
rod = box(-0.004, 0.004, -0.075, -0.067, 0.04, 0.27, BRASS, 0.001)
rod.rotation_euler.y = math.radians(12)
weight = box(-0.018, 0.018, -0.08, -0.064, 0.17, 0.2, BRASS, 0.003)
weight.location.x = 0.028
room.item("metronome", join([case, rod, weight], "metronome"), 34, within=piano_top)
room.item("violin", "noto:violin", 60, within=floor_front, roll=-30)
room.item("trumpet", "noto:trumpet", 44, within=sideboard)
room.item("flute", "noto:flute", 50, within=floor_front, pose="lie")
room.item("drum", "noto:drum", 40, within=floor_front)
room.item("maracas", "noto:maracas", 36, within=side_table)
room.item("harp", "noto:harp", 70, within=floor_front)
room.item("banjo", "noto:banjo", 60, within=floor_front, roll=-20)
room.item("accordion", "noto:accordion", 44, within=floor_front)
room.item("saxophone", "noto:saxophone", 54, within=floor_front)
room.item("bell", bell(), 28, within=piano_top)
room.item("clock", "noto:mantelpiece-clock", 36, within=low_cabinet)
room.item("vase", vase(mat("#8a2a3a", 0.3, age=10), 1), 34, within=sideboard)
room.item("teacup", "S:cup", 24, within=tea_table)
room.item("teapot", "S:teapot", 36, within=side_table, turn=60)
# A marble bust of a composer on its plinth: head, neck and shoulders turned on the lathe.
marble_white = stone("#d8d0c4", "#f4eee4", 0.4)
plinth = lathe([(0, 0), (0.07, 0), (0.07, 0.03), (0.05, 0.04), (0.04, 0.09), (0.055, 0.1), (0, 0.1)], marble_white, segments=24)
chest = lathe([(0, 0.1), (0.1, 0.1), (0.12, 0.15), (0.11, 0.19), (0.06, 0.22), (0.03, 0.225), (0, 0.225)], marble_white, segments=28)
chest.scale = (1.3, 0.6, 1.0)
neck = lathe([(0.028, 0.2), (0.026, 0.26), (0, 0.26)], marble_white, segments=16)
head = lathe([(0, 0.245), (0.035, 0.255), (0.052, 0.29), (0.05, 0.33), (0.035, 0.36), (0, 0.37)], marble_white, segments=24)
nose = box(-0.008, 0.008, -0.065, -0.045, 0.29, 0.315, marble_white, 0.004)
room.item("bust", join([plinth, chest, neck, head, nose], "bust"), 36, within=piano_top)
room.item("lyre", puff("lyre", GILT, 0.6), 40, within=(300, 80, 430, 230), pose="hang")
room.item("owl", "noto:owl", 30, at=(828, 390), within=window_seat)
room.item("cat", "S:cat", 50, within=floor_front)
ink = lathe([(0, 0), (0.045, 0), (0.045, 0.03), (0.02, 0.04), (0.016, 0.05), (0, 0.05)], CERAMIC, segments=24)
quill = lathe([(0, 0), (0.004, 0.01), (0.012, 0.08), (0.01, 0.14), (0, 0.16)], mat("#f0ece0", 0.7, age=2), (0, 0, 0.03), segments=6)
quill.rotation_euler.y = math.radians(20)
quill.scale = (1, 0.3, 1)
room.item("inkwell", join([ink, lathe([(0.016, 0.05), (0.016, 0.055), (0, 0.056)], BRASS), quill], "inkwell"), 30, within=low_cabinet)
room.item("spectacles", "noto:glasses", 38, within=sideboard, pose="lie")
room.item("rose", "noto:rose", 28, within=tea_table, pose="lie")
room.item("key", puff("old-key", metallic=0.5), 28, within=(200, 80, 1000, 230), pose="hang", roll=-40)
# Hung on a peg by the fireplace: laid on the piano, the only place left for it, it showed as a pale slab.
room.item("hat", "noto:top-hat", 40, within=(15, 110, 115, 280), pose="hang")
room.item("gloves", "noto:gloves", 28, within=window_seat, pose="lie")
room.item("tambourine", puff("tambourine", wood("#b08050", "#e0c090"), 0.4), 34, within=floor_front)
room.item("ribbon", "noto:ribbon", 28, within=(120, 225, 255, 285), pose="hang")
room.item("butterfly", "noto:butterfly", 24, within=(300, 80, 430, 230), pose="hang", roll=15)
# Against the window light, where its dark frame shows; by the dark grate it was lost.
room.item("hourglass", hourglass(), 26, within=window_seat)
room.item("crown", puff("crown", BRASS, 1.4), 28, within=low_cabinet)
room.item("snail", "noto:snail", 20, within=floor_front)
# Hung by the window: the floor and the furniture have no room left for a teddy bear.
room.item("wind chime", "noto:wind-chime", 40, within=(550, 80, 700, 230), pose="hang")
room.item("mouse", "noto:mouse", 22, within=floor_front)
# Hung on the side wall: an umbrella found no corner of the floor to lean in. A coach's brass horn, as old as the
# room's piano.
room.item("horn", "noto:postal-horn", 50, within=(905, 80, 1010, 300), pose="hang")
room.item("shell", "noto:spiral-shell", 24, within=window_seat)
room.item("rocking horse", "0:caballito", 70, within=(200, 490, 800, 595), turn=20)
room.gem(20, within=piano_top)
room.gem(20, within=sideboard, cut=1)
room.gem(20, within=tea_table, colour="#1a50c0")

# What found room only on a portrait's frame, the window's glazing bars, the music stand, the dado rail, the piano
# bench or a candlestick's top goes where things are put down.
perches = [(185, 60, 300, 225), (428, 60, 545, 225), (712, 90, 838, 358), (360, 285, 455, 380), (45, 292, 262, 332), (895, 300, 1024, 345), (275, 380, 380, 412)]
for x in (-1.6, -0.8):
    left, top, _ = to_stage((x - 0.08, -0.45, 1.28))
    right, _, _ = to_stage((x + 0.08, -0.45, 1.28))
    perches.append((left, top - 40, right, top - 14))
print(f"@ the candlesticks' tops: {[[round(v) for v in p] for p in perches[-2:]]}", flush=True)


def perched(thing):
    # Or on the sofa's back or arms, which the floor before the cabinet reaches over.
    x, y, z = thing.spots[FIRST].location
    on_sofa = -0.6 < x < 1.8 and -3.2 < y < -2.0 and z > 0.2
    x0, _, x1, y1 = thing.spots[FIRST].box
    return on_sofa or any(a < (x0 + x1) / 2 < c and b < y1 < d for a, b, c, d in perches)


room.keep_off(perched, (sideboard, low_cabinet, tea_table, side_table, window_seat, piano_top, floor_front))
print(f"@ the tables' tops: {[[round(v) for v in t] for t in (tea_table, side_table, low_cabinet)]}", flush=True)

# The gloves' tap square must not take the inkwell's taps: should the two land side by side, the inkwell stands
# elsewhere on a table or shelf, everything else staying where it is.
gloves, inkwell = (next(t for t in room.order[FIRST] if t.word == word) for word in ("gloves", "inkwell"))
near = [abs(sum(inkwell.spots[FIRST].box[k::2]) - sum(gloves.spots[FIRST].box[k::2])) / 2 < 60 for k in (0, 1)]
if all(near):
    room.move_aside(inkwell, (low_cabinet, sideboard, tea_table, side_table, piano_top), away_from=gloves)

# Under the bench, where the placing leaves the hourglass, its dark frame is lost against the dark wood: it goes to
# the window seat, a table or the lit floor, everything else staying where it is.
hourglass = next(t for t in room.order[FIRST] if t.word == "hourglass")
room.move_aside(hourglass, (window_seat, side_table, tea_table, piano_top, sideboard, low_cabinet, (265, 325, 450, 345)))
print(f"@ the hourglass stands at {[round(v) for v in hourglass.spots[FIRST].box]}", flush=True)

room.bake(exposure=1.35, shaft=(700, 60, 880, 380, -220, 300, 0.2))
