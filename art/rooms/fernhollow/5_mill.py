"""Fernhollow, room 5: the grinding floor of the tide mill. Two great millstones under their hopper, a wooden
crown wheel and shafts overhead, sacks and barrels everywhere, and a door open on the moonlit millpond. The
overlay is a stack of sacks in the near left corner."""
import math

from kit import *

room = Room("fernhollow", 5, "mill")
camera((-0.3, -6.0, 1.9), (0.2, 0, 1.1), 23)

oak = wood("#2a2a26", "#5e5a50", (2, 30, 30), 0.7)
beam_wood = wood("#1c1e1c", "#444840", (30, 2, 2), 0.7)
floor = wood("#262624", "#545248", (35, 2, 2), 0.6)
stone_wall = stone("#2e3434", "#646c6a", 0.55)
millstone = stone("#4a4e4c", "#8a908c", 0.5)
sacking = mat(lambda m: multiply(m, linear("#6a6450"), per_island(m, 0.7)), 0.95, age=6)

planks(-4, 4, -7, 0, floor)
blocks(-4, 4, 0, 3.4, 0, stone_wall, 0.5, 0.22, 0.3)
box(-4, 4, -7, 0.3, 3.4, 3.5, beam_wood)
beams(-3.8, 3.8, -7, 0, 3.25, beam_wood, 0.9, 0.2)
for x, turn in ((-3.6, 90), (3.6, -90)):
    group(lambda: blocks(-3.5, 3.5, 0, 3.4, 0, stone_wall, 0.5, 0.22, 0.3), (x, -3.5, 0), turn)
# The open door on the right shows the millpond under the moon.
picture(2.0, 3.0, 0, 2.3, -0.02, landscape(("#081428", "#2a4270"), ["#1c2a40", "#121c2c", "#080e18"], (40, 60), 33, ("pine-tree",), stars=30), 1.0, oak)
group(lambda: (box(-0.5, 0.5, -0.04, 0, 0, 2.25, oak, 0.01), box(-0.45, 0.45, -0.06, -0.04, 0.4, 0.45, IRON)), (1.6, -0.9, 0), -60)

# Two millstones on their wooden tun, the hopper and the shaft rising to the crown wheel.
for x in (-1.6, 0.6):
    # The stone as wide as its tun, so that no ledge runs round it for things to stand on.
    lathe([(0, 0), (0.66, 0), (0.66, 0.55), (0, 0.55)], oak, (x, -1.1, 0), segments=24)
    lathe([(0, 0.55), (0.66, 0.55), (0.66, 0.75), (0.12, 0.77), (0.12, 0.73), (0, 0.73)], millstone, (x, -1.1, 0), segments=28)
    box(x - 0.3, x + 0.3, -1.5, -0.9, 1.3, 1.7, oak, 0.02)
    box(x - 0.04, x + 0.04, -1.24, -1.16, 0.8, 3.25, oak, 0.01)
box(-3.5, 3.5, -1.25, -1.15, 2.75, 2.85, beam_wood, 0.01)
# The great crown wheel on the left shaft and the smaller spur wheel on the right, cogs all round their rims.
for x, radius, cogs in ((-1.6, 0.95, 32), (0.6, 0.55, 20)):
    lathe([(radius - 0.12, 0), (radius, 0), (radius, 0.14), (radius - 0.12, 0.14)], oak, (x, -1.2, 2.88), segments=48)
    lathe([(0, 0), (0.16, 0), (0.16, 0.18), (0, 0.18)], oak, (x, -1.2, 2.86), segments=16)
    for k in range(4):
        spoke = box(0.14, radius - 0.1, -0.04, 0.04, 0, 0.1, oak, 0.005)
        spoke.location = (x, -1.2, 2.9)
        spoke.rotation_euler.z = k * math.pi / 2 + 0.3
    for k in range(cogs):
        angle = k * math.tau / cogs
        cog = box(-0.025, 0.025, -0.03, 0.03, 0, 0.09, beam_wood, 0.004)
        cog.location = (x + math.cos(angle) * (radius - 0.06), -1.2 + math.sin(angle) * (radius - 0.06), 3.02)
        cog.rotation_euler.z = angle

