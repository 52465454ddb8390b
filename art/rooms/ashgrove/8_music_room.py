"""Ashgrove, room 8: the music room. An upright piano against panelled walls, a harp by the tall window, music
stands and a sofa, portraits of composers, a fire in a marble grate; evening, lamps lit."""
import math

from kit import *

room = Room("ashgrove", 8, "music room")
camera((0.3, -5.6, 1.7), (0.0, 0, 1.15), 24)

rosewood = wood("#2a1008", "#642c16")
panelled = wood("#4a2a14", "#8a5a30", (30, 30, 2), 0.45)
floor = wood("#3a2414", "#7a5030", (35, 2, 2), 0.3)
paper = wallpaper("#2a3450", "#b0985a", "lyre")
marble = stone("#a89a88", "#e0d4c0")

planks(-3.6, 3.6, -6, 0, floor, 0.12)
box(-3.6, 3.6, -6, 0.3, 3.2, 3.3, mat("#c8b890", 0.8))
wall(-3.6, 3.6, 0, 3.2, paper, openings=[(1.6, 2.6, 0.6, 2.8)])
wainscot(-3.6, 1.5, panelled, 1.0)
moulding(-3.6, 3.6, 3.0, 0, panelled, 4, 0.05)
for x, turn in ((-3.2, 90), (3.2, -90)):
    group(lambda: (wall(-3, 3, 0, 3.2, paper, thickness=0.1), wainscot(-3, 3, panelled, 1.0)), (x, -3, 0), turn)

window(1.6, 2.6, 0.6, 2.8, 0.0, panelled, (2, 4))
picture(-4, 10, -2, 8, 7, landscape(("#1c2a50", "#f0a060"), ["#6a6a80", "#404a60", "#202838"], (220, 120), 53, ("oak", "beech")), 1.2)
curtain(1.3, 1.8, -0.12, 0, 3.0, mat("#2a3a6a", 0.8))
group(lambda: curtain(1.3, 1.8, 0, 0, 3.0, mat("#2a3a6a", 0.8)), (4.2, -0.12, 0), 180)

model("B:piano", (-1.2, -0.4, 0), 0, 1.0, tint="#4a2818")
model("0:pianoBench", (-1.2, -1.1, 0), 0, 1.0, tint="#4a2818")
group(lambda: (mantelpiece(-0.8, 0.8, 1.2, marble, 0.35), blocks(-0.5, 0.5, 0, 0.85, -0.05, stone("#301c14", "#6a3c28")), fire(0, -0.3, 0.08, 16)), (-3.18, -2.6, 0), 90)
for x, z in ((-2.2, 1.9), (-0.2, 1.9)):
    picture(x - 0.35, x + 0.35, z, z + 0.8, -0.02, landscape(("#3a2a1c", "#a07a50"), ["#5a4a30", "#3a3020", "#1a140c"], (200, 100), int(x * 10) + 70))
model("B:sofa2", (0.6, -2.6, 0), 200, 0.9, tint="#8a3a3a")
group(lambda: table(0.6, 0.5, 0.55, rosewood), (2.2, -1.4, 0), 15)
for at in ((-0.1, -1.0, 0), (1.1, -1.4, 0)):
    lathe([(0, 0), (0.18, 0), (0.02, 0.05), (0.015, 1.1), (0, 1.1)], IRON, at)
    group(lambda: box(-0.22, 0.22, -0.02, 0.02, 0, 0.3, IRON, 0.005), (at[0], at[1], 1.05), 0)
    for part in group(lambda: box(-0.2, 0.2, -0.005, 0.005, 0, 0.28, PAPER, 0), (at[0], at[1] - 0.03, 1.07), 0):
        part.rotation_euler.x = math.radians(-15)
model("0:decorativePlant", (2.8, -2.2, 0), 0, 1.1)
rug(2.0, 3.0, os.path.join(WORK, "furniture/KatorLegaz/katorlegaz/oriental-rug/rug.jpg"), (0.3, -2.2, 0), 0)
group(lambda: book_pile(3), (-2.6, -1.0, 0), 20)

