"""Briarstone, room 14: the ship chandler's store in the old harbour vaults. Brick barrel vaults on squat stone
piers at the back, lanterns, blocks and coils of rope hung from hooks, barrels, sea chests and sailcloth heaped
along the walls, and the quay bright through an arch at the back, with a mast and the water beyond. Lamplight
inside, hard sunlight outside. The camera stands in the middle bay. The overlay is a stone pier and a barrel at
the near left."""
import math

from kit import *

room = Room("briarstone", 14, "chandler's store")
camera((0.2, -6.2, 1.45), (0.0, 0, 1.3), 21)

brick = stone("#7a3a24", "#b8643a", 0.5)
sandstone = stone("#a08868", "#d8c098", 0.6)
flags = stone("#6a5a4a", "#a08a70", 0.6)
tarred = wood("#2a1e14", "#5a4630", (30, 2, 2), 0.5)
oak = wood("#4a3020", "#8a6040", (2, 30, 30), 0.5)
rope = mat("#b89a6a", 0.9, age=3)
canvas = mat(lambda m: multiply(m, linear("#e0d4b4"), per_island(m, 0.85)), 0.9, age=5)
sea_paint = [mat(c, 0.5, age=8) for c in ("#2a5a7a", "#8a2a22", "#3a6a3a", "#c8a040")]

flagstones(-5, 5, -8, 0.5, flags, 0.45)
# The back wall, opened by a wide arch on the quay.
blocks(-5, -1.3, 0, 3.6, 0, brick, 0.24, 0.08, 0.3)
blocks(1.3, 5, 0, 3.6, 0, brick, 0.24, 0.08, 0.3)
blocks(-1.3, 1.3, 2.6, 3.6, 0, brick, 0.24, 0.08, 0.3)
harbour = (
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#70a8e0"/><stop offset="1" stop-color="#f4f0e0"/></linearGradient>'
    '<rect width="400" height="300" fill="url(#s)"/><path d="M0 172Q60 150 130 166T260 158T400 168V300H0Z" fill="#a8b0a0"/>'
    '<rect y="176" width="400" height="124" fill="#3a78a8"/>'
    + "".join(f'<path d="M{x} {y}h{w}" stroke="#a8d0e8" stroke-width="1.5" opacity=".6"/>' for x, y, w in ((20, 200, 40), (120, 190, 60), (250, 215, 50), (60, 240, 70), (300, 260, 60), (180, 280, 80)))
)
picture(-30, 30, -6, 20, 30, svg_picture(harbour, 400, 300, 900), 1.7)
box(0.5, 0.62, 6.0, 6.12, 0, 9.0, tarred, 0.01)
box(-1.2, 2.4, 6.0, 6.1, 5.0, 5.08, tarred, 0.01)
box(-3, 3, 3.0, 6.0, -0.6, 0.0, mat("#2a5a6a", 0.1, age=0), 0)
# The vaults: brick half-barrels running from front to back on two rows of piers.
for x0, x1 in ((-4.4, -1.0), (1.0, 4.4)):
    centre, radius = (x0 + x1) / 2, (x1 - x0) / 2
    grid(lambda u, v, c=centre, r=radius: (c - r * math.cos(math.pi * u), -8 + 8 * v, 2.4 + 1.3 * math.sin(math.pi * u)), 24, 4, brick)
grid(lambda u, v: (-1.0 + 2.0 * u, -8 + 8 * v, 3.2 + 0.4 * math.sin(math.pi * u)), 12, 4, brick)
# Piers at the back, the walls between the vaults above them and the vaults' backs closing the roof.
for x in (-1.0, 1.0):
    box(x - 0.28, x + 0.28, -0.8 - 0.28, -0.8 + 0.28, 0, 2.4, sandstone, 0.03)
    box(x - 0.2, x + 0.2, -8, 0, 2.35, 3.4, brick, 0.01)
box(-5, 5, -8, 0.3, 3.75, 3.9, brick, 0)
for x, turn in ((-4.4, 90), (4.4, -90)):
    group(lambda: blocks(-4, 4, 0, 3.6, 0, brick, 0.24, 0.08, 0.3), (x, -4, 0), turn)

