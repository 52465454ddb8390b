"""Briarstone, room 12: the grocer's and spice merchant's on the harbour road. Teal-painted fittings with a wall of
little labelled drawers, tall jars of sweets and spices, sacks of beans and meal open on the boards, a library
ladder on its rail, a long counter with brass scales and a coffee grinder, and warm afternoon sun slanting in
through the door at the right. The camera looks along the counter from the left. The overlay is a sack of
grain and a tea chest at the near left."""
import math

from kit import *
from kit.room import FIRST

room = Room("briarstone", 12, "grocer's shop")
camera((-1.0, -6.6, 1.9), (0.5, 0, 1.1), 22)

teal = mat(lambda m: multiply(m, linear("#2a6a6a"), per_island(m, 0.85)), 0.45, age=6)
dark_teal = mat("#1a4a4a", 0.45, age=6)
honey_wood = wood("#6a4420", "#b88a4a", (30, 2, 2), 0.4)
floor = wood("#5a3a20", "#9a6a40", (35, 2, 2), 0.5)
ochre_wall = mat(lambda m: multiply(m, linear("#d8a860"), per_island(m, 0.92)), 0.9, age=3)
# Coarse brown burlap: pale sacking would read as cheese rind.
sacking = mat(lambda m: multiply(m, linear("#9a8050"), per_island(m, 0.7)), 0.95, bump=140, age=5)
glass_jar = glass("#f4f8f4", 0.02)
goods = [mat(c, 0.7, age=2) for c in ("#c84a1a", "#f0b82a", "#7a4a2a", "#f0e0b0", "#8ab02a", "#e0502a", "#f8f0e0", "#c83a6a")]

planks(-4, 4, -7, 0, floor)
box(-4, 4, -7, 0.3, 3.1, 3.2, honey_wood)
wall(-4, 4, 0, 3.1, ochre_wall)
moulding(-4, 4, 2.9, 0, dark_teal, 3, 0.05)
group(lambda: wall(-3.5, 3.5, 0, 3.1, ochre_wall, thickness=0.1), (-3.6, -3.5, 0), 90)
group(lambda: (wall(-3.5, 3.5, 0, 3.1, ochre_wall, thickness=0.1, openings=[(0.6, 1.8, 0, 2.3)]), doorway(0.6, 1.8, 2.3, 0, dark_teal)), (3.6, -3.5, 0), -90)
glowing(grid(lambda u, v: (4.4, -4.4 + 2.0 * u, -0.1 + 2.6 * v), 1, 1, glow_material(picture_colour(landscape(("#8ac0e8", "#fff0c8"), ["#c8a878", "#b08a5a", "#7a9a5a"], (200, 40), 1212, ("oak",))), 1.6)))

# The wall of drawers and the shelves of jars above them.
for x0 in (-3.4, -1.1, 1.2):
    for row in range(6):
        for column in range(5):
            x = x0 + column * 0.44
            z = 0.1 + row * 0.18
            box(x, x + 0.42, -0.42, -0.02, z, z + 0.16, teal, 0.008)
            lathe([(0, 0), (0.015, 0), (0.015, 0.02), (0, 0.025)], BRASS, segments=8).location = (x + 0.21, -0.445, z + 0.08)
            box(x + 0.14, x + 0.28, -0.425, -0.42, z + 0.1, z + 0.14, mat("#f0e8d0", 0.8, age=3), 0)
    box(x0 - 0.02, x0 + 2.22, -0.46, 0, 1.2, 1.25, dark_teal, 0.01)
    for z in (1.7, 2.2, 2.7):
        box(x0, x0 + 2.2, -0.3, 0, z - 0.03, z, dark_teal, 0.006)
        x = x0 + 0.06
        while x < x0 + 2.1:
            radius = RANDOM.uniform(0.05, 0.08)
            height = RANDOM.uniform(0.18, 0.32)
            lathe([(0, 0), (radius, 0), (radius, height * 0.85), (radius * 0.6, height), (0, height)], glass_jar, (x + radius, -0.14, z), segments=16)
            lathe([(0, 0), (radius * 0.92, 0), (radius * 0.92, height * RANDOM.uniform(0.4, 0.8)), (0, height * 0.6)], RANDOM.choice(goods), (x + radius, -0.14, z + 0.005), segments=12)
            lathe([(0, 0), (radius * 0.65, 0), (radius * 0.65, 0.04), (0, 0.04)], dark_teal, (x + radius, -0.14, z + height), segments=12)
            x += radius * 2 + 0.03
    for x in (x0 - 0.02, x0 + 2.2):
        box(x, x + 0.04, -0.46, 0, 0, 2.9, dark_teal, 0.006)
