"""Fernhollow, room 4: the marsh landing, where the story begins. A crooked cottage on stilts with one lit window,
a boardwalk over black water, a rowing boat tied to the jetty and reeds, under a full moon.
The overlay is the near mooring post and a clump of reeds."""
import math

import numpy as np

from kit import *
from kit.room import FIRST, SECOND

room = Room("fernhollow", 4, "marsh landing")
camera((0.3, -6.0, 1.6), (0.2, 0, 1.0), 24)

silver_wood = wood("#3a4448", "#7a8a88", (2, 30, 30), 0.75)
dark_wood = wood("#1e2426", "#4a5254", (2, 30, 30), 0.7)
thatch = mat(lambda m: ramp(m, noise(m, (40, 40, 6), 4, 2), linear("#2a2a24"), linear("#6a6a52"), 0.3, 0.8), 0.95, age=0, bump=90)
water = mat(lambda m: ramp(m, noise(m, (2, 10, 2), 4, 0.6), linear("#04100f"), linear("#1a3436"), 0.3, 0.7), 0.12, age=0)
mud = mat("#1c2220", 0.95, bump=40, age=3)
reed = mat(lambda m: multiply(m, linear("#4a5a40"), per_island(m, 0.5)), 0.8, age=0)

world_colour("#0a1424", 0.5)
box(-12, 12, -8, 30, -0.45, -0.4, water, 0)
picture(-20, 20, -2, 14, 24, landscape(("#0c1630", "#3a4a78"), ["#2a3450", "#1a2238", "#0c1424"], (280, 70), 81, ("pine-tree",), stars=90), 1.0)
# The boardwalk and the jetty.
# A third, lower landing stage off to the right, where the eel traps are set.
for x0, x1, y0, y1 in ((-3.2, 0.6, -4.2, -1.0), (0.6, 1.6, -1.6, 3.0), (3.0, 4.0, -0.6, 2.4)):
    planks(x0, x1, y0, y1, silver_wood, 0.22)
    for x in (x0 + 0.1, x1 - 0.1):
        for y in np.arange(y0 + 0.2, y1, 1.2):
            lathe([(0.07, -0.9), (0.07, 0.25), (0, 0.28)], dark_wood, (x, y, 0))

# The cottage on stilts, to the left, with its lit window and a thatched roof.
def cottage():
    box(-1.5, 1.5, -1.2, 1.2, 0.5, 0.58, dark_wood, 0.01)
    for x in (-1.4, 1.4):
        for y in (-1.1, 1.1):
            lathe([(0.08, -0.9), (0.08, 0.5), (0, 0.52)], dark_wood, (x, y, 0))
    wall(-1.4, 1.4, 0.58, 2.4, silver_wood, y=-1.2, thickness=0.08, openings=[(0.2, 0.9, 1.2, 1.9), (-1.1, -0.4, 0.58, 2.0)])
    lit_window(0.2, 0.9, 1.2, 1.9, -1.1, "#ffb060", 1.6)
    frame(0.15, 0.95, 1.15, 1.95, -1.2, 0.06, 0.06, dark_wood)
    box(-1.1, -0.4, -1.1, -1.05, 0.58, 2.0, dark_wood, 0.01)
    # A plank shelf under the window on iron brackets, where the ferryman keeps his odds and ends.
    box(-0.3, 1.35, -1.48, -1.2, 1.02, 1.06, silver_wood, 0.01)
    for x in (-0.2, 0.6, 1.25):
        box(x - 0.015, x + 0.015, -1.4, -1.2, 0.86, 1.02, IRON, 0.003)
    for side in (-1, 1):
        roof = grid(lambda u, v, s=side: (-1.7 + 3.4 * v, s * (1.4 - 1.4 * u) - 0.0, 2.35 + 1.6 * u), 1, 1, thatch)
        roof.location.y = 0

