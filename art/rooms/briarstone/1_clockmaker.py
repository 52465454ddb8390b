"""Briarstone, room 1: the clockmaker's shop on the market square. A wall of clocks over a long glazed counter,
a workbench by the bow window with the sunlit square outside, long-case clocks standing sentry and drawers of
tiny parts. The overlay is the door curtain drawn back at the near left."""
import math

from kit import *

room = Room("briarstone", 1, "clockmaker's shop")
camera((-0.2, -5.6, 1.6), (0.1, 0, 1.2), 23)

walnut = wood("#4a2c16", "#8a5a30", (30, 30, 2), 0.45)
honey = wood("#7a5026", "#c08a48", (30, 2, 2), 0.4)
floor = wood("#5a3a20", "#9a6a40", (35, 2, 2), 0.4)
# Briarstone's own walls: warm lime plaster over tall honey panelling, not papered.
plaster = mat(lambda m: ramp(m, noise(m, (14, 14, 14), 5), linear("#b89a70"), linear("#dcc49a"), 0.3, 0.7), 0.9, bump=60, age=0)
terracotta = mat("#a85a34", 0.7, age=4)


def dial_picture(hours, minutes, ground="#f0e6cc", arch=False):
    """A clock face: Roman numerals in a chapter ring, a minute track, and the hands at a time of its own."""
    numerals = ["XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"]
    parts = [f'<circle cx="100" cy="100" r="99" fill="{ground}"/>', '<circle cx="100" cy="100" r="92" fill="none" stroke="#2a2018" stroke-width="1.5"/>']
    parts.append('<circle cx="100" cy="100" r="70" fill="none" stroke="#2a2018" stroke-width="1"/>')
    for k in range(60):
        a = math.radians(k * 6)
        inner = 86 if k % 5 else 82
        parts.append(f'<path d="M{100 + inner * math.sin(a):.1f} {100 - inner * math.cos(a):.1f}L{100 + 92 * math.sin(a):.1f} {100 - 92 * math.cos(a):.1f}" stroke="#2a2018" stroke-width="{2 if k % 5 == 0 else 0.8}"/>')
    for k, text in enumerate(numerals):
        a = math.radians(k * 30)
        x, y = 100 + 66 * math.sin(a) + 10 * math.sin(a), 100 - 66 * math.cos(a) - 10 * math.cos(a)
        parts.append(f'<text x="{x:.1f}" y="{y + 5:.1f}" font-family="Vollkorn" font-weight="600" font-size="15" text-anchor="middle" fill="#1e1610" transform="rotate({k * 30} {x:.1f} {y:.1f})">{text}</text>')
    if arch:
        parts.append('<path d="M64 128a36 36 0 0 0 72 0z" fill="#3a5a8a"/><circle cx="88" cy="134" r="9" fill="#f4e4a0"/>')
    for length, width, angle in ((48, 5, (hours + minutes / 60) * 30), (72, 3, minutes * 6)):
        a = math.radians(angle)
        parts.append(f'<path d="M100 100L{100 + length * math.sin(a):.1f} {100 - length * math.cos(a):.1f}" stroke="#141010" stroke-width="{width}" stroke-linecap="round"/>')
    parts.append('<circle cx="100" cy="100" r="5" fill="#141010"/>')
    return svg_picture("".join(parts), 200, 200, 400)


dials = [mat(picture_colour(dial_picture(h, m, g)), 0.4, age=3) for h, m, g in ((10, 10, "#f0e6cc"), (3, 40, "#e8dcc0"), (7, 25, "#f4ecd8"), (1, 50, "#ecdcb8"))]
long_dials = [mat(picture_colour(dial_picture(h, m, "#efe2c0", True)), 0.4, age=3) for h, m in ((4, 15), (9, 5), (12, 30))]


