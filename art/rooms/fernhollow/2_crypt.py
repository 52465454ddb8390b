"""Fernhollow, room 2: the crypt under the drowned chapel. Low vaults on squat pillars, stone coffins along the
walls, niches of bones and guttered candles, and a grating high in the back wall that lets in a blade of
moonlight. It is dark enough to be searched by torch. The overlay is a near pillar on the left."""
import math

from kit import *

room = Room("fernhollow", 2, "crypt")
camera((0.3, -5.2, 1.68), (0.0, 0, 1.12), 22)



def fine_stone(dark, light, rough=0.85):
    """Damp limestone: a fine grain and a shade per block, with no large blotches."""
    colour = lambda m: multiply(m, ramp(m, noise(m, (24, 24, 24), 4), linear(dark), linear(light), 0.25, 0.75), per_island(m, 0.6))
    return mat(colour, rough, bump=70, age=0)


def carved(svg, ground):
    """A stone face with something cut into it, from a picture mapped across it."""
    return mat(picture_colour(svg_picture(f'<rect width="200" height="260" fill="{ground}"/>' + svg, 200, 260, 300)), 0.85, bump=80, age=0)


old_stone = fine_stone("#2e3638", "#5e6a6a", 0.6)
dark_stone = fine_stone("#1c2224", "#3a4446")
flags = fine_stone("#222a2c", "#4a5456", 0.5)
moss = mat(lambda m: multiply(m, linear("#2a4a3a"), per_island(m, 0.6)), 0.95, age=0)
rotten = wood("#1a1a16", "#3a3a30", (2, 30, 30), 0.8)

flagstones(-4, 4, -6, 0.2, flags, 0.5)
blocks(-4, 4, 0, 3.0, 0, old_stone, 0.5, 0.25, 0.3)
# Mortar behind the courses, so that no joint opens on the dark.
box(-4, 4, 0.16, 0.3, 0, 3.0, dark_stone, 0)
box(-4, 4, -6, 0.3, 2.9, 3.0, dark_stone)
for x, turn in ((-3.3, 90), (3.3, -90)):
    group(lambda: blocks(-3, 3, 0, 3.0, 0, old_stone, 0.5, 0.25, 0.3), (x, -3, 0), turn)
# Squat pillars hold up the low vault, with ribs across it.
for x in (-2.3, 2.3):
    lathe([(0.3, 0), (0.28, 0.15), (0.22, 0.2), (0.22, 2.7), (0.32, 2.8), (0.34, 2.9), (0, 2.9)], old_stone, (x, -1.0, 0), segments=16)
for y in (-1.0, -2.6):
    box(-4, 4, y - 0.15, y + 0.15, 2.75, 2.9, old_stone, 0.03)

# The moonlit grating high in the back wall.
box(-0.5, 0.5, -0.05, 0.05, 2.2, 2.7, mat("#0a0c10", 0.9), 0)
for x in (-0.35, -0.12, 0.12, 0.35):
    box(x - 0.02, x + 0.02, -0.08, -0.04, 2.2, 2.7, IRON, 0.005)
picture(-2, 2, 1.8, 3.2, 0.3, landscape(("#0c1630", "#3a4a78"), ["#2a3450", "#1a2238", "#0c1424"], (120, 40), 21, stars=40), 1.4)

# Stone coffins along the walls, niches with bones above them.
for x0, lid in ((-3.1, 0), (1.0, 1)):
    box(x0, x0 + 2.0, -0.75, -0.05, 0, 0.6, old_stone, 0.03)
    box(x0 - 0.03, x0 + 2.03, -0.78, -0.02, 0.6, 0.72, dark_stone, 0.03)
    if lid:
        group(lambda: box(-0.9, 0.9, -0.38, 0.38, 0, 0.1, dark_stone, 0.03), (x0 + 1.1, -0.55, 0.72), 12)
