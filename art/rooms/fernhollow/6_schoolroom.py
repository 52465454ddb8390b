"""Fernhollow, room 6: the village schoolroom, shut since the flood. Rows of desks face a blackboard, a stove
stands cold in the corner, tall windows let the moon in over the marsh, and the teacher's desk is heaped with
what the children left. Dark enough to be searched by torch. The overlay is a near desk on the right."""
import math

from kit import *

room = Room("fernhollow", 6, "schoolroom")
camera((0.4, -6.2, 1.7), (0.0, 0, 1.0), 24)

pine = wood("#2a2420", "#5a4a3a", (30, 30, 2), 0.6)
desk_wood = wood("#1e1a18", "#4a3e34", (30, 2, 2), 0.55)
floor = wood("#1a1c1e", "#3e4448", (35, 2, 2), 0.55)
plaster = mat("#3a4a4c", 0.95, age=2)
slate = mat("#141a18", 0.8, age=4)

planks(-4, 4, -7, 0, floor)
box(-4, 4, -7, 0.3, 3.4, 3.5, mat("#262e30", 0.9))
wall(-4, 4, 0, 3.4, plaster, openings=[(-3.4, -2.4, 1.0, 2.8), (2.4, 3.4, 1.0, 2.8)])
wainscot(-4, 4, pine, 1.0)
for x, turn in ((-3.7, 90), (3.7, -90)):
    group(lambda: (wall(-3.5, 3.5, 0, 3.4, plaster, thickness=0.1), wainscot(-3.5, 3.5, pine, 1.0)), (x, -3.5, 0), turn)
for x0 in (-3.4, 2.4):
    window(x0, x0 + 1.0, 1.0, 2.8, 0.0, pine, (2, 4))
picture(-6, 12, -2, 8, 8, landscape(("#081224", "#2a3c66"), ["#1c2a40", "#121c2c", "#080e18"], (80, 60), 57, ("pine-tree",), stars=70), 1.1)

# The blackboard with its chalk ledge, a map, and the clock over it.
box(-1.4, 1.4, -0.04, 0, 1.1, 2.3, slate, 0.01)
frame(-1.45, 1.45, 1.05, 2.35, 0, 0.06, 0.05, pine)
box(-1.4, 1.4, -0.14, 0, 1.06, 1.1, pine, 0.005)
picture(1.7, 2.25, 1.4, 2.2, -0.02, landscape(("#2a3a30", "#8a9a7a"), ["#4a5a40", "#3a4a30", "#2a3020"], (40, 40), 63))
# The last lesson is still chalked up: a sum, a copy line with its heron drawn beside it, and the date; an
# alphabet runs above the board.
chalk = (
    '<g fill="none" stroke="#e8ece4" stroke-width="3" stroke-linecap="round" opacity=".85" font-family="serif">'
    '<text x="40" y="70" font-size="46" fill="#e8ece4" stroke="none" font-style="italic">Fernhollow, the ninth of March</text>'
    '<text x="40" y="150" font-size="54" fill="#e8ece4" stroke="none">7 x 8 = 56     12 - 5 = 7</text>'
    '<text x="40" y="230" font-size="44" fill="#e8ece4" stroke="none" font-style="italic">The heron waits by the still water.</text>'
    '<text x="40" y="300" font-size="44" fill="#e8ece4" stroke="none" font-style="italic" opacity=".6">The heron waits by the</text>'
    '<path d="M560 330 q40 -60 80 0 t80 0 M40 340 h420"/><path d="M830 214 q20 -52 76 -60 q26 -2 20 22 q-16 34 -96 38 z M904 156 q-22 -34 0 -62 q14 -16 30 -4 M930 76 l38 10 l-36 2 M872 206 l-6 64 M890 202 l4 68 M830 272 h70 M920 266 h50"/>'
    '</g>'
)
chalked = svg_picture('<rect width="1000" height="400" fill="#1a201e"/>' + chalk, 1000, 400, 1024)
grid(lambda u, v: (-1.35 + 2.7 * u, -0.045, 1.13 + 1.14 * v), 1, 1, mat(picture_colour(chalked), 0.85, age=3))
letters = "".join(
    f'<rect x="{k * 40 + 3}" y="3" width="34" height="44" fill="#d8ccb0" stroke="#5a4a3a" stroke-width="2"/>'
    f'<text x="{k * 40 + 20}" y="37" font-size="30" text-anchor="middle" font-family="serif" fill="{("#8a2a2a", "#2a3a7a", "#2a5a3a")[k % 3]}">{chr(65 + k)}</text>'
    for k in range(13)
)
picture(-1.6, 1.6, 2.5, 2.72, -0.01, svg_picture(letters, 520, 50, 1024), 0.0, pine)
# The clock over the board stopped when the water came.
face = svg_picture(
    '<rect width="100" height="100" fill="#2a2420"/><circle cx="50" cy="50" r="48" fill="#e4dcc4" stroke="#2a2420" stroke-width="4"/>'
    + "".join(f'<text x="{50 + 36 * math.sin(k * 0.5236):.1f}" y="{54 + -36 * math.cos(k * 0.5236):.1f}" font-size="11" text-anchor="middle" font-family="serif">{k or 12}</text>' for k in range(12))
    + '<path d="M50 50 L50 22 M50 50 L68 58" stroke="#1a1410" stroke-width="3"/>',
    100, 100, 256,
)
picture(-0.22, 0.22, 2.85, 3.29, -0.01, face, 0.0, pine)