# Sacks along the back wall and by the stones, barrels and a scale, a ladder to the loft.


def sack(x, y, tall=0.6):
    # Tied at the neck, so that the top rises to a peak and nothing stands on it.
    lathe([(0, 0), (0.22, 0.02), (0.27, tall * 0.4), (0.2, tall * 0.82), (0.07, tall * 0.9), (0, tall)], sacking, (x, y, 0), segments=12)


for k in range(8):
    sack(-3.3 + k * 0.45 + RANDOM.uniform(-0.05, 0.05), -0.35 + RANDOM.uniform(-0.05, 0.05), RANDOM.uniform(0.5, 0.7))
for x, y in ((1.8, -2.3), (2.2, -2.5), (-2.8, -1.9)):
    sack(x, y)
model("0:barrel", (3.1, -1.4, 0), 0, 0.8)
model("0:barrel", (3.2, -2.2, 0), 40, 0.7)
model("0:crate", (-2.9, -1.0, 0), 15, 0.6, tint="#5a5a50")
model("0:wheelbarrow", (1.6, -3.0, 0), 120, 0.9, tint="#5a5a50")
for k in range(8):
    # Rungs too narrow to set anything down on.
    box(-3.3, -2.9, -0.48, -0.42, 0.3 + k * 0.36, 0.34 + k * 0.36, oak, 0.005)
for x in (-3.35, -2.85):
    box(x - 0.03, x + 0.03, -0.5, -0.4, 0, 3.2, oak, 0.005)

# A sieve and a coil of rope on the wall, a grain bin with grain spilled before it, folded empty sacks.
for x, z in ((-0.6, 1.9), (0.2, 2.1)):
    ring = lathe([(0.2, -0.04), (0.23, -0.04), (0.23, 0.04), (0.2, 0.04)], oak, segments=28)
    ring.rotation_euler.x = math.radians(90)
    ring.location = (x, -0.06, z)
box(-0.7, 0.1, -0.9, -0.45, 0, 0.7, oak, 0.02)
for k in range(60):
    grain = lathe([(0, 0), (0.01, 0), (0.008, 0.006), (0, 0.008)], mat("#8a7a50", 0.9, age=0), (RANDOM.uniform(-0.9, 0.3), RANDOM.uniform(-1.6, -0.95), 0), segments=6)
for k in range(4):
    box(2.3, 2.9, -0.9, -0.5, k * 0.05, k * 0.05 + 0.045, sacking, 0.02)
for x, y in ((-2.3, -2.6), (2.6, -3.4)):
    sack(x, y, 0.55)
# A long shelf on brackets along the back wall, with the miller's measures and scoops.
box(-2.7, 1.8, -0.34, 0, 1.15, 1.2, oak, 0.01)
for x in (-2.5, -1.1, 0.4, 1.6):
    box(x - 0.02, x + 0.02, -0.3, 0, 0.95, 1.15, beam_wood, 0.004)
for x, radius in ((-2.3, 0.09), (-0.2, 0.07), (1.3, 0.1)):
    lathe([(0, 0), (radius, 0), (radius * 1.1, 0.12), (radius * 1.05, 0.12), (0, 0.01)], oak, (x, -0.16, 1.2), segments=16)
# Light from the loft hatch falls along it; no lamp in the room but the findable lantern.
light((-1.05, -0.9, 2.6), "#ffc070", 30, 0.5, (-1.05, -0.1, 1.2), 80)
# Pegs in the wall between the door and the shelf, hung with a coil of rope and an empty sack.
for x in (1.1, 1.5):
    box(x - 0.02, x + 0.02, -0.12, 0, 2.35, 2.39, beam_wood, 0.004)
