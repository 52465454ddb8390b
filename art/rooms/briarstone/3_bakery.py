"""Briarstone, room 3: the bakery behind the harbour steps, at the end of the morning bake. A domed oven in the
back wall, a floury kneading trough, racks of loaves and baskets, sacks of flour and a half door open on the
sunny street. The overlay is the linen hung between bakehouse and shop at the near right."""
from kit import *

room = Room("briarstone", 3, "bakery")
camera((-0.3, -5.6, 1.6), (0.1, 0, 1.1), 23)

limewash = mat("#e0d0b0", 0.9, age=3)
beech = wood("#7a5630", "#c8985a", (30, 2, 2), 0.45)
dark_beech = wood("#5a3a1c", "#946a3c", (30, 30, 2), 0.5)
tiles = mat(lambda m: multiply(m, ramp(m, node(m, "TexChecker", {"Vector": position(m, (2.4, 2.4, 2.4)), "Scale": 1}).outputs[1], linear("#9a5a34"), linear("#c88a54"), 0.49, 0.51), per_island(m, 0.85)), 0.6, age=3)
brick = stone("#8a4a2a", "#c06a40", 0.4)
flour = mat("#e8e0d0", 0.95, age=1)
sacking = mat(lambda m: multiply(m, linear("#c8b88a"), per_island(m, 0.7)), 0.95, age=5)

box(-4, 4, -7, 0.2, -0.05, 0, tiles, 0)
box(-4, 4, -7, 0.3, 3.0, 3.1, dark_beech)
beams(-3.8, 3.8, -7, 0, 2.85, dark_beech, 0.8, 0.18)
wall(-4, 4, 0, 3.0, limewash)
for x, turn in ((-3.3, 90), (3.3, -90)):
    group(lambda: wall(-3.5, 3.5, 0, 3.0, limewash, thickness=0.1), (x, -3.5, 0), turn)
# The oven: a brick front with an arched mouth, glowing embers inside.
blocks(-1.4, 0.4, 0, 2.2, -0.5, brick, 0.22, 0.08, 0.22)
box(-0.9, -0.1, -0.52, -0.48, 0.8, 1.35, mat("#140804", 0.9), 0)
fire(-0.5, -0.56, 0.8, 10, 0.08)
box(-1.5, 0.5, -0.75, -0.5, 0.75, 0.82, brick, 0.02)
# Racks of loaves, the trough, sacks and a half door to the street.


for x0 in (-3.1, 0.8):
    for z in (0.5, 1.0, 1.5, 2.0):
        box(x0, x0 + 1.6, -0.45, -0.05, z - 0.03, z, beech, 0.006)
        for k in range(4):
            if RANDOM.random() < 0.75:
                model("0:bread", (x0 + 0.25 + k * 0.38, -0.25, z), RANDOM.uniform(-20, 20), 2.2)
    for x in (x0 + 0.03, x0 + 1.57):
        box(x - 0.03, x + 0.03, -0.45, -0.05, 0, 2.2, beech, 0.005)
box(-1.2, 0.4, -2.0, -1.4, 0.55, 0.85, dark_beech, 0.03)
box(-1.15, 0.35, -1.95, -1.45, 0.84, 0.86, flour, 0.02)
for x in (-1.1, 0.3):
    box(x - 0.04, x + 0.04, -1.95, -1.45, 0, 0.55, dark_beech, 0.01)
for x, y in ((-2.9, -1.2), (-2.5, -1.5), (-2.8, -1.9), (2.8, -1.8)):
    lathe([(0, 0), (0.22, 0.02), (0.27, 0.25), (0.2, 0.5), (0.08, 0.6), (0, 0.6)], sacking, (x, y, 0), segments=12)
picture(2.7, 3.2, 0.9, 2.3, -0.02, landscape(("#8ac0e8", "#f8e8c0"), ["#c8904a", "#8aa05a", "#5a7a40"], (20, 30), 303, ("oak",)), 1.6, dark_beech)
box(2.65, 3.25, -0.1, 0, 0, 0.9, dark_beech, 0.02)
model("0:barrel", (2.4, -0.9, 0), 10, 0.65)
model("0:wheelbarrow", (1.6, -2.8, 0), -50, 0.9)
model("S:wood_logs", (-1.9, -0.9, 0), 30, 0.7)
group(lambda: papers(3, 0.2), (-0.2, -1.7, 0.87), 0)
# Baskets of loaves, flour bins and trays crowd the floor in front of the trough.
for x, y in ((-2.1, -2.6), (0.6, -2.6), (-1.4, -2.3), (-0.6, -3.0)):
    lathe([(0, 0), (0.2, 0), (0.24, 0.26), (0.22, 0.28), (0, 0.02)], sacking, (x, y, 0), segments=16)
    for k in range(3):
        model("0:bread", (x + RANDOM.uniform(-0.08, 0.08), y + RANDOM.uniform(-0.08, 0.08), 0.18), RANDOM.uniform(0, 180), 1.6)
for x, y in ((-3.0, -2.9), (2.9, -1.0)):
    lathe([(0, 0), (0.25, 0), (0.25, 0.7), (0.27, 0.72), (0, 0.72)], dark_beech, (x, y, 0), segments=18)
group(lambda: table(1.0, 0.5, 0.7, beech, 0.06, False), (1.4, -1.7, 0), -10)
for k in range(3):
    box(1.0, 1.8, -1.9, -1.5, 0.7 + k * 0.02, 0.71 + k * 0.02, IRON, 0.004)