def dial_disc(radius, material, at, y):
    """A flat round face towards the camera, its picture mapped straight across it."""
    ring = [(math.cos(a), math.sin(a)) for a in [k * math.tau / 40 for k in range(40)]]
    face = mesh([(at[0] + radius * c, y, at[1] + radius * s) for c, s in ring], [tuple(range(40))[::-1]], material, uv=[(0.5 + 0.5 * c, 0.5 + 0.5 * s) for c, s in ring])
    return face


planks(-3.6, 3.6, -6, 0, floor)
box(-3.6, 3.6, -6, 0.3, 3.1, 3.2, plaster)
wall(-3.6, 3.6, 0, 3.1, plaster, openings=[(1.5, 3.1, 0.9, 2.5)])
wainscot(-3.6, 1.4, honey, 1.25)
moulding(-3.6, 3.6, 2.9, 0, honey, 3, 0.05)
for x, turn in ((-3.2, 90), (3.3, -90)):
    group(lambda: (wall(-3, 3, 0, 3.1, plaster, thickness=0.1), wainscot(-3, 3, honey, 1.25)), (x, -3, 0), turn)
beams(-3.6, 3.6, -6, 0, 3.1, walnut, 0.9, 0.14)
window(1.5, 3.1, 0.9, 2.5, 0.0, walnut, (3, 3))
picture(-3, 10, -2, 8, 8, landscape(("#8ab8e0", "#f8e0b0"), ["#c87a4a", "#a86a3a", "#6a8a4a"], (60, 40), 101, ("oak", "beech")), 1.5)

# The wall of clocks: round faces in turned rims, a few square ones, at all heights.


def wall_clock(x, z, radius):
    rim = lathe([(0, 0), (radius, 0), (radius, 0.03), (radius * 0.9, 0.05), (0, 0.04)], RANDOM.choice((walnut, honey, BRASS)), segments=32)
    rim.rotation_euler.x = math.radians(90)
    rim.location = (x, -0.01, z)
    dial_disc(radius * 0.86, RANDOM.choice(dials), (x, z), -0.055)


