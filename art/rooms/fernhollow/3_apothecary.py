"""Fernhollow, room 3: the herbalist's hut. Shelves of jars and bottles, bundles of herbs drying from the beams,
a cauldron on the hearth, a work table by the window where the moon looks in. The overlay is a hanging bundle of
herbs and the corner of a cupboard in the near left."""
import math

from kit import *
from kit.room import SECOND

room = Room("fernhollow", 3, "herbalist's hut")
camera((0.2, -5.4, 1.65), (0.0, 0, 1.15), 24)

grey_wood = wood("#2a3032", "#5a6464", (2, 30, 30), 0.7)
dark_wood = wood("#181c1e", "#3a4244", (30, 30, 2), 0.6)
floor = wood("#22282a", "#4a5254", (35, 2, 2), 0.6)
plaster = mat("#4a5456", 0.95, age=1.5)
herb = mat(lambda m: multiply(m, linear("#4a6a48"), per_island(m, 0.5)), 0.8, age=0)
dried = mat(lambda m: multiply(m, linear("#7a6a48"), per_island(m, 0.6)), 0.85, age=0)
potions = [glass(c, 0.08) for c in ("#30a090", "#7040b0", "#a0c0d0", "#2a5a40", "#503080")]

planks(-3.6, 3.6, -6, 0, floor)
box(-3.6, 3.6, -6, 0.3, 3.0, 3.1, dark_wood)
beams(-3.4, 3.4, -6, 0, 3.0, grey_wood, 0.8, 0.18)
wall(-3.6, 3.6, 0, 3.0, plaster, openings=[(0.9, 1.9, 1.0, 2.2)])
for x, turn in ((-3.2, 90), (3.2, -90)):
    group(lambda: wall(-3, 3, 0, 3.0, plaster, thickness=0.1), (x, -3, 0), turn)
window(0.9, 1.9, 1.0, 2.2, 0.0, grey_wood, (2, 2))
picture(-4, 8, -2, 8, 7, landscape(("#060c1a", "#24345a"), ["#1c2840", "#121a2c", "#080c14"], (160, 60), 93, ("pine-tree",), stars=70), 1.2)

# Shelves of jars and bottles on the left, a hearth with a cauldron in the middle.
shelf_unit(-3.0, -0.9, (0.9, 1.35, 1.8, 2.25), grey_wood, 0.3)
for z in (0.9, 1.35, 1.8, 2.25):
    jars_row(-2.95, -0.95, z, -0.15, potions + [CERAMIC, mat("#5a4a3a", 0.5, age=8)])
blocks(-0.6, 0.6, 0, 1.3, -0.35, stone("#2a2c2c", "#5a5e5c"), 0.26, 0.14, 0.35)
box(-0.35, 0.35, -0.36, -0.34, 0.05, 0.7, mat("#0c0c0c", 0.95), 0)
# A board along the top of the chimney breast, where the stones' bevelled joints would tip what stands there.
box(-0.68, 0.68, -0.5, 0.0, 1.392, 1.44, grey_wood, 0.01)
fire(0.0, -0.5, 0.05, 10, 0.06)
lathe([(0, 0), (0.14, 0.02), (0.22, 0.12), (0.23, 0.25), (0.2, 0.32), (0.21, 0.34), (0, 0.33)], IRON, (0.0, -0.55, 0.2))
light((0.0, -0.7, 0.7), "#60e0c0", 8, 0.1)

# Herbs drying from the beams, a table under the window, a cupboard to the right.
twine = mat("#8a8070", 0.9)
for k in range(14):
    x = -2.6 + k * 0.4 + RANDOM.uniform(-0.05, 0.05)
    herb_bundle((x, -1.2 - (k % 3) * 0.4, 2.81), RANDOM.choice((herb, dried)), twine, length=0.36, stalks=18, leaf=0.045)
    box(x - 0.003, x + 0.003, -1.2 - (k % 3) * 0.4 - 0.003, -1.2 - (k % 3) * 0.4 + 0.003, 2.8, 3.0, twine, 0)