for x in (-2.6, -1.9, 1.4, 2.1):
    # A recess framed in stone, dark at the back.
    box(x - 0.25, x + 0.25, -0.03, 0.01, 1.3, 1.85, mat("#08090a", 0.95), 0)
    for x0, x1, z0, z1 in ((x - 0.29, x - 0.25, 1.26, 1.89), (x + 0.25, x + 0.29, 1.26, 1.89), (x - 0.29, x + 0.29, 1.26, 1.3), (x - 0.29, x + 0.29, 1.85, 1.89)):
        box(x0, x1, -0.3, 0.01, z0, z1, old_stone, 0.008)
# The niches are an ossuary: long bones laid crosswise in untidy heaps, knuckled ends and all, and urns on a
# ledge above them.
bone = mat("#b8ae96", 0.7, age=12)
long_bone = [(0, 0), (0.02, 0), (0.026, 0.018), (0.014, 0.045), (0.009, 0.2), (0.014, 0.3), (0.026, 0.33), (0.02, 0.35), (0, 0.35)]
for x in (-2.6, -1.9, 1.4, 2.1):
    for row in range(7):
        for k in range(RANDOM.randint(2, 4)):
            laid = lathe(long_bone, bone, scale=RANDOM.uniform(0.8, 1.1), segments=8)
            laid.rotation_euler = (math.radians(RANDOM.uniform(-8, 8)), math.radians(90 + RANDOM.uniform(-14, 14)), math.radians(RANDOM.uniform(-10, 10)))
            laid.location = (x - 0.2 + RANDOM.uniform(0, 0.04), -0.24 + k * 0.06, 1.33 + row * 0.045)
    for dx in (-0.12, 0.12):
        group(lambda: urn(dark_stone), (x + dx, -0.14, 1.89), 0)
# Memorial tablets cut with their epitaphs on the back wall, more niches high up.
EPITAPHS = (("HERE", "RESTETH", "EDMUND", "VANE", "1621"), ("PRAY", "FOR THE", "SOUL OF", "MARGERY", "ASKE"), ("IN", "MEMORY", "OF ROBERT", "HALE", "1648"), ("MARY", "WIFE OF", "JOHN", "CLEVE", "1655"))
for k, (x0, x1, z0, z1) in enumerate(((-3.15, -2.85, 1.9, 2.35), (-1.45, -1.05, 1.95, 2.5), (0.75, 1.15, 1.95, 2.5), (2.55, 2.95, 1.9, 2.35))):
    lines = "".join(
        f'<text x="100" y="{62 + n * 38}" font-family="Vollkorn" font-weight="700" font-size="{30 if n in (2, 3) else 24}" text-anchor="middle" fill="#1c2020">{line}</text>'
        for n, line in enumerate(EPITAPHS[k])
    )
    tablet = carved('<rect x="10" y="10" width="180" height="240" fill="none" stroke="#2a302e" stroke-width="5"/>' + lines, "#7a827c")
    grid(lambda u, v: (x0 + (x1 - x0) * u, -0.075, z0 + (z1 - z0) * v), 1, 1, tablet)
    box(x0, x1, -0.07, 0.0, z0, z1, old_stone, 0.012)
# Stone ledges on corbels below them hold the cremation pots.
for x in (-3.0, -1.25, 0.95, 2.75):
    box(x - 0.17, x + 0.17, -0.22, 0.01, 0.95, 1.0, old_stone, 0.01)
    box(x - 0.05, x + 0.05, -0.14, 0.01, 0.82, 0.95, dark_stone, 0.01)
    for k in range(3):
        lathe([(0, 0), (0.035, 0), (0.04, 0.05), (0.02, 0.09), (0, 0.09)], CERAMIC if k == 1 else bone, (x - 0.08 + k * 0.08, -0.1, 1.0), segments=10)
# Chains hang from the ribs of the vault, and roots have broken through it.
link = metal("#3a3a3a", 0.5, 40)
for x, y, drop in ((-1.5, -1.0, 0.7), (1.6, -1.0, 0.9), (0.3, -1.0, 0.5), (-2.9, -1.0, 0.8)):
    for k in range(int(drop / 0.05)):
        z = 2.75 - k * 0.05
        if k % 2:
            box(x - 0.004, x + 0.004, y - 0.018, y + 0.018, z - 0.05, z, link, 0.003)
        else:
            box(x - 0.018, x + 0.018, y - 0.004, y + 0.004, z - 0.05, z, link, 0.003)
