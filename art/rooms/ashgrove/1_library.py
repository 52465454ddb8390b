"""Ashgrove, room 1: the library. Two tall bookcases flank a mullioned window with a window seat; a reading
table stands in front, a globe and an armchair by it. Candle-lit at dusk, brass and dark oak."""
import math

from kit import *
from kit.room import SECOND

room = Room("ashgrove", 1, "library")
camera((0.3, -5.6, 1.85), (0.05, 0, 1.15), 25)

oak = wood("#2e180b", "#6a3e1e")
floor_oak = wood("#3a2412", "#7a5230", (35, 2, 2), 0.33)
plaster = mat("#8a7656", 0.9, age=2.5)
paper = wallpaper("#3a2a1c", "#8a6a3a", "fleur-de-lys")
velvet = mat("#5a1a18", 0.75)

planks(-3.6, 3.6, -6, 0, floor_oak)
box(-3.6, 3.6, -6, 0.3, 3.2, 3.3, plaster)
beams(-3.4, 3.4, -6, 0, 3.2, oak, 0.9, 0.18)
wall(-3.6, 3.6, 0, 3.2, paper, openings=[(-0.75, 0.75, 0.85, 2.75)])
for x, turn in ((-3.2, 90), (3.2, -90)):
    group(lambda: (wall(-3, 3, 0, 3.2, paper, thickness=0.1), wainscot(-3, 3, oak)), (x, -3, 0), turn)
moulding(-3.6, 3.6, 3.0, 0, oak, 4, 0.05)

# The window, its seat and its curtains.
window(-0.75, 0.75, 0.85, 2.75, 0.0, oak, (3, 4))
picture(-12, 12, -4, 10, 14, landscape(("#1a2a50", "#e89a60"), ["#6a5a7a", "#4a4060", "#2c2840"], (250, 110), 11, trees=("pine-tree",), stars=40), 1.3)
box(-1.0, 1.0, -0.55, 0, 0, 0.5, oak)
box(-1.02, 1.02, -0.58, 0, 0.5, 0.56, oak, 0.012)
box(-0.95, 0.95, -0.5, 0.0, 0.56, 0.64, mat("#6a2a22", 0.8, age=4), 0.03)
curtain(-1.25, -0.55, -0.12, 0.0, 2.95, velvet)
group(lambda: curtain(-1.25, -0.55, 0, 0.0, 2.95, velvet), (0, -0.12, 0), 180)
box(-1.35, 1.35, -0.2, 0, 2.9, 3.0, oak, 0.02)

# Bookcases: gaps on the shelves are where things can be found.
left_fill = [[(0, 0.35), (0.5, 1)], [(0, 0.2), (0.3, 0.75)], [(0, 0.45), (0.7, 1)], [(0.2, 0.65), (0.8, 1)], [(0, 0.3), (0.55, 1)]]
right_fill = [[(0, 0.5), (0.75, 1)], [(0.3, 1)], [(0, 0.35), (0.55, 0.9)], [(0, 0.55), (0.7, 1)], [(0.1, 0.3), (0.45, 1)]]
left_levels = bookcase(-3.1, -1.2, oak, left_fill, 3.0, 0.36)
right_levels = bookcase(1.2, 3.1, oak, right_fill, 3.0, 0.36)
for x0, levels, spans in ((-3.1, left_levels, left_fill), (1.2, right_levels, right_fill)):
    for z, gaps in zip(levels, spans):
        # A few books lie flat in the gaps, so that a gap is never quite empty.
        for (a, b), (c, d) in zip([(0, 0)] + gaps, gaps + [(1, 1)]):
            if c - b > 0.22 and RANDOM.random() < 0.7:
                x = x0 + 0.08 + (b + 0.05 + RANDOM.random() * (c - b - 0.15)) * 1.74
                group(lambda: book_pile(RANDOM.randint(1, 3), 10), (x, -0.18, z), 90)
group(lambda: (box(-0.03, 0.03, -0.02, 0.02, 0, 2.8, oak), box(0.37, 0.43, -0.02, 0.02, 0, 2.8, oak), [box(0, 0.4, -0.02, 0.02, z, z + 0.03, oak) for z in (0.35, 0.75, 1.15, 1.55, 1.95, 2.35)]), (2.55, -0.75, 0), 0)

