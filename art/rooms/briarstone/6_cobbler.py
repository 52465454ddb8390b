"""Briarstone, room 6: the cobbler's shop in a timber-framed house off the square. Ochre plaster between dark
oak posts, racks of lasts and mended shoes to the ceiling, hides hung to dry, a low bench under the leaded window
and a treadle machine by the stove. The camera stands high in the doorway, looking down on the clutter. The
overlay is the shop's half door and a sack of offcuts at the near left."""
import math

from kit import *

room = Room("briarstone", 6, "cobbler's shop")
camera((-0.3, -4.3, 1.95), (0.35, 0, 0.95), 25)

plaster = mat(lambda m: multiply(m, linear("#d8b070"), per_island(m, 0.9)), 0.9, age=3)
oak = wood("#2e1a0c", "#6a4424", (30, 2, 30), 0.5)
pale_oak = wood("#5a3a1c", "#9a6a3a", (30, 2, 2), 0.45)
floor = wood("#3a2616", "#7a5434", (35, 2, 2), 0.5)
leathers = [mat(c, 0.55, age=8) for c in ("#6a2018", "#8a5a2a", "#3a2a1a", "#a8763a", "#2a3a2a")]
iron_black = mat("#222222", 0.4, 0.7)

planks(-3.6, 3.6, -6, 0, floor)
box(-3.6, 3.6, -6, 0.3, 2.8, 2.9, oak)
beams(-3.5, 3.5, -6, 0, 2.75, oak, 0.9, 0.2)
wall(-3.6, 3.6, 0, 2.8, plaster, openings=[(-2.6, -1.2, 1.0, 2.2)])
# Timber framing: posts, a rail and braces on the back wall, the plaster between them.
for x in (-3.0, -0.8, 1.4, 3.2):
    box(x - 0.09, x + 0.09, -0.06, 0, 0, 2.8, oak, 0.015)
box(-3.6, 3.6, -0.06, 0, 2.35, 2.48, oak, 0.015)
for x0, x1 in ((-0.8, 0.3), (1.4, 2.3)):
    brace = box(-0.05, 0.05, -0.05, 0, 0, 1.1, oak, 0.01)
    brace.location = (x0 + 0.1, -0.01, 1.2)
    brace.rotation_euler.y = -0.7
for x, turn in ((-3.3, 90), (3.4, -90)):
    group(lambda: (wall(-3, 3, 0, 2.8, plaster, thickness=0.1), box(-3, 3, -0.06, 0, 2.35, 2.48, oak, 0.015)), (x, -3, 0), turn)
window(-2.6, -1.2, 1.0, 2.2, 0.0, oak, (4, 5))
picture(-8, 4, -4, 8, 8, landscape(("#8ab8e0", "#f8e8c8"), ["#8aa86a", "#6a8a4a", "#4a6a3a"], (300, 40), 606, ("oak", "beech")), 1.5)

# Racks of lasts and mended shoes on the back wall, from the floor to the rail.


def last(material):
    """A shoemaker's last: a rounded wooden foot."""
    made = lathe([(0, 0), (0.04, 0), (0.045, 0.05), (0.03, 0.12), (0, 0.13)], material, segments=12)
    made.rotation_euler.x = 1.5708
    made.scale = (1.0, 0.8, 1.6)
    return made


for x0, x1 in ((-0.7, 1.3), (1.5, 3.1)):
    for z in (0.45, 0.9, 1.35, 1.8, 2.25):
        box(x0, x1, -0.34, -0.02, z - 0.03, z, pale_oak, 0.005)
        x = x0 + 0.08
        while x < x1 - 0.1:
            if RANDOM.random() < 0.55:
                made = last(RANDOM.choice([pale_oak, oak] + leathers[:2]))
                made.location = (x, -0.18, z + 0.04)
                made.rotation_euler.z = RANDOM.uniform(-0.4, 0.4)
                x += 0.16
            else:
                model("S:mocassin", (x + 0.05, -0.18, z), RANDOM.uniform(-30, 30), 0.9, tint=RANDOM.choice(("#c07040", "#905030", "#a04a30")))
                x += 0.26
    for x in (x0 + 0.02, x1 - 0.02):
        box(x - 0.025, x + 0.025, -0.34, -0.02, 0, 2.3, pale_oak, 0.004)