group(lambda: table(1.5, 0.7, 0.85, grey_wood), (1.4, -0.6, 0), 0)
cabinet(2.2, 3.1, 1.6, dark_wood, 0.45, 2)
group(lambda: book_pile(3), (2.6, -0.25, 1.6), 15)
model("0:barrel", (-2.2, -2.4, 0), 0, 0.7)
group(lambda: book_pile(2), (1.0, -0.6, 0.85), -20)
# Clutter on the floor: logs by the hearth, sacks and crates, a chair, a second barrel, a rug.
model("S:wood_logs", (-0.9, -0.7, 0), 20, 0.7)
model("0:crate", (-1.4, -1.4, 0), 15, 0.55, tint="#5a6a6a")
model("0:crate", (-1.9, -0.9, 0), 40, 0.45, tint="#4a5a5a")
model("0:antiqueChair", (0.9, -1.4, 0), -40, 1.0, tint="#4a5a5a")
model("0:barrel", (2.6, -1.6, 0), 30, 0.6)
for x, y in ((-2.6, -1.2), (-2.9, -0.8)):
    lathe([(0, 0), (0.18, 0.02), (0.22, 0.2), (0.16, 0.4), (0.06, 0.48), (0, 0.5)], mat("#5a5a48", 0.95, age=6), (x, y, 0), segments=10)
# A low crate by the hearth, where a sack's rounded top drew what the table had no room for.
model("0:crate", (0.55, -0.5, 0), 10, 0.4, tint="#4a5a5a")
rug(1.4, 2.2, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.3, -2.2, 0), 90)
group(lambda: papers(6, 0.3), (1.5, -0.55, 0.86), 0)
shelf_unit(2.2, 3.1, (2.0,), grey_wood, 0.25)
jars_row(2.25, 3.05, 2.0, -0.1, potions)

with room.overlay():
    # A cupboard corner and a hanging bundle of herbs, nearest the camera on the left.
    box(-2.4, -1.9, -3.4, -2.9, 0, 2.2, dark_wood, 0.02)
    for k in range(5):
        top = (-1.6 + k * 0.07, -3.2, 2.51 - k * 0.03)
        herb_bundle(top, herb if k % 2 else dried, twine, length=0.46, stalks=22, leaf=0.04)
        box(top[0] - 0.003, top[0] + 0.003, -3.203, -3.197, top[2], 3.0, twine, 0)

sun((0.3, 1.0, -0.5), "#8aa8e0", 0.8, 0.03)
light((1.4, 0.8, 2.0), "#7a9ae0", 40, 0.6, (1.2, -1.5, 0.8), 70)
light((-1.0, -2.5, 2.6), "#8070c0", 80, 0.8)
light((-1.9, -1.6, 2.2), "#70c0b0", 45, 0.6, (-1.9, 0, 1.5), 90)
light((0.2, -5.0, 2.0), "#7a98d0", 90, 2.5, (0, 0, 1))
candle((1.8, -0.5, 0.85), 0.12, 5, SILVER)


# The top of the cupboard, in the shadow of the rafters.
glow(933, 232, "#c0d0f0", 6)
# The wall under the rafters, where the spider and the bat hang in both visits.
glow(520, 150, "#c0d0f0", 8)
glow(760, 130, "#c0d0f0", 8)
# The boards under the table and by the cupboard, beyond the fire's reach, where the second visit puts things.
glow(620, 455, "#c0d0f0", 8)
glow(760, 445, "#c0d0f0", 8)
glow(900, 450, "#c0d0f0", 8)
room.scenery("candles", "candlesticks", "jars", "bottles", "herbs", "cauldron", "fire", "table", "cupboard", "barrel", "books", "window", "logs", "crates", "chair", "sacks", "rug", "papers", "shelves")

shelves = (60, 140, 380, 360)
table_top = (560, 330, 800, 380)
# The band of the chimney breast's board that the eye sees from above.
mantel = (425, 257, 600, 272)
# The plaster between the shelves and the window: hung there, nothing hangs on the window's glass or frame.
wall_left = (380, 70, 620, 245)
cupboard_top = (820, 150, 1000, 220)
floor_area = (200, 400, 1000, 486)
for area in (shelves, table_top, floor_area):
    room.region(*area)