# The corner of the shop counter with its brass scales, at the near right.
box(1.3, 2.4, -3.9, -3.3, 0, 0.95, dark_beech, 0.02)
box(1.28, 2.42, -3.92, -3.28, 0.95, 1.0, beech, 0.01)
lathe([(0, 0), (0.1, 0), (0.1, 0.02), (0.02, 0.04), (0.02, 0.3), (0.16, 0.32), (0.16, 0.34), (0, 0.34)], BRASS, (1.7, -3.6, 1.0), segments=18)

with room.overlay():
    # The linen hung from the beam between bakehouse and shop, at the near right: it hangs straight, so nothing
    # findable rests on it.
    curtain(1.9, 1.2, -3.2, 0.0, 2.85, LINEN, 0.5)

sun((0.6, 1.0, -0.55), "#ffe0a0", 2.5, 0.03)
light((2.9, 0.8, 1.6), "#ffd8a0", 100, 0.8, (1.0, -2.0, 0.3), 70)
light((-0.5, -1.2, 1.0), "#ff9040", 25, 0.2)
light((-1.0, -2.6, 2.6), "#ffc890", 70, 1.0)
light((0.0, -5.3, 2.2), "#c8d0e0", 45, 2.5, (0, 0, 1))


# Under the cooling table, out of the sun from the window.
glow(843, 452, "#ffd8a0", 8)
# The side table by the door, where the iron bucket stands.
glow(691, 372, "#ffd8a0", 8)
room.scenery("loaves", "bread", "oven", "fire", "racks", "trough", "flour", "sacks", "bins", "baskets", "trays", "barrel", "logs", "wheelbarrow", "door", "counter", "scales", "papers", "linen")

left_racks = (20, 180, 330, 420)
right_racks = (620, 180, 900, 420)
# The shelves of the right-hand racks alone, not the half door beyond them against the daylight.
rack_shelves = (620, 180, 790, 420)
trough = (380, 350, 620, 390)
oven_ledge = (330, 300, 620, 330)
floor_area = (80, 420, 940, 482)
for area in (left_racks, right_racks, trough, floor_area):
    room.region(*area)

room.item("croissant", "noto:croissant", 28, within=left_racks)
room.item("pretzel", "noto:pretzel", 26, within=rack_shelves)
room.item("pie", "noto:pie", 28, within=trough)
room.item("cupcake", "0:cupcake", 26, within=right_racks)
room.item("honey pot", "noto:honey-pot", 28, within=oven_ledge)
# On the cooling table by the door, in the light: the trough has no room left, and it stood behind a post of the racks.
room.item("egg cup", egg_cup(), 20, within=(735, 366, 795, 394))
room.item("cheese", "noto:cheese-wedge", 26, within=left_racks)
room.item("butter", "0:butter", 36, within=trough)
room.item("glass of milk", "noto:glass-of-milk", 24, within=oven_ledge)
room.item("lemon", "noto:lemon", 22, within=trough)
room.item("pear", "noto:pear", 22, within=right_racks)
room.item("apple", "noto:red-apple", 22, within=left_racks)
room.item("grapes", "noto:grapes", 26, within=rack_shelves)
room.item("cat", "S:cat", 44, within=floor_area)
room.item("mouse", "noto:mouse", 22, within=floor_area)
room.item("lantern", lantern(), 32, within=floor_area)
room.item("broom", "S:broom", 100, within=floor_area, roll=6)
room.item("teapot", "S:teapot", 30, within=oven_ledge, turn=40)
room.item("teacup", "S:cup", 22, within=trough)
# Laid on the oven's brick ledge beside the glass of milk.
room.item("spoon", "B:spoon", 56, within=oven_ledge, pose="lie")
room.item("salt", "noto:salt", 22, within=oven_ledge)
carrot = room.item("carrot", "noto:carrot", 30, within=left_racks, pose="lie")
room.item("garlic", "noto:garlic", 24, within=rack_shelves)
room.item("chicken", "0:chicken", 36, within=floor_area, turn=30)
# A bright tin bucket on a shelf of the right-hand racks, not a black iron one in the dark under the trough: the side
# table by the door has no room for it.
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], metal("#b0aca4", 0.4, 20)), 32, within=(605, 280, 665, 320))
# On the upper shelves of the right-hand racks: the oven's ledge has no room left, and it fell under the side table.
room.item("clock", "noto:mantelpiece-clock", 34, within=(620, 180, 790, 300))
room.item("hat", "S:chapeau", 36, within=floor_area)
room.item("bell", bell(BRASS), 24, within=left_racks)
room.item("hourglass", hourglass(), 26, within=trough)
room.item("chestnut", "noto:chestnut", 22, within=left_racks)
room.item("snail", "noto:snail", 20, within=floor_area)
# Hung on the plaster over the right-hand racks, below the beams: on the crowded floor it found no room and came to
# rest on a loaf.
room.item("shovel", "noto:shovel", 54, at=(720, 140), within=(660, 125, 780, 150), pose="hang", roll=-60)
room.item("bluebird", "noto:bird", 28, within=rack_shelves)
# On a low shelf of the left-hand racks: on the floor there was no room, and up on the right-hand racks it was lost
# against the plaster.
room.item("jug", jug(mat("#b0663a", 0.5, age=6)), 28, within=(110, 330, 300, 385))
room.item("butterfly", "noto:butterfly", 22, within=(100, 60, 900, 170), pose="hang", roll=20)
room.item("sunflower", "noto:sunflower", 40, within=floor_area)

# The carrot came to lie on the floor behind the logs, under the croissant's tap square: it goes up onto the racks.
room.move_aside(carrot, [left_racks, rack_shelves])

room.bake(exposure=1.25, shaft=(720, 100, 1000, 470, -200, 300, 0.25))