# The ladder on its brass rail, the counter with its scales and grinder, sacks, a barrel and a bench.
box(-3.6, 3.6, -0.52, -0.5, 2.75, 2.78, BRASS, 0.004)
for x in (0.7, 1.1):
    stile = box(-0.025, 0.025, -0.025, 0.025, 0, 2.95, honey_wood, 0.005)
    stile.location = (x, -0.95, 0)
    stile.rotation_euler.x = -0.16
for k in range(9):
    rung = box(0.7, 1.1, -0.02, 0.02, -0.015, 0.015, honey_wood, 0.004)
    rung.location = (0, -0.95 + k * 0.05, 0.25 + k * 0.3)
box(-2.8, 2.2, -2.0, -1.4, 0, 0.9, teal, 0.02)
box(-2.85, 2.25, -2.05, -1.35, 0.9, 0.95, honey_wood, 0.01)
for x in (-2.6, -1.4, -0.2, 1.0):
    panel(x, x + 1.0, 0.1, 0.8, -2.0, dark_teal)
lathe([(0, 0), (0.08, 0), (0.08, 0.02), (0.015, 0.04), (0.015, 0.3), (0.2, 0.31), (0.2, 0.33), (0, 0.33)], BRASS, (-1.9, -1.65, 0.95), segments=18)
lathe([(0, 0), (0.09, 0), (0.09, 0.18), (0.06, 0.22), (0.02, 0.3), (0, 0.3)], honey_wood, (1.6, -1.6, 0.95), segments=14)
# An open sack: bellied, its neck rolled down round what it holds.
SACK = [(0, 0), (0.2, 0.01), (0.27, 0.14), (0.27, 0.3), (0.22, 0.42), (0.25, 0.44), (0.26, 0.47), (0.21, 0.48), (0.19, 0.44), (0, 0.44)]
SACKS = ((-3.1, -2.4), (-2.6, -2.9), (2.8, -2.1), (2.4, -2.8), (3.0, -3.3))
SMALL_SACKS = ((-1.0, -2.3), (0.4, -2.3), (1.3, -2.4))
for x, y in SACKS:
    lathe(SACK, sacking, (x, y, 0), segments=14)
    lathe([(0, 0), (0.19, 0), (0.16, 0.04), (0, 0.07)], RANDOM.choice(goods), (x, y, 0.4), segments=12)
model("0:barrel", (2.9, -1.0, 0), 0, 0.7)
crate_stack(honey_wood, (-3.1, -1.0, 0), 2)
group(lambda: papers(3, 0.2), (0.3, -1.7, 0.96), 0)

