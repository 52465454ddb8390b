"""Fernhollow, room 10: the captain's cabin of the wreck in the reeds. A row of leaded stern windows with the moon
on the water, a chart table in the warm pool of a swinging lamp, a sea chest and a bunk, the ship's wheel and
nets on the curved timbers, glass floats and rope overhead. The overlay is a coil of rope and a barrel in the
near left corner."""
import math

from kit import *
from kit.room import FIRST

room = Room("fernhollow", 10, "captain's cabin")
camera((0.0, -5.0, 1.55), (0.0, 0, 1.2), 23)

hull = wood("#1e2220", "#4a524c", (30, 2, 2), 0.6)
dark = wood("#141614", "#343a36", (2, 30, 30), 0.7)
deck = wood("#202420", "#4c544c", (35, 2, 2), 0.55)
netting = mat(lambda m: multiply(m, linear("#5a6458"), per_island(m, 0.6)), 0.95, age=4)
chart = mat("#8a8a70", 0.8, age=6)

planks(-3.4, 3.4, -6, 0, deck, 0.2)
box(-3.4, 3.4, -6, 0.3, 2.6, 2.7, dark)
beams(-3.2, 3.2, -6, 0, 2.45, dark, 0.6, 0.14)
wall(-3.4, 3.4, 0, 2.6, hull, openings=[(-2.3, -1.3, 1.0, 2.1), (-0.5, 0.5, 1.0, 2.1), (1.3, 2.3, 1.0, 2.1)])
for x0 in (-2.3, -0.5, 1.3):
    window(x0, x0 + 1.0, 1.0, 2.1, 0.0, dark, (3, 3))
picture(-8, 8, -2, 8, 8, landscape(("#081428", "#2a4270"), ["#1c2a40", "#121c2c", "#080e18"], (300, 50), 41, ("pine-tree",), stars=90), 1.2)
# The side timbers lean inwards, like a ship's.
for x, turn in ((-3.0, 90), (3.0, -90)):
    group(lambda: wall(-3, 3, 0, 2.6, hull, thickness=0.1), (x, -3, 0), turn)
for y in (-0.8, -2.0, -3.2):
    for x in (-2.9, 2.9):
        box(x - 0.08, x + 0.08, y - 0.08, y + 0.08, 0, 2.5, dark, 0.02)

# A chart table under a lamp, a bench below the windows, a bunk on the right, a sea chest on the left.
group(lambda: table(1.4, 0.8, 0.85, dark, 0.08, True), (0.0, -1.3, 0), 0)
box(-0.55, 0.55, -1.6, -1.0, 0.851, 0.855, chart, 0)
box(-3.0, 3.0, -0.55, 0, 0.45, 0.55, hull, 0.02)
box(1.8, 2.9, -2.6, -1.0, 0.4, 0.6, dark, 0.02)
box(1.85, 2.85, -2.55, -1.05, 0.6, 0.72, mat("#3a3a4a", 0.9, age=4), 0.06)
box(1.8, 2.9, -2.6, -1.0, 1.6, 1.7, dark, 0.02)
box(-2.8, -1.9, -1.9, -1.3, 0, 0.55, dark, 0.03)
box(-2.82, -1.88, -1.92, -1.28, 0.55, 0.62, IRON, 0.01)
for x in (-2.7, 2.7):
    lathe([(0, 0), (0.22, 0), (0.24, 0.3), (0.22, 0.6), (0, 0.6)], dark, (x, -0.9, 0), segments=18)
model("0:antiqueChair", (0.6, -2.0, 0), -30, 1.0, tint="#4a5248")
model("0:crate", (2.3, -3.2, 0), 20, 0.5, tint="#4a5248")
for k in range(6):
    box(-2.95, -2.85, -2.6 + k * 0.25, -2.55 + k * 0.25, 1.0, 2.2, netting, 0.005)
group(lambda: book_pile(3), (-0.9, -0.3, 0.55), 20)
group(lambda: papers(5, 0.25), (0.2, -1.3, 0.86), 0)
group(lambda: oil_lamp(), (0.0, -1.3, 2.0), 0)
light((0.0, -1.3, 2.05), "#ffb060", 30, 0.05)
light((0.0, -1.3, 1.6), "#ffa850", 12, 0.6, (0, -1.3, 0.8), 80)

# Clutter of a long voyage: jars along the sill bench, barrels and crates, coils of rope, charts on the walls.
jars_row(-2.9, -2.4, 0.55, -0.3, [glass(c, 0.1) for c in ("#305a50", "#40306a", "#6a8a90")])
jars_row(2.4, 2.9, 0.55, -0.3, [glass(c, 0.1) for c in ("#305a50", "#40306a", "#6a8a90")])
for x, y in ((2.5, -0.8), (-2.4, -2.4), (1.3, -3.0)):
    lathe([(0, 0), (0.22, 0), (0.25, 0.3), (0.22, 0.6), (0, 0.6)], dark, (x, y, 0), segments=18)