group(cottage, (-2.6, 0.6, 0), 22)
light((-2.3, -0.9, 1.5), "#ffa050", 30, 0.3)
# The lit doorway spills onto the boardwalk under the eaves.
light((-2.0, -2.2, 1.1), "#ffb070", 45, 0.4)
light((-1.3, -1.7, 0.9), "#ffb070", 30, 0.3)
# A lantern left standing on the boardwalk lights the dark beneath the cottage's deck.
group(lantern, (-2.2, -1.9, 0), 0)
light((-2.2, -1.75, 0.3), "#ffc070", 22, 0.05)

# The boat at the jetty, reeds along the banks, lanterns on posts.
model("B:rowboat", (2.2, -0.2, -0.38), 15, 0.85, tint="#5a6a6a")
# The reed beds run on into the dark beyond the landings.
for k in range(260):
    x = RANDOM.choice([RANDOM.uniform(-4.5, -3.0), RANDOM.uniform(1.8, 4.5), RANDOM.uniform(1.8, 4.5), RANDOM.uniform(-1.0, 0.4)])
    y = RANDOM.uniform(-3.5, 4.5)
    if -1.0 < x < 0.4 and y < -1.0:
        continue
    # The boat lies in open water, where what it holds can be seen.
    if 1.7 < x < 3.0 and -1.6 < y < 1.2 or 2.85 < x < 4.15 and -0.6 < y < 2.45:
        continue
    height = RANDOM.uniform(0.5, 1.3)
    lathe([(0.012, -0.4), (0.008, height * 0.8), (0.02, height * 0.85), (0.015, height), (0, height + 0.05)], reed, (x, y, 0))
for at in ((0.55, -1.1, 0.28), (1.55, 2.9, 0.28), (-0.4, -3.9, 0.28)):
    lathe([(0.05, 0), (0.05, 0.9), (0, 0.9)], dark_wood, at)
    group(lantern, (at[0], at[1], 0.9 + at[2]), 0)
    light((at[0], at[1] - 0.15, at[2] + 1.1), "#ffc070", 24, 0.05)
# A lantern hung at the boat's bow post, lighting the boat and the reeds round it.
lathe([(0.04, 0), (0.04, 0.75), (0, 0.75)], dark_wood, (2.0, -0.9, -0.2))
group(lantern, (2.0, -0.9, 0.55), 0)
light((2.0, -1.05, 0.8), "#ffb868", 28, 0.05)
# The eel traps: wicker cones stacked at the far end of the right-hand stage, lit by a lantern on its post.
for k, (x, y) in enumerate(((3.3, 2.0), (3.7, 1.9), (3.5, 1.6))):
    trap = lathe([(0, 0), (0.14, 0.02), (0.12, 0.5), (0.05, 0.62), (0, 0.62)], mat("#6a5a3a", 0.9, age=4), segments=12)
    trap.rotation_euler = (math.radians(90), 0, math.radians(20 + 40 * k))
    trap.location = (x, y, 0.4)
lathe([(0.05, 0), (0.05, 0.9), (0, 0.9)], dark_wood, (3.9, -0.4, 0.28))
group(lantern, (3.9, -0.4, 1.18), 0)
light((3.9, -0.55, 1.4), "#ffc070", 24, 0.05)
model("0:barrel", (-0.6, -2.9, 0), 0, 0.75)
model("0:crate", (0.1, -3.4, 0), 25, 0.6, tint="#708080")
box(-1.0, -0.3, -1.9, -1.3, 0, 0.45, dark_wood, 0.02)

with room.overlay():
    # The near mooring post with its rope, and a clump of tall reeds, at the right edge.
    lathe([(0.09, -0.5), (0.085, 1.4), (0.06, 1.5), (0, 1.52)], dark_wood, (1.45, -4.4, 0))
    for k in range(24):
        lathe([(0.012, -0.4), (0.008, 1.5), (0.018, 1.6), (0, 1.7)], reed, (1.5 + RANDOM.uniform(-0.25, 0.35), -4.3 + RANDOM.uniform(-0.2, 0.3), 0))

