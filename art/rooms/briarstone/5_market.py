"""Briarstone, room 5: the market under the town hall's arcade on a bright morning. Stone arches over stalls
of vegetables under striped awnings, crates and baskets heaped on the flags, and the sunny square with its
fountain beyond. The overlay is an arch pier and a stack of crates at the near left."""
import math

from kit import *

room = Room("briarstone", 5, "market")
camera((0.2, -6.4, 1.7), (0.0, 0, 1.2), 22)

sandstone = stone("#b09070", "#e0c8a0", 0.5)
flags = stone("#9a8a70", "#c8b898", 0.45)
stall_wood = wood("#6a4a2a", "#a87a4a", (30, 2, 2), 0.5)
crate_wood = wood("#8a6a40", "#c8a068", (2, 30, 30), 0.5)
awnings = [mat(lambda m, c=c: multiply(m, ramp(m, node(m, "TexChecker", {"Vector": position(m, (14, 14, 14)), "Scale": 1}).outputs[1], linear(c), linear("#e8dcc0"), 0.49, 0.51), per_island(m, 0.9)), 0.8, age=3) for c in ("#b8502a", "#3a7a4a", "#c8902a")]

# The stalls sell big, plain vegetables, none of them round and small like the fruit a player is asked for:
# ribbed pumpkins, leafy cabbages, cauliflowers in their leaves, long striped marrows, and potatoes in the baskets.
pumpkin_skin = mat("#d0661a", 0.55, age=2)
cabbage_leaf = mat("#3a6a2a", 0.6, age=2)
cabbage_heart = mat("#5e8a58", 0.6, age=2)
floret = mat("#eee4c8", 0.8, age=1)
# Mottled, not striped: a striped marrow would pass for a whole watermelon beside the watermelon slice.
marrow_skin = mat(lambda m: ramp(m, noise(m, (30, 30, 30), 3), linear("#7a9040"), linear("#c0c878"), 0.35, 0.65), 0.45, age=2)
potato_skin = mat("#9a7448", 0.9, age=3)
stalk = mat("#5a4a26", 0.8, age=2)


def lump(at, radii, material, ribs=0, rib_depth=0.0, wobble=0.0, lift=0.0, turn=0.0):
    """An ellipsoid resting on at, optionally ribbed round its axis or knobbly all over."""
    seed = RANDOM.uniform(0, 6.3)
    cos_turn, sin_turn = math.cos(math.radians(turn)), math.sin(math.radians(turn))

    def surface(u, v):
        angle, polar = u * math.tau, v * math.pi
        scale = 1 + rib_depth * (abs(math.cos(ribs * angle / 2)) - 0.5) + wobble * math.sin(3 * angle + seed) * math.sin(2 * polar + seed)
        x, y = radii[0] * scale * math.sin(polar) * math.cos(angle), radii[1] * scale * math.sin(polar) * math.sin(angle)
        z = radii[2] * (1 - math.cos(polar) * (1 - lift))
        return (at[0] + x * cos_turn - y * sin_turn, at[1] + x * sin_turn + y * cos_turn, at[2] + z)

    return grid(surface, 28, 12, material)


def pumpkin(x, y, z, r=0.13):
    lump((x, y, z), (r, r, r * 0.75), pumpkin_skin, ribs=10, rib_depth=0.14)
    box(x - 0.012, x + 0.012, y - 0.012, y + 0.012, z + r * 1.4, z + r * 1.6, stalk, 0.004)


def cabbage(x, y, z, r=0.09):
    lump((x, y, z), (r, r, r * 0.9), cabbage_heart, wobble=0.14)
    # Loose outer leaves curl up round the head.
    for k in range(5):
        a = math.tau * k / 5 + RANDOM.uniform(0, 0.6)
        lump((x + 0.55 * r * math.cos(a), y + 0.55 * r * math.sin(a), z), (r * 0.95, r * 0.3, r * 1.05), cabbage_leaf, wobble=0.15, turn=math.degrees(a) + 90)


def cauliflower(x, y, z, r=0.085):
    for k in range(5):
        a = math.tau * k / 5
        lump((x + 0.6 * r * math.cos(a), y + 0.6 * r * math.sin(a), z), (r * 0.7, r * 0.25, r * 0.75), cabbage_leaf, turn=math.degrees(a) + 90)
    lump((x, y, z + r * 0.5), (r * 0.9, r * 0.9, r * 0.6), floret, wobble=0.12)


def marrow(x, y, z, length=0.34):
    lump((x, y, z), (length / 2, 0.042, 0.04), marrow_skin, turn=RANDOM.uniform(-40, 40))


