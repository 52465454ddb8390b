"""Ashgrove, room 5: the lady's bedchamber. A canopied bed against the back wall, a dressing table with its
looking glass on the left, a wardrobe and a moonlit window on the right, a chest at the foot of the bed. The
overlay is the near bedpost with its drawn-back curtain."""
import math

from kit import *
from kit.room import SECOND

room = Room("ashgrove", 5, "bedchamber")
camera((-0.3, -5.4, 1.7), (0.15, 0, 1.1), 24)

walnut = wood("#2e1a0e", "#6a4226")
painted = mat("#c8b898", 0.7, age=2)
floor = wood("#4a3020", "#8a6040", (35, 2, 2), 0.35)
paper = wallpaper("#5a3a44", "#c8a878", "leaf-swirl")
damask = mat("#7a2a3a", 0.8, age=5)
linen = mat("#e8dcc8", 0.85, age=6)

planks(-3.6, 3.6, -6, 0, floor)
box(-3.6, 3.6, -6, 0.3, 3.1, 3.2, painted)
wall(-3.6, 3.6, 0, 3.1, paper, openings=[(1.9, 2.8, 1.0, 2.5)])
wainscot(-3.6, 1.8, walnut, 0.9)
moulding(-3.6, 3.6, 2.9, 0, walnut, 3, 0.05)
for x, turn in ((-3.1, 90), (3.2, -90)):
    group(lambda: (wall(-3, 3, 0, 3.1, paper, thickness=0.1), wainscot(-3, 3, walnut, 0.9)), (x, -3, 0), turn)

# The bed with its canopy.
box(-0.4, 1.6, -2.1, 0, 0.25, 0.6, walnut, 0.02)
box(-0.35, 1.55, -2.05, -0.02, 0.6, 0.78, linen, 0.06)
box(-0.36, 1.56, -2.08, -0.8, 0.7, 0.82, damask, 0.05)
for px in (-0.1, 0.55, 1.2):
    lathe([(math.sin(a / 10 * math.pi) * 0.22, (1 - math.cos(a / 10 * math.pi)) * 0.09) for a in range(11)], linen, (px + 0.2, -0.25, 0.78))
box(-0.45, 1.65, -0.08, 0, 0.2, 1.6, walnut, 0.02)
for x in (-0.4, 1.6):
    for y in (-2.05, -0.05):
        lathe([(0.05, 0), (0.06, 0.1), (0.035, 0.3), (0.05, 0.8), (0.03, 1.0), (0.035, 2.4), (0, 2.45)], walnut, (x, y, 0))
box(-0.5, 1.7, -2.15, 0, 2.4, 2.55, walnut, 0.02)
curtain(-0.5, 0.0, -0.15, 0.3, 2.4, damask, 0.6)
group(lambda: curtain(-0.5, 0.0, 0, 0.3, 2.4, damask, 0.6), (1.2, -0.15, 0), 180)
box(-0.3, 1.5, -2.5, -2.1, 0, 0.5, walnut, 0.02)

# Dressing table and looking glass on the left, wardrobe and window on the right.
cabinet(-2.9, -1.7, 0.78, walnut, 0.5, 2)
box(-2.7, -1.9, -0.06, 0, 0.9, 1.9, mat("#b8c4c8", 0.04, 1.0))
frame(-2.75, -1.85, 0.85, 1.95, 0, 0.06, 0.05, GILT)
model("0:antiqueChair", (-2.3, -1.1, 0), 160, 1.0)
window(1.9, 2.8, 1.0, 2.5, 0.0, walnut, (2, 3))
picture(-3, 10, -2, 8, 8, landscape(("#0c1428", "#3a4a78"), ["#2a3450", "#1a2238", "#0c1020"], (120, 70), 17, stars=60), 0.9)
curtain(1.75, 2.3, -0.1, 0, 2.75, damask)
box(2.3, 3.15, -0.7, 0, 0, 2.2, walnut, 0.02)
panel(2.35, 3.1, 0.1, 2.1, -0.7, walnut)
group(lambda: book_pile(2), (-1.3, -0.9, 0), 30)
rug(1.8, 2.4, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.5, -3.1, 0), 0)
group(lambda: table(0.5, 0.5, 0.6, walnut), (-1.0, -0.6, 0), 0)

with room.overlay():
    # The near bedpost and its curtain, on the right edge.
    lathe([(0.06, 0), (0.075, 0.12), (0.045, 0.35), (0.065, 0.9), (0.04, 1.1), (0.045, 3.0), (0, 3.05)], walnut, (1.2, -3.6, 0))
    curtain(1.2, 1.95, -3.62, 0.0, 3.0, damask, 0.45)

light((0.5, -2.5, 2.5), "#ffc0a0", 35, 0.6)
light((2.0, -1.8, 2.2), "#ffc0a0", 20, 0.4, (2.7, -0.7, 1.2), 90)
light((2.35, 0.6, 1.9), "#7a98e0", 40, 0.6, (2.0, -1.5, 0.8), 70)
light((0.0, -5.0, 2.2), "#9aaad8", 35, 2.5, (0, 0, 1))
candle((-2.75, -0.3, 0.78), 0.14, 5)
candle((-1.9, -0.3, 0.78), 0.1, 4)
candle((-1.0, -0.6, 0.6), 0.12, 5)


# Candlelight spilling over the dressing table, the floor before it and by the night table, the foot of the bed
# and the window corner, where small things lie that the room's few lamps leave in the dark.
for px, py, watts in ((150, 335, 6), (110, 440, 9), (300, 440, 9), (345, 430, 7), (415, 452, 7), (540, 440, 8), (790, 425, 9), (790, 320, 5)):
    glow(px, py, "#ffc8a0", watts, in_mirrors=False)
