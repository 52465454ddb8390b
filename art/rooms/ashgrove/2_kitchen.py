"""Ashgrove, room 2: the kitchen. A stone hearth with a hanging pot fills the back wall, a dresser of plates
stands to the left, a window with a sink to the right, and a long scrubbed table in front. The foreground
overlay is a bench end and a braid of onions hanging from the nearest beam."""
import math

from kit import *
from kit.camera import to_stage
from kit.room import FIRST, SECOND

room = Room("ashgrove", 2, "kitchen")
camera((0.25, -5.5, 1.75), (0.0, 0, 1.05), 24)

oak = wood("#3a2410", "#7a5028")
scrubbed = wood("#6a5034", "#b09470", (2, 30, 30), 0.6)
limewash = mat("#b8a888", 0.9, age=1.6)
stones = stone("#5a4a3a", "#9a8a70")
hearth_stone = stone("#4a3c30", "#8a7a64")
blue_delft = mat("#dfe6ee", 0.25, age=10)
copper_pan = COPPER

flagstones(-3.6, 3.6, -6, 0, stone("#4a4036", "#857662"))
box(-3.6, 3.6, -6, 0.3, 3.1, 3.2, limewash)
beams(-3.4, 3.4, -6, 0, 3.1, oak, 0.85, 0.2)
wall(-3.6, 3.6, 0, 3.1, limewash, openings=[(1.4, 2.5, 1.1, 2.3)])
for x, turn in ((-3.2, 90), (3.2, -90)):
    group(lambda: wall(-3, 3, 0, 3.1, limewash, thickness=0.1), (x, -3, 0), turn)

# The hearth: a deep stone opening with a fire, a crane and a pot.
soot = mat("#1a1410", 0.95)
blocks(-1.3, -0.9, 0, 1.55, -0.45, hearth_stone, 0.3, 0.16, 0.45)
blocks(0.7, 1.1, 0, 1.55, -0.45, hearth_stone, 0.3, 0.16, 0.45)
blocks(-1.3, 1.1, 1.82, 3.1, -0.45, hearth_stone, 0.3, 0.16, 0.45)
blocks(-0.9, 0.7, 0, 1.55, -0.02, soot, 0.25, 0.14, 0.05)
box(-0.9, 0.7, -0.45, -0.02, 1.5, 1.56, soot, 0)
box(-1.4, 1.2, -0.6, -0.45, 1.55, 1.75, oak, 0.02)
box(-1.45, 1.25, -0.62, 0, 1.75, 1.82, oak, 0.01)
box(-0.9, 0.7, -0.45, -0.02, 0, 0.05, hearth_stone, 0.01)
model("S:wood_logs", (-0.1, -0.25, 0.0), 80, 0.6, tint="#554038")
fire(-0.1, -0.25, 0.1, 22)
lathe([(0, 0), (0.18, 0), (0.22, 0.1), (0.2, 0.25), (0.16, 0.28), (0, 0.28)], IRON, (-0.1, -0.25, 0.62))
box(-0.115, -0.085, -0.27, -0.23, 0.9, 1.5, IRON, 0.004)

# The dresser, with plates standing on its rack.
cabinet(-3.0, -1.7, 0.9, oak, 0.5, 2)
shelf_unit(-3.0, -1.7, (1.35, 1.75, 2.15), oak, 0.22)
box(-3.02, -1.68, -0.03, 0, 0.9, 2.25, oak, 0.01)
for x in (-3.02, -1.72):
    box(x, x + 0.04, -0.25, 0, 0.9, 2.25, oak, 0.01)
for z in (1.35, 1.75, 2.15):
    for k in range(5):
        for part in group(lambda: plate(blue_delft), (-2.9 + k * 0.25, -0.05, z + 0.13), 0):
            part.rotation_euler.x = math.radians(80)