# Tattered banners of the drowned parish hang from the nearer rib, and iron brackets hold stubs on the wall.
for x, colour in ((-1.55, "#3a2a5a"), (1.75, "#1e4a48")):
    cloth = mat(colour, 0.9, age=16)
    box(x - 0.28, x + 0.28, -1.2, -1.17, 2.72, 2.76, IRON, 0.004)
    for k in range(7):
        length = 0.95 - abs(k - 3) * 0.06 - RANDOM.uniform(0, 0.12)
        box(x - 0.26 + k * 0.075, x - 0.19 + k * 0.075, -1.2, -1.19, 2.72 - length, 2.72, cloth, 0.002)
    emblem = svg_picture(
        f'<rect width="100" height="100" fill="{colour}"/><path d="M50 8L88 26V56Q88 80 50 94Q12 80 12 56V26Z" fill="#b89a50" stroke="#e0c878" stroke-width="3"/>'
        '<path d="M50 22V82M28 44H72" stroke="#5a1e1e" stroke-width="9"/>',
        100, 100, 200,
    )
    grid(lambda u, v: (x - 0.13 + 0.26 * u, -1.206, 2.16 + 0.28 * v), 1, 1, mat(picture_colour(emblem), 0.8, age=0))
for x in (-0.75, 0.75):
    box(x - 0.02, x + 0.02, -0.16, 0.0, 1.5, 1.54, IRON, 0.004)
    box(x - 0.05, x + 0.05, -0.21, -0.11, 1.54, 1.56, IRON, 0.004)
    lathe([(0, 0), (0.02, 0), (0.02, 0.1), (0, 0.1)], WAX, (x, -0.16, 1.56), segments=10)
    flame((x, -0.16, 1.66))
    light((x, -0.3, 1.75), "#ffb070", 3, 0.04)
root = mat(lambda m: multiply(m, linear("#3a2e22"), per_island(m, 0.6)), 0.9, age=0)
for k in range(9):
    x = -3.0 + k * 0.75 + RANDOM.uniform(-0.1, 0.1)
    herb_bundle((x, -0.25 - (k % 3) * 0.7, 2.92), root, root, length=0.5 + (k % 2) * 0.3, stalks=7, spread=0.25, leaf=0.004)
# Rubble where the vault gave way, puddles of seeped water, a fallen column drum.
for cx, cy, count in ((0.55, -2.45, 30), (-0.7, -2.3, 14), (2.1, -2.2, 16), (2.9, -1.0, 14)):
    for _ in range(count):
        size = RANDOM.uniform(0.02, 0.07)
        dx, dy = RANDOM.gauss(0, 0.25), RANDOM.gauss(0, 0.18)
        group(lambda s=size: box(-s, s, -s * 0.8, s * 0.8, 0, s * RANDOM.uniform(0.6, 1.2), RANDOM.choice((old_stone, dark_stone)), 0.02), (cx + dx, cy + dy, 0), RANDOM.uniform(0, 90))
water = mat("#05090c", 0.04, specular=0.8, age=0)
for x0, x1, y0, y1 in ((-1.2, 0.3, -3.1, -2.2), (0.8, 1.7, -1.0, -0.85), (-2.8, -1.9, -1.9, -1.5)):
    box(x0, x1, y0, y1, 0.0, 0.008, water, 0.004)
lathe([(0, 0), (0.27, 0), (0.27, 0.45), (0.22, 0.47), (0, 0.47)], old_stone, (-2.05, -2.65, 0), segments=18)
box(-0.9, 0.9, -1.8, -1.0, 0, 0.75, old_stone, 0.04)
box(-0.95, 0.95, -1.85, -0.95, 0.75, 0.85, dark_stone, 0.03)
# The altar's front is carved with three sunken panels, each with its cross.
for x in (-0.58, 0.0, 0.58):
    box(x - 0.2, x + 0.2, -1.83, -1.8, 0.1, 0.55, dark_stone, 0.01)
    box(x - 0.012, x + 0.012, -1.845, -1.83, 0.22, 0.44, old_stone, 0.004)
    box(x - 0.07, x + 0.07, -1.845, -1.83, 0.36, 0.385, old_stone, 0.004)
