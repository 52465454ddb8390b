"""Fernhollow, room 1: the drowned house's parlour, where the ghost still takes her tea. Dust sheets over the
furniture, a tall cracked looking glass, a cold blue fire under a mantel crowded with keepsakes, and a bay
window full of moonlight over the marsh. The overlay is a sheeted armchair in the near right corner."""
import math

from kit import *

room = Room("fernhollow", 1, "parlour")
camera((-0.2, -5.6, 1.6), (0.1, 0, 1.2), 23)

rosewood = wood("#1c1418", "#4a3038", (30, 30, 2), 0.55)
floor = wood("#2a2c30", "#5a646c", (35, 2, 2), 0.5)
paper = wallpaper("#34485a", "#8aa6b0", "vine-leaf", 0.26)
sheet = mat(lambda m: multiply(m, linear("#b8c4cc"), per_island(m, 0.8)), 0.9, age=6)
marble = stone("#3a4044", "#8a949a")
velvet = mat("#3a2448", 0.85, age=5)

planks(-3.6, 3.6, -6, 0, floor)
box(-3.6, 3.6, -6, 0.3, 3.2, 3.3, mat("#2a3034", 0.9))
wall(-3.6, 3.6, 0, 3.2, paper, openings=[(1.4, 3.0, 0.8, 2.6)])
wainscot(-3.6, 1.35, rosewood, 0.9)
moulding(-3.6, 3.6, 3.0, 0, rosewood, 3, 0.05)
for x, turn in ((-3.2, 90), (3.3, -90)):
    group(lambda: (wall(-3, 3, 0, 3.2, paper, thickness=0.1), wainscot(-3, 3, rosewood, 0.9)), (x, -3, 0), turn)

# The bay window with the moon over the marsh, and its velvet curtains.
window(1.4, 3.0, 0.8, 2.6, 0.0, rosewood, (3, 3))
picture(-3, 10, -2, 8, 8, landscape(("#081224", "#2a3c66"), ["#1c2a40", "#121c2c", "#080e18"], (140, 60), 47, ("pine-tree",), stars=80), 1.1)
curtain(1.15, 1.6, -0.12, 0, 2.9, velvet)
group(lambda: curtain(-0.45, 0.0, 0, 0, 2.9, velvet), (3.2, -0.12, 0), 0)
box(1.35, 3.05, -0.35, 0, 0.72, 0.8, rosewood, 0.01)

# The fireplace with a cold blue fire and the looking glass over it, a portrait beside.
group(lambda: (mantelpiece(-0.85, 0.85, 1.2, marble, 0.32), blocks(-0.5, 0.5, 0, 0.85, -0.05, stone("#14181c", "#3a4248")), fire(0, -0.28, 0.08, 10)), (-1.2, 0, 0), 0)
light((-1.2, -0.5, 0.5), "#50c8e0", 14, 0.1)
box(-1.75, -0.65, -0.05, 0, 1.35, 2.75, mat("#4a5a64", 0.22, 1.0))
frame(-1.8, -0.6, 1.3, 2.8, 0, 0.07, 0.05, SILVER)



def drape(x0, x1, y, top):
    """A dust sheet falling in folds from a front edge at height `top` to the floor, flaring at its hem."""
    return grid(lambda u, v: (x0 - 0.03 + (x1 - x0 + 0.06) * u, y - 0.015 - 0.025 * math.sin(u * 29 + v * 3) - 0.07 * v * v, top * (1 - v)), 48, 12, sheet)


# Sheeted furniture: a sofa and a tall cabinet under dust sheets, a tea table set for a guest who never comes.
box(-3.0, -1.9, -0.6, 0, 0, 0.8, sheet, 0.12)
box(-3.0, -1.9, -0.6, -0.1, 0.8, 1.1, sheet, 0.14)
drape(-3.0, -1.9, -0.6, 0.78)
# Portraits of the family on the walls.
picture(-0.45, 0.0, 1.8, 2.45, -0.01, landscape(("#3a4a5a", "#8a9aa4"), ["#4a5a5a", "#3a4a4a", "#2a3434"], (60, 40), 11), 0.0, SILVER)
group(lambda: picture(1.3, 2.2, 1.3, 2.3, -0.02, landscape(("#2a3444", "#6a7a94"), ["#3a4a50", "#2a3840", "#1c2430"], (70, 50), 17)), (-3.2, -3, 0), 90)
bookcase(0.15, 1.25, rosewood, [[(0, 0.7)], [(0.2, 1)], [(0, 0.45)], [(0.3, 0.9)]], 2.5, 0.3)
shelf_unit(-3.0, -2.0, (1.7, 2.15), rosewood, 0.22)
for z in (1.7, 2.15):
    jars_row(-2.95, -2.05, z, -0.1, [CERAMIC, glass("#6a8aa0", 0.1), mat("#4a3a4a", 0.5, age=8), SILVER])
crate_stack(sheet, (-0.2, -0.4, 0), 2)
group(lambda: papers(8, 0.35), (0.9, -2.6, 0.002), 0)
group(lambda: book_pile(4), (2.9, -2.3, 0), -30)
for x, y in ((-2.2, -1.6), (1.9, -0.6)):
    group(lambda: candlestick(SILVER, 0.2), (x, y, 0), 0)