# The window, the sink and a shelf of jars to the right.
window(1.4, 2.5, 1.1, 2.3, 0.0, oak, (2, 2))
picture(-4, 8, -2, 6, 6, landscape(("#26304a", "#d08a50"), ["#5a5a50", "#3a4030", "#1e2418"], (180, 90), 5), 1.1)
box(1.2, 2.7, -0.6, 0, 0, 0.85, stones, 0.02)
box(1.25, 2.65, -0.65, 0, 0.85, 0.92, stone("#7a7060", "#a89c88"), 0.01)
shelf_unit(2.7, 3.15, (1.2, 1.6, 2.0), oak, 0.25)
jars_row(2.72, 3.12, 1.2, -0.13, [mat("#b0a080", 0.4, age=8), mat("#6a7a50", 0.3, age=8), CERAMIC])
jars_row(2.72, 3.12, 1.6, -0.13, [mat("#a06040", 0.4, age=8), CERAMIC])

# Pans and herbs hang from the beams; a long table in front.
for x, size in ((-1.6, 0.16), (-1.2, 0.2), (1.0, 0.18), (1.4, 0.14)):
    lathe([(0, 0), (size, 0), (size * 1.05, size * 0.45), (size * 0.98, size * 0.45), (0, 0.02)], copper_pan, (x, -1.3, 2.35))
    box(x - 0.01, x + 0.01, -1.32, -1.28, 2.45, 2.9, IRON, 0)
group(lambda: table(2.6, 1.0, 0.8, scrubbed, 0.09), (-0.3, -2.2, 0), -3)
# What a cook leaves on a table: a cloth, a board, plates and a flour crock.
group(lambda: box(-0.5, 0.5, -0.42, 0.42, 0.8, 0.805, LINEN, 0), (-1.0, -2.25, 0), -8)
group(lambda: box(-0.22, 0.22, -0.14, 0.14, 0.8, 0.83, wood("#8a6a40", "#c0a070"), 0.008), (0.55, -2.05, 0), 12)
for x, y in ((-1.3, -2.4), (-0.5, -1.9), (0.2, -2.5)):
    group(lambda: plate(blue_delft), (x, y, 0.805), 0)
lathe([(0, 0), (0.1, 0), (0.11, 0.18), (0.09, 0.22), (0, 0.22)], CERAMIC, (0.95, -1.85, 0.8))
for x in (-2.4, -2.0, 2.0, 2.4):
    for k in range(3):
        lathe([(0, 0), (0.05, 0.05), (0.03, 0.25), (0, 0.3)], mat("#5a6a30", 0.8, age=4), (x + k * 0.08, -2.6, 2.6))
model("0:barrel", (2.6, -1.4, 0), 10, 0.8)
model("0:crate", (-2.6, -2.6, 0), 15, 0.7, tint="#a08060")
group(lambda: book_pile(1), (2.6, -1.4, 0.72), 30)

with room.overlay():
    # The end of a bench in the nearest corner, and a braid of onions from the front beam.
    group(lambda: (box(-0.25, 0.25, -0.2, 0.2, 0.42, 0.48, oak, 0.015), box(-0.2, -0.12, -0.18, 0.18, 0, 0.42, oak), box(0.12, 0.2, -0.18, 0.18, 0, 0.42, oak)), (-1.35, -3.3, 0), 20)
    for k in range(9):
        onion = lathe([(math.sin(a / 10 * math.pi) * 0.05, (1 - math.cos(a / 10 * math.pi)) * 0.055) for a in range(11)], mat("#a8703a", 0.6, age=6), (1.3 + 0.03 * math.sin(k * 2.1), -3.3, 2.55 - k * 0.07))

light((-1.6, -2.6, 2.4), "#ffc890", 55, 0.5)
light((-0.3, -2.2, 1.6), "#ffb070", 25, 0.3)
light((2.0, 0.8, 1.8), "#8aa8e0", 30, 0.6, (2.0, -1, 1.0), 60)
light((0.3, -5.0, 2.3), "#a8b8e0", 40, 2.5, (0, 0, 1))
candle((-0.9, -2.3, 0.8), 0.14, 6)
candle((2.0, -0.3, 0.92), 0.1, 4)