box(-0.9, 0.9, -1.84, -1.8, 0.63, 0.68, dark_stone, 0.01)
group(lambda: (box(-0.7, 0.7, -0.3, 0.3, 0, 0.45, rotten, 0.03), box(-0.75, 0.75, -0.33, 0.33, 0.45, 0.52, rotten, 0.02)), (1.4, -2.5, 0), 75)
for x, y in ((-0.9, -2.9), (-2.9, -0.9), (0.9, -0.5)):
    group(lambda: urn(old_stone), (x, y, 0), 0)
model("0:barrel", (2.6, -1.9, 0), 20, 0.7)
model("0:crate", (-2.4, -2.2, 0), 30, 0.55, tint="#3a4040")
model("S:wood_logs", (2.4, -0.9, 0), 40, 0.6)
for x, y in ((-2.9, -1.4), (-1.4, -2.8), (2.8, -2.8)):
    lathe([(0, 0), (0.2, 0.02), (0.24, 0.2), (0.16, 0.42), (0.06, 0.5), (0, 0.5)], moss, (x, y, 0), segments=10)
# Guttered candles on the altar, the coffins and the floor, warm against the moonlight.
# Bare stubs stuck in their own wax, so that none of them reads as a candlestick.
for x, y, z, h in ((-0.6, -1.4, 0.85, 0.07), (0.7, -1.5, 0.85, 0.06), (-2.2, -0.4, 0.72, 0.08), (1.5, -0.4, 0.72, 0.07),
                   (-1.9, -3.0, 0.0, 0.12), (-1.75, -3.15, 0.0, 0.07), (1.3, -3.3, 0.0, 0.1), (2.2, -2.3, 0.0, 0.14),
                   (-0.3, -0.5, 0.0, 0.09), (2.32, -2.18, 0.0, 0.08), (-1.82, -2.85, 0.0, 0.05)):
    lathe([(0, 0), (0.05, 0), (0.03, 0.012), (0.018, 0.015), (0.018, h), (0, h)], WAX, (x, y, z), segments=12)
    flame((x, y, z + h))
    light((x, y - 0.05, z + h + 0.1), "#ffb070", 1.5, 0.04)

with room.overlay():
    # A near pillar, cut by the left edge: a base, then drums of stone each a shade of its own.
    lathe([(0.36, 0), (0.34, 0.16), (0.28, 0.22), (0, 0.22)], dark_stone, (-0.85, -3.9, 0), segments=28)
    for k in range(9):
        z = 0.22 + k * 0.31
        lathe([(0.26, z), (0.262, z + 0.02), (0.262, z + 0.29), (0.255, z + 0.305), (0, z + 0.305)], RANDOM.choice((old_stone, dark_stone)), (-0.85 + RANDOM.uniform(-0.006, 0.006), -3.9, 0), segments=28)

sun((0.1, 1.0, -0.7), "#8aa8e0", 0.8, 0.02)
light((0.0, 0.4, 2.4), "#7a9ae0", 40, 0.3, (0.0, -1.5, 0.8), 40)
light((-1.8, -3.0, 2.4), "#6050a0", 50, 1.0)
light((1.8, -2.6, 2.2), "#4aa098", 45, 1.0)
light((0.0, -1.4, 2.5), "#a0b0d0", 25, 0.6)
light((0.0, -5.0, 2.0), "#5a78b0", 40, 2.5, (0, 0, 1))
# A guttering light in the corner left of the altar, where the cat sits on the flags.
light((-1.5, -2.4, 0.55), "#ffc890", 6, 0.2)
# Candlelight low over the floor, where the player searches.
light((0.0, -4.2, 1.6), "#ffc890", 45, 2.0, (0.0, -1.6, 0.2), spread=70)
room.scenery("coffins", "pillars", "arches", "niches", "candles", "grating", "barrel", "crate", "logs", "sacks", "bones", "lid", "urns", "tablets", "chains", "roots", "rubble", "puddles", "drum", "banners", "brackets")