coil = lathe([(0.13, -0.03), (0.16, -0.03), (0.16, 0.03), (0.13, 0.03)], sacking, segments=24)
coil.rotation_euler.x = math.radians(90)
coil.location = (1.1, -0.06, 2.2)
lathe([(0, 0), (0.12, 0.01), (0.14, 0.2), (0.08, 0.36), (0, 0.37)], sacking, (1.5, -0.08, 1.98), segments=10)
light((1.6, -0.9, 2.7), "#ffc070", 24, 0.5, (1.4, 0.0, 1.8), 80)

with room.overlay():
    # Sacks heaped in the near left corner.
    for x, y, z in ((-1.6, -4.0, 0), (-1.1, -4.2, 0), (-1.35, -4.1, 0.5)):
        lathe([(0, 0), (0.26, 0.02), (0.3, 0.24), (0.22, 0.5), (0.09, 0.6), (0, 0.6)], sacking, (x, y, z), segments=12)

sun((0.4, 1.0, -0.5), "#8aaae8", 0.9, 0.03)
light((2.5, 0.8, 1.6), "#7a9ae0", 45, 0.6, (1.5, -2.0, 0.3), 60)
light((-0.5, -2.5, 3.0), "#7a60c0", 70, 1.0)
light((-2.4, -1.4, 2.2), "#60b0a0", 35, 0.6)
light((0.0, -5.5, 2.4), "#6a88c0", 70, 2.5, (0, 0, 1))
# Lamplight over the floor and the stones, where the player searches.
light((0.0, -4.6, 3.0), "#ffc890", 70, 2.0, (0.0, -1.4, 0.3), spread=75)
light((0.9, -1.6, 1.9), "#ffc070", 12, 0.05)
# Warm light spilling from the loft hatch over the stones, against the cold moonlight from the door.
light((-1.0, -1.0, 3.3), "#ffb070", 40, 0.6, (-0.6, -1.2, 0.5), 70)
# The miller's tally board, chalked with the week's sacks, and a hoist chain hanging from the beam.
tally = "".join(f'<path d="M{40 + k * 90} {60 + row * 110} v70 m16 -70 v70 m16 -70 v70 m16 -70 v70 m-64 50 l80 -60"/>' for row in range(3) for k in range(3 + row % 2))
tally = f'<rect width="420" height="380" fill="#1e2220"/><g stroke="#d8dcd0" stroke-width="6" stroke-linecap="round" opacity=".8">{tally}</g>'
box(-2.72, -1.98, -0.05, 0, 1.55, 2.25, beam_wood, 0.01)
grid(lambda u, v: (-2.68 + 0.66 * u, -0.055, 1.59 + 0.62 * v), 1, 1, mat(picture_colour(svg_picture(tally, 420, 380, 512)), 0.85, age=4))
for k in range(16):
    link = lathe([(0.018, -0.03), (0.026, -0.03), (0.026, 0.03), (0.018, 0.03)], IRON, segments=10)
    link.rotation_euler = (math.radians(90), 0, math.radians(90 * (k % 2)))
    link.location = (-0.45, -1.9, 3.2 - k * 0.055)
lathe([(0.01, 0), (0.05, 0.03), (0.05, 0.07), (0.02, 0.1), (0, 0.1)], IRON, (-0.45, -1.9, 2.25))
# Empty sacks hung on pegs by the ladder.
for x in (-2.6, -2.3):
    box(x - 0.02, x + 0.02, -0.12, 0, 2.78, 2.82, beam_wood, 0.004)
    lathe([(0, 0), (0.1, 0.01), (0.13, 0.2), (0.07, 0.4), (0, 0.41)], sacking, (x, -0.1, 2.36), segments=10)
# The glow of the loft hatch overhead, which all the warm light comes from.
box(0.3, 1.5, -2.3, -1.6, 3.36, 3.39, glow_material("#ffb070", 1.2), 0)
room.scenery("shelf", "scoops", "pegs", "rope", "tally board", "chain", "millstones", "hopper", "sacks", "barrels", "crate", "wheelbarrow", "ladder", "beams", "door", "shaft", "gears", "wheels", "cogs", "sieves", "bin", "grain")