sun((0.5, 1.0, -0.6), "#9ab8e8", 1.2, 0.02)
light((-3.0, -4.0, 3.0), "#7050c0", 60, 2.0, (0, 0, 0.5))
light((0.3, -5.6, 2.0), "#7a98d0", 70, 2.5, (0, 0, 1))
# Moonlight off the open water: a cool wash over the jetty, the boat and the reeds on the right.
light((3.2, -4.5, 3.2), "#8aa8e0", 160, 3.0, (1.8, 0.0, 0))
# The warm glow of the lanterns along the jetty, where the player searches.
light((0.6, -3.2, 2.4), "#ffc890", 90, 1.6, (1.1, 1.0, 0.2), spread=70)
room.scenery("cottage", "boat", "reeds", "traps", "water", "lanterns", "posts", "barrel", "crate", "roof", "window")

boardwalk = (20, 415, 660, 488)
# Soft lamps under the cottage's deck, where what the boardwalk has no room for ends up in the dark.
glow(250, 415, "#ffc890", 5)
glow(130, 420, "#ffc890", 4)
# The window's light falls out, not onto what stands on the shelf under it: a soft lamp before the shelf.
glow(290, 292, "#ffc890", 6)
glow(375, 292, "#ffc890", 4)
deck_corner = (20, 415, 200, 488)
# The planks of the right-hand stage that show between the reeds.
right_stage = (800, 380, 950, 440)
jetty = (540, 352, 720, 420)
# The near end of the jetty, in the lanterns' light; its far end runs into the reeds.
jetty_near = (530, 385, 640, 440)
steps = (230, 330, 420, 400)
# The shelf's top under the window, not the window's frame above it.
shelf = (170, 296, 400, 308)
barrel = (330, 360, 420, 400)
cottage_wall = (20, 150, 300, 300)
# The bare boards of the cottage's front, round its door and window: nothing hangs on the glass or the door.
left_of_door = (15, 140, 58, 350)
between = (168, 190, 238, 285)
above_door = (60, 128, 340, 180)
boat = (640, 372, 850, 460)
sky = (300, 40, 1000, 200)
# What the second visit moves goes where the lanterns reach: not under the cottage's deck or out along the jetty.
for area in (boardwalk, jetty, jetty_near, boat, barrel, shelf, deck_corner, right_stage):
    room.region(*area)

