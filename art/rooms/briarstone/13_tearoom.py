"""Briarstone, room 13: the tea room over the bridge. Rose-striped paper above cream panelling, a deep bay window on
the river with the sun low behind the town, little round tables under lace cloths, a dresser of painted china,
a cake cabinet and a brass chandelier. The camera sits at a table, low and close. The overlay is the back
of a bentwood chair and the edge of a laid table at the near right."""
import math

from kit import *
from kit.room import FIRST

room = Room("briarstone", 13, "tea room")
camera((0.5, -4.6, 1.3), (-0.1, 0, 1.15), 25)

paper = wallpaper("#e8c8c0", "#a85a5a", "rose", 0.26)
cream = mat("#ece0c8", 0.7, age=4)
walnut = wood("#3a2010", "#7a4a28", (30, 2, 2), 0.35)
floor = wood("#5a3420", "#9a6a48", (2, 35, 2), 0.4)
lace = mat(lambda m: multiply(m, linear("#f4f0e6"), per_island(m, 0.95)), 0.85, age=3)
china = [mat(c, 0.2, age=6) for c in ("#f0ecf0", "#6a8ac8", "#e8c8d0", "#a8d0b8", "#f0e0a0")]
mint = mat("#a8d0b8", 0.5, age=5)

planks(-4, 4, -6, 0, floor, 0.12)
box(-4, 4, -6, 0.3, 3.0, 3.1, cream)
wall(-4, 4, 0, 3.0, paper, openings=[(-1.4, -0.5, 0.8, 2.5), (-0.45, 0.45, 0.8, 2.5), (0.5, 1.4, 0.8, 2.5)])
wainscot(-4, -1.4, cream, 0.9)
wainscot(1.4, 4, cream, 0.9)
moulding(-4, 4, 2.85, 0, cream, 3, 0.05)
for x, turn in ((-3.3, 90), (3.3, -90)):
    group(lambda: (wall(-3, 3, 0, 3.0, paper, thickness=0.1), wainscot(-3, 3, cream, 0.9)), (x, -3, 0), turn)
# The window seat under three tall sashes, cushioned in mint.
box(-1.5, 1.5, -0.5, 0, 0, 0.45, walnut, 0.02)
box(-1.45, 1.45, -0.48, -0.02, 0.45, 0.53, mint, 0.04)
for x0, x1 in ((-1.4, -0.5), (-0.45, 0.45), (0.5, 1.4)):
    window(x0, x1, 0.8, 2.5, 0.0, walnut, (2, 4))
picture(-10, 10, -2, 9, 12, landscape(("#f0b080", "#f8e0c0"), ["#c89080", "#a87a70", "#6a7a6a"], (220, 90), 1313, ("oak", "beech")), 1.4)
curtain(-1.7, -1.0, -0.05, 0.6, 2.8, mat("#a84a50", 0.85, age=3), 0.45)
curtain(1.0, 1.7, -0.05, 0.6, 2.8, mat("#a84a50", 0.85, age=3), 0.45)

# Round tables under lace, each laid for tea, and bentwood chairs about them.


def tea_table(laid):
    lathe([(0, 0), (0.25, 0), (0.25, 0.03), (0.04, 0.06), (0.04, 0.72), (0, 0.72)], walnut, segments=20)
    lathe([(0, 0.72), (0.45, 0.72), (0.47, 0.7), (0.5, 0.4), (0.49, 0.39), (0, 0.74)], lace, segments=36)
    for k in range(laid):
        angle = k * 2.3 + RANDOM.uniform(0, 1)
        x, y = 0.28 * math.cos(angle), 0.28 * math.sin(angle)
        lathe([(0, 0), (0.09, 0), (0.1, 0.01), (0, 0.012)], RANDOM.choice(china), (x, y, 0.74), segments=18)
    lathe([(0, 0), (0.07, 0), (0.07, 0.12), (0.05, 0.16), (0, 0.17)], RANDOM.choice(china), (0, 0, 0.74), segments=14)


for x, y, laid in ((-2.2, -1.2, 3), (2.2, -1.0, 2), (-0.9, -2.6, 3)):
    group(lambda laid=laid: tea_table(laid), (x, y, 0), 0)
for x, y, turn in ((-2.7, -1.8, 40), (-1.6, -0.9, 200), (2.7, -1.5, -40), (1.6, -0.7, 160), (-1.5, -3.1, 60)):
    model("0:thonet", (x, y, 0), turn, 1.0)
# The dresser of china at the left, the cake cabinet at the right, a hat stand and a chandelier.
group(lambda: (cabinet(-0.8, 0.8, 0.9, walnut, 0.45, 3), box(-0.8, 0.8, 0.04, 0.09, 0.9, 2.3, walnut, 0.01)), (-2.5, -0.1, 0), 0)
for z in (1.3, 1.75, 2.2):
    box(-3.3, -1.7, -0.3, -0.1, z - 0.02, z, walnut, 0.004)
    for k in range(7):
        dish = lathe([(0, 0), (0.09, 0), (0.1, 0.01), (0, 0.012)], RANDOM.choice(china), segments=18)
        dish.rotation_euler.x = math.radians(75)
        dish.location = (-3.2 + k * 0.22, -0.2, z + 0.09)
box(1.8, 3.0, -0.55, -0.05, 0, 0.9, walnut, 0.02)
for k in range(4):
    lathe([(0, 0), (0.12, 0), (0.12, 0.08), (0.1, 0.1), (0, 0.1)], RANDOM.choice((mat("#c88a5a", 0.6, age=2), mat("#f0d8e0", 0.6, age=2), mat("#6a3a2a", 0.5, age=2))), (2.0 + k * 0.27, -0.3, 0.9), segments=18)