room.item("skull", "noto:skull", 28, within=shelves)
# On the crates by the shelves: the table is full, and beyond it the ball would sit on a sack's rounded top.
room.item("crystal ball", "noto:crystal-ball", 30, within=(195, 405, 310, 455))
room.item("black cat", "noto:black-cat", 40, within=floor_area)
room.item("owl", "noto:owl", 30, within=cupboard_top)
room.item("mortar", mortar(), 30, within=table_top)
room.item("hourglass", hourglass(), 26, within=shelves)
room.item("spider", "noto:spider", 24, within=wall_left, pose="hang")
room.item("bat", "noto:bat", 34, within=(400, 90, 880, 160), pose="hang")
room.item("moon", "noto:crescent-moon", 30, within=wall_left, pose="hang")
room.item("inkwell", inkwell(), 24, within=mantel)
room.item("key", puff("old-key", metallic=0.6), 28, within=(820, 230, 1000, 400), pose="hang", roll=-40)
room.item("frog", "noto:frog", 26, within=table_top)
room.item("mushroom", "noto:brown-mushroom", 22, within=shelves)
room.item("feather", "noto:feather", 32, within=table_top, pose="lie", roll=20)
# Seen almost edge on up there, so drawn long.
room.item("scroll", scroll(), 54, within=cupboard_top, turn=10)
room.item("magnifier", "noto:magnifying-glass-tilted-left", 32, within=table_top, pose="lie")
room.item("bell", bell(SILVER), 24, within=mantel)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("broom", "S:broom", 120, within=(820, 240, 1010, 486), roll=6)
# Both away from the hearth: before the fire their fronts are in its shadow and read as black.
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], IRON), 34, within=(600, 440, 900, 486))
room.item("lantern", lantern(), 32, within=(120, 440, 400, 486))
# On the cupboard by the books: the board over the hearth holds three, and beyond it the goblet stood in the cauldron.
room.item("goblet", goblet(SILVER), 24, within=(840, 228, 1000, 246))
# Dropped on the boards by the cupboard: the table is full, and beyond it the compass lay on a sack's rounded top.
room.item("compass", "noto:compass", 26, within=(700, 445, 900, 486), pose="lie")
room.item("lizard", "noto:lizard", 32, within=wall_left, pose="hang")
room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 24, within=wall_left, pose="hang")
room.item("bowl", bowl(mat("#6a7a80", 0.4, age=8)), 30, within=table_top)
room.item("apple", "noto:green-apple", 22, within=table_top)
# The kettle on the boards by the table, not in the hearth's shadow beside the fire.
room.item("kettle", "B:boiler", 30, within=(560, 440, 900, 486))
# Between the inkwell and the bell on the hearth's board: the jars leave the shelves no room for it.
room.item("ring", "noto:ring", 24, at=(500, 265))
# At the board's right end, where there is room for it: else it stood in the cauldron.
room.item("rose", "noto:wilted-flower", 30, within=(565, 257, 600, 271))
room.item("flask", flask("#30c0b0"), 26, within=cupboard_top)
# On the boards by the crates: beyond, it sat on the logs' rounded backs.
room.item("teapot", "S:teapot", 32, within=(120, 445, 420, 486), turn=50)
room.item("rat", "noto:rat", 30, within=floor_area)
# The boots by the crates, not dark before the hearth; the trumpet on the barrel, not on the logs' rounded backs.
room.item("boots", "0:bootie", 34, within=(120, 445, 420, 486), turn=30)
room.item("trumpet", "noto:trumpet", 36, within=(915, 420, 1015, 442))
room.item("basket", "S:shopping-basket", 40, within=(100, 490, 1000, 595))

room.second_visit(moves=35, choosable=30)
# A broom the height of a shelf's gap stood up among the jars is nowhere a player would look for it: on the boards.
broom = next(t for t in room.order[SECOND] if t.word == "broom")
if broom.spots[SECOND].box[3] < 420:
    room.move_aside(broom, (120, 445, 640, 486), visit=SECOND)

room.bake(exposure=2.3, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.12), shaft=(560, 120, 760, 330, -150, 300, 0.25))
