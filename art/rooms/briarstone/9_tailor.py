"""Briarstone, room 9: the tailor's shop on the high street. Navy walls papered with gold lilies, a mahogany cutting
counter laid with patterns and chalk, bolts of cloth from floor to cornice, dress forms in half-made coats, a
long mirror and a skylight that pours cool light down the middle of the shop. The camera stands square to the
counter. The overlay is the end of a rail of finished coats at the near left."""
import math

from kit import *

room = Room("briarstone", 9, "tailor's shop")
camera((0.3, -6.2, 1.8), (0.0, 0, 1.1), 24)

paper = wallpaper("#1e2a48", "#c8a040", "trefoil-lily", 0.34)
mahogany = wood("#3a160c", "#7a3420", (30, 2, 2), 0.35)
dark_mahogany = wood("#2a0e06", "#5a2414", (30, 30, 2), 0.4)
floor = wood("#4a2a18", "#8a5a38", (35, 2, 2), 0.45)
cloths = [mat(lambda m, c=c: multiply(m, linear(c), per_island(m, 0.8)), 0.85, age=0) for c in ("#2a3a6a", "#c89a3a", "#6a1e24", "#3a5a3a", "#d8ccb0", "#5a4a3a", "#8a8a8a", "#1a1a1a", "#a84a2a", "#4a2a5a")]
brass_rail = BRASS

planks(-3.6, 3.6, -6, 0, floor)
box(-3.6, 3.6, -6, 0.3, 3.1, 3.2, mat("#e8dcc0", 0.9))
wall(-3.6, 3.6, 0, 3.1, paper)
wainscot(-3.6, 3.6, dark_mahogany, 0.9)
moulding(-3.6, 3.6, 2.9, 0, mahogany, 3, 0.05)
for x, turn in ((-3.2, 90), (3.2, -90)):
    group(lambda: (wall(-3, 3, 0, 3.1, paper, thickness=0.1), wainscot(-3, 3, dark_mahogany, 0.9)), (x, -3, 0), turn)
# The skylight's glow on the ceiling.
glowing(grid(lambda u, v: (-0.8 + 1.6 * u, -2.4 + 1.4 * v, 3.09), 1, 1, glow_material("#e8f0ff", 2.0)))

# Bolts of cloth: flat rolls laid on the shelves, ends towards us, and tall rolls standing in a rack.


def bolts(x0, x1, z, y):
    """Rolls of cloth lying with their ends towards us, stacked two or three high, and here and there a pile of
    folded lengths, flat on top, where a small thing can be set down."""
    x = x0
    while x < x1 - 0.1:
        if x1 - x > 0.35 and RANDOM.random() < 0.3:
            for k in range(RANDOM.choice((2, 3, 4))):
                box(x, x + 0.26, y - 0.3, y, z + k * 0.045, z + (k + 1) * 0.045, RANDOM.choice(cloths), 0.012)
            x += 0.27
            continue
        radius = RANDOM.uniform(0.05, 0.085)
        for k in range(RANDOM.choice((1, 2, 2, 3))):
            roll = lathe([(0, 0), (radius, 0), (radius, 0.3), (0, 0.3)], RANDOM.choice(cloths), segments=18)
            roll.rotation_euler.x = math.radians(90)
            roll.location = (x + radius, y, z + radius + k * radius * 1.9)
        x += radius * 2 + 0.01


for x0, x1 in ((-3.0, -1.3), (1.3, 3.0)):
    for z in (0.95, 1.45, 1.95, 2.45):
        box(x0, x1, -0.36, 0, z - 0.03, z, mahogany, 0.006)
        bolts(x0 + 0.05, x1 - 0.05, z, -0.03)
    for x in (x0, x1):
        box(x - 0.03, x + 0.03, -0.36, 0, 0.9, 2.9, mahogany, 0.006)
# A painting of the downs between the shelves, and the chair for the customer.
picture(-0.9, 0.9, 1.2, 2.5, -0.02, landscape(("#a8b8c8", "#e8d8b8"), ["#8a9a7a", "#6a7a5a", "#4a5a3a"], (300, 60), 909, ("oak", "beech")))
model("0:winchesterArmchair", (2.3, -1.4, 0), -30, 0.9)
# The cutting counter across the shop, laid with patterns, a yardstick and shears.
box(-2.2, 1.2, -1.95, -1.25, 0, 0.85, dark_mahogany, 0.02)
box(-2.25, 1.25, -2.0, -1.2, 0.85, 0.9, mahogany, 0.01)
for x in (-1.9, -1.0, -0.1, 0.8):
    panel(x, x + 0.8, 0.1, 0.78, -2.0, mahogany)
