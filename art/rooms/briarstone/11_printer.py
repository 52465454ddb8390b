"""Briarstone, room 11: the printing works behind the town hall. A long whitewashed room with an iron hand press in
the middle, cases of type on sloping frames, fresh sheets pegged on lines under the rafters to dry, stacks of
paper and ink tins, and tall north windows giving an even grey-blue light. The camera stands at the end of the
room, looking down its length. The overlay is a tall stack of paper bundles at the near right."""
import math

from kit import *

room = Room("briarstone", 11, "printing works")
camera((-0.3, -6.4, 1.75), (0.2, 0, 1.2), 22)

whitewash = mat(lambda m: multiply(m, linear("#ece8dc"), per_island(m, 0.95)), 0.9, age=1.2)
pine = wood("#6a5030", "#b8925a", (30, 2, 2), 0.5)
dark_pine = wood("#3a2a1a", "#6a5034", (30, 30, 2), 0.5)
floor = wood("#4a3a2a", "#8a7050", (35, 2, 2), 0.6)
black_iron = mat("#1a1a1c", 0.3, 0.8, age=10)
red_paint = mat("#8a2a22", 0.45, age=8)
sheet = mat("#f0ead8", 0.8, age=6)
inks = [mat(c, 0.3, 0.5, age=10) for c in ("#1a1a1a", "#8a1a1a", "#1a3a6a", "#c8a030")]

planks(-4, 4, -8, 0, floor)
box(-4, 4, -8, 0.3, 3.4, 3.5, dark_pine)
wall(-4, 4, 0, 3.4, whitewash, openings=[(-2.6, -1.4, 1.0, 2.9), (1.4, 2.6, 1.0, 2.9)])
for x, turn in ((-3.6, 90), (3.6, -90)):
    group(lambda: wall(-4, 4, 0, 3.4, whitewash, thickness=0.1), (x, -4, 0), turn)
for x0, x1 in ((-2.6, -1.4), (1.4, 2.6)):
    window(x0, x1, 1.0, 2.9, 0.0, dark_pine, (3, 5))
picture(-12, 12, -2, 10, 10, landscape(("#b0c4d8", "#e8eef0"), ["#a0a8b0", "#8a969e", "#70808a"], (300, 40), 1111, ("oak",)), 1.1)
for y in (-0.5, -2.0, -3.5, -5.0, -6.5):
    box(-3.6, 3.6, y - 0.09, y + 0.09, 3.1, 3.3, dark_pine, 0.015)
# Fresh sheets pegged on lines across the room, under the tie beams.
for y, z in ((-0.9, 2.9), (-2.2, 3.0)):
    lathe([(0.006, -3.5), (0.006, 3.5)], IRON, (0, y, z), segments=6).rotation_euler.y = math.radians(90)
    x = -3.2
    while x < 3.1:
        width = RANDOM.uniform(0.2, 0.3)
        grid(lambda u, v, x=x, w=width, y=y, z=z: (x + w * u, y + 0.01 * math.sin(u * 6 + v * 3), z - 0.3 * v + 0.02 * math.sin(u * 4)), 6, 6, sheet)
        x += width + RANDOM.uniform(0.05, 0.25)

# The hand press: two cheeks, the platen, the bed running out on rails, and the bar.


def press():
    for x in (-0.45, 0.35):
        box(x, x + 0.1, -0.2, 0.2, 0, 1.9, black_iron, 0.01)
    box(-0.5, 0.5, -0.25, 0.25, 1.8, 2.0, black_iron, 0.02)
    box(-0.35, 0.35, -0.3, 0.3, 0.95, 1.05, black_iron, 0.01)
    box(-0.3, 0.3, -1.2, 0.8, 0.75, 0.8, black_iron, 0.01)
    box(-0.32, 0.32, -1.25, 0.85, 0.0, 0.75, pine, 0.01)
    box(-0.28, 0.28, -0.75, -0.35, 0.8, 0.82, sheet, 0.002)
    lathe([(0.1, 1.2), (0.12, 1.3), (0.1, 1.4)], red_paint, segments=16)
    bar = lathe([(0.018, 0), (0.018, 0.8), (0.03, 0.85), (0, 0.9)], black_iron, segments=10)
    bar.rotation_euler.y = math.radians(80)
    bar.location = (0.1, -0.1, 1.3)


group(press, (0.3, -1.8, 0), 25)
# Type cases on their sloping frames along the left wall, an inking table, paper stacks and tins.