crate_stack(hull, (-2.5, -3.3, 0), 2)
for x, y in ((-0.9, -2.4), (1.0, -0.9)):
    lathe([(0.2, 0), (0.24, 0.04), (0.24, 0.16), (0.2, 0.2), (0.12, 0.2), (0.12, 0.0)], netting, (x, y, 0), segments=20)
for x0, seed in ((-3.25, 5), (2.55, 9)):
    picture(x0, x0 + 0.6, 1.2, 1.8, -0.02, landscape(("#6a6a50", "#b0a880"), ["#8a8060", "#7a7050", "#5a5040"], (20, 20), seed))
group(lambda: book_pile(2), (2.3, -1.8, 0.72), -10)

# The old wheel hung between the windows, nets draped beside it, and glass floats in their netting from the beams.
def wheel(x, y, z, radius):
    def rim(u, v):
        angle, round_ = u * math.tau, v * math.tau
        r = radius + 0.03 * math.cos(round_)
        return (x + r * math.cos(angle), y + 0.03 * math.sin(round_), z + r * math.sin(angle))

    grid(rim, 40, 8, dark)
    hub = lathe([(0, -0.05), (0.07, -0.05), (0.07, 0.05), (0, 0.05)], dark, (0, 0, 0), segments=16)
    hub.location, hub.rotation_euler.x = (x, y, z), math.pi / 2
    for k in range(8):
        spoke = box(-0.015, 0.015, -0.015, 0.015, 0, radius + 0.14, dark, 0.004)
        spoke.location = (x, y, z)
        spoke.rotation_euler.y = k * math.tau / 8
        knob = lathe([(0, 0), (0.025, 0.02), (0.02, 0.08), (0, 0.1)], dark, (0, 0, 0), segments=10)
        knob.location = (x + (radius + 0.12) * math.sin(k * math.tau / 8), y, z + (radius + 0.12) * math.cos(k * math.tau / 8))
        knob.rotation_euler.y = k * math.tau / 8


wheel(-0.9, -0.12, 1.55, 0.26)
curtain(0.55, 1.25, -0.08, 0.7, 2.3, netting, 0.5)
curtain(-3.3, -2.35, -0.08, 0.7, 2.35, netting, 0.6)
float_glass = [glass(c, 0.08) for c in ("#3a8a70", "#5a70a8", "#8ab0a0")]
for x, drop in ((-2.1, 0.35), (-1.5, 0.5), (1.6, 0.4), (2.2, 0.3), (-0.6, 0.28)):
    box(x - 0.004, x + 0.004, -0.9, -0.892, 2.45 - drop + 0.12, 2.45, netting, 0)
    lathe([(0, 0), (0.07, 0.02), (0.09, 0.1), (0.07, 0.18), (0, 0.2)], RANDOM.choice(float_glass), (x, -0.9, 2.45 - drop - 0.08), segments=16)
# Coils of rope and a heap of sailcloth on the boards, a pair of oars along the bunk.
for x, y in ((0.9, -2.9), (-1.6, -1.2)):
    lathe([(0.16, 0), (0.2, 0.03), (0.2, 0.09), (0.16, 0.12), (0.08, 0.12), (0.08, 0.0)], netting, (x, y, 0), segments=20)
lathe([(0, 0), (0.5, 0), (0.42, 0.08), (0.25, 0.16), (0, 0.18)], mat("#6a6a5a", 0.95, age=5), (1.6, -1.9, 0), segments=14).scale = (1, 0.6, 1)
for k in range(2):
    oar = box(-0.025, 0.025, -0.02, 0.02, 0, 2.2, dark, 0.01)
    oar.location = (3.0 - k * 0.08, -0.7, 0)
    oar.rotation_euler.x = -0.12

with room.overlay():
    # A coil of rope and a barrel in the near left corner.
    lathe([(0.3, 0), (0.34, 0.05), (0.34, 0.25), (0.3, 0.3), (0.18, 0.3), (0.18, 0.0)], netting, (-1.0, -3.0, 0), segments=24)
    lathe([(0, 0), (0.28, 0), (0.32, 0.4), (0.28, 0.8), (0, 0.8)], dark, (-1.1, -3.3, 0), segments=20)

sun((0.0, 1.0, -0.4), "#8aaae8", 1.0, 0.03)
for x in (-1.8, 0.0, 1.8):
    light((x, 0.6, 1.6), "#7a9ae0", 30, 0.4, (x, -1.5, 0.6), 60)
light((-1.8, -2.6, 2.2), "#7060c0", 50, 0.9)
light((1.8, -2.2, 2.2), "#50a8a8", 40, 0.9)
light((0.0, -4.6, 2.0), "#6a88c0", 60, 2.5, (0, 0, 1))
room.scenery("windows", "timbers", "table", "chart", "bench", "bunk", "chest", "barrels", "chair", "crate", "nets", "books", "papers", "lamp", "jars", "rope", "pictures", "wheel", "floats", "oars", "sailcloth")

