"""Fernhollow, room 11: the nursery at the top of the drowned house, left as it was on the night of the flood.
A cradle under a dormer, a dolls' house, a painted toy chest and a rocking chair, with cobwebs over
everything. The overlay is the near end of a brass bed frame on the left."""
from kit import *
from kit.room import FIRST

room = Room("fernhollow", 11, "nursery")


def brass_lantern():
    made = lantern()
    # Brass catches what light there is; a black iron frame on dark boards does not.
    made.data.materials[0] = BRASS
    return made


def repainted(made, colour):
    """A toy in a paint of its own: the dark red of the kit's is lost on the boards."""
    made.data.materials[0] = mat(colour, 0.45, age=4)
    return made


camera((0.3, -5.4, 1.5), (0.0, 0, 1.1), 24)

painted = mat("#6a7a8a", 0.7, age=5)
pale_wood = wood("#3a3a40", "#7a7a84", (30, 30, 2), 0.55)
floor = wood("#22262c", "#4c525c", (35, 2, 2), 0.55)
paper = wallpaper("#2a3444", "#7a8aa4", "rose")
quilt = mat(lambda m: multiply(m, ramp(m, node(m, "TexChecker", {"Vector": position(m, (8, 8, 8)), "Scale": 1}).outputs[1], linear("#3a3050"), linear("#6a7a9a"), 0.49, 0.51), per_island(m, 0.8)), 0.9, age=4)

planks(-3.6, 3.6, -6, 0, floor)
box(-3.6, 3.6, -6, 0.3, 2.9, 3.0, mat("#3a4048", 0.9))
wall(-3.6, 3.6, 0, 2.9, paper, openings=[(-0.6, 0.6, 1.1, 2.3)])
wainscot(-3.6, 3.6, pale_wood, 0.8)
moulding(-3.6, 3.6, 2.7, 0, pale_wood, 2, 0.04)
for x, turn in ((-3.2, 90), (3.2, -90)):
    group(lambda: (wall(-3, 3, 0, 2.9, paper, thickness=0.1), wainscot(-3, 3, pale_wood, 0.8)), (x, -3, 0), turn)
window(-0.6, 0.6, 1.1, 2.3, 0.0, pale_wood, (2, 3))
picture(-3, 6, -2, 8, 8, landscape(("#081224", "#2a3c66"), ["#1c2a40", "#121c2c", "#080e18"], (110, 60), 11, ("pine-tree",), stars=80), 1.1)
curtain(-1.0, -0.55, -0.1, 0, 2.6, mat("#5a6a8a", 0.85, age=4))
group(lambda: curtain(-0.45, 0.0, 0, 0, 2.6, mat("#5a6a8a", 0.85, age=4)), (1.0, -0.1, 0), 0)

# The cradle under the window, a dolls' house on a stand, a toy chest, a rocking chair, shelves of toys.
group(lambda: (box(-0.5, 0.5, -0.3, 0.3, 0.3, 0.7, painted, 0.06), box(-0.45, 0.45, -0.25, 0.25, 0.65, 0.72, quilt, 0.05)), (0.0, -0.6, 0), 0)
for x in (-0.45, 0.45):
    lathe([(0.02, 0), (0.03, 0.05), (0.02, 0.3), (0, 0.31)], pale_wood, (x, -0.6, 0))


def dolls_house():
    box(-0.6, 0.6, -0.35, 0.35, 0, 0.9, mat("#8a6a6a", 0.7, age=5), 0.01)
    mesh([(-0.7, -0.4, 0.9), (0.7, -0.4, 0.9), (0, -0.4, 1.35), (-0.7, 0.4, 0.9), (0.7, 0.4, 0.9), (0, 0.4, 1.35)], [(0, 1, 2), (3, 5, 4), (0, 3, 4, 1), (1, 4, 5, 2), (2, 5, 3, 0)], mat("#3a3a4a", 0.6, age=4))
    for x in (-0.3, 0.3):
        for z in (0.2, 0.55):
            lit_window(x - 0.12, x + 0.12, z, z + 0.2, -0.36, "#ffb060", 0.5)


# The stand reaches out before the house, so that what is set out in front of it has a ledge to stand on.
box(-2.9, -1.5, -0.85, 0, 0, 0.7, pale_wood, 0.02)
group(dolls_house, (-2.2, -0.25, 0.7), 0)
box(1.4, 2.6, -0.55, 0, 0, 0.6, mat("#5a4a6a", 0.6, age=6), 0.02)
box(1.38, 2.62, -0.57, 0.02, 0.6, 0.68, pale_wood, 0.02)
shelf_unit(1.5, 2.8, (1.3, 1.8), pale_wood, 0.25)
for z in (1.3, 1.8):
    jars_row(1.55, 2.75, z, -0.12, [painted, quilt, CERAMIC, mat("#8a4a5a", 0.5, age=5)])