group(lambda: table(0.8, 0.8, 0.7, rosewood), (0.1, -1.6, 0), 0)
# A side chair under its own sheet.
group(lambda: (box(-0.25, 0.25, -0.25, 0.25, 0, 0.48, sheet, 0.08), box(-0.25, 0.25, 0.15, 0.25, 0.48, 1.0, sheet, 0.08), drape(-0.25, 0.25, -0.25, 0.46)), (-0.7, -1.9, 0), 60)
model("B:sofa2", (2.4, -1.4, 0), -20, 0.9, tint="#8a9aa4")
rug(1.8, 2.6, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (-0.3, -2.4, 0), 90)
group(lambda: book_pile(3), (-2.6, -1.2, 0), 10)
for x in (-1.9, -0.5):
    candle((x, -0.2, 1.2), 0.12, 3, SILVER)

with room.overlay():
    # A sheeted wing chair cut by the right edge.
    box(1.4, 2.3, -3.8, -3.0, 0, 0.5, sheet, 0.1)
    box(1.4, 2.3, -3.2, -3.0, 0.5, 1.3, sheet, 0.12)
    box(1.4, 1.6, -3.8, -3.0, 0.5, 0.8, sheet, 0.08)

sun((0.6, 1.0, -0.5), "#8aaae8", 1.0, 0.03)
light((2.2, 0.8, 2.0), "#7a9ae0", 60, 0.8, (1.5, -1.5, 0.6), 70)
light((-1.5, -3.0, 2.8), "#7a60c0", 70, 1.0)
light((0.2, -1.6, 2.2), "#9ad0e0", 30, 0.4, (0.2, -1.6, 0.7), 70)
light((0.0, -5.0, 2.2), "#7a98d0", 80, 2.5, (0, 0, 1))
# Moonlight thrown back off the dust sheets: a pale wash over the room, where the player searches.
light((0.0, -4.4, 2.6), "#c8d4e8", 60, 2.0, (0.0, -1.4, 0.5), spread=75)
light((-1.2, -0.6, 1.6), "#50c8e0", 10, 0.1)
room.scenery("candles", "curtains", "mirror", "portraits", "sheets", "fire", "sofa", "chair", "rug", "table", "books", "window", "bookcase", "shelves", "jars", "crates", "papers", "candlesticks")

mantel = (200, 230, 460, 290)
tea_table = (420, 380, 640, 420)
sill = (660, 300, 980, 345)
cabinet_top = (540, 160, 680, 200)
sheeted_sofa = (20, 300, 250, 380)
floor_area = (150, 420, 900, 486)
for area in (mantel, tea_table, sill, floor_area):
    room.region(*area)

room.item("teapot", "S:teapot", 34, within=tea_table, turn=40)
room.item("teacup", "S:cup", 22, within=tea_table)
room.item("stopwatch", "noto:stopwatch", 24, within=mantel)
room.item("ring", "noto:ring", 20, within=mantel)
room.item("crystal ball", "noto:crystal-ball", 28, within=cabinet_top)
room.item("black cat", "noto:black-cat", 40, within=sheeted_sofa)
room.item("violin", "noto:violin", 56, within=floor_area, roll=-30)
room.item("owl", "noto:owl", 30, within=cabinet_top)
room.item("butterfly", "noto:butterfly", 22, within=(20, 100, 640, 230), pose="hang", roll=20)
room.item("prayer beads", "noto:prayer-beads", 30, within=mantel, pose="lie")
room.item("hourglass", hourglass(), 26, within=sill)
room.item("rose", "noto:wilted-flower", 30, within=sill)
room.item("goblet", goblet(SILVER), 24, within=mantel)
room.item("inkwell", inkwell(), 22, within=tea_table)
room.item("key", puff("old-key", metallic=0.6), 28, within=(20, 150, 200, 300), pose="hang", roll=-40)
room.item("bell", bell(SILVER), 24, within=sill)
room.item("letter", "noto:envelope", 28, within=sheeted_sofa, pose="lie")
room.item("doll", "S:doll", 46, within=sheeted_sofa)
room.item("slippers", "0:slippers", 36, within=floor_area, turn=20)
room.item("top hat", "noto:top-hat", 34, within=floor_area)
room.item("scarf", "noto:scarf", 30, within=tea_table, pose="lie")
room.item("perfume", perfume_bottle(), 26, within=mantel)
room.item("skull", "noto:skull", 26, within=sill)
room.item("music box", "noto:treasure-chest", 28, within=cabinet_top)
room.item("lantern", lantern(), 34, within=floor_area)
room.item("bat", "noto:bat", 34, within=(260, 60, 1000, 200), pose="hang")
room.item("spider", "noto:spider", 22, within=(20, 60, 640, 220), pose="hang")
room.item("gloves", "noto:gloves", 28, within=tea_table, pose="lie")
room.item("vase", vase(mat("#3a6a7a", 0.3, age=10), 1), 34, within=sill)
room.item("spool of thread", "noto:thread", 26, within=floor_area)
room.item("dagger", "noto:dagger", 34, within=floor_area, pose="lie")
room.item("chess king", chess_king(), 26, within=tea_table)
room.item("umbrella", "noto:closed-umbrella", 50, within=(20, 380, 300, 486))
room.item("mouse", "noto:mouse", 22, within=floor_area)
room.item("teddy bear", "0:teddyBear", 40, within=(20, 380, 400, 486), turn=-20)
spoons = [("B:spoon", 30, dict(within=area, pose="lie", roll=15)) for area in (mantel, sill, floor_area)]
room.multi("spoons", spoons)

room.bake(exposure=2.1, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.12), shaft=(700, 60, 980, 330, -180, 300, 0.22))
