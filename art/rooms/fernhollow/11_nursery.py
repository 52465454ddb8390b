"""Fernhollow, room 11: the nursery at the top of the drowned house, left as it was on the night of the flood.
A cradle under a dormer, a dolls' house, a painted toy chest and a rocking chair, with cobwebs over
everything. The overlay is the near end of a brass bed frame on the left."""
from kit import *

room = Room("fernhollow", 11, "nursery")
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


box(-2.9, -1.5, -0.5, 0, 0, 0.7, pale_wood, 0.02)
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
room.scenery("cradle", "dolls' house", "house", "chest", "chair", "shelves", "curtains", "window", "rug", "books", "papers", "crate", "candle", "quilt")

cradle = (430, 300, 590, 340)
house_stand = (60, 270, 300, 330)
chest_top = (700, 290, 900, 340)
shelves = (720, 160, 960, 260)
floor_area = (100, 400, 920, 486)
for area in (cradle, chest_top, floor_area):
    room.region(*area)

room.item("teddy bear", "0:teddyBear", 40, within=floor_area, turn=-20)
room.item("rocking horse", "0:caballito", 54, within=floor_area, turn=25)
room.item("baby doll", "S:doll", 44, within=chest_top)
room.item("spinning top", spinning_top(), 22, within=floor_area)
room.item("drum", "noto:drum", 32, within=floor_area)
room.item("kite", "noto:kite", 44, within=(100, 60, 960, 230), pose="hang")
room.item("nesting doll", "noto:nesting-dolls", 30, within=shelves)
room.item("ball", ball("#b03040", 0.07), 24, within=floor_area)
room.item("rabbit", "S:rabbit", 34, within=cradle)
room.item("duck", "noto:duck", 28, within=chest_top)
room.item("sailboat", "noto:sailboat", 34, within=shelves)
room.item("owl", "noto:owl", 30, within=house_stand)
room.item("ribbon", "noto:ribbon", 28, within=cradle)
room.item("slippers", "0:slippers", 34, within=floor_area, turn=20)
room.item("butterfly", "noto:butterfly", 22, within=(100, 60, 960, 250), pose="hang", roll=20)
room.item("music box", "noto:treasure-chest", 28, within=house_stand)
room.item("mouse", "noto:mouse", 22, within=floor_area)
room.item("moon", "noto:crescent-moon", 28, within=(100, 60, 960, 240), pose="hang")
room.item("spider", "noto:spider", 22, within=(100, 60, 960, 250), pose="hang")
room.item("jigsaw piece", puff("jigsaw-piece", mat("#7a4aa0", 0.5), 0.6), 24, within=chest_top)
room.item("trumpet", "noto:trumpet", 36, within=floor_area)
room.item("sled", "noto:sled", 40, within=floor_area)
room.item("bell", bell(SILVER), 24, within=shelves)
room.item("crown", puff("crown", SILVER, 1.4), 26, within=house_stand)
room.item("lantern", lantern(), 32, within=floor_area)
room.item("yarn", "noto:yarn", 26, within=chest_top)
room.item("black cat", "noto:black-cat", 40, within=floor_area)
room.item("glass of milk", "noto:glass-of-milk", 24, within=cradle)
room.item("cupcake", "0:cupcake", 26, within=chest_top)
room.item("hat", "S:chapeau", 38, within=floor_area)
room.item("maracas", "noto:maracas", 30, within=shelves)
room.item("bat", "noto:bat", 34, within=(100, 40, 960, 200), pose="hang")
room.item("hourglass", hourglass(), 26, within=house_stand)
room.item("seahorse", puff("seahorse", mat("#3a8a8a", 0.5), 0.8), 26, within=shelves)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("scissors", "0:cissors_swap", 28, within=chest_top, pose="lie")
room.item("frog", "noto:frog", 24, within=floor_area)
for k, area in enumerate((cradle, floor_area, shelves)):
    room.gem(20, within=area, cut=k, symbol=f"gem_11_{k + 1}")
room.cobweb((6, 6), 150, "top left")
room.cobweb((1018, 6), 130, "top right")
room.cobweb((312, 190), 90, alpha=0.859375)
room.cobweb((640, 150), 70, "top left")

room.bake(exposure=2.3, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.12), shaft=(430, 120, 600, 330, 0, 300, 0.25))