# Stores: barrels, sea chests, sailcloth, coils of rope and blocks on hooks, oars and lanterns.
for x, y, z in ((-3.8, -1.2, 0), (-3.2, -1.1, 0), (-3.5, -1.15, 0.82), (3.6, -1.0, 0), (3.0, -0.9, 0), (3.8, -2.2, 0)):
    model("0:barrel", (x, y, z), RANDOM.uniform(0, 90), 0.75)


def sea_chest(paint):
    box(-0.4, 0.4, -0.25, 0.25, 0, 0.4, paint, 0.02)
    # The rounded lid, built along z about the origin and laid along the chest.
    lid = lathe([(0.25, 0), (0.25, 0.8), (0, 0.8)], paint, segments=12)
    lid.rotation_euler.y = math.radians(-90)
    lid.location = (0.4, 0, 0.4)
    for x in (-0.3, 0.3):
        box(x - 0.02, x + 0.02, -0.26, 0.26, 0, 0.5, IRON, 0.004)


for x, y, turn in ((-2.8, -2.6, 10), (2.6, -2.8, -15), (-3.6, -3.4, 80)):
    group(lambda: sea_chest(RANDOM.choice(sea_paint)), (x, y, 0), turn)
for x, y in ((-2.2, -0.6), (2.2, -0.4), (-2.0, -1.9)):
    grid(lambda u, v, x=x, y=y: (x - 0.5 + u, y - 0.4 + 0.8 * v, 0.45 * math.sin(math.pi * u) * math.sin(math.pi * v) + 0.08 * math.sin(u * 13 + v * 7)), 16, 12, canvas)
for x, y in ((-0.3, -1.2), (1.6, -3.3), (-2.6, -3.9)):
    # Flaked down in turns, each a little smaller than the one below.
    for k in range(5):
        r = 0.3 - k * 0.025
        lathe([(r - 0.035, 0), (r, 0.017), (r - 0.035, 0.035)], rope, (x, y, k * 0.035), segments=24)
for k, x in enumerate((-3.8, -3.2, -2.6, -2.0, 2.0, 2.6, 3.2, 3.8)):
    # A hank of rope hung from its lashing: a long loop, not a ring.
    coil = lathe([(0.12, -0.04), (0.2, -0.04), (0.2, 0.04), (0.12, 0.04)], rope, segments=18)
    coil.rotation_euler.x = math.radians(90)
    coil.scale = (0.55, 1.7, 1.0)
    coil.location = (x, -0.08, 1.8 + (k % 2) * 0.3)
    box(x - 0.07, x + 0.07, -0.13, -0.03, 2.08 + (k % 2) * 0.3, 2.16 + (k % 2) * 0.3, rope, 0.02)
for x, lean in ((-1.5, 0.1), (-1.4, 0.05), (1.5, -0.08)):
    oar = box(-0.03, 0.03, -0.02, 0.02, 0, 2.6, oak, 0.01)
    oar.location = (x, -0.3, 0)
    oar.rotation_euler.y = lean
shelf_unit(-4.3, -2.0, (1.3,), oak, 0.3, -0.05)
shelf_unit(2.0, 4.3, (1.3,), oak, 0.3, -0.05)
for x0, x1 in ((-4.2, -2.1), (2.1, 4.2)):
    jars_row(x0, x1, 1.3, -0.2, [BRASS, IRON, mat("#b0663a", 0.6, age=5), mat("#3a6a4a", 0.5, age=4)])
