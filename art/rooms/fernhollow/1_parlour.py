"""Fernhollow, room 1: the drowned house's parlour, where the ghost still takes her tea. Dust sheets over the
furniture, a tall cracked looking glass, a cold blue fire under a mantel crowded with keepsakes, and a bay
window full of moonlight over the marsh. The overlay is a sheeted armchair in the near right corner."""
import math

from kit import *
from kit.room import FIRST, NoRoom

room = Room("fernhollow", 1, "parlour")
camera((-0.2, -5.6, 1.6), (0.1, 0, 1.2), 23)

rosewood = wood("#1c1418", "#4a3038", (30, 30, 2), 0.55)
floor = wood("#2a2c30", "#5a646c", (35, 2, 2), 0.5)
paper = wallpaper("#3e5466", "#98b2bc", "vine-leaf", 0.26)
sheet = mat("#a8b2b6", 0.95, bump=420, age=0)
shade_sheet = mat("#606a6e", 0.95, bump=420, age=0)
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
# The fire's own lights stay out of the looking glass, which would show them as bare orbs.
light((-1.2, -0.5, 0.5), "#50c8e0", 14, 0.1).visible_glossy = False
# The looking glass: old silvering gone grey in patches, in a carved gilt frame with a crest.
# Half metal, so that the grey of the old silvering shows in a dark room and the glass does not read as a hole.
silvering = mat(lambda m: ramp(m, noise(m, (40, 40, 40), 3), linear("#8a969a"), linear("#c4ccd0"), 0.2, 0.8), 0.18, 0.55, age=0)
box(-1.72, -0.68, -0.04, 0, 1.38, 2.72, silvering, 0)
for width, depth in ((0.1, 0.07), (0.05, 0.1)):
    frame(-1.72 - width, -0.68 + width, 1.38 - width, 2.72 + width, -0.01, width, depth, GILT)
lathe([(0.0, 0), (0.16, 0), (0.1, 0.06), (0.04, 0.1), (0.06, 0.16), (0, 0.2)], GILT, (-1.2, -0.06, 2.82))
# A key board under the shelves by the door, with its brass hooks.
box(-2.88, -2.32, -0.03, 0, 1.36, 1.54, rosewood, 0.006)
for x in (-2.78, -2.6, -2.42):
    box(x - 0.008, x + 0.008, -0.07, -0.03, 1.47, 1.485, BRASS, 0.003)