room.item("crow", "noto:black-bird", 34, within=steps)
# On the lantern-lit deck: further along the boardwalk is full, and beyond it the cat sat in the dark under the deck.
room.item("black cat", "noto:black-cat", 40, within=(20, 440, 260, 488))
# On the boards between the door and the window, lit by the window: not against the glow of its pane.
room.item("owl", "noto:owl", 30, within=between, pose="hang")
room.item("frog", "noto:frog", 28, within=boardwalk)
room.item("crystal ball", "noto:crystal-ball", 30, within=boardwalk)
room.item("cauldron", lathe([(0, 0), (0.1, 0.02), (0.16, 0.1), (0.17, 0.2), (0.14, 0.26), (0.15, 0.28), (0, 0.27)], IRON), 36, within=boardwalk)
room.item("broom", "S:broom", 110, within=deck_corner, roll=8)
room.item("skull", "noto:skull", 26, within=barrel)
room.item("key", puff("old-key", metallic=0.6), 28, within=left_of_door, pose="hang", roll=-40)
room.item("bell", bell(SILVER), 26, within=shelf)
room.item("hourglass", hourglass(), 26, within=boardwalk)
room.item("potion", flask("#30c0b0"), 28, within=shelf)
room.item("mushroom", "noto:brown-mushroom", 22, within=boardwalk)
# A crab off the eel traps; a fish would be taken for the one on the fishing rod's line.
room.item("crab", "noto:crab", 32, within=right_stage)
room.item("boots", "0:bootie", 36, within=boardwalk, turn=30)
room.item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#5a4a38", "#9a8468", (2, 30, 30))), 34, within=right_stage)
room.item("basket", "S:shopping-basket", 36, within=boat)
room.item("jug", jug(mat("#8a9aa0", 0.4, age=8)), 28, within=shelf)
# On the lantern-lit deck: the barrel and the box behind it are full, and beyond them it stood among the reeds.
room.item("bottle", bottle("#4a9aa0", 0.2), 30, within=(20, 440, 260, 488))
room.item("horseshoe", puff("horseshoe", SILVER, 0.6), 26, within=left_of_door, pose="hang")
room.item("anchor", puff("anchor", SILVER, 0.6), 40, within=boat)
room.item("candle", candle_stub(), 22, within=boardwalk)
room.item("spider", "noto:spider", 22, within=above_door, pose="hang")
room.item("snail", "noto:snail", 20, within=boardwalk)
# The ferry's lifebuoy; an oil lamp would be taken for the lanterns on the posts.
room.item("lifebuoy", "noto:ring-buoy", 34, within=barrel)
# Laid in the boat, under the bow lantern: the deck has no room for it, and beyond it it stood in the reeds.
room.item("umbrella", "noto:closed-umbrella", 46, within=boat, pose="lie")
room.item("kettle", "B:boiler", 30, within=boardwalk)
room.item("shell", "noto:spiral-shell", 22, within=(325, 296, 400, 308))
room.item("turtle", "noto:turtle", 30, within=boardwalk)
# On the barrel beside the lantern's post: the shelf is full, and beyond it the goblet stood dim among the reeds.
room.item("goblet", goblet(SILVER), 24, within=(345, 418, 395, 442))
room.item("duck", "noto:duck", 30, within=jetty_near)
room.item("crescent", "noto:crescent-moon", 30, within=above_door, pose="hang")
# Hung on the cottage's boards beside the owl: stood up at the jetty's end the rod was a dark stroke against the
# reeds, and the boat has no room for it.
room.item("fishing rod", "noto:fishing-pole", 50, within=between, pose="hang")
room.item("rope", "noto:knot", 30, within=above_door, pose="hang")
# Dropped on the deck by the lantern, where it lights it.
room.item("compass", "noto:compass", 26, at=(155, 475), pose="lie")
feathers = [("noto:feather", 30, dict(within=area, pose="lie", roll=20)) for area in (boardwalk, jetty, boat)]
room.multi("feathers", feathers)
# The second on the shelf under the window: over the steps it was lost in the reeds.
for k, area in enumerate((jetty, shelf, cottage_wall, boat)):
    room.gem(20, within=area, cut=k, symbol=f"gem_4_{k + 1}")

# Where the lit places are full, things go where the lanterns do not reach or the reeds stand before them: between
# the barrel and the jetty, under the cottage's deck, among the reeds at the right. They are brought back onto the
# lit deck and boardwalk, the jetty's near end, the shelf or the boat.
dark = [(395, 240, 540, 420), (150, 380, 330, 438), (860, 250, 1000, 488)]
lit = [(20, 440, 260, 488), (400, 440, 560, 488), jetty_near, shelf, boat]
room.keep_off(dark, lit)

room.second_visit(moves=31, moved_pieces=2, moved_gems=3, choosable=30)
# Where the visit moves them, some would go into the dark: the umbrella out among the reeds of the right-hand stage,
# where no lantern reaches its front, to the near end of the jetty or the lit boardwalk; the bottle into the reeds
# under the cottage's deck, to the box behind the barrel, the right-hand stage or the boardwalk; the anchor into the
# reeds by the boat, to the boardwalk, the jetty's near end, the boat or the steps; the broom onto the shelf before
# the lit window, to the deck, the boardwalk, the jetty or the right-hand stage. What stays, stays.
second = {t.word: t for t in room.order[SECOND]}
for word, areas in (("umbrella", (jetty, (20, 300, 700, 480))), ("bottle", ((345, 412, 395, 440), right_stage, (400, 420, 560, 488))), ("anchor", ((20, 440, 660, 488), jetty_near, boat, steps)), ("broom", (deck_corner, boardwalk, jetty_near, jetty, right_stage))):
    if second[word].spots[SECOND] is not second[word].spots[FIRST]:
        room.move_aside(second[word], list(areas), visit=SECOND)

room.keep_off(dark, lit, visit=SECOND)

room.bake(exposure=2.0, shadow=(0.004, 0.008, 0.014), warmth=(0.9, 1.0, 1.1))
