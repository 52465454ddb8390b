"""Ashgrove, room 7: the family chapel. Stone walls and a vaulted apse, a stained-glass window glowing over the
altar, rows of oak pews, an organ's pipes on the right, and candles everywhere."""
import math

from kit import *

room = Room("ashgrove", 7, "chapel")
camera((0.2, -6.2, 1.7), (0.0, 0, 1.45), 23)

ashlar = stone("#6a5e4c", "#a89a80")
oak = wood("#2e1a0c", "#6a4222")
floor = stone("#4a4236", "#8a7c66")
velvet = mat("#5a1428", 0.75)

flagstones(-3.8, 3.8, -7, 0, floor, 0.55)
# The back wall, built around the window's opening.
blocks(-3.8, -0.8, 0, 4.2, 0, ashlar, 0.5, 0.28, 0.25)
blocks(0.8, 3.8, 0, 4.2, 0, ashlar, 0.5, 0.28, 0.25)
blocks(-0.8, 0.8, 0, 2.05, 0, ashlar, 0.5, 0.28, 0.25)
blocks(-0.8, 0.8, 3.65, 4.2, 0, ashlar, 0.5, 0.28, 0.25)
for x, turn in ((-3.1, 90), (3.1, -90)):
    group(lambda: blocks(-3.5, 3.5, 0, 4.2, 0, ashlar, 0.5, 0.28, 0.2), (x, -3.5, 0), turn)
box(-3.8, 3.8, -7, 0.3, 4.2, 4.3, ashlar)

# A stained-glass window: a rose of coloured panes behind tracery.
colours = ["#8a1c1c", "#1c3a8a", "#b08a20", "#1e6a3a", "#5a2a7a", "#a04a14"]
panes = []
for ring, (inner, outer, count) in enumerate(((40, 95, 8), (95, 150, 12), (150, 195, 16))):
    for k in range(count):
        a0, a1 = k * math.tau / count, (k + 1) * math.tau / count
        points = [(200 + r * math.cos(a), 200 + r * math.sin(a)) for r, a in ((inner, a0), (outer, a0), (outer, a1), (inner, a1))]
        path = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"
        panes.append(f'<path d="{path}" fill="{colours[(k + ring * 2) % len(colours)]}" stroke="#1a1410" stroke-width="5"/>')
lead = '<circle cx="200" cy="200" r="40" fill="#e0b850" stroke="#1a1410" stroke-width="6"/><circle cx="200" cy="200" r="196" fill="none" stroke="#1a1410" stroke-width="8"/>'
rose = svg_picture(f'<rect width="400" height="400" fill="#0a0c14"/>{"".join(panes)}{lead}', 400, 400, 512)
picture(-0.8, 0.8, 2.05, 3.65, 0.2, rose, emit=2.6)
box(-0.02, 0.02, 0.1, 0.14, 2.1, 3.6, IRON, 0)
frame(-0.8, 0.8, 2.05, 3.65, 0.12, 0.08, 0.1, ashlar)
box(-0.78, 0.78, 0.1, 0.14, 2.82, 2.88, IRON, 0)

# The altar on its step, with cloth and candlesticks.
box(-1.6, 1.6, -1.6, 0, 0, 0.18, ashlar, 0.02)
box(-0.9, 0.9, -0.9, -0.3, 0.18, 1.1, ashlar, 0.02)
box(-0.95, 0.95, -0.95, -0.25, 1.1, 1.16, LINEN, 0.01)
box(-0.3, 0.3, -0.96, -0.94, 0.5, 1.1, velvet, 0)
for x in (-0.7, 0.7):
    candle((x, -0.6, 1.16), 0.25, 5, GILT)
lathe([(0, 0), (0.02, 0), (0.02, 0.6), (0, 0.6)], GILT, (0, -0.5, 1.16))
box(-0.18, 0.18, -0.51, -0.49, 1.6, 1.63, GILT, 0.003)

# Pews in two rows, the organ to the right, a lectern to the left.
for row in range(3):
    for side in (-1, 1):
        x = side * 1.55
        y = -2.3 - row * 1.0
        box(x - 1.05, x + 1.05, y - 0.2, y + 0.2, 0.42, 0.47, oak, 0.01)
        box(x - 1.05, x + 1.05, y + 0.18, y + 0.24, 0.47, 0.95, oak, 0.01)
        # The book ledge along the top of the back, for the row behind: where things are left lying.
        box(x - 1.05, x + 1.05, y + 0.12, y + 0.36, 0.95, 0.98, oak, 0.008)
        for end in (x - 1.05, x + 1.0):
            box(end, end + 0.05, y - 0.22, y + 0.24, 0, 1.0, oak, 0.01)
for k in range(11):
    height = 1.2 + 0.9 * math.sin(k / 10 * math.pi)
    lathe([(0, 0), (0.06, 0), (0.06, height), (0.03, height + 0.08), (0, height + 0.08)], metal("#b8a878", 0.3, 10), (1.9 + k * 0.11, -0.3, 1.2))
box(1.8, 3.05, -0.8, -0.1, 0, 1.2, oak, 0.02)
lathe([(0, 0), (0.18, 0), (0.06, 0.1), (0.05, 1.0), (0.2, 1.1), (0, 1.15)], oak, (-2.2, -1.6, 0.0))
for x in (-2.6, 2.6):
    lathe([(0, 0), (0.08, 0), (0.05, 0.2), (0.04, 1.3), (0.1, 1.35), (0, 1.36)], IRON, (x, -1.9, 0))
    candle((x, -1.9, 1.36), 0.2, 6, IRON)