def smooth(edge0, edge1, x):
    t = min(1.0, max(0.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def shroud(at, half, height, turn=0.0, material=None, flare=0.08, fold=0.03):
    """A dust sheet thrown over a piece of furniture: it follows the top given by height(x, y) (y towards the
    back), then falls to the floor all round in folds that deepen and flare towards the hem."""
    a, b = half
    n = 8
    folds = max(8, round(4 * (a + b) / 0.16))

    def edge(u):
        t = u * math.tau
        c, s = math.cos(t), math.sin(t)
        x, y = a * math.copysign(abs(c) ** (2 / n), c), b * math.copysign(abs(s) ** (2 / n), s)
        gx, gy = math.copysign(abs(x / a) ** (n - 1), x) / a, math.copysign(abs(y / b) ** (n - 1), y) / b
        g = math.hypot(gx, gy) or 1
        return x, y, gx / g, gy / g

    def surface(u, v):
        x, y, nx, ny = edge(u)
        if v <= 0.5:
            k = v / 0.5
            px, py = x * k, y * k
            return (px, py, height(px, py) * (1 - 0.05 * k**6) + 0.008 * math.sin(px * 21 + py * 13))
        t = (v - 0.5) / 0.5
        out = flare * t * t + fold * t**1.3 * (math.sin(u * math.tau * folds) + 0.45 * math.sin(u * math.tau * folds * 2.3 + 1))
        return (x + nx * out, y + ny * out, height(x, y) * 0.95 * (1 - t) + 0.004 + 0.012 * t * math.sin(u * 90))

    return group(lambda: grid(surface, 220, 34, material or sheet), at, turn)


def sofa_top(seat, back, arm=None, width=0.45):
    """A seat with a high back behind it and, if given, arms of height `arm` at either end of its half `width`."""

    def height(x, y):
        z = seat + (back - seat) * smooth(0.05, 0.25, y / 0.5)
        if arm:
            z = max(z, seat + (arm - seat) * smooth(0.7 * width, 0.85 * width, abs(x)))
        return z

    return height


# Sheeted furniture: a sofa and a tall cabinet under dust sheets, a tea table set for a guest who never comes.
shroud((-2.45, -0.32, 0), (0.6, 0.3), lambda x, y: 0.78 + 0.3 * smooth(-0.05, 0.15, y), 0)
# Portraits of the family on the walls.
picture(-0.45, 0.0, 1.8, 2.45, -0.01, landscape(("#3a4a5a", "#8a9aa4"), ["#4a5a5a", "#3a4a4a", "#2a3434"], (60, 40), 11), 0.0, SILVER)
group(lambda: picture(1.3, 2.2, 1.3, 2.3, -0.02, landscape(("#2a3444", "#6a7a94"), ["#3a4a50", "#2a3840", "#1c2430"], (70, 50), 17)), (-3.2, -3, 0), 90)
bookcase(0.15, 1.25, rosewood, [[(0, 0.7)], [(0.2, 1)], [(0, 0.45)], [(0.3, 0.9)]], 2.5, 0.3)
shelf_unit(-3.0, -2.0, (1.7, 2.15), rosewood, 0.22)
for z in (1.7, 2.15):
    jars_row(-2.95, -2.05, z, -0.1, [CERAMIC, glass("#6a8aa0", 0.1), mat("#4a3a4a", 0.5, age=8), SILVER])
# A pedestal under its sheet, and sheet music spilt from the piano stool's lid.
shroud((-0.2, -0.4, 0), (0.26, 0.26), lambda x, y: 0.95, 15)
score = svg_picture(
    '<rect width="210" height="297" fill="#e4dcc4"/>'
    + "".join(f'<path d="M16 {y + k * 5}h178" stroke="#3a3228" stroke-width=".8"/>' for y in range(40, 280, 34) for k in range(5))
    + "".join(f'<ellipse cx="{24 + (k * 37) % 170}" cy="{42 + (k * 13) % 200 + 2 * (k % 5)}" rx="3.2" ry="2.4" fill="#2a241c"/>' for k in range(60)),
    210, 297, 300,
)
music = mat(picture_colour(score), 0.9, age=3)
for k in range(7):
    x, y = RANDOM.uniform(-0.4, 0.4), RANDOM.uniform(-0.3, 0.3)
    group(lambda: grid(lambda u, v: (0.21 * u - 0.105, 0.297 * v - 0.148, 0.002 * k + 0.01 * math.sin(u * 3)), 4, 1, music), (0.9 + x, -2.6 + y, 0.002), RANDOM.uniform(-50, 50))
group(lambda: book_pile(4), (2.9, -2.3, 0), -30)
for x, y in ((-2.2, -1.6), (1.9, -0.6)):
    group(lambda: candlestick(SILVER, 0.2), (x, y, 0), 0)
group(lambda: table(0.8, 0.8, 0.7, rosewood), (0.1, -1.6, 0), 0)
# A side chair under its own sheet.
shroud((-0.7, -1.9, 0), (0.26, 0.26), sofa_top(0.48, 1.0), 60)
# A footstool, a travelling trunk, a hatbox and candles on the floor, left when the house was shut up.
shroud((-1.35, -1.05, 0), (0.2, 0.17), lambda x, y: 0.36, -15, fold=0.015)
leather = mat("#5a3a2a", 0.6, age=8)


def trunk():
    """A travelling trunk: a domed lid, leather straps and brass corners."""
    box(-0.45, 0.45, -0.26, 0.26, 0.02, 0.42, leather, 0.02)
    grid(lambda u, v: (-0.45 + 0.9 * u, -0.26 + 0.52 * v, 0.42 + 0.08 * math.sin(v * math.pi)), 4, 12, leather)
    for x in (-0.25, 0.25):
        box(x - 0.035, x + 0.035, -0.27, 0.27, 0.0, 0.44, mat("#2a1a12", 0.7, age=4), 0.004)
    for x in (-0.45, 0.41):
        for z in (0.02, 0.36):
            box(x, x + 0.04, -0.27, -0.23, z, z + 0.06, BRASS, 0.004)
    box(-0.05, 0.05, -0.275, -0.26, 0.3, 0.4, BRASS, 0.004)


group(trunk, (-2.35, -2.55, 0), 25)
hatbox = mat("#b0949a", 0.7, age=4)
lathe([(0, 0), (0.2, 0), (0.2, 0.22), (0, 0.22)], hatbox, (-1.75, -2.95, 0), segments=32)
lathe([(0, 0.21), (0.21, 0.21), (0.21, 0.26), (0, 0.26)], mat("#5a2838", 0.6, age=4), (-1.75, -2.95, 0), segments=32)
for x, y in ((-1.35, -2.85), (-1.15, -3.05)):
    candle((x, y, 0), 0.14, 4, SILVER)
model("B:sofa2", (2.4, -1.4, 0), -20, 0.9, tint="#8a9aa4")
rug(1.8, 2.6, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (-0.3, -2.4, 0), 90)
group(lambda: book_pile(3), (-2.6, -1.2, 0), 10)
for x in (-1.9, -0.5):
    candle((x, -0.2, 1.2), 0.12, 3, SILVER)

with room.overlay():
    # A sheeted wing chair cut by the right edge, in the shadow by the camera.
    shroud((1.85, -3.4, 0), (0.45, 0.4), sofa_top(0.52, 1.3, 0.8), -10, shade_sheet)

sun((0.6, 1.0, -0.5), "#8aaae8", 1.0, 0.03)
light((2.2, 0.8, 2.0), "#7a9ae0", 60, 0.8, (1.5, -1.5, 0.6), 70)
light((-1.5, -3.0, 2.8), "#7a60c0", 70, 1.0).visible_glossy = False
light((0.2, -1.6, 2.2), "#9ad0e0", 30, 0.4, (0.2, -1.6, 0.7), 70)
light((0.0, -5.0, 2.2), "#7a98d0", 80, 2.5, (0, 0, 1))
# Moonlight thrown back off the dust sheets: a pale wash over the room, where the player searches.
light((0.0, -4.4, 2.6), "#c8d4e8", 60, 2.0, (0.0, -1.4, 0.5), spread=75)
light((-1.2, -0.6, 1.6), "#50c8e0", 10, 0.1).visible_glossy = False
room.scenery("candles", "curtains", "mirror", "portraits", "sheets", "fire", "sofa", "chair", "rug", "table", "books", "window", "bookcase", "shelves", "jars", "sheet music", "candlesticks",
             "trunk", "hatbox", "footstool", "pedestal", "key board", "hooks")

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
room.item("key", puff("skeleton-key", BRASS, 0.6), 30, within=(158, 256, 228, 288), pose="hang", roll=-40)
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
# On the paper above the shelves, where the candles reach: on the far wall a black bat is lost.
glow(205, 130, "#c0d0f0", 8, in_mirrors=False)
room.item("bat", "noto:bat", 34, within=(140, 90, 270, 175), pose="hang")
# On the pale paper above the bookcase: on the velvet curtains a black spider is lost.
room.item("spider", "noto:spider", 26, within=(440, 70, 630, 135), pose="hang")
room.item("gloves", "noto:gloves", 28, within=tea_table, pose="lie")
room.item("vase", vase(mat("#3a6a7a", 0.3, age=10), 1), 34, within=sill)
room.item("spool of thread", "noto:thread", 26, within=floor_area)
room.item("dagger", "noto:dagger", 34, within=floor_area, pose="lie")
room.item("chess king", chess_king(), 26, within=tea_table)
room.item("umbrella", "noto:closed-umbrella", 50, within=(20, 380, 300, 486))
room.item("mouse", "noto:mouse", 22, within=floor_area)
room.item("teddy bear", "0:teddyBear", 40, within=(20, 380, 400, 486), turn=-20)
spoons = [("noto:spoon", size, dict(within=area, pose="lie")) for area, size in ((mantel, 44), (sill, 44), (floor_area, 42))]
spoons = room.multi("spoons", spoons)
# Where the sill is full, the second spoon finds a ledge of its own, standing on the books or on the armchair's
# back: it is dropped on the boards instead.
spoon = spoons.pieces[1]
if spoon.spots[FIRST].box[3] < 400 or spoon.spots[FIRST].box[0] > 840:
    room.move_aside(spoon, [(130, 430, 380, 488), (560, 430, 900, 488), tea_table])
# The mantel may be full too, and the first spoon then lies far off, on a bookshelf or the armchair's seat: it is laid
# on the tea table or the boards instead.
spoon = spoons.pieces[0]
x0, y0, x1, y1 = spoon.spots[FIRST].box
if not (mantel[0] < (x0 + x1) / 2 < mantel[2] and mantel[1] < y1 < mantel[3] + 10):
    room.move_aside(spoon, [tea_table, (130, 430, 380, 488), (560, 430, 900, 488)])
# And where the boards are full the third climbs onto a bookshelf: it is laid on the boards further along, the tea
# table, the sheeted sofa or the sill, or else it stays lying flat on its shelf.
spoon = spoons.pieces[2]
if spoon.spots[FIRST].box[3] < 420:
    try:
        room.move_aside(spoon, [(130, 430, 380, 488), (560, 430, 900, 488), tea_table, floor_area, sheeted_sofa, sill])
    except NoRoom:
        pass

room.bake(exposure=2.1, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.12), shaft=(700, 60, 980, 330, -180, 300, 0.22))