# The flags by the barrel, where the fire and the window do not reach.
glow(868, 436, "#ffc890", 8)
room.scenery("candles", "candlesticks", "plates", "pans", "logs", "jars", "onions", "fire", "pot", "barrel", "crate", "table", "bench")

dresser = (40, 180, 270, 380)
# The dresser's counter and the table's top, where they lie on the stage.
left, top, _ = to_stage((-2.95, -0.1, 0.9))
right, bottom, _ = to_stage((-1.75, -0.45, 0.9))
dresser_top = (left, top, right, bottom)
table_top = (150, 385, 680, 450)
print(f"@ the dresser's counter: {[round(v) for v in dresser_top]}", flush=True)
# The sink's stone top, short of the window's sill.
left, top, _ = to_stage((1.3, -0.1, 0.92))
right, bottom, _ = to_stage((2.6, -0.6, 0.92))
sink_top = (left, top, right, bottom)
print(f"@ the sink's top: {[round(v) for v in sink_top]}", flush=True)
mantel = (310, 215, 640, 245)
jar_shelves = (900, 200, 1015, 330)
hearth_floor = (360, 420, 600, 470)
barrel_top = (880, 370, 995, 400)
for area in (dresser_top, table_top, sink_top, mantel):
    room.region(*area)

room.item("kettle", "B:boiler", 44, within=mantel)
room.item("teapot", "S:teapot", 42, within=table_top, turn=70)
room.item("rolling pin", scroll(mat("#c8a878", 0.6, age=6)), 54, within=table_top, turn=20)
room.item("jug", jug(blue_delft), 34, within=dresser_top, turn=30)
room.item("bowl", bowl(mat("#b86a3a", 0.4, age=8)), 40, within=table_top)
room.item("mortar", mortar(), 34, within=sink_top)
# Turned in pale beech and stood among the plates: a dark mill was lost on the dresser's dark back.
mill = pepper_mill()
mill.data.materials[0] = wood("#9a6a3a", "#d8b07a", rough=0.3)
room.item("pepper mill", mill, 32, within=dresser)
room.item("egg cup", egg_cup(), 22, within=table_top)
room.item("bread", "0:bread", 44, within=table_top, turn=30)
room.item("cheese", "noto:cheese-wedge", 32, within=table_top)
room.item("apple", "noto:red-apple", 22, within=dresser_top)
room.item("lemon", "noto:lemon", 24, within=sink_top)
room.item("carrot", "noto:carrot", 34, within=table_top, pose="lie", roll=30)
room.item("garlic", "noto:garlic", 24, within=mantel)
room.item("mushroom", "noto:brown-mushroom", 24, within=table_top)
room.item("fish", "noto:fish", 44, within=sink_top, pose="lie")
room.item("drumstick", "noto:poultry-leg", 30, within=table_top, pose="lie")
room.item("honey", "noto:honey-pot", 30, within=dresser_top)
room.item("salt", "noto:salt", 26, within=mantel)
room.item("tankard", tankard(), 28, within=dresser_top, turn=-40)
room.item("teacup", "S:cup", 24, within=sink_top)
room.item("milk", "noto:glass-of-milk", 26, within=table_top)
room.item("cupcake", "0:cupcake", 22, within=mantel)
room.item("croissant", "noto:croissant", 32, within=table_top)
room.item("pretzel", "noto:pretzel", 30, within=dresser, pose="hang")
room.item("pie", "noto:pie", 38, within=table_top)
room.item("mouse", "noto:mouse", 26, within=hearth_floor)
room.item("pear", "noto:pear", 24, within=jar_shelves)
room.item("butter", "0:butter", 44, within=jar_shelves)
room.item("bottle", bottle("#6a3a20"), 38, within=sink_top)
room.item("teaspoon", "B:spoon", 34, within=table_top, pose="lie", turn=40)
room.item("goblet", goblet(PEWTER), 26, within=dresser_top)
room.item("hourglass", hourglass(), 28, within=mantel)
room.item("bell", bell(), 28, within=jar_shelves)
room.item("basket", "S:shopping-basket", 40, within=(250, 380, 700, 470))
# Never asked for: on the floor, under the panel.
room.item("cat", "S:cat", 70, within=(300, 490, 700, 595), turn=-40)
room.item("broom", "S:broom", 160, within=(880, 430, 1010, 595), roll=6)
room.item("chicken", "0:chicken", 70, within=(40, 500, 200, 595), turn=-50)
room.item("ladle", lathe([(0, 0), (0.05, 0), (0.055, 0.03), (0.01, 0.04), (0.008, 0.35), (0, 0.36)], PEWTER), 50, within=(200, 510, 420, 595), pose="lie")
room.item("spinning top", spinning_top(), 24, within=(420, 510, 640, 595))
room.item("slippers", "0:slippers", 46, within=(300, 520, 640, 595), turn=30)
eggs = [(lathe([(math.sin(a / 12 * math.pi) * 0.022, (1 - math.cos(a / 12 * math.pi)) * 0.03) for a in range(13)], mat("#e8d8b8", 0.5)), 14, dict(within=area)) for area in ((150, 480, 640, 500), (40, 480, 300, 500), (650, 470, 900, 500), (300, 480, 640, 500), (700, 480, 1000, 500))]
room.multi("eggs", eggs)
room.gem(20, within=dresser)
room.gem(20, within=mantel, cut=1)
# By the window over the sink, and on the hearth stones by the fire: the crowded table and the shelves high in
# the shadowed corner left them only the bare plaster.
room.gem(20, within=sink_top, cut=0, colour="#1a50c0")
room.gem(20, within=(380, 335, 620, 385), cut=1, colour="#c01830")