# The teacher's desk on a low dais, children's desks in rows, a stove in the left corner, a cupboard right.
box(-2.0, 2.0, -1.5, 0, 0, 0.15, pine, 0.01)
group(lambda: (box(-0.8, 0.8, -0.35, 0.35, 0.72, 0.78, desk_wood, 0.01), box(-0.8, -0.4, -0.33, 0.33, 0, 0.72, desk_wood, 0.01), box(0.4, 0.8, -0.33, 0.33, 0, 0.72, desk_wood, 0.01)), (-0.4, -0.9, 0.15), 0)
model("0:antiqueChair", (-0.4, -0.3, 0.15), 180, 1.0, tint="#5a4a3a")


def school_desk():
    box(-0.5, 0.5, -0.22, 0.22, 0.62, 0.66, desk_wood, 0.01)
    for x in (-0.45, 0.45):
        box(x - 0.03, x + 0.03, -0.2, 0.2, 0, 0.62, IRON, 0.005)
    box(-0.5, 0.5, 0.3, 0.5, 0.38, 0.42, desk_wood, 0.01)


for x in (-2.2, 0.0, 2.2):
    for y in (-2.3, -3.5):
        if (x, y) != (2.2, -3.5):
            group(school_desk, (x + RANDOM.uniform(-0.1, 0.1), y, 0), RANDOM.uniform(-8, 8))
lathe([(0.3, 0), (0.3, 0.8), (0.25, 0.9), (0.1, 1.0), (0.08, 2.6), (0, 2.6)], IRON, (-3.2, -1.0, 0), segments=20)
bookcase(-2.35, -1.5, pine, [[(0, 0.8)], [(0.1, 1)], [(0, 0.5)]], 2.3, 0.3)
group(lambda: papers(10, 0.5), (0.3, -1.8, 0.16), 0)
group(lambda: papers(6, 0.3), (-0.4, -0.9, 0.94), 0)
model("0:crate", (3.1, -1.5, 0), 20, 0.55, tint="#5a5a50")
model("S:wood_logs", (-3.0, -1.8, 0), 30, 0.6)
# Writing slates and exercise books on the desks, satchels and a coal scuttle on the floor, a cupboard of
# specimen jars under the right window, pegs of coats on the right wall, lamps hanging dark.
for x, y in ((-2.2, -2.3), (0.0, -2.3), (2.2, -2.3), (-2.2, -3.5), (0.0, -3.5)):
    group(lambda: (box(-0.16, 0.16, -0.11, 0.11, 0.66, 0.672, pine, 0.003), box(-0.14, 0.14, -0.09, 0.09, 0.672, 0.676, slate, 0)), (x - 0.22, y - 0.02, 0), RANDOM.uniform(-15, 15))
    group(lambda: book_pile(RANDOM.randint(1, 3), 30), (x + 0.25, y, 0.66), RANDOM.uniform(-20, 20))
satchel = mat("#4a3020", 0.6, age=14)
for x, y, turn in ((-1.6, -2.9, 20), (0.75, -3.0, -35), (1.5, -1.9, 60)):
    group(lambda: (box(-0.16, 0.16, -0.05, 0.05, 0, 0.24, satchel, 0.03), box(-0.16, 0.16, -0.065, -0.04, 0.1, 0.245, satchel, 0.02)), (x, y, 0), turn)