def potatoes(x, y, z, count, spread):
    for k in range(count):
        lump((x + RANDOM.uniform(-spread, spread), y + RANDOM.uniform(-spread, spread), z + RANDOM.uniform(0, 0.03)), (0.045, 0.032, 0.028), potato_skin, wobble=0.15, turn=RANDOM.uniform(0, 180))


def vegetable(x, y, z):
    RANDOM.choice((pumpkin, cabbage, cauliflower, marrow))(x, y, z)


flagstones(-8, 8, -9, 8, flags, 0.5)
# The square runs on under the far houses and out past both sides of the view, so no sky shows at its edge.
box(-20, 20, -9, 11, -0.3, -0.09, flags, 0)
picture(-40, 40, -3, 30, 30, landscape(("#7ab0e0", "#f0f0e8"), ["#a8b8c8", "#98a8b8", "#8898a8"], (330, 40), 505, ("pine-tree",)), 1.4)
# The arcade: piers and a wall above, the square seen through its arches.
for x in (-3.6, -1.2, 1.2, 3.6):
    box(x - 0.3, x + 0.3, -0.3, 0.3, 0, 2.6, sandstone, 0.02)
box(-4.2, 4.2, -0.3, 0.3, 2.6, 3.6, sandstone, 0.02)
for x in (-2.4, 0.0, 2.4):
    lathe([(0.9, 0), (0.9, 0.3), (0, 0.3)], sandstone, (x, 0.0, 2.3), segments=20).scale = (1, 0.3, 1)
# The far side of the square: a row of tall town houses in honey and terracotta, windows and doors in rows.
x = -14.0
while x < 14.0:
    width, height = RANDOM.uniform(2.2, 3.4), RANDOM.uniform(5.5, 9.0)
    front = mat(RANDOM.choice(("#d8b078", "#c87a50", "#e0c8a0", "#b86a48", "#d8a060", "#a8b088")), 0.85, age=4)
    box(x, x + width - 0.05, 9.0, 11.0, -0.1, height, front, 0.02)
    box(x - 0.1, x + width + 0.05, 8.8, 11.0, height, height + 0.25, mat("#6a3a2a", 0.7, age=4), 0.02)
    for floor in range(int((height - 1.0) / 1.6)):
        for k in range(max(1, int(width / 1.0))):
            wx = x + 0.45 + k * 1.0
            if wx + 0.5 < x + width:
                box(wx, wx + 0.5, 8.96, 9.0, 1.2 + floor * 1.6, 2.2 + floor * 1.6, mat("#2a2a30", 0.2, age=0), 0.01)
    x += width
# The fountain in the square.
lathe([(0, 0), (1.2, 0), (1.2, 0.5), (1.1, 0.5), (1.1, 0.1), (0, 0.1)], sandstone, (0.5, 5.0, 0), segments=32)
lathe([(0.12, 0), (0.12, 1.4), (0.4, 1.5), (0.4, 1.55), (0, 1.6)], sandstone, (0.5, 5.0, 0), segments=20)

# Stalls under awnings, each with its trestle of vegetables, crates and baskets around them.


def stall(material):
    table(1.8, 0.8, 0.8, stall_wood, 0.07, False)
    for x in (-0.85, 0.85):
        box(x - 0.03, x + 0.03, 0.36, 0.42, 0, 2.0, stall_wood, 0.005)
    grid(lambda u, v: (-1.0 + 2.0 * u, 0.45 - 0.9 * v, 2.0 - 0.35 * v), 1, 1, material)
    # A row of vegetables along the back of the trestle, leaving its front for the wares.
    for k in range(6):
        vegetable(-0.75 + 0.3 * k + RANDOM.uniform(-0.05, 0.05), RANDOM.uniform(0.15, 0.3), 0.8)


for (x, y, turn), material in zip(((-2.4, -1.4, 5), (0.2, -1.0, -4), (2.6, -1.5, 8)), awnings):
    group(lambda m=material: stall(m), (x, y, 0), turn)
for x, y in ((-3.3, -2.6), (3.4, -2.6), (-1.2, -2.6), (1.3, -2.8), (-0.1, -3.6)):
    crate_stack(crate_wood, (x, y, 0), RANDOM.choice((1, 2)))
# Sacks of potatoes heaped between the crates.
for x, y in ((-2.4, -2.9), (0.6, -2.4), (2.4, -3.6), (-3.0, -3.7)):
    lathe([(0, 0), (0.2, 0), (0.24, 0.3), (0.22, 0.32), (0, 0.02)], mat("#a88a5a", 0.9, age=4), (x, y, 0), segments=16)
    potatoes(x, y, 0.25, 10, 0.12)
