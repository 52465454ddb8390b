"""Ashgrove, room 5: the lady's bedchamber. A canopied bed against the back wall, a dressing table with its
looking glass on the left, a wardrobe and a moonlit window on the right, a chest at the foot of the bed. The
overlay is the near bedpost with its drawn-back curtain."""
import math

from kit import *
from kit.camera import to_stage
from kit.room import FIRST, SECOND, NoRoom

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
# A lamp table before the wardrobe, for the ornaments that would otherwise stand on the wardrobe's top.
group(lambda: table(0.65, 0.45, 0.68, walnut), (2.0, -1.45, 0), 0)
# And a shelf over the night table.
shelf_unit(-1.6, -0.55, (1.35,), walnut, 0.22)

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



def top_of(x0, x1, y0, y1, z):
    """The stage rectangle where the foot of a thing standing on a flat top falls, a little in from its edges."""
    corners = [to_stage((x, y, z)) for x in (x0 + 0.05, x1 - 0.05) for y in (y0 + 0.04, y1 - 0.05)]
    return tuple(round(f(c[k] for c in corners)) for f, k in ((min, 0), (min, 1), (max, 0), (max, 1)))


dressing = top_of(-2.9, -1.7, -0.5, 0.0, 0.78)
bed = (330, 320, 760, 420)
# Its lid, down to where the panel begins.
chest = top_of(-0.3, 1.5, -2.5, -2.1, 0.5)
chest = chest[:3] + (min(chest[3], 478),)
night_table = top_of(-1.25, -0.75, -0.85, -0.35, 0.6)
lamp_table = top_of(1.675, 2.325, -1.675, -1.225, 0.68)
# Seen almost edge on: a foot on it meets the wall just above, and steps out onto the board.
wall_shelf = top_of(-1.6, -0.55, -0.22, 0.0, 1.35)
wall_shelf = (wall_shelf[0], wall_shelf[1] - 8, wall_shelf[2], wall_shelf[1] - 1)
print(f"@ the tops: {dressing, chest, night_table, lamp_table, wall_shelf}", flush=True)
sill = (720, 300, 860, 340)
floor_left, floor_right = (200, 400, 440, 486), (760, 400, 1000, 486)
for area in (dressing, bed, chest, sill, lamp_table, night_table, wall_shelf, floor_left, floor_right):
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
room.item("teacup", "S:cup", 24, within=wall_shelf)
room.item("clock", "noto:mantelpiece-clock", 34, within=night_table)
room.item("owl", "noto:owl", 32, within=lamp_table)
room.item("hatbox", lathe([(0, 0), (0.16, 0), (0.16, 0.16), (0.165, 0.16), (0.165, 0.2), (0, 0.2)], mat("#d8b8b0", 0.6, age=6)), 34, within=(330, 300, 760, 420))
room.item("vase", vase(mat("#5a9a80", 0.3, age=10), 2), 38, within=sill)
room.item("cat", "S:cat", 56, within=bed)
room.item("butterfly", "noto:butterfly", 24, within=(300, 90, 700, 230), pose="hang", roll=15)
room.item("violin", "noto:violin", 60, within=bed, roll=-30)
room.item("thread", spool("#c84a58"), 22, within=dressing)
room.item("scissors", "0:cissors_swap", 30, within=dressing, pose="lie")
room.item("gloves", "noto:gloves", 30, within=bed, pose="lie")
room.item("umbrella", "noto:closed-umbrella", 54, within=(895, 400, 1010, 470))
room.item("letter", "noto:envelope", 28, within=bed, pose="lie")
room.item("toothbrush", "noto:toothbrush", 30, within=sill, pose="lie")
room.item("snail", "noto:snail", 22, within=(280, 330, 1000, 470))
room.item("key", puff("old-key", metallic=0.5), 30, within=(840, 220, 910, 330), pose="hang", roll=-40)
room.item("bell", bell(SILVER), 26, within=wall_shelf)
room.item("crown", puff("crown", GILT, 1.4), 28, within=lamp_table)
room.item("apple", "noto:red-apple", 22, within=sill)
room.item("hourglass", hourglass(), 28, within=wall_shelf)
room.item("rocking horse", "0:caballito", 54, within=(20, 380, 420, 486), turn=25)
room.item("basket", "S:shopping-basket", 30, within=(20, 300, 860, 486))
# A bow hung on the wall: the bed and the chest have no room left for it.
room.item("ribbon", "noto:ribbon", 30, within=(260, 120, 420, 230), pose="hang")
room.item("mouse", "noto:mouse", 24, within=(20, 360, 1000, 470))
room.item("lantern", lantern(), 40, within=(280, 330, 1000, 470))
room.item("dog", "B:bulldog", 70, within=(420, 480, 760, 595), turn=-30)
room.item("boots", "0:bootie", 44, within=(20, 480, 420, 595), turn=30)
room.item("kite", "noto:kite", 40, within=(20, 480, 1000, 595), pose="lie")
# Pale gold: in the second visit a red stone was lost on the red counterpane.
room.gem(20, within=lamp_table, colour="#e8d060")
room.gem(20, within=bed, cut=1)
room.gem(20, within=wall_shelf, colour="#1a50c0")