# Strings of signal flags under each vault, blocks and tackle hung from its crown.
signal = [("#c82a22", "#f0e8d8"), ("#f0c830", "#1a3a8a"), ("#1a3a8a", "#f0e8d8"), ("#2a6a3a", "#f0c830"), ("#f0e8d8", "#c82a22")]
for centre in (-2.7, 2.7):
    for k in range(11):
        u = k / 10
        x = centre - 1.5 + 3.0 * u
        z = 3.2 - 0.35 * math.sin(math.pi * u)
        ground, stripe = signal[(k + (centre > 0) * 2) % len(signal)]
        box(x - 0.1, x + 0.1, -1.81, -1.8, z - 0.24, z, mat(ground, 0.8, age=4), 0)
        box(x - 0.1, x + 0.1, -1.812, -1.808, z - 0.15, z - 0.09, mat(stripe, 0.8, age=4), 0)
    for y in (-1.2, -3.0):
        box(centre - 0.006, centre + 0.006, y - 0.006, y + 0.006, 2.5, 3.6, rope, 0)
        box(centre - 0.08, centre + 0.08, y - 0.05, y + 0.05, 2.3, 2.52, oak, 0.03)
        lathe([(0.06, -0.012), (0.075, -0.012), (0.075, 0.012), (0.06, 0.012)], IRON, (centre, y, 2.41), segments=14)
        lathe([(0.02, 0), (0.02, 0.12), (0, 0.12)], IRON, (centre, y, 2.18), segments=8)
# A chart of the bay pinned between the shelves, a heap of anchor chain, stencilled crates, tins of tar.
chart = svg_picture(
    '<rect width="400" height="280" fill="#e8dcb8"/><path d="M0 200Q80 150 160 180T300 120T400 140V280H0Z" fill="#c8b890"/>'
    '<path d="M40 40L360 240M360 40L40 240M200 20V260M20 140H380" stroke="#8a7050" stroke-width="1" opacity=".6"/>'
    '<circle cx="200" cy="140" r="50" fill="none" stroke="#8a2a22" stroke-width="2"/>'
    '<text x="200" y="40" font-size="26" text-anchor="middle" font-family="serif" font-style="italic" fill="#3a2a1a">Briarstone Bay</text>', 400, 280, 512)
grid(lambda u, v: (-3.9 + 1.2 * u, -0.02 - 0.01 * math.sin(math.pi * u), 1.5 + 0.85 * v), 4, 4, mat(picture_colour(chart), 0.85, age=6))
grid(lambda u, v: (2.7 + 1.2 * u, -0.02 - 0.01 * math.sin(math.pi * u), 1.5 + 0.85 * v), 4, 4, mat(picture_colour(chart), 0.85, age=6))
chain = metal("#3a3634", 0.55, 40)
for k in range(40):
    turn = k * 0.6
    r = 0.08 + k * 0.006
    link = lathe([(0.03, -0.007), (0.045, -0.007), (0.045, 0.007), (0.03, 0.007)], chain, segments=8)
    link.rotation_euler = (math.radians(90), 0, turn + (k % 2) * 1.57)
    link.location = (1.9 + r * math.cos(turn), -1.6 + r * math.sin(turn), 0.03 + (k % 5) * 0.012)
crate = wood("#8a6a44", "#c09a68", (30, 2, 2), 0.6)
for x, y, turn, n in ((3.9, -3.5, 10, 2),):
    crate_stack(crate, (x, y, 0), n)
for x, y in ((-3.9, -2.3), (-3.55, -2.15), (3.3, -1.9)):
    lathe([(0, 0), (0.14, 0), (0.14, 0.22), (0.13, 0.23), (0, 0.23)], mat("#1a1816", 0.35, 0.3, age=20), (x, y, 0), segments=16)
group(lambda: table(1.8, 0.7, 0.9, oak, 0.08, False), (0.0, -2.4, 0), 0)
group(lambda: papers(4, 0.3), (0.0, -2.4, 0.91), 0)
for x in (-1.0, 1.0):
    light((x, -2.2, 2.3), "#ffb060", 35, 0.1)

with room.overlay():
    # A stone pier and a barrel at the near left.
    box(-1.75, -1.35, -4.5, -4.0, 0, 3.6, sandstone, 0.03)
    model("0:barrel", (-1.8, -3.6, 0), 30, 0.8)