for x in (-2.0, 0.9):
    light((x, -2.0, 2.7), "#ffc890", 45, 0.5)
light((2.1, 0.8, 2.0), "#8aa0e0", 35, 0.8, (1.5, -1.5, 0.8), 70)
light((0.0, -5.0, 2.2), "#9aaad8", 35, 2.5, (0, 0, 1))
candle((-1.6, -0.45, 1.28), 0.12, 4, SILVER)
candle((-0.8, -0.45, 1.28), 0.12, 4, SILVER)
room.scenery("candlesticks", "piano", "sofa", "music stands", "sheet music", "fire", "portraits", "plant", "curtains", "candles", "rug")

piano_top = (170, 235, 430, 268)
mantel = (0, 250, 130, 330)
sofa = (350, 360, 760, 440)
side_table = (760, 330, 930, 380)
sill = (700, 380, 900, 420)
floor_front = (120, 400, 1000, 486)
for area in (piano_top, sofa, side_table, floor_front):
    room.region(*area)

room.item("metronome", lathe([(0, 0), (0.07, 0), (0.03, 0.25), (0, 0.26)], rosewood, segments=4), 34, within=piano_top)
room.item("violin", "noto:violin", 60, within=sofa, roll=-30)
room.item("trumpet", "noto:trumpet", 44, within=sofa)
room.item("flute", "noto:flute", 50, within=floor_front, pose="lie")
room.item("drum", "noto:drum", 40, within=floor_front)
room.item("maracas", "noto:maracas", 36, within=side_table)
room.item("guitar", "noto:guitar", 70, within=floor_front)
room.item("banjo", "noto:banjo", 60, within=floor_front, roll=-20)
room.item("accordion", "noto:accordion", 44, within=sofa)
room.item("saxophone", "noto:saxophone", 54, within=floor_front)
room.item("bell", bell(), 28, within=piano_top)
room.item("clock", "noto:mantelpiece-clock", 36, within=mantel)
room.item("vase", vase(mat("#8a2a3a", 0.3, age=10), 1), 34, within=piano_top)
room.item("teacup", "S:cup", 24, within=side_table)
room.item("teapot", "S:teapot", 36, within=side_table, turn=60)
room.item("bust", "noto:bust-in-silhouette", 36, within=piano_top)
room.item("lyre", puff("lyre", GILT, 0.6), 40, within=(200, 80, 1000, 230), pose="hang")
room.item("owl", "noto:owl", 30, within=piano_top)
room.item("cat", "S:cat", 50, within=sofa)
room.item("inkwell", inkwell(), 24, within=mantel)
room.item("spectacles", "noto:glasses", 30, within=sofa, pose="lie")
room.item("rose", "noto:rose", 28, within=side_table, pose="lie")
room.item("key", puff("old-key", metallic=0.5), 28, within=(200, 80, 1000, 230), pose="hang", roll=-40)
room.item("hat", "S:chapeau", 40, within=floor_front)
room.item("gloves", "noto:gloves", 28, within=sofa, pose="lie")
room.item("goblet", goblet(), 26, within=side_table)
room.item("ribbon", "noto:ribbon", 28, within=piano_top)
room.item("butterfly", "noto:butterfly", 24, within=(200, 80, 1000, 230), pose="hang", roll=15)
room.item("hourglass", hourglass(), 26, within=mantel)
room.item("crown", puff("crown", BRASS, 1.4), 28, within=piano_top)
room.item("snail", "noto:snail", 20, within=floor_front)
room.item("teddy bear", "0:teddyBear", 40, within=floor_front, turn=-20)
room.item("mouse", "noto:mouse", 22, within=floor_front)
room.item("umbrella", "noto:closed-umbrella", 50, within=floor_front)
room.item("shell", "noto:spiral-shell", 24, within=sill)
room.item("rocking horse", "0:caballito", 70, within=(200, 490, 800, 595), turn=20)
room.gem(20, within=piano_top)
room.gem(20, within=sofa, cut=1)
room.gem(20, within=(200, 80, 1000, 230), colour="#1a50c0")

room.bake(exposure=1.35, shaft=(700, 60, 880, 380, -220, 300, 0.2))