for k in range(14):
    x = -3.0 + (k % 7) * 0.62 + RANDOM.uniform(-0.08, 0.08)
    z = 1.55 + (k // 7) * 0.6 + RANDOM.uniform(-0.08, 0.08)
    wall_clock(x, z, RANDOM.uniform(0.12, 0.22))


def long_case_clock():
    """Plinth, trunk with a glazed door over the pendulum, and a hood with a painted dial and a broken pediment."""
    box(-0.27, 0.27, -0.22, 0.2, 0, 0.08, walnut, 0.02)
    box(-0.25, 0.25, -0.2, 0.2, 0.08, 0.5, walnut, 0.02)
    box(-0.27, 0.27, -0.22, 0.2, 0.48, 0.54, walnut, 0.01)
    box(-0.2, 0.2, -0.17, 0.17, 0.54, 1.66, walnut, 0.02)
    frame(-0.15, 0.15, 0.62, 1.6, -0.17, 0.05, 0.035, honey)
    box(-0.1, 0.1, -0.175, -0.17, 0.67, 1.55, mat("#24180e", 0.8, age=0), 0)
    box(-0.006, 0.006, -0.185, -0.178, 0.9, 1.55, BRASS, 0)
    dial_disc(0.07, BRASS, (0, 0.92), -0.187)
    box(-0.1, 0.1, -0.2, -0.196, 0.67, 1.55, glass("#f0ece0", 0.05), 0)
    box(-0.27, 0.27, -0.22, 0.2, 1.66, 1.72, walnut, 0.01)
    box(-0.25, 0.25, -0.2, 0.2, 1.72, 2.22, walnut, 0.02)
    frame(-0.21, 0.21, 1.76, 2.18, -0.2, 0.03, 0.02, GILT)
    dial_disc(0.17, RANDOM.choice(long_dials), (0, 1.97), -0.205)
    box(-0.3, 0.3, -0.25, 0.22, 2.22, 2.28, walnut, 0.01)
    for side in (-1, 1):
        slope = box(-0.16, 0.16, -0.24, 0.2, 0, 0.05, walnut, 0.01)
        slope.location = (side * 0.14, 0, 2.3)
        slope.rotation_euler.y = math.radians(side * 22)
        lathe([(0, 0), (0.03, 0), (0.02, 0.04), (0.03, 0.07), (0, 0.1)], BRASS, (side * 0.28, -0.2, 2.28))
    lathe([(0, 0), (0.035, 0), (0.02, 0.05), (0.03, 0.09), (0, 0.14)], BRASS, (0, -0.2, 2.28))


for x in (-3.3, 1.1):
    group(long_case_clock, (x + 0.35, -0.3, 0), 0)
# The glazed counter, the workbench under the window, drawers of parts and a rack of tools.
box(-2.8, 0.6, -1.6, -1.1, 0, 0.95, walnut, 0.02)
box(-2.82, 0.62, -1.62, -1.08, 0.95, 1.0, honey, 0.01)
group(lambda: table(1.5, 0.6, 0.85, honey, 0.07, False), (2.3, -0.5, 0), 0)
cabinet(-1.0, 0.6, 0.9, walnut, 0.4, 4)
shelf_unit(-2.8, -1.2, (1.2,), walnut, 0.22)
# A high shelf over the wall of clocks, between the two long-case clocks, and shelves on the side wall past the
# window, for what waits to be collected.
shelf_unit(-2.55, 0.95, (2.62,), walnut, 0.2)
group(lambda: shelf_unit(-2.7, -1.3, (1.45, 1.85), honey, 0.24), (3.3, -3, 0), -90)
# Jars at the shelf's left end only: its right end keeps room for what is set down there.
jars_row(-2.75, -1.95, 1.2, -0.1, [BRASS, CERAMIC, terracotta, mat("#3a6a4a", 0.5, age=4)])
model("0:antiqueChair", (2.3, -1.2, 0), 200, 1.0)
model("0:decorativePlant", (3.0, -1.9, 0), 20, 1.1)
group(lambda: papers(5, 0.25), (2.1, -0.5, 0.86), 0)
group(lambda: book_pile(3), (-3.0, -2.3, 0), 15)
rug(1.6, 2.6, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.0, -2.6, 0), 90)
# Clocks come in faster than they go out: cases waiting on the floor, crates of parts, a stool and a side table.


def movement():
    """A clock movement out of its case: brass plates, wheels with teeth, and pillars between."""
    for x, z, r in ((0, 0.14, 0.07), (0.07, 0.2, 0.045), (-0.06, 0.22, 0.04), (0.02, 0.27, 0.03)):
        wheel = lathe([(0, 0), (r, 0), (r, 0.006), (0, 0.006)], BRASS, segments=36)
        teeth = [box(-0.004, 0.004, 0, 0.006, r - 0.002, r + 0.008, BRASS, 0) for _ in range(18)]
        for k, tooth in enumerate(teeth):
            tooth.rotation_euler.y = k * math.tau / 18
        wheel.rotation_euler.x = math.radians(90)
        for part in [wheel] + teeth:
            part.location = (x, -0.014 if part is wheel else -0.02, z)
    box(-0.12, 0.12, 0.0, 0.006, 0.04, 0.34, BRASS, 0.004)
    for x in (-0.1, 0.1):
        box(x - 0.006, x + 0.006, -0.04, 0.0, 0.04, 0.34, BRASS, 0.002)
    box(-0.14, 0.14, -0.08, 0.04, 0, 0.04, walnut, 0.006)