altar = (360, 330, 660, 370)
left_coffin = (30, 320, 330, 370)
right_coffin = (650, 320, 1000, 370)
niches = (40, 220, 1000, 290)
floor_area = (120, 390, 920, 486)
for area in (altar, left_coffin, right_coffin, floor_area):
    room.region(*area)

room.item("skull", "noto:skull", 26, within=altar)
room.item("crown", puff("crown", SILVER, 1.4), 28, within=left_coffin)
room.item("goblet", goblet(SILVER), 24, within=altar)
room.item("rat", "noto:rat", 30, within=floor_area)
room.item("bat", "noto:bat", 34, within=(100, 60, 900, 200), pose="hang")
# On the bare stones over the altar, between the candles' brackets: not on a tablet's epitaph.
room.item("spider", "noto:spider", 22, within=(440, 190, 590, 290), pose="hang")
room.item("key", puff("skeleton-key", SILVER, 0.6), 38, within=altar, pose="lie", turn=-30)
room.item("lantern", lantern(), 34, within=floor_area)
room.item("shield", "noto:shield", 32, within=(100, 120, 900, 300), pose="hang")
room.item("dagger", "noto:dagger", 36, within=right_coffin, pose="lie")
room.item("ring", "noto:ring", 20, within=altar)
room.item("bell", bell(SILVER), 24, within=right_coffin)
room.item("hourglass", hourglass(), 26, within=left_coffin)
room.item("axe", "noto:axe", 40, within=floor_area, pose="lie")
room.item("vase", vase(mat("#3a6a7a", 0.3, age=10), 1), 30, within=right_coffin)
room.item("scroll", scroll(), 48, within=altar, turn=10)
room.item("coins", coin_stack(8), 22, within=altar)
# On the pale flags left of the altar, where a black cat shows.
room.item("black cat", "noto:black-cat", 40, within=(180, 430, 340, 486))
room.item("owl", "noto:owl", 30, within=niches)
room.item("butterfly", "noto:butterfly", 22, within=(100, 60, 900, 250), pose="hang", roll=20)
# On the flags right of the altar under a soft light: by the barrel the chest was lost in the shade.
glow(755, 462, "#ffc890", 6)
room.item("treasure chest", "noto:treasure-chest", 32, within=(650, 440, 860, 486))
room.item("flask", flask("#30c0b0"), 26, within=left_coffin)
room.item("rose", "noto:rose", 30, within=right_coffin, pose="lie")
room.item("prayer beads", "noto:prayer-beads", 30, within=left_coffin, pose="lie")
room.item("chess king", chess_king(mat("#d8ccb0", 0.35, age=6)), 26, within=right_coffin)
room.item("mushroom", "noto:brown-mushroom", 22, within=(120, 390, 520, 486))
room.item("shovel", "noto:shovel", 56, within=(120, 430, 920, 486), pose="lie", turn=15)
room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 24, within=(300, 150, 700, 300), pose="hang")
room.item("crystal ball", "noto:crystal-ball", 28, within=altar)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("book", book("#9a5a36", 0.05), 34, within=left_coffin, pose="lie")
# A padlock on the grating's bars; a candlestick would be one more of the candles.
room.item("padlock", "noto:locked", 30, within=(440, 100, 580, 170), pose="hang")
room.item("frog", "noto:frog", 26, within=left_coffin)
room.item("jug", jug(mat("#6a7a80", 0.4, age=8)), 28, within=right_coffin)
# A mirror hung on the wall, where there is room: the flags are full, and boots found a place only up on a niche
# behind an urn.
room.item("mirror", "noto:mirror", 30, within=(100, 150, 900, 300), pose="hang")
room.item("lizard", "noto:lizard", 30, within=(100, 150, 900, 300), pose="hang")

room.bake(exposure=2.7, shadow=(0.004, 0.008, 0.014), warmth=(0.88, 1.0, 1.14), shaft=(440, 190, 620, 380, -60, 300, 0.3))