def type_frame():
    box(-0.8, 0.8, -0.3, 0.3, 0, 0.9, dark_pine, 0.01)
    case = box(-0.75, 0.75, -0.3, 0.3, 0, 0.06, pine, 0.005)
    case.rotation_euler.x = math.radians(-25)
    case.location = (0, 0, 1.0)
    for k in range(6):
        drawer = box(-0.7, 0.7, -0.29, -0.27, 0.1 + k * 0.13, 0.2 + k * 0.13, pine, 0.004)


group(type_frame, (-2.6, -2.0, 0), 80)
group(type_frame, (-2.6, -3.9, 0), 80)
group(lambda: table(1.4, 0.7, 0.85, dark_pine, 0.07, False), (2.4, -1.2, 0), -80)
box(2.1, 2.7, -1.6, -0.8, 0.85, 0.87, mat("#1a1a1a", 0.2, age=0), 0.002)
for k in range(6):
    lathe([(0, 0), (0.06, 0), (0.06, 0.09), (0, 0.09)], RANDOM.choice(inks), (2.2 + (k % 3) * 0.16, -0.85 - (k // 3) * 0.15, 0.87), segments=12)
shelf_unit(-1.2, 1.2, (0.6, 1.1), pine, 0.3)
for z in (0.6, 1.1):
    x = -1.1
    while x < 1.0:
        height = RANDOM.uniform(0.06, 0.2)
        box(x, x + 0.28, -0.28, -0.02, z, z + height, sheet, 0.01)
        x += 0.32
for x, y, n in ((1.6, -3.0, 8), (2.0, -3.5, 5), (-1.2, -3.4, 6), (3.0, -2.6, 10)):
    for k in range(n):
        group(lambda: box(-0.22, 0.22, -0.16, 0.16, 0, 0.05, sheet, 0.01), (x, y, k * 0.05), RANDOM.uniform(-8, 8))
model("0:crate", (-3.0, -5.0, 0), 20, 0.55)
model("0:barrel", (3.0, -4.8, 0), 0, 0.6)
# Posters from the press pasted up on the walls, each a sheet that curls a little off the plaster.
# Each bill carries its own woodcut: a wheel of gondolas for the fair, sails on the swell for the regatta, the big top
# with its pennants for the circus, and the gavel on its block for the auction.
fair_cut = ('<g stroke="{ink}" stroke-width="5" fill="none"><circle cx="150" cy="215" r="62"/><circle cx="150" cy="215" r="10" fill="{ink}"/>'
            + "".join(f'<path d="M150 215 L{150 + 62 * math.cos(a * math.pi / 4):.0f} {215 + 62 * math.sin(a * math.pi / 4):.0f}"/>' for a in range(8))
            + '<path d="M118 290 L150 215 L182 290"/></g>'
            + "".join(f'<rect x="{142 + 62 * math.cos(a * math.pi / 4):.0f}" y="{213 + 62 * math.sin(a * math.pi / 4):.0f}" width="16" height="14" fill="{{ink}}"/>' for a in range(8)))
regatta_cut = ('<path d="M40 280 q28 -14 55 0 t55 0 t55 0 t55 0" stroke="{ink}" stroke-width="5" fill="none"/>'
               '<path d="M95 262 h70 l-12 14 h-48 z M128 258 v-104 l40 100 z M122 258 l-34 -80 v80 z" fill="{ink}"/>'
               '<path d="M190 266 h44 l-8 10 h-30 z M210 262 v-64 l24 62 z" fill="{ink}"/>')
circus_cut = ('<path d="M70 290 L82 220 Q150 150 218 220 L230 290 Z" fill="{ink}"/><path d="M150 160 v-30 l28 8 l-28 8" stroke="{ink}" stroke-width="4" fill="{ink}"/>'
              '<path d="M130 290 q20 -50 40 0 z" fill="{ground}"/><path d="M108 222 v66 M192 222 v66" stroke="{ground}" stroke-width="6"/>')
auction_cut = ('<g transform="rotate(-30 150 210)"><rect x="95" y="180" width="110" height="42" rx="8" fill="{ink}"/><rect x="143" y="220" width="14" height="90" fill="{ink}"/></g>'
               '<rect x="80" y="272" width="140" height="22" rx="4" fill="{ink}"/>')
posters = (("#e8c060", "#8a2a22", "GRAND FAIR", "on the green", fair_cut), ("#2a5a3a", "#f0e0b0", "REGATTA", "harbour races", regatta_cut),
           ("#c8542a", "#f8ecd0", "CIRCUS", "three nights", circus_cut), ("#f0e8d0", "#1a3a6a", "AUCTION", "of fine goods", auction_cut))
for k, (ground, ink, title, line, cut) in enumerate(posters):
    art = svg_picture(
        f'<rect width="300" height="420" fill="{ground}"/><rect x="14" y="14" width="272" height="392" fill="none" stroke="{ink}" stroke-width="5"/>'
        f'<text x="150" y="110" font-size="{44 if len(title) < 8 else 34}" text-anchor="middle" font-family="serif" font-weight="bold" fill="{ink}">{title}</text>'
        + cut.replace("{ink}", ink).replace("{ground}", ground) +
        f'<text x="150" y="340" font-size="30" text-anchor="middle" font-family="serif" font-style="italic" fill="{ink}">{line}</text>', 300, 420, 512)
    paper_ink = mat(picture_colour(art), 0.85, age=4)
    if k < 2:
        x0 = (-3.4, 2.85)[k]
        grid(lambda u, v, x0=x0: (x0 + 0.5 * u, -0.012 - 0.015 * v * u, 1.5 + 0.7 * v), 4, 4, paper_ink)
    else:
        # On the side walls, whose faces stand a little inside the wall lines.
        side, y0 = ((-3.49, -1.3), (3.49, -4.3))[k - 2]
        grid(lambda u, v, side=side, y0=y0: (side - math.copysign(0.012 * u * v, side), y0 + 0.5 * u, 1.6 + 0.7 * v), 4, 4, paper_ink)
# The house's specimen sheet, framed between the windows: the faces it keeps, large and small.
faces = "".join(
    f'<text x="30" y="{70 + k * 62}" font-size="{48 - k * 6}" font-family="{family}" font-weight="{weight}" fill="#1a1410">{text}</text>'
    for k, (family, weight, text) in enumerate((("serif", "bold", "Aa Bb Cc Dd Ee"), ("sans-serif", "normal", "Ff Gg Hh Ii Jj"),
                                               ("serif", "normal", "Kk Ll Mm Nn Oo"), ("monospace", "bold", "Pp Qq Rr Ss Tt")))
)
picture(-0.9, 0.9, 2.15, 2.8, -0.02, svg_picture('<rect width="600" height="300" fill="#efe6cc"/>' + faces + '<path d="M30 280 h540" stroke="#8a2a22" stroke-width="4"/>', 600, 300, 1024), 0.0, dark_pine)
# A cabinet of narrow type drawers under the left window, brass pulls on every drawer.
cabinet(-2.7, -1.3, 0.95, dark_pine, 0.45, 0)
for row in range(5):
    for col in range(4):
        x0 = -2.66 + col * 0.34
        z0 = 0.12 + row * 0.16
        box(x0, x0 + 0.32, -0.475, -0.455, z0, z0 + 0.14, pine, 0.006)
        box(x0 + 0.13, x0 + 0.19, -0.49, -0.475, z0 + 0.06, z0 + 0.08, BRASS, 0.003)
# Geraniums in terracotta on the sills.
pot_clay = mat("#b4583a", 0.7, age=8)
leaves = mat(lambda m: multiply(m, linear("#3a6a2a"), per_island(m, 0.6)), 0.7, age=0)
for x in (-2.35, -1.65, 1.65, 2.35):
    lathe([(0, 0), (0.07, 0), (0.09, 0.14), (0.095, 0.15), (0, 0.15)], pot_clay, (x, -0.1, 1.0), segments=14)
    lathe([(0, 0), (0.12, 0.03), (0.13, 0.1), (0.08, 0.17), (0, 0.19)], leaves, (x, -0.1, 1.14), segments=7)
    for k in range(4):
        lathe([(0, 0), (0.03, 0.01), (0.025, 0.04), (0, 0.05)], mat("#d0342a", 0.6, age=2), (x + RANDOM.uniform(-0.08, 0.08), -0.1 + RANDOM.uniform(-0.06, 0.04), 1.27 + RANDOM.uniform(0, 0.05)), segments=8)
# Coloured reams on shelves over the inking table, a paper cutter beside the press, crumpled spoils on the boards.
for z in (1.45, 1.85):
    box(3.25, 3.6, -2.1, -0.3, z - 0.03, z, pine, 0.005)
    y = -2.05
    while y < -0.4:
        depth = RANDOM.uniform(0.18, 0.26)
        box(3.3, 3.58, y, y + depth, z, z + RANDOM.uniform(0.05, 0.16), mat(RANDOM.choice(("#5a8a4a", "#c8643a", "#e0b850", "#f0ead8", "#6a8ab0")), 0.9, age=5), 0.006)
        y += depth + 0.03


def cutter():
    box(-0.35, 0.35, -0.3, 0.3, 0, 0.8, dark_pine, 0.01)
    box(-0.38, 0.38, -0.33, 0.33, 0.8, 0.85, black_iron, 0.01)
    for x in (-0.32, 0.28):
        box(x, x + 0.04, -0.05, 0.05, 0.85, 1.35, black_iron, 0.006)
    box(-0.32, 0.32, -0.05, 0.05, 1.3, 1.38, black_iron, 0.006)
    box(-0.3, 0.3, -0.1, -0.08, 0.95, 1.05, SILVER, 0.002)
    box(-0.3, 0.3, -0.3, 0.2, 0.85, 0.9, sheet, 0.004)


group(cutter, (-1.3, -1.2, 0), 15)
for _ in range(18):
    x, y = RANDOM.uniform(-2.2, 2.4), RANDOM.uniform(-4.2, -2.3)
    lathe([(0, 0), (0.04, 0.01), (0.05, 0.04), (0.03, 0.07), (0, 0.075)], sheet, (x, y, 0), scale=RANDOM.uniform(0.7, 1.2), segments=5)
model("0:antiqueChair", (1.3, -0.6, 0), 200, 0.95)

# A cast-iron stove against the right wall, its pipe climbing to the roof, that keeps the ink soft in winter; tied
# bundles of paper along the left wall, a rack of type cases, drums of ink.
lathe([(0, 0), (0.26, 0), (0.26, 0.08), (0.22, 0.1), (0.22, 0.7), (0.25, 0.74), (0.12, 0.8), (0, 0.8)], black_iron, (3.15, -2.9, 0), segments=20)
lathe([(0.06, 0.8), (0.06, 3.4)], black_iron, (3.15, -2.9, 0), segments=10)
for k in range(7):
    for j in range(RANDOM.randint(2, 5)):
        group(lambda: box(-0.24, 0.24, -0.18, 0.18, 0, 0.11, mat("#c8b890", 0.9, age=5), 0.015), (-3.25, -0.9 - k * 0.5, j * 0.11), RANDOM.uniform(-12, 12))
for k in range(5):
    box(-3.55, -3.2, -5.6, -4.9, 0.3 + k * 0.22, 0.32 + k * 0.22, pine, 0.004)
    box(-3.5, -3.25, -5.55, -4.95, 0.32 + k * 0.22, 0.38 + k * 0.22, dark_pine, 0.004)
for x, y in ((2.6, -4.0), (2.95, -3.7)):
    lathe([(0, 0), (0.2, 0), (0.22, 0.1), (0.22, 0.5), (0.2, 0.6), (0, 0.6)], RANDOM.choice(inks[:3]), (x, y, 0), segments=18)

with room.overlay():
    # A tall stack of paper bundles tied with string, at the near right.
    for k in range(9):
        group(lambda: box(-0.3, 0.3, -0.22, 0.22, 0, 0.12, mat("#c8b890", 0.9, age=5), 0.015), (1.2, -4.6, k * 0.12), RANDOM.uniform(-10, 10))

light((0.0, 1.0, 2.2), "#dce6f0", 260, 3.0, (0.0, -3.0, 0.8), 80)
light((0.0, -3.0, 3.2), "#fff0d8", 80, 2.0)
light((-2.5, -3.5, 2.5), "#ffe0b8", 50, 1.0)
light((0.0, -6.0, 2.2), "#c8d4e4", 50, 2.5, (0, 0, 1))
sun((0.4, 1.0, -0.8), "#f0f4ff", 1.2, 0.1)


# The floor before the press, in the shadow of its bed.
glow(385, 452, "#ffe0b8", 5)
room.scenery("press", "type", "cases", "sheets", "paper", "lines", "bundles", "stacks", "ink", "tins", "table", "shelves", "crate", "barrel", "chair", "windows", "beams", "stove", "pipe", "drums", "rack",
              "posters", "specimen sheet", "drawers", "geraniums", "pots", "reams", "cutter", "spoils")

press_bed = (380, 330, 620, 380)
ink_table = (800, 320, 990, 370)
shelves = (380, 260, 640, 320)
floor_area = (60, 410, 980, 482)
type_top = (40, 300, 300, 360)
stacks = (600, 360, 980, 420)
for area in (ink_table, floor_area, stacks):
    room.region(*area)

room.item("pencil", "noto:pencil", 34, within=ink_table, pose="lie")
room.item("ruler", "noto:straight-ruler", 40, within=type_top, pose="lie")
room.item("scissors", "0:cissors_swap", 28, within=ink_table, pose="lie")
room.item("magnifier", "noto:magnifying-glass-tilted-left", 30, within=type_top, pose="lie")
room.item("glasses", "noto:glasses", 34, within=press_bed, pose="lie")
room.item("book", "noto:closed-book", 30, within=shelves)
room.item("scroll", "noto:scroll", 32, within=shelves, pose="lie")
# Among so many printed sheets, the things asked for are tools of the trade that no sheet resembles: the inking
# roller, and a sealed envelope.
roller = lathe([(0, -0.09), (0.035, -0.09), (0.035, 0.09), (0, 0.09)], mat("#2a2420", 0.5, age=3), segments=20)
roller.rotation_euler.y = math.radians(90)
fork = [box(x - 0.006, x + 0.006, -0.006, 0.006, 0.0, 0.06, SILVER, 0.002) for x in (-0.1, 0.1)]
bridge = box(-0.1, 0.1, -0.006, 0.006, 0.055, 0.067, SILVER, 0.002)
grip = lathe([(0.012, 0), (0.016, 0.02), (0.016, 0.12), (0, 0.13)], mat("#b8823a", 0.5, age=4), (0, 0, 0.065), segments=12)
room.item("roller", join([roller, *fork, bridge, grip], "roller"), 34, within=stacks, pose="lie")
room.item("envelope", "noto:envelope", 28, within=ink_table, pose="lie")
room.item("paintbrush", "noto:paintbrush", 34, within=ink_table, pose="lie")
room.item("feather", "noto:feather", 30, within=type_top, pose="lie")
room.item("inkwell", inkwell(), 22, within=shelves)
room.item("candlestick", candlestick(BRASS), 34, within=shelves)
room.item("oil lamp", oil_lamp(), 30, within=stacks)
room.item("hourglass", hourglass(), 26, within=press_bed)
# On the pale paper, where its grey wire shows.
room.item("paperclip", "noto:paperclip", 22, within=stacks, pose="lie")
room.item("pushpin", "noto:round-pushpin", 22, within=type_top)
room.item("clock", "noto:mantelpiece-clock", 32, within=shelves)
room.item("teacup", "S:cup", 22, within=stacks)
room.item("teapot", "S:teapot", 30, within=stacks, turn=40)
room.item("apple", "noto:red-apple", 22, within=press_bed)
room.item("cat", "S:cat", 44, within=floor_area)
room.item("mouse", "noto:mouse", 22, within=floor_area)
room.item("owl", "noto:owl", 30, within=shelves)
room.item("hat", "S:chapeau", 36, within=floor_area)
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area)
# The dark leather on the drawer cabinet against the bright window, not in the shadow of the type frames.
room.item("briefcase", "0:briefcase", 40, at=(330, 333), within=(305, 322, 355, 336))
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], metal("#b0aca4", 0.4, 20)), 32, within=floor_area)
room.item("broom", "S:broom", 100, at=(928, 430), within=floor_area, roll=6)
room.item("key", puff("old-key", metallic=0.6), 28, within=press_bed, pose="lie")
room.item("bell", bell(BRASS), 24, within=type_top)
# Gold on the black iron of the press bed.
room.item("coins", coin_stack(6), 30, at=(672, 412), within=(655, 400, 690, 416))
# Hung on its nail over the shelves of reams.
room.item("hammer", "noto:hammer", 34, at=(880, 175), within=(820, 150, 960, 200), pose="hang", roll=-30)
room.item("globe", globe(), 34, at=(950, 286), within=(900, 280, 990, 292))
room.item("snail", "noto:snail", 20, within=floor_area)
# Hung on the wall between the left window and the specimen sheet.
room.item("calendar", "noto:spiral-calendar", 30, at=(372, 235), within=(360, 215, 385, 255), pose="hang")
room.item("butterfly", "noto:butterfly", 22, within=(380, 140, 660, 250), pose="hang", roll=20)

room.bake(exposure=1.2)