def parts_drawers():
    """A chest of shallow drawers for springs, wheels and screws, each with a brass knob and a label."""
    box(-0.4, 0.4, -0.22, 0.22, 0, 0.9, walnut, 0.015)
    for row in range(6):
        for column in range(4):
            x0, z0 = -0.38 + column * 0.19, 0.04 + row * 0.143
            box(x0 + 0.005, x0 + 0.185, -0.235, -0.22, z0, z0 + 0.133, honey, 0.006)
            box(x0 + 0.07, x0 + 0.12, -0.238, -0.235, z0 + 0.08, z0 + 0.11, PAPER, 0)
            knob = lathe([(0, 0), (0.012, 0), (0.012, 0.01), (0, 0.016)], BRASS)
            knob.rotation_euler.x = math.radians(90)
            knob.location = (x0 + 0.095, -0.235, z0 + 0.045)
    box(-0.42, 0.42, -0.24, 0.24, 0.9, 0.94, walnut, 0.01)


# The repair bench on the right: a movement out of its case, and trays of parts.
group(lambda: table(1.3, 0.6, 0.82, walnut, 0.07, False), (1.95, -2.55, 0), -12)
group(movement, (1.75, -2.5, 0.82), -12)
for x, y in ((2.2, -2.45), (2.35, -2.7)):
    group(lambda: (box(-0.12, 0.12, -0.08, 0.08, 0, 0.012, honey, 0.003), box(-0.12, 0.12, -0.08, -0.07, 0, 0.03, honey, 0.002), box(-0.12, 0.12, 0.07, 0.08, 0, 0.03, honey, 0.002)), (x, y, 0.82), RANDOM.uniform(-20, 20))
    for _ in range(10):
        lathe([(0, 0), (0.01, 0), (0.01, 0.004), (0, 0.004)], BRASS, (x + RANDOM.uniform(-0.09, 0.09), y + RANDOM.uniform(-0.05, 0.05), 0.835), segments=12)
group(lambda: parts_drawers(), (-1.3, -2.4, 0), 8)
# Pendulums waiting for their clocks, leant against the counter.
for k in range(3):
    rod = box(-0.006, 0.006, -0.006, 0.006, 0, 0.9, BRASS, 0)
    bob = dial_disc(0.06 + 0.01 * k, BRASS, (0, 0.12), -0.008)
    for part in (rod, bob):
        part.location = (-2.5 + 0.12 * k, -1.7, 0)
        part.rotation_euler.x = math.radians(-12)
group(long_case_clock, (0.9, -2.2, 0), -15)
for x, y, radius in ((-0.5, -2.3, 0.2), (2.7, -2.9, 0.16), (-2.4, -2.6, 0.18)):
    group(lambda r=radius: wall_clock(0, r + 0.01, r), (x, y, 0), RANDOM.uniform(-30, 30))
group(lambda: table(0.7, 0.5, 0.7, walnut, 0.05, False), (-0.2, -3.1, 0), 20)
lathe([(0, 0.48), (0.18, 0.48), (0.18, 0.52), (0, 0.52)], honey, (1.1, -3.2, 0), segments=18)
for k in range(3):
    leg = box(-0.02, 0.02, -0.02, 0.02, 0, 0.5, honey, 0.004)
    leg.location = (1.1 + 0.12 * math.cos(k * 2.1), -3.2 + 0.12 * math.sin(k * 2.1), 0)

with room.overlay():
    # The door curtain drawn back at the left edge: it hangs straight, so nothing findable rests on it.
    curtain(-2.1, -1.3, -3.4, 0.0, 3.1, mat("#6a1a1a", 0.85, age=4), 0.45)

sun((0.5, 1.0, -0.55), "#ffe0a0", 3.0, 0.03)
light((2.3, 1.0, 2.0), "#ffd8a0", 110, 1.0, (1.5, -2.0, 0.5), 70)
light((-1.5, -2.5, 2.7), "#ffc890", 70, 1.0)
light((0.0, -5.2, 2.2), "#c8d0e0", 50, 2.5, (0, 0, 1))
# Under the repair bench, where the lamps do not reach.
glow(860, 462, "#ffd8a0", 12)
glow(940, 462, "#ffd8a0", 10)
room.scenery("clocks", "clock", "counter", "curtain", "workbench", "table", "drawers", "cabinet", "shelf", "jars", "chair", "plant", "papers", "books", "rug", "window", "cases", "stool",
             "movement", "pendulums", "trays", "panelling", "beams")