room.second_visit(drop=("bell",), moves=17, later=(("milk", 33), ("pie", 38)), overlay_shift=(-60, 0), added=[
    (40, "walnut", "noto:chestnut", 20, dict(within=(150, 470, 640, 520))),
    (41, "wooden spoon", "B:spoon", 40, dict(within=(40, 500, 300, 595), pose="lie")),
    (42, "scissors", "0:cissors_swap", 36, dict(within=(640, 500, 900, 595), pose="lie")),
    (43, "gloves", "noto:gloves", 26, dict(within=(300, 500, 640, 595))),
    (44, "lantern", lantern(), 44, dict(within=(700, 480, 1000, 595))),
    (45, "coins", coin_stack(5), 16, dict(within=(150, 470, 640, 520))),
])

# The pans hang from the beams on their chains, the jars' lids are no shelf, and the flags are no place for the
# crockery: what the second visit puts on a pan or a jar, or down on the floor when it stood higher, goes to a table
# or a shelf.
pans = ((200, 60, 345, 125), (630, 60, 775, 125))


def out_of_place(thing):
    if FIRST in thing.spots and not thing.moved(SECOND):
        return False  # where it stood in the first visit, which moving now would count as a move
    box = thing.spots[SECOND].box
    on_a_pan = any(x0 < (box[0] + box[2]) / 2 < x1 and y0 < box[3] < y1 for x0, y0, x1, y1 in pans)
    x, y, z = thing.spots[SECOND].location
    on_a_jar = x > 2.65 and y > -0.3 and min(abs(z - board) for board in (1.2, 1.6, 2.0)) > 0.03
    fell = FIRST in thing.spots and thing.spots[SECOND].location.z < 0.05 <= thing.spots[FIRST].location.z
    return on_a_pan or on_a_jar or fell


room.keep_off(out_of_place, (table_top, dresser_top, sink_top, mantel, dresser, jar_shelves, barrel_top), visit=SECOND)

room.bake(exposure=1.3, shaft=(700, 120, 880, 330, -200, 300, 0.18))