for x, y in ((-2.0, -3.1), (2.2, -3.2), (0.9, -0.3)):
    lathe([(0, 0), (0.2, 0), (0.24, 0.3), (0.22, 0.32), (0, 0.02)], mat("#a88a5a", 0.9, age=4), (x, y, 0), segments=16)
model("0:wheelbarrow", (3.3, -0.6, 0), 40, 0.9)
model("0:barrel", (-3.4, -0.9, 0), 0, 0.7)

# Bunting strung across the arcade and, nearer, over the stalls: sagging strings of bright pennants.
pennants = [mat(c, 0.7, age=2) for c in ("#c83a2a", "#2a6ab0", "#e8c030", "#3a8a4a", "#f0ece0")]
cord = mat("#e8e0d0", 0.8, age=0)


def bunting(x0, x1, y, z, sag, count, drop=0.2):
    def point(t):
        return (x0 + (x1 - x0) * t, y, z - sag * 4 * t * (1 - t))

    faces = {k: ([], []) for k in range(len(pennants))}
    for k in range(count):
        a, b = k / count, (k + 0.8) / count
        middle = point((a + b) / 2)
        points, tris = faces[k % len(pennants)]
        base = len(points)
        points += [point(a), point(b), (middle[0], y, middle[2] - drop)]
        tris.append((base, base + 1, base + 2))
    for k, (points, tris) in faces.items():
        mesh(points, tris, pennants[k], name="pennants")
    steps = 24
    for k in range(steps):
        t0, t1 = k / steps, (k + 1) / steps
        xa, za = x0 + (x1 - x0) * t0, z - sag * 4 * t0 * (1 - t0)
        xb, zb = x0 + (x1 - x0) * t1, z - sag * 4 * t1 * (1 - t1)
        box(min(xa, xb), max(xa, xb), y - 0.004, y + 0.004, min(za, zb) - 0.004, max(za, zb) + 0.004, cord, 0)


for x0, x1 in ((-3.3, -1.5), (-0.9, 0.9), (1.5, 3.3)):
    bunting(x0, x1, -0.35, 2.45, 0.25, 9)
bunting(-4.0, 4.0, -2.2, 3.0, 0.35, 34, 0.14)
# Crates of vegetables before the stalls, and baskets stacked empty beside them.
for x, y in ((-1.9, -2.0), (1.8, -2.1)):
    box(x - 0.3, x + 0.3, y - 0.22, y + 0.22, 0, 0.3, crate_wood, 0.015)
    for k in range(3):
        vegetable(x - 0.18 + 0.18 * k, y + RANDOM.uniform(-0.06, 0.06), 0.28)
for x, y in ((-0.6, -2.2), (3.0, -2.3)):
    for k in range(3):
        lathe([(0, 0), (0.16, 0), (0.22, 0.16), (0.2, 0.16), (0.14, 0.02), (0, 0.02)], mat("#a07a48", 0.9, age=4), (x, y, k * 0.06), segments=16)

with room.overlay():
    # The near arch pier at the left edge, and crates stacked against it.
    box(-2.5, -2.0, -4.8, -4.3, 0, 3.6, sandstone, 0.02)
    crate_stack(crate_wood, (-1.6, -4.3, 0), 2)

sun((0.3, 1.0, -0.7), "#ffe0a0", 3.2, 0.03)
light((0.0, -3.0, 3.0), "#ffd8a8", 140, 2.0)
light((0.0, -1.5, 2.2), "#ffe8c8", 80, 3.0, (0, 0, 0.8), 100)
light((0.0, -6.0, 2.0), "#c8d8e8", 50, 2.5, (0, 0, 1))
# Daylight thrown back from the sunny flags into the shade under each awning, behind the stalls and at both
# ends of the arcade.
for x, y in ((-2.4, -1.4), (0.2, -1.0), (2.6, -1.5)):
    light((x, y - 0.5, 1.2), "#ffe8c8", 45, 1.8, (x, y, 0.8), 70)
    light((x, y + 0.7, 1.3), "#ffe0b0", 35, 0.6)
for x in (-3.6, 3.6):
    light((x, -3.2, 1.9), "#ffe0b8", 70, 1.6, (x * 0.9, -1.2, 0.6), 80)
room.scenery("stalls", "awnings", "vegetables", "pumpkins", "cabbages", "cauliflowers", "marrows", "potatoes", "crates", "baskets", "arches", "piers", "fountain", "barrel", "wheelbarrow", "square", "flags", "houses", "sacks", "bunting", "pennants")