stones = (120, 300, 640, 360)
hoppers = (140, 230, 560, 280)
# The boards between and before the stones, short of the sacks heaped at either side.
floor_area = (190, 425, 745, 486)
barrels = (820, 300, 1000, 380)
shelf = (60, 225, 720, 270)
back_wall = (560, 100, 740, 270)
for area in (stones, floor_area, barrels, shelf):
    room.region(*area)

room.item("black cat", "noto:black-cat", 40, within=floor_area)
room.item("owl", "noto:owl", 30, within=hoppers)
room.item("loaf", "0:bread", 34, within=stones)
room.item("sheaf of wheat", "noto:sheaf-of-rice", 34, within=(690, 425, 800, 475))
room.item("lantern", lantern(), 32, within=stones)
room.item("hourglass", hourglass(), 26, within=stones)
room.item("key", puff("old-key", metallic=0.6), 28, within=back_wall, pose="hang", roll=-40)
room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 24, within=back_wall, pose="hang")
room.item("jug", jug(mat("#8a9aa0", 0.4, age=8)), 28, within=barrels)
# On the boards before the stones: the floor beyond is full, and it would lie on a rounded sack.
room.item("hammer", "noto:hammer", 36, within=(300, 450, 660, 488), pose="lie")
room.item("mouse", "noto:mouse", 22, within=stones)
room.item("pretzel", "noto:pretzel", 26, within=shelf)
# On the wall the hatch lights: against the dark stone by the door a bat is lost.
room.item("bat", "noto:bat", 34, within=(300, 110, 560, 185), pose="hang")
room.item("spider", "noto:spider", 22, within=back_wall, pose="hang")
# On the folded sacks by the door: the barrels' tops are full, and beyond them it was wedged between two sacks.
room.item("bell", bell(SILVER), 24, within=(745, 388, 805, 410))
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#5a4a38", "#9a8468", (2, 30, 30))), 32, within=floor_area)
# On the boards by the door: on the stones' tops there is no room for it.
room.item("shovel", "noto:shovel", 56, within=(600, 430, 760, 486))
room.item("candle", candle_stub(), 22, within=stones)
room.item("pie", "noto:pie", 28, within=barrels)
room.item("honey pot", "noto:honey-pot", 28, within=shelf)
room.item("chicken", "0:chicken", 36, within=floor_area, turn=30)
# On the right-hand hopper's lid: the stones are full, and it would lie on a sack's rounded top.
room.item("scroll", scroll(), 46, within=(540, 225, 630, 252), turn=10)
room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
# On the boards by the bucket: further along the floor it sat on a sack's rounded top.
room.item("frog", "noto:frog", 26, within=(120, 455, 330, 488))
# On the shelf between the hoppers: over the sacks they would sit on rounded tops or a rung of the ladder.
shelf_middle = (320, 282, 450, 300)
room.item("garlic", "noto:garlic", 24, within=shelf_middle)
room.item("carrot", "noto:carrot", 30, within=shelf_middle, pose="lie")
room.item("feather", "noto:feather", 30, within=floor_area, pose="lie", roll=20)
room.item("scissors", "0:cissors_swap", 28, within=stones, pose="lie")
room.item("cheese", "noto:cheese-wedge", 26, within=barrels)
room.item("snail", "noto:snail", 20, within=stones)
room.item("crow", "noto:black-bird", 34, within=hoppers)
room.item("basket", "S:shopping-basket", 36, within=floor_area)
# The miller's tankard; an oil lamp would be taken for the lantern.
room.item("tankard", tankard(), 30, within=barrels)
room.item("chestnut", "noto:chestnut", 22, within=stones)
# Hung on the lit wall between the stones: stood up on the boards an anchor would fall over.
room.item("anchor", puff("anchor", SILVER, 0.6), 34, within=(280, 120, 560, 235), pose="hang")
# The barrel tops are full: the second stack goes on the far side of the right-hand stone, not up on a beam.
right_stone = (580, 345, 650, 380)
room.multi("coins", [(coin_stack(7), 22, dict(within=area)) for area in (stones, right_stone, floor_area)])

room.bake(exposure=2.8, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.1), shaft=(700, 100, 950, 480, -120, 300, 0.25))