chart_table = (400, 330, 640, 370)
window_bench = (80, 290, 960, 330)
bunk = (760, 330, 980, 400)
chest = (60, 340, 260, 380)
floor_area = (120, 410, 900, 486)
for area in (chart_table, window_bench, bunk, floor_area):
    room.region(*area)


# Where the lamps do not reach: the floor by the bunk.
glow(248, 452, "#c0d0f0", 10)
glow(332, 452, "#c0d0f0", 10)
room.item("compass", "noto:compass", 26, within=chart_table, pose="lie")
room.item("telescope", "noto:telescope", 40, within=window_bench)
anchor = room.item("anchor", puff("anchor", IRON, 0.6), 34, within=floor_area)
room.item("bluebird", "noto:bird", 30, within=window_bench)
room.item("skull", "noto:skull", 26, within=chest)
room.item("hourglass", hourglass(), 26, within=chart_table)
room.item("bottle", bottle("#4a8a90", 0.2), 30, within=window_bench)
room.item("globe", globe(), 36, within=bunk)
room.item("dagger", "noto:dagger", 36, within=chart_table, pose="lie")
room.item("key", puff("old-key", metallic=0.6), 28, within=(60, 100, 960, 280), pose="hang", roll=-40)
room.item("crab", "noto:crab", 28, within=floor_area)
# An octopus from the nets: a fish would be taken for the one on the fishing rod's line.
room.item("octopus", "noto:octopus", 32, within=window_bench)
room.item("lobster", "noto:lobster", 34, within=floor_area)
room.item("shell", "noto:spiral-shell", 22, within=window_bench)
room.item("coins", coin_stack(8), 22, within=chart_table)
boots = room.item("boots", "0:bootie", 34, within=floor_area, turn=30)
rat = room.item("rat", "noto:rat", 30, within=floor_area)
room.item("tankard", tankard(), 28, within=chart_table)
# The skipper's parrot on his sea chest; a lantern would be taken for the lamp over the chart table.
room.item("parrot", "noto:parrot", 34, within=chest)
room.item("bell", bell(BRASS), 26, within=bunk)
room.item("goblet", goblet(SILVER), 24, within=chest)
room.item("scroll", scroll(), 48, within=bunk, turn=10)
room.item("top hat", "noto:top-hat", 32, within=bunk)
room.item("sailboat", "noto:sailboat", 34, within=window_bench)
room.item("crown", puff("crown", GILT, 1.4), 26, within=chest)
room.item("ring", "noto:ring", 20, within=chart_table)
seahorse = room.item("seahorse", puff("seahorse", mat("#5ab4aa", 0.5), 0.8), 26, within=(60, 100, 960, 280), pose="hang")
room.item("spider", "noto:spider", 22, within=(60, 80, 960, 260), pose="hang")
room.item("bat", "noto:bat", 34, within=(200, 40, 900, 160), pose="hang")
room.item("fishing rod", "noto:fishing-pole", 54, within=floor_area)
room.item("turtle", "noto:turtle", 30, within=floor_area)
room.item("candle", candle_stub(), 22, within=chest)
room.item("shield", "noto:shield", 32, within=(60, 100, 960, 280), pose="hang")
# Asked for on the moonlit sill of the left window (in the bunk's shadow the brown duck is lost); the sill is full
# and the placing takes it up onto the shelf over the bunk, so it is set down on the boards below.
duck = room.item("duck", "noto:duck", 30, within=(190, 300, 340, 330))
horseshoe = room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 24, within=(60, 100, 960, 280), pose="hang")
snail = room.item("snail", "noto:snail", 20, within=floor_area)
# Hung on the wall, a horseshoe lands on a window's glazing: it hangs on the planks beside the picture instead,
# bright silver with a little light on it against the dark boards.
room.move_aside(duck, ((690, 430, 800, 486), (400, 420, 700, 486), floor_area, chest))
room.move_aside(horseshoe, ((175, 170, 212, 300), (600, 150, 690, 300), (340, 140, 450, 200)))
# Hung where a window looks out, a thing hangs on the night beyond the glass: it hangs on the pale nets between the
# windows instead, else on the planks over the wheel, beside the left window or over the right one.
# Each has a little light on it, as have the horseshoe and the seahorse wherever they are, and, more strongly, what
# stands on the dark boards under the chart table and the bunk.
lit = {horseshoe: 4, seahorse: 4, anchor: 10, boots: 10, rat: 10, snail: 10}
for thing in list(room.order[FIRST]):
    if thing.kind == "item" and thing.pose == "hang" and thing.spots[FIRST].location.y > 0.5:
        room.move_aside(thing, ((594, 170, 628, 250), (340, 140, 450, 200), (175, 170, 212, 300), (680, 150, 820, 185)))
        lit.setdefault(thing, 4)
for thing, watts in lit.items():
    x0, y0, x1, y1 = thing.spots[FIRST].box
    glow((x0 + x1) / 2, (y0 + y1) / 2, "#c0d0f0", watts)

room.bake(exposure=2.6, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.12), shaft=(300, 140, 700, 420, 0, 300, 0.22))