model("0:antiqueChair", (2.1, -1.6, 0), -50, 1.0, tint="#6a7080")
model("0:crate", (2.8, -2.5, 0), 10, 0.45, tint="#6a7080")
rug(1.8, 2.4, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.1, -2.2, 0), 0)
group(lambda: book_pile(3), (-1.1, -0.4, 0), 15)
group(lambda: papers(6, 0.3), (0.8, -2.6, 0.004), 0)
candle((-0.5, -0.3, 0.0), 0.1, 3, SILVER)
# A child's table set for a dolls' tea party in the middle of the floor, with its two little chairs, and a toy box
# before the chest: the nursery is not swept, and its toys lie at every depth, not along the wall.
little_table = mat("#7a6a7a", 0.7, age=6)
group(lambda: table(0.6, 0.42, 0.34, little_table, 0.045), (-1.2, -1.2, 0), 6)
for dx, turn in ((-0.45, 80), (0.45, -100)):
    group(lambda: (box(-0.12, 0.12, -0.12, 0.12, 0.18, 0.21, little_table, 0.01),
                   [box(x - 0.013, x + 0.013, y - 0.013, y + 0.013, 0, 0.18, little_table, 0.004) for x in (-0.1, 0.1) for y in (-0.1, 0.1)],
                   box(-0.12, 0.12, 0.09, 0.12, 0.21, 0.42, little_table, 0.01)), (-1.2 + dx, -1.2, 0), turn)
group(lambda: plate(CERAMIC), (-1.42, -1.12, 0.34), 0)
toy_paint = mat("#4a6a7a", 0.6, age=6)
group(lambda: (box(-0.26, 0.26, -0.16, 0.16, 0, 0.27, toy_paint, 0.012), box(-0.27, 0.27, -0.17, 0.17, 0.27, 0.3, mat("#6a5a7a", 0.6, age=6), 0.01)), (0.85, -1.0, 0), -6)
# Wooden building blocks scattered over the near boards, leaving the far ones to the toys.
block_paint = [mat(c, 0.6, age=5) for c in ("#a04040", "#c0a040", "#4070a0", "#50905a")]
for k in range(16):
    s = RANDOM.uniform(0.05, 0.08)
    at = (RANDOM.uniform(-2.6, 2.4), RANDOM.uniform(-3.0, -1.3), 0)
    group(lambda s=s, k=k: box(-s / 2, s / 2, -s / 2, s / 2, 0, s, block_paint[k % 4], 0.006), at, RANDOM.uniform(0, 90))
# Picture books on the shelves beside the jars, and two framed prints on the wall.
books(2.3, 2.78, 1.3, -0.12, 0.22)
for x0, x1, seed in ((-1.4, -0.9, 12), (0.9, 1.3, 13)):
    picture(x0, x1, 1.35, 1.75, -0.02, landscape(("#1a2a44", "#5a6a90"), ["#3a4a5a", "#2a3444", "#1a2230"], (60, 40), seed, ("oak",)), 0.0)

with room.overlay():
    # The foot of a brass bed at the left edge.
    for y in (-3.3, -3.9):
        lathe([(0.03, 0), (0.035, 0.05), (0.025, 1.1), (0.045, 1.15), (0, 1.2)], BRASS, (-1.25, y, 0))
    box(-1.27, -1.23, -3.9, -3.3, 0.95, 1.0, BRASS, 0.01)
    box(-1.27, -1.23, -3.9, -3.3, 0.5, 0.54, BRASS, 0.01)

sun((0.0, 1.0, -0.5), "#8aaae8", 1.0, 0.03)
light((0.0, 0.6, 1.8), "#7a9ae0", 45, 0.5, (0.0, -1.5, 0.6), 60)
light((-2.0, -2.4, 2.4), "#8060c0", 60, 1.0)
light((2.0, -2.2, 2.3), "#50b0a8", 50, 1.0)
light((0.0, -5.0, 2.0), "#6a88c0", 70, 2.5, (0, 0, 1))
# Moonlight off the rug and the pale paint: a soft wash over the boards, where the player searches.
light((0.0, -4.4, 2.4), "#c8d4e8", 55, 2.0, (0.0, -1.0, 0.3), spread=75)
room.scenery("cradle", "dolls' house", "house", "chest", "chair", "shelves", "curtains", "window", "rug", "books", "papers", "crate", "candle", "quilt", "table", "toy box", "blocks", "plates", "cups", "prints")

# The boards in the cradle's shadow.
glow(480, 446, "#c0d0f0", 8)
# The quilt of the cradle and the lid of the chest, not the dado rail behind them.
cradle = (440, 352, 575, 372)
house_stand = (110, 352, 285, 368)
chest_top = (700, 348, 860, 368)
tea_table = (272, 422, 355, 440)
toy_box = (600, 426, 668, 440)
shelves = (720, 160, 960, 260)
floor_area = (100, 400, 920, 486)
for area in (cradle, chest_top, tea_table, toy_box, floor_area):
    room.region(*area)

