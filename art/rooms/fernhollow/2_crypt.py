"""Fernhollow, room 2: the crypt under the drowned chapel. Low vaults on squat pillars, stone coffins along the
walls, niches of bones and guttered candles, and a grating high in the back wall that lets in a blade of
moonlight. It is dark enough to be searched by torch. The overlay is a near pillar on the left."""
import math

from kit import *

room = Room("fernhollow", 2, "crypt")
camera((0.3, -5.2, 1.5), (0.0, 0, 1.2), 22)

old_stone = stone("#2a3234", "#5e6a6a", 0.6)
dark_stone = stone("#181e20", "#3a4446")
flags = stone("#1e2426", "#4a5456", 0.5)
moss = mat(lambda m: multiply(m, linear("#2a4a3a"), per_island(m, 0.6)), 0.95, age=0)
rotten = wood("#1a1a16", "#3a3a30", (2, 30, 30), 0.8)

flagstones(-4, 4, -6, 0.2, flags, 0.5)
blocks(-4, 4, 0, 3.0, 0, old_stone, 0.5, 0.25, 0.3)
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
    box(x - 0.25, x + 0.25, -0.28, 0.01, 1.3, 1.85, mat("#08090a", 0.95), 0)
    group(lambda: jars_row(-0.2, 0.2, 0, -0.12, [mat("#b8b0a0", 0.7, age=9)]), (x, 0, 1.3), 0)
box(-0.9, 0.9, -1.8, -1.0, 0, 0.75, old_stone, 0.04)
box(-0.95, 0.95, -1.85, -0.95, 0.75, 0.85, dark_stone, 0.03)
group(lambda: (box(-0.7, 0.7, -0.3, 0.3, 0, 0.45, rotten, 0.03), box(-0.75, 0.75, -0.33, 0.33, 0.45, 0.52, rotten, 0.02)), (1.4, -2.5, 0), 75)
for x, y in ((-0.9, -2.9), (-2.9, -0.9), (0.9, -0.5)):
    group(lambda: urn(old_stone), (x, y, 0), 0)
model("0:barrel", (2.6, -1.9, 0), 20, 0.7)
model("0:crate", (-2.4, -2.2, 0), 30, 0.55, tint="#3a4040")
model("S:wood_logs", (2.4, -0.9, 0), 40, 0.6)
for x, y in ((-2.9, -1.4), (0.6, -2.4), (2.8, -2.8)):
    lathe([(0, 0), (0.2, 0.02), (0.24, 0.2), (0.16, 0.42), (0.06, 0.5), (0, 0.5)], moss, (x, y, 0), segments=10)
for x, y, z in ((-0.6, -1.4, 0.85), (0.7, -1.5, 0.85), (-2.2, -0.4, 0.72), (1.5, -0.4, 0.72)):
    candle((x, y, z), 0.07, 2, IRON)

with room.overlay():
    # A near pillar, cut by the left edge.
    lathe([(0.34, 0), (0.3, 0.2), (0.26, 0.25), (0.26, 3.0), (0, 3.0)], old_stone, (-0.85, -3.9, 0), segments=20)

sun((0.1, 1.0, -0.7), "#8aa8e0", 0.8, 0.02)
light((0.0, 0.4, 2.4), "#7a9ae0", 40, 0.3, (0.0, -1.5, 0.8), 40)
light((-1.8, -3.0, 2.4), "#6050a0", 50, 1.0)
light((1.8, -2.6, 2.2), "#4aa098", 45, 1.0)
light((0.0, -1.4, 2.5), "#a0b0d0", 25, 0.6)
light((0.0, -5.0, 2.0), "#5a78b0", 40, 2.5, (0, 0, 1))
room.scenery("coffins", "pillars", "arches", "niches", "candles", "grating", "barrel", "crate", "logs", "sacks", "bones", "lid", "urns")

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
room.item("spider", "noto:spider", 22, within=(100, 150, 900, 300), pose="hang")
room.item("key", puff("old-key", metallic=0.6), 28, within=(300, 120, 700, 300), pose="hang", roll=-40)
room.item("lantern", lantern(), 34, within=floor_area)
room.item("shield", "noto:shield", 32, within=(100, 120, 900, 300), pose="hang")
room.item("dagger", "noto:dagger", 36, within=right_coffin, pose="lie")
room.item("ring", "noto:ring", 20, within=altar)
room.item("bell", bell(SILVER), 24, within=right_coffin)
room.item("hourglass", hourglass(), 26, within=left_coffin)
room.item("axe", "noto:axe", 40, within=floor_area, pose="lie")
room.item("vase", vase(mat("#3a6a7a", 0.3, age=10), 1), 30, within=right_coffin)
room.item("scroll", scroll(), 34, within=altar, turn=10)
room.item("coins", coin_stack(6), 18, within=altar)
room.item("black cat", "noto:black-cat", 40, within=floor_area)
room.item("owl", "noto:owl", 30, within=niches)
room.item("moth", "noto:butterfly", 22, within=(100, 60, 900, 250), pose="hang", roll=20)
room.item("treasure chest", "noto:treasure-chest", 32, within=floor_area)
room.item("flask", flask("#30c0b0"), 26, within=left_coffin)
room.item("rose", "noto:wilted-flower", 30, within=right_coffin)
room.item("prayer beads", "noto:prayer-beads", 30, within=left_coffin, pose="lie")
room.item("chess king", chess_king(), 26, within=right_coffin)
room.item("mushroom", "noto:brown-mushroom", 22, within=floor_area)
room.item("shovel", "noto:shovel", 56, within=(120, 430, 920, 486))
room.item("horseshoe", puff("horseshoe", IRON, 0.6), 24, within=(100, 120, 900, 300), pose="hang")
room.item("crystal ball", "noto:crystal-ball", 28, within=altar)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("book", book("#2a2a3a", 0.05), 34, within=left_coffin, pose="lie")
room.item("candlestick", candlestick(IRON), 36, within=floor_area)
room.item("frog", "noto:frog", 26, within=floor_area)
room.item("jug", jug(mat("#6a7a80", 0.4, age=8)), 28, within=right_coffin)
room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
room.item("lizard", "noto:lizard", 30, within=(100, 150, 900, 300), pose="hang")

room.bake(exposure=2.7, shadow=(0.004, 0.008, 0.014), warmth=(0.88, 1.0, 1.14), shaft=(440, 190, 620, 380, -60, 300, 0.3))