# The reading table, a stool, the armchair and a side table.
group(lambda: table(1.9, 0.95, 0.78, oak), (-0.6, -2.1, 0), 6)
model("0:antiqueChair", (-0.9, -1.35, 0), 170, 1.1)
model("0:winchesterArmchair", (1.75, -1.85, 0), -35)
group(lambda: table(0.6, 0.6, 0.62, oak), (2.35, -2.7, 0), 0)
model("0:decorativePlant", (-2.7, -1.2, 0), 0, 1.2)
rug(2.6, 3.6, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.1, -2.2, 0), 4)
group(lambda: book_pile(4), (-2.1, -2.7, 0), 10)
group(lambda: book_pile(2), (0.9, -1.25, 0.64), 0)
group(lambda: papers(5, 0.25), (-0.75, -2.1, 0.78), 0)

for wall_x, turn in ((-3.18, 90), (3.18, -90)):
    group(lambda: picture(-0.45, 0.45, 1.45, 2.2, 0, landscape(("#3a3024", "#c89a60"), ["#6a5a3a", "#3a3420", "#1c1a10"], (90, 80), 23)), (wall_x, -3.6, 0), turn)
chandelier = [(0, 0), (0.05, 0.0), (0.02, 0.1), (0.01, 0.6)]
lathe(chandelier, BRASS, (0.1, -1.3, 2.62))
lathe([(0, 0), (0.36, 0.02), (0.38, 0.05), (0.1, 0.08), (0, 0.08)], BRASS, (0.1, -1.3, 2.57))
for k in range(6):
    angle = k * math.tau / 6
    candle((0.1 + 0.32 * math.cos(angle), -1.3 + 0.32 * math.sin(angle), 2.62), 0.1, 3 if k % 2 else 0)
candle((-0.95, -0.35, 0.64), 0.12, 4)
candle((-1.15, -2.15, 0.78), 0.14, 6)
candle((-1.75, -0.25, 2.83 - 0.0), 0.1, 0)
light((0.2, -0.6, 2.2), "#ff9a6a", 14, 0.6)
light((-2.0, -3.5, 2.6), "#ffc890", 60, 0.5)
light((2.4, -2.7, 1.3), "#ffb070", 10, 0.05)
light((0.5, -5.2, 2.4), "#9ab0e0", 50, 2.5, (0, 0, 1))
light((-2.2, -1.6, 2.4), "#ffb878", 40, 0.4, (-2.2, 0, 1.6), 90)
light((2.2, -1.6, 2.4), "#ffb878", 40, 0.4, (2.2, 0, 1.6), 90)


# The top shelves under the cornice, which the chandelier and the wall lamps leave in shadow.
glow(692, 100, "#ffc890", 6)
glow(905, 80, "#ffc890", 6)
model("0:caballito", (2.9, -2.1, 0), -30, 1.0)

left_shelves = (100, 60, 330, 350)
right_shelves = (680, 60, 925, 350)
table_top = (170, 392, 540, 445)
seat = (400, 375, 650, 398)
cupboards = (100, 365, 930, 425)
above_window = (400, 66, 640, 96)
for area in (left_shelves, right_shelves, table_top, seat):
    room.region(*area)
room.region(*cupboards, pose="hang")