group(lambda: papers(6, 0.4), (-0.6, -1.6, 0.91), 5)
box(-1.6, -0.4, -1.5, -1.47, 0.9, 0.91, mat("#d8b868", 0.5, age=3), 0.002)
for k in range(3):
    box(-2.1 + k * 0.25, -1.9 + k * 0.25, -1.35, -1.25, 0.9, 0.9 + 0.06 * (k + 1), RANDOM.choice(cloths), 0.01)
# Dress forms in half-made coats, a rack of tall rolls, hat boxes and a basket of offcuts.


def dress_form(cloth):
    lathe([(0, 0), (0.2, 0), (0.2, 0.03), (0.02, 0.05), (0.02, 1.0)], dark_mahogany, segments=16)
    lathe([(0, 0.95), (0.14, 0.98), (0.17, 1.15), (0.13, 1.3), (0.16, 1.45), (0.18, 1.5), (0.08, 1.56), (0.03, 1.6), (0, 1.62)], cloth, segments=20).scale = (1.0, 0.7, 1.0)


group(lambda: dress_form(cloths[0]), (-2.6, -1.0, 0), 0)
group(lambda: dress_form(cloths[4]), (1.9, -0.8, 0), 0)
for k in range(7):
    lathe([(0.05, 0), (0.05, 1.1), (0, 1.1)], RANDOM.choice(cloths), (-2.9 + (k % 4) * 0.12, -2.1 - (k // 4) * 0.12, 0), segments=10).rotation_euler.x = RANDOM.uniform(-0.08, 0.08)
for x, y, z in ((2.7, -2.4, 0), (2.75, -2.35, 0.3), (1.6, -2.6, 0), (-2.4, -3.2, 0), (-2.35, -3.15, 0.28), (0.9, -3.4, 0)):
    lathe([(0, 0), (0.18, 0), (0.18, 0.28), (0, 0.28)], RANDOM.choice((mat("#e0c8a0", 0.7, age=4), mat("#2a3a5a", 0.6, age=4))), (x, y, z), segments=20)
lathe([(0, 0), (0.2, 0), (0.24, 0.26), (0.22, 0.28), (0, 0.02)], mat("#a88a5a", 0.9, age=4), (-1.3, -2.7, 0), segments=16)
rug(1.6, 2.4, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.0, -3.0, 0), 90)

with room.overlay():
    # The end of a rail of finished coats at the near left.
    lathe([(0.015, 0), (0.015, 1.8), (0, 1.8)], brass_rail, (-1.7, -3.6, 0), segments=10)
    box(-2.6, -1.7, -3.62, -3.58, 1.78, 1.8, brass_rail, 0.004)
    for k in range(4):
        x = -2.5 + k * 0.2
        box(x - 0.015, x + 0.015, -3.9, -3.3, 0.55, 1.75, RANDOM.choice(cloths[:4]), 0.03)

light((0.0, -1.8, 3.0), "#dde8ff", 220, 1.4, (0, -1.8, 0), 70)
light((-2.2, -2.5, 2.5), "#ffd0a0", 60, 1.0)
light((2.2, -2.5, 2.5), "#ffd0a0", 60, 1.0)
light((0.0, -4.8, 2.0), "#c8d0e8", 40, 2.5, (0, 0, 1))


# The floor in the right-hand corner, beyond the reach of the skylight, where the cat sits.
glow(910, 455, "#ffd8a0", 22)
# The briefcase on the hat boxes, black against their navy: a lamp before it, on the side the camera looks from.
light((2.42, -2.85, 0.85), "#ffe0c0", 30, 0.3)
# The boots on the boards at the end of the counter.
glow(135, 450, "#ffd8a0", 25)
# The top of the right-hand shelves, under the cornice.
glow(817, 112, "#ffe0c0", 8)
room.scenery("cloth", "bolts", "rolls", "shelves", "painting", "counter", "patterns", "papers", "chalk", "yardstick", "forms", "coats", "rail", "armchair", "boxes", "rug")

# The counter's top, in front of the panelling's cap behind it: nothing small should stand back there.
counter = (180, 330, 690, 370)
# The shelves themselves, not the dress form before them.
left_shelves = (200, 90, 350, 300)
right_shelves = (700, 100, 990, 300)
floor_area = (80, 420, 940, 482)
chair = (760, 330, 900, 380)
seat = (770, 400, 880, 445)
left_floor = (60, 420, 165, 482)
right_floor = (870, 440, 1010, 482)
hat_box = (945, 395, 1010, 440)
# The cap of the panelling behind the counter: too narrow a ledge for anything to be left on.
panelling_cap = (150, 290, 700, 326)
for area in (counter, floor_area):
    room.region(*area)

room.item("scissors", "0:cissors_swap", 30, at=(310, 357), within=counter, pose="lie")
room.item("cotton reel", spool(), 22, at=(258, 357), within=counter)
room.item("needle", "noto:sewing-needle", 26, at=(362, 357), within=counter, pose="lie")
room.item("ribbon", "noto:ribbon", 26, within=left_shelves)
room.item("necktie", "noto:necktie", 30, within=right_shelves)
room.item("top hat", "noto:top-hat", 32, within=left_shelves)
room.item("gloves", "noto:gloves", 28, within=left_shelves)
room.item("scarf", "noto:scarf", 32, within=right_shelves)
room.item("glasses", "noto:glasses", 34, at=(415, 357), within=counter, pose="lie")
room.item("stopwatch", "noto:stopwatch", 24, at=(470, 357), within=counter, pose="lie")
room.item("safety pin", "noto:safety-pin", 22, at=(522, 357), within=counter, pose="lie")
room.item("yarn", "noto:yarn", 26, within=left_shelves)
# Hung by its crook on the side wall, leaving the floor by the counter to the boots.
room.item("umbrella", "noto:closed-umbrella", 50, within=(75, 200, 150, 320), pose="hang")
room.item("handbag", "0:handbag", 36, within=seat)
# Set down on the hat boxes in the light, not on the boards in the dark corner, where the white cat sits instead.
room.item("briefcase", "0:briefcase", 40, within=hat_box)
room.item("boots", "0:bootie", 34, at=(135, 462), within=left_floor, turn=30)
room.item("cat", "S:cat", 44, at=(912, 474), within=right_floor)
room.item("mouse", "noto:mouse", 22, at=(680, 357), within=counter)
room.item("teacup", "S:cup", 22, within=right_shelves)
room.item("candlestick", candlestick(BRASS), 34, within=left_shelves)
room.item("bell", bell(BRASS), 24, at=(205, 357), within=counter)
room.item("coins", coin_stack(6), 24, at=(630, 357), within=counter)
room.item("ring", "noto:ring", 20, within=right_shelves)
room.item("crown", "noto:crown", 28, within=right_shelves)
room.item("feather", "noto:feather", 30, within=left_shelves, pose="lie")
room.item("letter", "noto:envelope", 28, within=chair, pose="lie")
room.item("key", puff("old-key", metallic=0.6), 28, within=left_shelves, pose="lie")
room.item("butterfly", "noto:butterfly", 22, within=(340, 60, 680, 160), pose="hang", roll=20)
room.item("owl", "noto:owl", 30, within=right_shelves)
room.item("teddy bear", "0:teddyBear", 40, within=chair, turn=-20)
room.item("rose", "noto:rose", 34, within=right_shelves)
room.item("apple", "noto:red-apple", 22, within=left_shelves)
room.item("hourglass", hourglass(), 26, within=right_shelves)
room.item("magnifier", "noto:magnifying-glass-tilted-left", 30, within=right_shelves, pose="lie")
room.item("comb", "0:comb", 34, at=(575, 357), within=counter, pose="lie")
# Crawling up the panelling beside the armchair.
room.item("snail", "noto:snail", 20, within=(885, 370, 940, 430), pose="hang")
room.keep_off([panelling_cap], [counter, seat])

room.bake(exposure=1.3, shaft=(380, 0, 640, 420, 0, 300, 0.3))