sun((0.3, -1.0, -0.5), "#fff0c8", 3.0, 0.02)
light((0.0, 1.5, 2.0), "#fff0d0", 150, 2.0, (0, -3.0, 0.6), 80)
light((-3.0, -2.5, 2.4), "#ffb868", 60, 0.8)
light((3.0, -2.5, 2.4), "#ffb868", 60, 0.8)
light((0.2, -6.0, 2.2), "#c0d0e0", 40, 2.5, (0, 0, 1))
world_colour("#a8c8e8", 0.3)


# The wall below the vault, which the lamps on the piers leave dim.
glow(776, 125, "#ffb868", 4)
room.scenery("vaults", "arches", "piers", "barrels", "chests", "sailcloth", "canvas", "rope", "coils", "oars", "shelves", "jars", "table", "papers", "quay", "mast", "water", "flags",
              "blocks", "tackle", "charts", "chain", "crates", "tar")

# The table's top, in front of the arch: seen past its far edge, the threshold of the quay is no place to leave
# anything.
table_top = (365, 366, 640, 386)
threshold = (430, 300, 600, 366)
left_shelf = (20, 280, 300, 320)
right_shelf = (720, 280, 1000, 320)
walls = (150, 80, 330, 260)
right_walls = (700, 80, 1010, 260)
floor_area = (60, 410, 980, 482)
for area in (table_top, left_shelf, right_shelf, floor_area):
    room.region(*area)

room.item("anchor", puff("anchor", IRON, 0.6), 34, within=walls, pose="hang")
room.item("lantern", lantern(), 32, within=table_top)
room.item("compass", "noto:compass", 26, within=table_top, pose="lie")
room.item("telescope", "noto:telescope", 40, within=left_shelf)
room.item("lifebuoy", "noto:ring-buoy", 40, within=right_walls, pose="hang")
room.item("bell", bell(BRASS), 26, within=right_shelf)
room.item("sailboat", "noto:sailboat", 34, within=left_shelf)
room.item("squid", "noto:squid", 34, within=floor_area)
room.item("crab", "noto:crab", 28, within=floor_area)
room.item("shell", "noto:spiral-shell", 22, within=right_shelf)
room.item("seahorse", puff("seahorse", mat("#c08040", 0.5), 0.8), 26, within=right_walls, pose="hang")
room.item("key", puff("old-key", metallic=0.6), 28, within=walls, pose="hang", roll=-40)
room.item("knot", "noto:knot", 30, within=right_walls, pose="hang")
room.item("bottle", bottle("#3a6a4a"), 36, within=table_top)
room.item("hourglass", hourglass(), 26, within=table_top)
room.item("globe", globe(), 34, within=floor_area)
room.item("gloves", "noto:gloves", 28, within=left_shelf)
room.item("parrot", "noto:parrot", 30, within=left_shelf)
room.item("cat", "S:cat", 44, within=floor_area)
room.item("rat", "noto:rat", 26, within=floor_area)
room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
room.item("hat", "S:chapeau", 36, within=floor_area)
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], IRON), 32, within=floor_area)
room.item("hammer", "noto:hammer", 34, within=walls, pose="hang")
room.item("axe", "noto:axe", 40, within=walls, pose="hang")
room.item("fishing rod", "noto:fishing-pole", 54, within=floor_area)
room.item("scroll", "noto:scroll", 30, within=floor_area, pose="lie")
room.item("coins", coin_stack(6), 24, within=right_shelf)
room.item("candlestick", candlestick(BRASS), 34, within=left_shelf)
room.item("teapot", "S:teapot", 30, within=right_shelf, turn=40)
room.item("apple", "noto:red-apple", 22, within=table_top)
room.item("lobster", "noto:lobster", 32, within=floor_area)
room.item("turtle", "noto:turtle", 30, within=floor_area)
room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 24, within=right_walls, pose="hang")
# A sailor's banjo hung on the wall: the floor has no room left for it.
room.item("banjo", "noto:banjo", 46, within=walls, pose="hang", roll=-25)
room.keep_off([threshold], [table_top])

room.bake(exposure=1.25, shaft=(380, 100, 640, 420, 0, 300, 0.3))