counter = (120, 330, 560, 370)
bench_top = (700, 330, 960, 370)
shelf = (60, 260, 360, 300)
cabinet_top = (380, 300, 560, 330)
floor_area = (100, 420, 920, 482)
walls = (60, 60, 700, 230)
repair_bench = (800, 350, 1000, 410)
drawers_top = (170, 390, 320, 440)
side_shelves = (860, 170, 1010, 300)
for area in (counter, bench_top, cabinet_top, floor_area, repair_bench, drawers_top):
    room.region(*area)

room.item("stopwatch", "noto:stopwatch", 24, within=counter, pose="lie")
room.item("magnifier", "noto:magnifying-glass-tilted-left", 30, within=bench_top, pose="lie")
room.item("screwdriver", "noto:screwdriver", 32, within=repair_bench, pose="lie")
room.item("hourglass", hourglass(), 26, within=counter)
room.item("key", puff("old-key", metallic=0.6), 28, within=walls, pose="hang", roll=-40)
room.item("glasses", "noto:glasses", 34, within=counter, pose="lie")
room.item("oil lamp", oil_lamp(), 30, within=bench_top)
room.item("bell", bell(BRASS), 26, within=cabinet_top)
room.item("owl", "noto:owl", 30, within=shelf)
room.item("compass", "noto:compass", 26, within=counter, pose="lie")
room.item("hammer", "noto:hammer", 34, within=repair_bench, pose="lie")
room.item("cat", "S:cat", 44, within=floor_area)
room.item("ring", "noto:ring", 20, within=counter)
room.item("teacup", "S:cup", 22, within=bench_top)
room.item("globe", globe(), 36, within=cabinet_top)
room.item("candlestick", candlestick(BRASS), 36, within=shelf)
room.item("letter", "noto:envelope", 28, within=counter, pose="lie")
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area)
room.item("top hat", "noto:top-hat", 32, within=drawers_top)
room.item("magnet", "noto:magnet", 26, within=repair_bench)
# On the plaster of the side wall above the shelves, not over the dial of a long-case clock.
room.item("butterfly", "noto:butterfly", 22, within=(880, 60, 1010, 200), pose="hang", roll=20)
room.item("violin", "noto:violin", 56, within=floor_area, roll=-30)
room.item("apple", "noto:red-apple", 22, within=repair_bench)
room.item("coins", coin_stack(6), 24, within=counter)
room.item("spinning top", spinning_top(), 22, within=floor_area)
room.item("teddy bear", "0:teddyBear", 40, within=floor_area, turn=-20)
room.item("bluebird", "noto:bird", 28, within=shelf)
room.item("toolbox", "noto:toolbox", 36, within=drawers_top)
# On its nail in the gap of plaster between the clocks, not hung over a dial.
room.item("horseshoe", puff("horseshoe", IRON, 0.6), 24, at=(395, 228), within=(380, 215, 410, 240), pose="hang")
room.item("clamp", "noto:clamp", 30, within=side_shelves)
room.item("thread", spool(), 22, within=bench_top)
room.item("scissors", "0:cissors_swap", 28, within=counter, pose="lie")
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("chess king", chess_king(), 26, within=cabinet_top)
room.item("sunflower", "noto:sunflower", 34, within=shelf)
# On the floor: the shelf has no room left, and it climbed onto the hood of a long-case clock.
room.item("mouse", "noto:mouse", 22, within=floor_area)

room.bake(exposure=1.3, shaft=(700, 120, 1000, 420, -150, 300, 0.25))