room.scenery("candlesticks", "bed", "pillows", "curtains", "mirror", "wardrobe", "chair", "rug", "candles", "books", "window")

dressing = (20, 300, 300, 350)
bed = (330, 320, 760, 420)
chest = (380, 420, 700, 460)
night_table = (280, 330, 420, 370)
wardrobe_top = (800, 80, 960, 130)
sill = (720, 300, 860, 340)
for area in (dressing, bed, chest, sill):
    room.region(*area)

room.item("perfume", perfume_bottle(), 28, within=dressing)
room.item("comb", "0:comb", 36, within=dressing, pose="lie")
room.item("necklace", "noto:prayer-beads", 34, within=dressing, pose="lie")
room.item("ring", "noto:ring", 24, within=dressing)
room.item("lipstick", "noto:lipstick", 26, within=dressing)
room.item("teddy bear", "0:teddyBear", 46, within=bed, turn=-20)
room.item("doll", "S:doll", 50, within=bed)
room.item("slippers", "0:slippers", 40, within=chest, turn=20)
room.item("hat", "S:chapeau", 44, within=chest)
room.item("handbag", "0:handbag", 40, within=chest, turn=20)
room.item("jewel box", "noto:treasure-chest", 30, within=dressing)
room.item("rose", "noto:rose", 32, within=night_table, pose="lie")
room.item("teacup", "S:cup", 24, within=night_table)
room.item("clock", "noto:mantelpiece-clock", 34, within=night_table)
room.item("owl", "noto:owl", 32, within=wardrobe_top)
room.item("hatbox", lathe([(0, 0), (0.16, 0), (0.16, 0.16), (0.165, 0.16), (0.165, 0.2), (0, 0.2)], mat("#d8b8b0", 0.6, age=6)), 34, within=(330, 300, 760, 420))
room.item("vase", vase(mat("#5a9a80", 0.3, age=10), 2), 38, within=sill)
room.item("cat", "S:cat", 56, within=bed)
room.item("butterfly", "noto:butterfly", 24, within=(300, 90, 700, 230), pose="hang", roll=15)
room.item("violin", "noto:violin", 60, within=bed, roll=-30)
room.item("thread", spool("#c84a58"), 22, within=dressing)
room.item("scissors", "0:cissors_swap", 30, within=dressing, pose="lie")
room.item("gloves", "noto:gloves", 30, within=bed, pose="lie")
room.item("umbrella", "noto:closed-umbrella", 54, within=(860, 280, 1010, 470))
room.item("letter", "noto:envelope", 28, within=bed, pose="lie")
room.item("toothbrush", "noto:toothbrush", 30, within=sill, pose="lie")
room.item("snail", "noto:snail", 22, within=(280, 330, 1000, 470))
room.item("key", puff("old-key", metallic=0.5), 30, within=(840, 220, 910, 330), pose="hang", roll=-40)
room.item("bell", bell(SILVER), 26, within=night_table)
room.item("crown", puff("crown", GILT, 1.4), 28, within=wardrobe_top)
room.item("apple", "noto:red-apple", 22, within=sill)
room.item("hourglass", hourglass(), 28, within=chest)
room.item("rocking horse", "0:caballito", 54, within=(20, 380, 420, 486), turn=25)
room.item("basket", "S:shopping-basket", 30, within=(20, 300, 860, 486))
room.item("ribbon", "noto:ribbon", 30, within=bed, pose="lie")
room.item("mouse", "noto:mouse", 24, within=(20, 360, 1000, 470))
room.item("lantern", lantern(), 40, within=(280, 330, 1000, 470))
room.item("dog", "B:bulldog", 70, within=(420, 480, 760, 595), turn=-30)
room.item("boots", "0:bootie", 44, within=(20, 480, 420, 595), turn=30)
room.item("kite", "noto:kite", 40, within=(20, 480, 1000, 595), pose="lie")
room.gem(20, within=dressing)
room.gem(20, within=bed, cut=1)
room.gem(20, within=wardrobe_top, colour="#1a50c0")

room.second_visit(drop=("kite",), moves=19, later=(("owl", 33), ("ribbon", 12)), added=[
    (39, "shell", "noto:spiral-shell", 24, dict(within=(20, 480, 1000, 595))),
    (40, "coins", coin_stack(6), 16, dict(within=(20, 480, 1000, 595))),
    (41, "flask", flask("#7040a0"), 30, dict(within=(20, 480, 1000, 595))),
    (42, "goblet", goblet(), 28, dict(within=(20, 480, 1000, 595))),
    (43, "globe", globe(), 44, dict(within=(20, 480, 1000, 595))),
])
# Left to find room anywhere, the scissors would lie up on the cornice, the apple in the dark under the chair and the
# gloves high on the wardrobe: the scissors go to the lit floor, the apple among the pillows or on a table by the
# wall, about as far off as it lay before, and the gloves to the bed, the chest or a table.
for word, areas in (("scissors", ((200, 400, 440, 486), (760, 400, 1000, 486), chest)), ("apple", ((450, 290, 800, 350), dressing, sill)),
                    ("gloves", (bed, chest, dressing, night_table))):
    thing = next(t for t in room.order[SECOND] if t.word == word)
    for area in areas:
        try:
            room.move_aside(thing, area, visit=SECOND)
            break
        except AssertionError:
            continue  # no room there: try the next

room.bake(exposure=1.4, shaft=(740, 60, 880, 330, -200, 300, 0.2), shadow=(0.002, 0.003, 0.01))