left_stall = (110, 340, 340, 362)
middle_stall = (420, 338, 620, 360)
right_stall = (700, 340, 920, 362)
crates_tops = (110, 380, 920, 440)
floor_area = (110, 430, 920, 482)
arcade_wall = (110, 60, 920, 230)
for area in (left_stall, middle_stall, right_stall, floor_area):
    room.region(*area)

room.item("pineapple", "noto:pineapple", 36, within=left_stall)
room.item("watermelon", "noto:watermelon", 32, within=middle_stall)
room.item("banana", "noto:banana", 30, within=right_stall, pose="lie")
# The dark fruit sits where the pale flags and crates are behind it, not the shade under the stalls.
room.item("cherries", "noto:cherries", 26, within=crates_tops)
room.item("pear", "noto:pear", 24, within=middle_stall)
room.item("lemon", "noto:lemon", 22, within=right_stall)
room.item("grapes", "noto:grapes", 28, within=(380, 385, 700, 440))
room.item("carrot", "noto:carrot", 32, within=middle_stall, pose="lie")
room.item("garlic", "noto:garlic", 24, within=right_stall)
mushroom = room.item("mushroom", "noto:brown-mushroom", 24, within=left_stall)
room.item("cheese", "noto:cheese-wedge", 28, within=middle_stall)
room.item("pretzel", "noto:pretzel", 28, within=right_stall)
room.item("croissant", "noto:croissant", 28, within=crates_tops)
room.item("honey pot", "noto:honey-pot", 28, within=crates_tops)
room.item("sunflower", "noto:sunflower", 42, within=floor_area)
room.item("bouquet", "noto:bouquet", 34, within=crates_tops)
room.item("cat", "S:cat", 44, within=floor_area)
room.item("dog", "B:bulldog", 56, within=floor_area, turn=-30)
room.item("chicken", "0:chicken", 36, within=floor_area, turn=30)
room.item("duck", "noto:duck", 28, within=crates_tops)
room.item("hat", "S:chapeau", 36, within=crates_tops)
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area, pose="lie")
room.item("handbag", "0:handbag", 36, within=crates_tops)
room.item("bell", bell(BRASS), 26, within=middle_stall)
# In the sun on the big crate at the front, not in the shade of the far arch.
room.item("scales", "noto:balance-scale", 34, at=(62, 444), within=(40, 436, 100, 450))
room.item("coins", coin_stack(6), 18, within=left_stall)
room.item("lantern", lantern(), 32, within=crates_tops)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], metal("#b8b8b0", 0.4, 20)), 32, within=floor_area)
room.item("bluebird", "noto:bird", 28, within=arcade_wall, pose="hang")
room.item("butterfly", "noto:butterfly", 22, within=arcade_wall, pose="hang", roll=20)
# On the sunlit cobbles before the middle stall.
room.item("jug", jug(mat("#b0663a", 0.5, age=6)), 32, at=(480, 470), within=(460, 455, 510, 476))
bread = room.item("bread", "0:bread", 34, within=crates_tops)
# The barrel's head has no room left: it stands out on the flags of the square past the left-hand stall, where a
# glow lights it.
room.item("teapot", "S:teapot", 30, at=(132, 390), within=(112, 382, 152, 398), turn=40)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("rabbit", "S:rabbit", 32, within=floor_area)
# On the left-hand stall: the near end of it no longer holds it, and it rolled out into the shaded square.
room.item("apple", "noto:red-apple", 22, within=left_stall)
# No room is left on the cobbles: the broom hangs on a nail in the right-hand pier.
room.item("broom", "S:broom", 90, at=(902, 168), within=(800, 150, 910, 330), pose="hang")

# The mushroom came to stand behind the cabbages at the back of the left-hand stall: it comes forward to the front
# edge of a stall, or onto the crates.
room.move_aside(mushroom, [(115, 355, 335, 364), (425, 352, 615, 362), (700, 355, 915, 364), crates_tops])
# The loaf came to lie in the shade under the left-hand stall: it goes up onto a stall or the crates.
room.move_aside(bread, [(115, 355, 335, 364), (425, 352, 615, 362), (700, 355, 915, 364), crates_tops])

# The shade at either end, past the stalls, where the sun does not reach; the near end of the left-hand stall; the
# bell between it and the middle pier; the pretzel behind the middle stall, and the hat under the right-hand one.
for px, py in ((45, 330), (45, 405), (975, 310), (985, 400), (112, 340), (350, 326), (700, 330), (700, 382)):
    glow(px, py, "#ffd8a8", 10)

room.bake(exposure=1.25)