# Hams, strings of sausages and bunches of dried herbs hung from a beam under the ceiling, above the jars.
ham = mat(lambda m: multiply(m, linear("#6a2e18"), per_island(m, 0.8)), 0.4, age=5)
bone = mat("#e8dcc0", 0.5, age=2)
sausage = mat("#7a3420", 0.4, age=3)
string = mat("#c8b890", 0.9)
herbs = [mat(lambda m, c=c: multiply(m, linear(c), per_island(m, 0.6)), 0.85) for c in ("#6a7a40", "#8a7a48")]
box(-3.5, 3.5, -2.6, -2.4, 2.95, 3.1, honey_wood, 0.01)
for k in range(17):
    x = -3.2 + k * 0.4 + RANDOM.uniform(-0.05, 0.05)
    kind = k % 3
    drop = RANDOM.uniform(0.05, 0.15)
    top = 2.95 - drop
    box(x - 0.004, x + 0.004, -2.504, -2.496, top, 2.95, string, 0)
    if kind == 0:
        lathe([(0, 0), (0.05, 0.04), (0.1, 0.16), (0.09, 0.28), (0.04, 0.34), (0.02, 0.36), (0, 0.36)], ham, (x, -2.5, top - 0.42), segments=14)
        lathe([(0, 0), (0.012, 0), (0.012, 0.05), (0.018, 0.06), (0, 0.07)], bone, (x, -2.5, top - 0.07), segments=10)
    elif kind == 1:
        for link in range(5):
            lathe([(0, 0), (0.02, 0.01), (0.028, 0.05), (0.02, 0.09), (0, 0.1)], sausage, (x + 0.02 * math.sin(link), -2.5, top - 0.1 * (link + 1)), segments=10)
    else:
        herb_bundle((x, -2.5, top), RANDOM.choice(herbs), string, length=0.32, stalks=16, leaf=0.04)
# Tins stacked at the counter's ends, a chalked price board by the door, more sacks along the counter.
tins = [mat(c, 0.35, metallic=0.6, age=4) for c in ("#a82a20", "#2a5aa0", "#c8a020", "#2a7a4a")]
for x0, y0 in ((-2.7, -1.62), (2.0, -1.62)):
    for row in range(3):
        for k in range(3 - row):
            lathe([(0, 0), (0.05, 0), (0.05, 0.1), (0, 0.1)], RANDOM.choice(tins), (x0 + k * 0.105 + row * 0.052, y0, 0.95 + row * 0.1), segments=14)
box(3.45, 3.5, -4.0, -3.3, 1.0, 1.7, mat("#1a1e1c", 0.9), 0.01)
box(3.44, 3.46, -4.04, -3.26, 0.96, 1.74, honey_wood, 0.005)
for x, y in SMALL_SACKS:
    lathe([(r * 0.8, h * 0.85) for r, h in SACK], sacking, (x, y, 0), segments=14)
    lathe([(0, 0), (0.15, 0), (0.13, 0.03), (0, 0.06)], RANDOM.choice(goods), (x, y, 0.34), segments=12)

with room.overlay():
    # A sack of grain and a tea chest at the near left.
    lathe([(0, 0), (0.28, 0.02), (0.34, 0.3), (0.3, 0.6), (0.24, 0.64), (0, 0.64)], sacking, (-1.9, -4.1, 0), segments=12)
    box(-1.5, -0.9, -4.1, -3.5, 0, 0.6, mat("#8a6a3a", 0.8, age=6), 0.02)

sun((-0.9, 0.6, -0.5), "#ffd8a0", 3.2, 0.03)
light((3.8, -3.4, 1.6), "#ffe0b0", 160, 1.6, (0.0, -1.5, 0.5), 80)
light((-1.0, -2.8, 2.8), "#ffd0a0", 70, 1.2)
light((-1.6, -5.0, 2.0), "#c8d8e0", 45, 2.5, (0, 0, 1))
room.scenery("drawers", "jars", "sweets", "spices", "sacks", "beans", "ladder", "rail", "counter", "scales", "grinder", "barrel", "crates", "papers", "chest", "door", "shelves", "hams", "sausages", "herbs", "tins", "beam", "board")

counter = (240, 320, 760, 360)
drawer_tops = (60, 250, 980, 300)
jar_shelves = (60, 80, 980, 240)
floor_area = (80, 410, 960, 482)
# The boards before the right-hand end of the counter, among the sacks.
near_floor = (400, 445, 1000, 482)