# Hides drying on the right wall, a stove in the corner, the bench under the window, the treadle machine.
for k, z in enumerate((1.3, 1.5, 1.4)):
    hide = grid(lambda u, v, k=k: (3.25 - 0.02 * k, -2.4 + u * 0.9 + 0.06 * math.sin(v * 9 + k), z - 1.0 + v * 1.0 + 0.05 * math.sin(u * 7)), 14, 14, leathers[k])
box(-3.2, -2.5, -1.2, -0.6, 0, 0.7, iron_black, 0.03)
lathe([(0.06, 0), (0.06, 2.0)], iron_black, (-2.85, -0.9, 0.7), segments=12)
fire(-2.85, -1.22, 0.25, 8, 0.06)
group(lambda: table(1.8, 0.6, 0.55, pale_oak, 0.07, False), (-1.7, -0.7, 0), 0)
lathe([(0, 0.42), (0.2, 0.42), (0.2, 0.47), (0, 0.47)], pale_oak, (-1.2, -1.4, 0), segments=20)
for k in range(3):
    leg = box(-0.02, 0.02, -0.02, 0.02, 0, 0.44, pale_oak, 0.004)
    leg.location = (-1.2 + 0.14 * math.cos(k * 2.1), -1.4 + 0.14 * math.sin(k * 2.1), 0)
group(lambda: (table(0.8, 0.45, 0.75, iron_black, 0.05, False), lathe([(0.25, 0), (0.25, 0.04), (0, 0.04)], iron_black, (0, 0.25, 0.2), segments=20)), (2.2, -1.3, 0), -20)
model("0:antiqueChair", (1.9, -2.0, 0), 160, 0.95)
model("0:crate", (3.0, -2.6, 0), 15, 0.5)
group(lambda: papers(4, 0.3), (-1.7, -0.7, 0.56), 0)
for x, y in ((0.3, -1.3), (-0.5, -2.4)):
    lathe([(0, 0), (0.2, 0), (0.24, 0.28), (0.22, 0.3), (0, 0.02)], mat("#a88a5a", 0.9, age=4), (x, y, 0), segments=16)
# Shoes waiting to be mended, in heaps and boxes about the floor.
for x, y in ((0.9, -0.9), (-0.3, -0.7), (0.6, -2.6), (2.9, -0.6)):
    model("S:mocassin", (x, y, 0), RANDOM.uniform(0, 360), 1.0, tint=RANDOM.choice(("#c07040", "#905030", "#a04a30")))
crate_stack(pale_oak, (2.9, -0.5, 0), 2)
model("S:cardboard-box", (0.2, -0.5, 0), 10, 0.6, tint="#a88a5a")

with room.overlay():
    # The shop's half door, swung open at the left, and a sack of leather offcuts beside it.
    box(-1.34, -1.26, -2.75, -2.05, 0, 1.15, mat("#3a5a3a", 0.6, age=5), 0.01)
    lathe([(0, 0), (0.24, 0.02), (0.3, 0.28), (0.22, 0.55), (0.08, 0.62), (0, 0.62)], mat("#b8a078", 0.95, age=5), (-0.85, -2.55, 0), segments=12)

sun((0.7, 1.0, -0.6), "#ffe0a8", 3.2, 0.03)
light((-1.9, 0.6, 1.8), "#ffd8a0", 100, 1.0, (-1.5, -1.5, 0.4), 70)
light((-2.85, -1.3, 0.3), "#ff9050", 18, 0.1)
light((1.5, -2.4, 2.5), "#ffc890", 60, 1.0)
light((0.0, -4.8, 2.4), "#c8d0e0", 45, 2.5, (0, 0, 1))
room.scenery("shoes", "lasts", "hides", "leather", "racks", "shelves", "bench", "table", "stool", "stove", "machine", "chair", "crate", "papers", "rug", "window", "door", "sack")