# What found room only high up (the wardrobe's top, the cornice, the canopy), on the pillows or the headboard, on the
# wainscot's cap or on a candlestick comes down where things are put.
left_cap = (0, 280, 92, 345)
candlestick = tuple(round(v) for v in to_stage((-1.06, -0.6, 0.6))[:2] + to_stage((-0.94, -0.6, 0.6))[:2])
candle_top = (candlestick[0] - 8, candlestick[1] - 90, candlestick[2] + 8, candlestick[1] - 12)


def perched(visit):
    def test(thing):
        if visit == SECOND and FIRST in thing.spots and not thing.moved(SECOND):
            return False  # where it stood in the first visit, which moving now would count as a move
        x, y, z = thing.spots[visit].location
        x0, _, x1, y1 = thing.spots[visit].box
        on_bed = -0.5 < x < 1.7 and -2.2 < y < 0.05
        # A bear, a doll or a cat may sit against the pillows; nothing else stands on them.
        pillows = on_bed and z > 0.86 and thing.word not in ("teddy bear", "doll", "cat")
        cap = abs(z - 0.9) < 0.06 and (y > -0.15 or x < -2.95) and not on_bed
        # An umbrella stands on the floor, or leans there.
        raised = thing.word == "umbrella" and z > 0.1
        return z > 1.9 or pillows or cap or raised or any(a < (x0 + x1) / 2 < c and b < y1 < d for a, b, c, d in (left_cap, candle_top))
    return test


places = (lamp_table, wall_shelf, night_table, chest, dressing, bed, floor_left, floor_right, (20, 380, 200, 486), sill)
room.keep_off(perched(FIRST), places)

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
for word, areas in (("scissors", (floor_left, floor_right, chest)), ("apple", ((450, 290, 800, 350), dressing, sill)),
                    ("gloves", (bed, chest, dressing, night_table))):
    thing = next(t for t in room.order[SECOND] if t.word == word)
    if not thing.moved(SECOND):
        continue
    try:
        room.move_aside(thing, areas, visit=SECOND)
    except NoRoom:
        print(f"@ {thing.symbol} finds no room in its own places and stays where the visit put it", flush=True)

# Every gem moves in the second visit: one that found nowhere to go among the regions is given a place here.
for gem in room.gem_order[SECOND]:
    if not gem.moved(SECOND):
        room.move_aside(gem, places + (bed, sill), visit=SECOND)
        print(f"@ {gem.symbol} moves to {[round(v) for v in gem.spots[SECOND].box]}", flush=True)

room.keep_off(perched(SECOND), places, visit=SECOND)

room.bake(exposure=1.4, shaft=(740, 60, 880, 330, -200, 300, 0.2), shadow=(0.002, 0.003, 0.01))