def on_a_sack(thing):
    """What stands on the goods heaped in an open sack, where nothing would be set down."""
    x, y, z = thing.spots[FIRST].location
    return 0.2 < z < 0.6 and any(math.hypot(x - sx, y - sy) < 0.3 for sx, sy in SACKS + SMALL_SACKS)


for area in (counter, drawer_tops, floor_area):
    room.region(*area)


# Where the lamps do not reach: the top jar shelf and the corner by the door, where a bottle and a bucket are.
glow(659, 145, "#ffd8a0", 8)
glow(108, 360, "#ffd8a0", 8)
# The end wall where the shop bell hangs.
glow(857, 160, "#ffd8a0", 6)
room.item("cheese", "noto:cheese-wedge", 28, within=counter)
honey_pot = room.item("honey pot", "noto:honey-pot", 28, within=drawer_tops)
room.item("salt", "noto:salt", 22, within=counter)
room.item("lemon", "noto:lemon", 22, within=counter)
room.item("pear", "noto:pear", 22, within=drawer_tops)
room.item("garlic", "noto:garlic", 24, within=counter)
room.item("onion", "noto:onion", 24, within=drawer_tops)
room.item("tomato", "noto:tomato", 22, within=counter)
room.item("carrot", "noto:carrot", 30, within=counter, pose="lie")
# On the counter between the salt and the carrot, not small on the boards among the sacks.
room.item("egg", "noto:egg", 25, at=(556, 340), within=(540, 333, 572, 346))
room.item("chestnut", "noto:chestnut", 20, within=drawer_tops)
room.item("peanuts", "noto:peanuts", 24, within=counter, pose="lie")
room.item("bread", "0:bread", 32, within=drawer_tops)
room.item("pretzel", "noto:pretzel", 26, within=jar_shelves)
room.item("cookie", "noto:cookie", 22, within=jar_shelves)
room.item("lollipop", "noto:lollipop", 26, within=jar_shelves)
room.item("chocolate", "noto:chocolate-bar", 26, within=counter, pose="lie")
room.item("teapot", "S:teapot", 30, within=jar_shelves, turn=40)
room.item("teacup", "S:cup", 22, within=drawer_tops)
bottle_item = room.item("bottle", bottle("#6aa878"), 36, within=jar_shelves)
room.item("coins", coin_stack(6), 24, within=counter)
# The shop bell hung on the end wall by the door.
room.item("bell", bell(BRASS), 24, within=(840, 120, 930, 220), pose="hang")
room.item("cat", "S:cat", 44, within=floor_area)
room.item("mouse", "noto:mouse", 22, within=floor_area)
room.item("dog", "B:bulldog", 56, within=floor_area, turn=-30)
# Hung on a nail on the end wall: the boards before the counter are full.
room.item("basket", "S:shopping-basket", 38, within=(810, 170, 910, 300), pose="hang")
# The boards before the counter are full: it hangs on a nail on the end wall, not up on a sack.
room.item("broom", "S:broom", 90, at=(955, 270), within=(920, 200, 1000, 330), pose="hang")
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area)
room.item("hat", "S:chapeau", 36, within=floor_area)
room.item("handbag", "0:handbag", 36, within=near_floor)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], PEWTER), 32, within=near_floor)
room.item("oil lamp", oil_lamp(), 30, within=jar_shelves)
room.item("pepper mill", pepper_mill(), 26, within=counter)
room.item("parrot", "noto:parrot", 30, within=jar_shelves)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("pineapple", "noto:pineapple", 36, within=counter)
# Where the bottle first lands, the honey pot's tap square takes its taps, and among the jars on the upper shelves
# it is lost. Moved last of all, down to the bottom shelf against the plaster, it leaves every other place as it was.
room.move_aside(bottle_item, drawer_tops, away_from=honey_pot)
# The goods in an open sack are no shelf: whatever came to stand on them goes down onto the boards or up on the counter.
room.keep_off(on_a_sack, [near_floor, counter, drawer_tops])

room.bake(exposure=1.3, shaft=(820, 80, 1020, 470, -300, 250, 0.3))