bench_top = (120, 330, 420, 370)
racks = (430, 110, 1000, 330)
stove_top = (20, 300, 130, 340)
machine = (720, 330, 860, 370)
floor_area = (120, 400, 980, 482)
walls = (20, 60, 420, 200)
for area in (bench_top, racks, floor_area):
    room.region(*area)


def pale_frame(made):
    # Its body in a pale wood, which shows where the dark one was lost in shadow.
    made.data.materials[0] = wood("#8a5a30", "#c89060")
    return made


# Where the lamps do not reach: the racks and the floor at the right, where the hourglass and the toolbox are.
glow(953, 292, "#ffd8a0", 8)
glow(928, 458, "#ffd8a0", 14)
hammer = room.item("hammer", "noto:hammer", 34, within=bench_top, pose="lie")
room.item("scissors", "0:cissors_swap", 28, within=bench_top, pose="lie")
thread = room.item("thread", spool(), 22, within=bench_top)
room.item("yarn", "noto:yarn", 26, within=racks)
room.item("glasses", "noto:glasses", 34, within=bench_top, pose="lie")
room.item("candlestick", candlestick(BRASS), 36, within=racks)
room.item("oil lamp", oil_lamp(), 30, within=machine)
room.item("teacup", "S:cup", 22, within=racks)
room.item("teapot", "S:teapot", 30, within=stove_top, turn=40)
room.item("cat", "S:cat", 44, within=floor_area)
room.item("mouse", "noto:mouse", 22, within=floor_area)
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_area)
room.item("top hat", "noto:top-hat", 32, within=racks)
room.item("scarf", "noto:scarf", 34, within=floor_area)
room.item("gloves", "noto:gloves", 28, within=bench_top)
room.item("ring", "noto:ring", 20, within=bench_top)
room.item("coins", coin_stack(6), 24, within=machine)
room.item("bell", bell(BRASS), 26, within=racks)
room.item("snail", "noto:snail", 20, within=floor_area)
room.item("apple", "noto:red-apple", 22, within=racks)
room.item("bluebird", "noto:bird", 28, within=racks)
room.item("owl", "noto:owl", 30, within=racks)
butterfly = room.item("butterfly", "noto:butterfly", 22, within=walls, pose="hang", roll=20)
room.item("horseshoe", puff("horseshoe", IRON, 0.6), 24, within=walls, pose="hang")
key = room.item("key", puff("old-key", metallic=0.6), 28, within=walls, pose="hang", roll=-40)
room.item("magnifier", "noto:magnifying-glass-tilted-left", 30, within=bench_top, pose="lie")
room.item("clock", "noto:mantelpiece-clock", 32, within=racks)
room.item("bread", "0:bread", 32, within=machine)
room.item("broom", "S:broom", 90, within=floor_area, roll=6)
room.item("ribbon", "noto:ribbon", 26, within=racks)
room.item("feather", "noto:feather", 30, within=bench_top, pose="lie")
room.item("hourglass", pale_frame(hourglass()), 26, within=racks)
room.item("toolbox", "noto:toolbox", 36, within=floor_area)
# On the bench in the window's light, past the snail, not in the dark beneath it.
room.item("comb", "0:comb", 28, at=(274, 434), within=(262, 426, 292, 440), pose="lie")
room.item("handbag", "0:handbag", 36, within=floor_area)
room.item("teddy bear", "0:teddyBear", 40, within=floor_area, turn=-20)

# Nothing stays on the window's sill, nor on the glass: what came to stand there goes to the bench in the window's
# light, the racks or the floor, and the butterfly to the far wall by the hides.
bench = (110, 398, 320, 440)
room.keep_off([(0, 255, 250, 315)], [bench, racks, floor_area])
plaster = [(250, 105, 330, 200), (965, 60, 1015, 290)]
room.move_aside(butterfly, plaster[::-1])
# The key came to hang up on the beam: it goes to the plaster beside the window. The hammer and the thread came to
# lie in the dark under the bench.
room.move_aside(key, plaster)
room.move_aside(hammer, [bench, racks])
room.move_aside(thread, [bench, racks])

room.bake(exposure=1.3, shaft=(60, 100, 330, 420, 200, 300, 0.3))