lathe([(0, 0), (0.15, 0), (0.17, 0.2), (0.2, 0.3), (0.12, 0.32), (0, 0.28)], IRON, (-2.75, -1.4, 0), segments=18)
cabinet(2.45, 3.45, 0.9, desk_wood, 0.4, 2)
jars_row(2.5, 3.4, 0.9, -0.2, [glass("#8ab0a0"), glass("#a0a080"), glass("#7a90b0")])
for k, y in enumerate((-1.2, -1.6, -2.0, -2.4, -2.8)):
    box(3.62, 3.7, y - 0.02, y + 0.02, 1.6, 1.63, pine, 0.004)
    if k % 2 == 0:
        group(lambda c=("#3a2a3a", "#2a3a4a", "#3a3a2a")[k // 2]: curtain(-0.18, 0.18, 0.0, 0.7, 1.6, mat(c, 0.95, age=12), 0.8), (3.55, y, 0), -90)
for x in (-1.5, 1.5):
    box(x - 0.006, x + 0.006, -2.8, -2.79, 2.5, 3.4, IRON, 0)
    lathe([(0.02, 0), (0.26, -0.12), (0.27, -0.14), (0.05, -0.02)], mat("#2a3a34", 0.4, 0.4, age=10), (x, -2.8, 2.62), segments=24)
    lathe([(0, 0), (0.06, 0.02), (0.05, 0.12), (0, 0.13)], glass("#d0d8d0"), (x, -2.8, 2.48), segments=12)
# Where the flood stood: a tide line on the plaster, and silt and puddles on the boards.
box(-4, 4, -0.005, 0.0, 1.18, 1.22, mat("#1e2a2a", 0.95, age=6), 0)
water = mat("#060a0c", 0.05, specular=0.8, age=0)
for x0, x1, y0, y1 in ((-1.2, 0.2, -3.0, -2.7), (1.0, 2.6, -1.5, -1.2), (-3.3, -2.2, -3.2, -2.9)):
    box(x0, x1, y0, y1, 0.0, 0.006, water, 0.003)

def open_desk():
    """A desk whose lid stands propped open on its back edge, with a slate and a book left on it."""
    school_desk()
    lid = box(-0.5, 0.5, -0.015, 0.015, 0, 0.46, desk_wood, 0.01)
    lid.rotation_euler.x = math.radians(-18)
    lid.location = (0, 0.22, 0.66)
    slate = box(-0.16, 0.16, -0.11, 0.11, 0, 0.012, mat("#22282a", 0.7, age=8), 0.004)
    slate.location = (-0.22, -0.04, 0.66)
    slate.rotation_euler.z = math.radians(10)
    book = box(-0.1, 0.1, -0.07, 0.07, 0, 0.035, mat("#5a2a2a", 0.8, age=8), 0.006)
    book.location = (0.25, -0.06, 0.66)


with room.overlay():
    # A near desk at the right edge, its lid propped open.
    group(open_desk, (1.6, -4.0, 0), -12)

sun((0.5, 1.0, -0.45), "#8aaae8", 1.1, 0.03)
for x in (-2.9, 2.9):
    light((x, 0.8, 2.0), "#7a9ae0", 45, 0.6, (x * 0.6, -2.0, 0.5), 60)
light((-0.4, -2.5, 3.0), "#7060b0", 90, 1.0)
light((1.5, -1.5, 2.6), "#60a0b0", 50, 0.8)
light((0.0, -6.0, 2.2), "#6a88c0", 50, 2.5, (0, 0, 1))
# Moonlight off the wet boards and the whitewash: a pale wash over the desks, where the player searches.
light((0.3, -4.6, 2.8), "#b8c8e8", 60, 2.0, (0.4, -2.0, 0.6), spread=75)
room.scenery("desks", "blackboard", "stove", "bookcase", "chair", "windows", "maps", "papers", "books", "crate", "logs", "shelf", "pictures",
              "slates", "satchels", "scuttle", "cupboard", "jars", "pegs", "coats", "lamps", "alphabet", "clock", "chalk", "puddles")

teacher = (330, 330, 620, 380)
ledge = (330, 300, 700, 330)
desks = (60, 370, 960, 420)
floor_area = (40, 420, 980, 486)
for area in (teacher, desks, floor_area):
    room.region(*area)

room.item("globe", globe(), 40, within=teacher)
room.item("apple", "noto:red-apple", 22, within=teacher)
room.item("abacus", "noto:abacus", 40, within=desks)
room.item("bell", bell(BRASS), 26, within=teacher)
room.item("inkwell", inkwell(), 22, within=desks)
room.item("owl", "noto:owl", 32, within=ledge)
room.item("spinning top", spinning_top(), 22, within=floor_area)
room.item("kite", "noto:kite", 44, within=(60, 80, 960, 260), pose="hang")
room.item("magnifier", "noto:magnifying-glass-tilted-left", 30, within=desks, pose="lie")
room.item("rubber ball", ball("#b03020", 0.07), 24, within=floor_area)
room.item("teddy bear", "0:teddyBear", 40, within=floor_area, turn=-20)
room.item("baby doll", "S:doll", 44, within=desks)
room.item("hourglass", hourglass(), 26, within=teacher)
room.item("compass", "noto:compass", 26, within=desks, pose="lie")
room.item("feather", "noto:feather", 30, within=desks, pose="lie", roll=20)
room.item("scissors", "0:cissors_swap", 28, within=teacher, pose="lie")
room.item("violin", "noto:violin", 56, within=floor_area, roll=-30)
room.item("mouse", "noto:mouse", 22, within=floor_area)
# On the bare wall above the alphabet's cards, either side of the clock: not on the blackboard's lesson. A soft light
# there, or a dark spider on the dark wall is hardly seen by torchlight.
glow(405, 72, "#c0d0f0", 6)
room.item("spider", "noto:spider", 22, within=(330, 45, 480, 100), pose="hang")
room.item("rocking horse", "0:caballito", 54, within=floor_area, turn=25)
room.item("drum", "noto:drum", 34, within=floor_area)
# A ruler left on a desk; a lantern would be taken for the lamps over the desks.
room.item("ruler", "noto:straight-ruler", 40, within=desks, pose="lie")
room.item("butterfly", "noto:butterfly", 22, within=(550, 45, 700, 100), pose="hang", roll=20)
room.item("yarn", "noto:yarn", 26, within=desks)
# Laid down, as a ruler and a toy trumpet are: stood up they balance on an end.
room.item("trumpet", "noto:trumpet", 40, within=floor_area, pose="lie")
room.item("nesting doll", "noto:nesting-dolls", 30, within=teacher)
room.item("frog", "noto:frog", 26, within=desks)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("glasses", "noto:glasses", 40, within=teacher, pose="lie")
room.item("pear", "noto:pear", 22, within=desks)
# High on the wall by the lamp, not on the alphabet's cards.
room.item("bat", "noto:bat", 34, within=(780, 40, 1000, 100), pose="hang")
# Where the floor is full the boots and the umbrella went up onto a window's deep sill: the boots stand at the end
# of the near desk, and the umbrella hangs by its crook on the wall beside the window.
room.item("boots", "0:bootie", 34, within=(880, 372, 1000, 420), turn=30)
room.item("basket", "S:shopping-basket", 36, within=floor_area)
room.item("umbrella", "noto:closed-umbrella", 50, within=(905, 110, 1000, 290), pose="hang")
horseshoe = room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 24, within=(60, 80, 960, 280), pose="hang")
room.item("crystal ball", "noto:crystal-ball", 28, within=ledge)
for k, area in enumerate((teacher, desks, floor_area)):
    room.gem(20, within=area, cut=k, symbol=f"gem_6_{k + 1}")

# The wall above the board is hung with the alphabet's cards: the horseshoe is hung on the bare wall instead, above the
# picture or between the bookcase and the alphabet.
room.move_aside(horseshoe, [(690, 95, 790, 150), (240, 95, 330, 145), (790, 40, 1000, 95)])

# Nothing is left on the deep sill of the window on the right: it is brought down to the boards, the desks or the
# teacher's desk and the ledge behind it.
room.keep_off([(770, 265, 1000, 310)], [floor_area, desks, teacher, ledge])

room.bake(exposure=3.0, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.12), shaft=(60, 120, 300, 480, 200, 300, 0.2))