room.item("teddy bear", "0:teddyBear", 40, within=floor_area, turn=-20)
room.item("rocking horse", "0:caballito", 54, within=(680, 400, 920, 486), turn=25)
room.item("baby doll", "S:doll", 44, within=chest_top)
room.item("spinning top", repainted(spinning_top(), "#e0c060"), 24, within=tea_table)
room.item("drum", "noto:drum", 32, within=floor_area)
# Between the webs: they take every tap on them.
room.item("kite", "noto:kite", 44, within=(170, 60, 430, 130), pose="hang")
room.item("nesting doll", "noto:nesting-dolls", 30, within=shelves)
# A yellow ball: a red one is lost on the dark boards.
room.item("ball", ball("#d8b040", 0.07), 26, within=floor_area)
room.item("rabbit", "S:rabbit", 34, within=cradle)
room.item("duck", "noto:duck", 28, within=chest_top)
room.item("sailboat", "noto:sailboat", 34, within=shelves)
room.item("owl", "noto:owl", 30, within=house_stand)
room.item("ribbon", "noto:ribbon", 28, within=cradle)
room.item("slippers", "0:slippers", 34, within=floor_area, turn=20)
room.item("butterfly", "noto:butterfly", 22, within=(100, 60, 960, 250), pose="hang", roll=20)
room.item("music box", "noto:treasure-chest", 28, within=house_stand)
room.item("mouse", "noto:mouse", 22, within=toy_box)
# A balloon adrift under the ceiling; a crescent on the wall would be taken for the moon in the window.
balloon = room.item("balloon", "noto:balloon", 30, within=(720, 70, 940, 170), pose="hang")
room.item("spider", "noto:spider", 22, within=(100, 60, 960, 250), pose="hang")
room.item("jigsaw piece", puff("jigsaw-piece", mat("#b08ae0", 0.5), 0.6), 26, within=chest_top)
room.item("trumpet", "noto:trumpet", 36, within=floor_area)
room.item("sled", "noto:sled", 40, within=floor_area)
bell_on_shelf = room.item("bell", bell(SILVER), 24, within=shelves)
room.item("crown", puff("crown", SILVER, 1.4), 26, within=house_stand)
room.item("lantern", brass_lantern(), 32, within=toy_box)
room.item("yarn", "noto:yarn", 26, within=chest_top)
# Curled on the cradle's quilt: the far boards are full of toys.
room.item("black cat", "noto:black-cat", 40, within=cradle)
room.item("glass of milk", "noto:glass-of-milk", 24, within=tea_table)
# Set out for the dolls' tea party: the chest's lid is full, and beyond it the floor lies in shadow.
cupcake = room.item("cupcake", "0:cupcake", 26, within=tea_table)
room.item("hat", "S:chapeau", 38, within=floor_area)
room.item("maracas", "noto:maracas", 30, within=shelves)
# Against the moonlit paper round the window, not the dark corners.
room.item("bat", "noto:bat", 34, within=(380, 60, 700, 150), pose="hang")
room.item("hourglass", hourglass(), 26, within=house_stand)
room.item("seahorse", puff("seahorse", mat("#3a8a8a", 0.5), 0.8), 26, within=shelves)
room.item("snail", "noto:snail", 20, within=floor_area)
scissors = room.item("scissors", "0:cissors_swap", 28, within=chest_top, pose="lie")
room.item("frog", "noto:frog", 24, within=tea_table)
for k, area in enumerate((cradle, floor_area, shelves)):
    room.gem(20, within=area, cut=k, symbol=f"gem_11_{k + 1}")
room.cobweb((6, 6), 150, "top left")
room.cobweb((1018, 6), 130, "top right")
room.cobweb((312, 190), 90, alpha=0.859375)
room.cobweb((640, 150), 70, "top left")


def on_the_dado(thing):
    """Stood on the rail along the back wall or a side wall, where nothing would stay."""
    at = thing.spots[FIRST].location
    return 0.75 < at.z < 0.95 and (at.y > -0.2 or abs(at.x) > 2.8)


room.keep_off(on_the_dado, (shelves, chest_top, cradle, floor_area))

# A soft light on each thing that the window and the candle leave dark, wherever it came to be.
for thing, watts in ((balloon, 6), (bell_on_shelf, 5), (cupcake, 6), (scissors, 8)):
    x0, y0, x1, y1 = thing.spots[FIRST].box
    glow((x0 + x1) / 2, (y0 + y1) / 2, "#c0d0f0", watts)

room.bake(exposure=2.3, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.12), shaft=(430, 120, 600, 330, 0, 300, 0.25))