room.item("globe", globe(), 62, within=table_top)
room.item("hourglass", hourglass(), 34, within=left_shelves)
room.item("owl", "noto:owl", 40, within=(110, 30, 330, 60))
room.item("inkwell", inkwell(), 24, within=table_top)
room.item("quill", "noto:feather", 50, within=table_top, pose="lie", roll=25)
room.item("magnifier", "noto:magnifying-glass-tilted-left", 40, within=table_top, pose="lie")
room.item("teapot", "S:teapot", 44, within=seat, turn=60)
room.item("telescope", "noto:telescope", 52, within=right_shelves)
room.item("skull", "noto:skull", 32, within=left_shelves)
room.item("crown", puff("crown", BRASS, 1.4), 32, within=right_shelves)
room.item("goblet", goblet(), 28, within=left_shelves)
room.item("vase", vase(mat("#3a5a8a", 0.3, age=10), 1), 36, within=right_shelves)
room.item("bell", bell(), 30, within=right_shelves)
room.item("violin", "noto:violin", 70, within=(720, 420, 900, 480), roll=-30)
room.item("teddy bear", "0:teddyBear", 56, within=(740, 400, 900, 480), turn=-20)
room.item("key", puff("old-key", metallic=0.5), 34, within=cupboards, pose="hang", roll=-40)
# Worn bright, so that it shows on the dark paper over the window and wherever the second visit hangs it.
room.item("horseshoe", puff("horseshoe", mat("#9a9088", 0.45, 0.3, age=6), 0.6), 32, within=above_window, pose="hang")
room.item("chess king", chess_king(mat("#e8dcc0", 0.3, age=8)), 38, within=table_top)
room.item("spinning top", spinning_top(), 26, within=left_shelves)
room.item("jug", jug(mat("#c8b890", 0.35, age=12)), 32, within=right_shelves, turn=40)
# Sherry, not claret: a dark red decanter was lost against the dark books behind it.
sherry = decanter()
sherry.data.materials[0] = glass("#e0a850", 0.03)
room.item("decanter", sherry, 36, within=left_shelves)
room.item("tankard", tankard(), 28, within=right_shelves, turn=-30)
room.item("scroll", scroll(), 50, within=left_shelves, turn=10)
room.item("coins", coin_stack(6), 18, within=table_top)
room.item("apple", "noto:red-apple", 24, within=seat)
room.item("snail", "noto:snail", 26, within=seat)
room.item("butterfly", "noto:butterfly", 26, within=(380, 120, 660, 330), pose="hang", roll=15)
room.item("compass", "noto:compass", 34, within=table_top, pose="lie")
room.item("clock", "noto:mantelpiece-clock", 40, within=right_shelves)
room.item("abacus", "noto:abacus", 44, within=left_shelves)
room.item("cup", "S:cup", 24, within=seat)
room.item("urn", urn(), 36, within=(700, 30, 920, 60))
room.item("lantern", lantern(), 40, within=(110, 30, 330, 60))
room.item("bottle", bottle("#a06a28"), 36, within=right_shelves)
room.item("flask", flask(), 28, within=left_shelves)
# Entries from 35 on are never asked for: they fill the floor, under the panel.
room.item("slippers", "0:slippers", 50, within=(560, 510, 700, 595), turn=20)
room.item("briefcase", "0:briefcase", 70, within=(40, 480, 150, 590), turn=30)
room.item("cat", "B:siameseCat", 90, within=(420, 500, 560, 590), turn=55)
room.item("basket", "S:shopping-basket", 60, within=(700, 500, 830, 595))
room.item("ball", ball("#2a6a9a", 0.06), 30, within=(170, 520, 420, 595))
room.item("pear", "noto:pear", 26, within=(830, 500, 1000, 595))
room.multi("puzzle", [(puff("jigsaw-piece", mat(c, 0.5, age=6), 0.5), 22, dict(within=(160, 470, 660, 595), pose="lie", turn=t)) for c, t in (("#a03a2a", 10), ("#2a6a3a", 70), ("#2a4a8a", -30), ("#b08a2a", 40), ("#6a2a6a", -60))])
room.gem(22, within=left_shelves, colour="#1a8a40")
room.gem(22, within=(380, 330, 660, 380), cut=1)

room.second_visit(drop=("pear",), moves=22, moved_pieces=2, moved_gems=1)
# Left to find room anywhere, the second visit would stand the teapot in the plant's leaves, lean the violin on the
# reading chair's back and put the inkwell in the dark at the top of the left bookcase: they go to the table, the
# window seat, a shelf or the floor by the window.
for word, areas in (("teapot", (table_top, seat, (680, 220, 925, 350), (100, 220, 330, 350))), ("violin", (seat, (560, 420, 700, 486), (680, 280, 925, 350), (100, 280, 330, 350))), ("inkwell", (table_top, seat, (680, 220, 925, 350)))):
    thing = next(t for t in room.order[SECOND] if t.word == word)
    for area in areas:
        try:
            room.move_aside(thing, area, visit=SECOND)
            print(f"@ {thing.symbol} goes to {area}", flush=True)
            break
        except AssertionError as refused:
            print(f"@ {refused}", flush=True)
room.scenery("candlesticks", "books", "curtains", "candles", "papers", "table", "chair", "armchair", "plant", "ladder", "rug", "window")

room.bake(exposure=1.35, shaft=(420, 80, 620, 330, 160, 300, 0.25))