lathe([(0.02, 0), (0.02, 1.8), (0.1, 1.85), (0, 1.9)], walnut, (3.0, -2.6, 0), segments=10)
lathe([(0, 2.9), (0.02, 2.9), (0.02, 2.5), (0.35, 2.35), (0.02, 2.3), (0, 2.3)], BRASS, (0.0, -1.8, 0), segments=24)
for k in range(6):
    angle = k * math.pi / 3
    candle((0.33 * math.cos(angle), -1.8 + 0.33 * math.sin(angle), 2.36), 0.1, 4)
rug(1.8, 2.6, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.0, -2.2, 0), 90)

with room.overlay():
    # The edge of a laid table and the back of a bentwood chair at the near right.
    group(lambda: tea_table(2), (1.1, -3.2, 0), 0)
    model("0:thonet", (0.5, -3.0, 0), 120, 1.0)

sun((0.3, -1.0, -0.25), "#ffc890", 3.0, 0.03)
light((0.0, 0.6, 1.6), "#ffd8b0", 150, 2.0, (0, -2.0, 0.6), 80)
light((-2.5, -2.5, 2.6), "#ffd0b0", 50, 1.0)
light((0.5, -4.4, 2.0), "#d0d0e8", 40, 2.5, (0, 0, 1))
room.scenery("tables", "cloths", "lace", "china", "plates", "teacups", "saucers", "dresser", "cabinet", "cakes", "chairs", "chandelier", "candles", "curtains", "window", "seat", "rug", "stand")

# The dresser's top, the cabinet and the table at the right, and the near table's cloth.
left_table = (60, 318, 265, 345)
right_table = (830, 322, 1015, 420)
near_table = (20, 440, 300, 478)
dresser = (60, 150, 330, 290)
# The seat's cushion below the windows; their sill above it is too narrow to leave anything on.
window_seat = (300, 392, 760, 424)
sill = (290, 318, 790, 364)
cabinet_top = (820, 322, 1015, 350)
back_table = (20, 380, 180, 402)
# The seats of the bentwood chairs at the tables: the floor is hidden behind the tables and the window seat.
chairs = [(770, 412, 850, 446), (180, 400, 275, 432)]
floor_area = (60, 420, 960, 482)
for area in (left_table, right_table, near_table, floor_area):
    room.region(*area)

room.item("teapot", "S:teapot", 30, within=left_table, turn=40)
room.item("cupcake", "0:cupcake", 24, within=right_table)
room.item("croissant", "noto:croissant", 26, within=near_table)
room.item("doughnut", "noto:doughnut", 22, within=left_table)
room.item("shortcake", "noto:shortcake", 24, within=right_table)
room.item("cookie", "noto:cookie", 20, within=near_table)
room.item("peach", "noto:peach", 22, within=left_table)
room.item("cherries", "noto:cherries", 22, within=right_table)
room.item("lemon", "noto:lemon", 20, within=near_table)
# On the near table, lying aslant: straight across the view it would be a sliver.
room.item("spoon", "B:spoon", 40, within=near_table, pose="lie", turn=40)
room.item("milk", "noto:glass-of-milk", 22, within=right_table)
room.item("honey pot", "noto:honey-pot", 24, within=near_table)
room.item("egg cup", egg_cup(), 20, within=left_table)
room.item("butter", "0:butter", 36, within=right_table)
room.item("pepper mill", pepper_mill(), 32, within=dresser)
room.item("vase", vase(mat("#3a5a8a", 0.3, age=3), 1), 30, within=cabinet_top)
room.item("clock", "noto:mantelpiece-clock", 32, within=cabinet_top)
room.item("bell", bell(BRASS), 24, within=cabinet_top)
room.item("owl", "noto:owl", 28, within=dresser)
room.item("bluebird", "noto:bird", 26, within=sill)
room.item("cat", "S:cat", 44, within=sill)
room.item("mouse", "noto:mouse", 22, within=floor_area)
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area)
room.item("top hat", "noto:top-hat", 32, within=chairs[0])
room.item("handbag", "0:handbag", 36, within=floor_area)
room.item("gloves", "noto:gloves", 26, within=near_table)
room.item("glasses", "noto:glasses", 36, within=window_seat, pose="lie")
room.item("book", "noto:closed-book", 28, within=window_seat)
room.item("newspaper", "noto:rolled-up-newspaper", 30, within=floor_area, pose="lie")
room.item("tulip", "noto:tulip", 28, within=left_table, pose="lie")
room.item("bouquet", "noto:bouquet", 32, within=dresser)
room.item("yarn", "noto:yarn", 24, within=floor_area)
room.item("ribbon", "noto:ribbon", 24, within=dresser)
room.item("coins", coin_stack(6), 24, within=near_table)
room.item("letter", "noto:envelope", 26, within=right_table, pose="lie")
room.item("teddy bear", "0:teddyBear", 40, within=chairs[0], turn=-20)
room.item("dog", "noto:poodle", 36, within=chairs[1])
room.item("fan", "noto:folding-hand-fan", 28, within=dresser)


def left_on_the_sill(thing):
    """What stands on the sill, where it could be knocked off: not the cat and the bird, which would perch there, nor
    the bear sat in the window, nor a flat thing laid down."""
    x0, _, x1, y1 = thing.spots[FIRST].box
    return thing.pose != "lie" and thing.word not in ("cat", "bluebird", "teddy bear") and sill[0] < (x0 + x1) / 2 < sill[2] and sill[1] < y1 < sill[3]


room.keep_off(left_on_the_sill, [window_seat, right_table, back_table] + chairs)

room.bake(exposure=1.25, shaft=(340, 80, 680, 420, 0, 300, 0.3))