light((0.0, -0.8, 3.2), "#ffd8a0", 35, 0.8)
for row in range(3):
    for x in (-2.2, -1.0, 1.0, 2.2):
        # Hymn books left on the pews.
        group(lambda: book_pile(1), (x + RANDOM.uniform(-0.2, 0.2), -2.3 - row * 1.0, 0.47), RANDOM.uniform(-40, 40))
light((0.0, -3.5, 3.4), "#ffc088", 60, 1.0)
light((0.0, -0.3, 2.8), "#8080ff", 18, 1.2, (0, -2, 1.0), 90)
light((0.3, -5.8, 2.4), "#9aa8d8", 40, 2.5, (0, 0, 1))


# The organ's bench, in the shadow of its pipes.
glow(866, 320, "#ffd8a0", 6)
room.scenery("candlesticks", "pews", "altar", "candles", "organ", "window", "lectern", "cloth", "cross")

altar = (390, 250, 640, 300)
altar_step = (250, 320, 780, 360)
pews_left = (40, 330, 470, 486)
pews_right = (560, 330, 1000, 486)
organ = (750, 250, 1000, 330)
# The stone either side of the rose window: nothing hangs on the glass.
left_wall = (60, 60, 410, 230)
right_wall = (610, 60, 960, 230)
lectern = (160, 250, 300, 320)
for area in (altar_step, pews_left, pews_right, organ):
    room.region(*area)

room.item("chalice", goblet(GILT), 30, within=altar)
room.item("bell", bell(GILT), 30, within=altar_step)
room.item("dove", "noto:dove", 34, within=left_wall, pose="hang")
room.item("blossom", "noto:white-flower", 34, within=altar_step)
room.item("angel", "noto:baby-angel", 36, within=right_wall, pose="hang", alpha=0.80859375)
room.item("crown", puff("crown", GILT, 1.4), 30, within=pews_left)
room.item("hourglass", hourglass(), 28, within=altar_step)
room.item("scroll", scroll(), 38, within=pews_right, turn=20)
room.item("key", puff("old-key", metallic=0.5), 30, within=left_wall, pose="hang", roll=-40)
room.item("lantern", lantern(), 34, within=pews_left)
room.item("trumpet", "noto:trumpet", 40, within=organ)
room.item("harp", "noto:harp", 44, within=organ)
room.item("violin", "noto:violin", 54, within=pews_right, roll=-30)
room.item("owl", "noto:owl", 30, within=left_wall, pose="hang")
room.item("shield", "noto:shield", 36, within=right_wall, pose="hang")
room.item("dagger", "noto:dagger", 40, within=(855, 60, 960, 240), pose="hang")
room.item("bouquet", "noto:bouquet", 36, within=altar_step)
room.item("urn", urn(), 32, within=altar_step)
room.item("coins", coin_stack(6), 22, within=altar)
room.item("ring", "noto:ring", 22, within=pews_left)
room.item("hat", "S:chapeau", 40, within=pews_right)
room.item("gloves", "noto:gloves", 28, within=pews_left, pose="lie")
room.item("spectacles", "noto:glasses", 30, within=pews_right, pose="lie")
room.item("pear", "noto:pear", 22, within=pews_right)
room.item("mouse", "noto:mouse", 22, within=(40, 360, 1000, 486))
room.item("rose", "noto:rose", 30, within=pews_left, pose="lie")
room.item("basket", "S:shopping-basket", 38, within=pews_right)
room.item("teddy bear", "0:teddyBear", 38, within=pews_left, turn=-20)
room.item("umbrella", "noto:closed-umbrella", 50, within=pews_left)
room.item("feather", "noto:feather", 34, within=altar_step, pose="lie", roll=20)
room.item("snail", "noto:snail", 20, within=altar_step)
room.item("flask", flask("#c84848"), 28, within=organ)
room.item("butterfly", "noto:butterfly", 24, within=left_wall, pose="hang", roll=15)
room.item("shell", "noto:spiral-shell", 24, within=pews_right)
room.item("cat", "S:cat", 50, within=(560, 330, 1000, 486))
room.item("ball", ball("#2a6a9a", 0.06), 30, within=(40, 490, 1000, 595))
room.item("slippers", "0:slippers", 44, within=(40, 490, 1000, 595), turn=20)
# Pale gold: where it ends up, on a dark pew's back, a red stone hardly showed.
room.gem(20, within=altar_step, colour="#e8d060")
room.gem(20, within=pews_left, cut=1)
room.gem(20, within=pews_right, colour="#1a50c0")
# Among the organ's pipes: a stone set on the wall stood on the window's lead.
room.gem(20, within=organ, cut=1, colour="#c01830")

# What the crowded pews and altar send off to look for room elsewhere may come to rest on the window's deep stone
# sill, the arms of the altar cross or the tops of its candlesticks, where nothing would be left: it goes back down
# to the altar, its step or a pew.
no_rest = ((420, 180, 610, 235), (480, 240, 545, 300), (395, 250, 445, 300), (565, 250, 615, 300))

room.keep_off(no_rest, (altar_step, altar, pews_right, pews_left, organ, lectern, (40, 330, 1000, 486)))

room.bake(exposure=1.4, shaft=(380, 200, 650, 330, 0, 300, 0.25))
