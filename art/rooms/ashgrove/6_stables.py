"""Ashgrove, room 6: the stables at sundown. Plank stalls along the back, a horse looking over its door, hay
bales and harness, the big doors open on the evening to the right. The overlay is the near hay cart; a second
visit adds a harness hanging at the top left as a second overlay."""
import math

from kit import *
from kit.camera import to_stage
from kit.placing import overlaps
from kit.room import FIRST, SECOND

room = Room("ashgrove", 6, "stables")
camera((-0.4, -5.6, 1.65), (0.2, 0, 1.15), 23)

boards = wood("#4a3220", "#8a6444", (2, 30, 30), 0.7)
dark_boards = wood("#2e1e12", "#5a3e26", (2, 30, 30), 0.7)
straw = mat(lambda m: ramp(m, noise(m, (60, 60, 8), 4, 2), linear("#6a5220"), linear("#b89a58"), 0.3, 0.75), 0.9, age=0, bump=120)
cobbles = stone("#4a4036", "#7a6a56")

flagstones(-3.8, 3.8, -6, 0, cobbles, 0.3)
# Tools of the stable leaning on the back wall, and a saddle on its rack.
for x, lean in ((-0.45, 6), (-0.3, -4), (1.7, 5)):
    for part in group(lambda: (box(-0.015, 0.015, -0.015, 0.015, 0, 1.6, dark_boards, 0.004), box(-0.15, 0.15, -0.02, 0.02, 1.6, 1.64, IRON, 0.004), [box(k * 0.07 - 0.14, k * 0.07 - 0.13, -0.01, 0.01, 1.64, 1.8, IRON, 0.002) for k in range(5)]), (x, -0.12, 0), 0):
        part.rotation_euler.y = math.radians(lean)
leather = mat("#5a2e18", 0.5, age=8)
box(0.7, 1.3, -0.75, -0.05, 1.05, 1.1, dark_boards, 0.01)
saddle = lathe([(0, 0), (0.28, 0.02), (0.3, 0.1), (0.22, 0.16), (0, 0.18)], leather, (1.0, -0.4, 1.1), segments=20)
saddle.scale = (0.8, 1.3, 1.0)
box(-3.8, 3.8, -6, 0.3, 3.2, 3.3, dark_boards)
beams(-3.6, 3.6, -6, 0, 3.2, dark_boards, 1.0, 0.22)
wall(-3.8, 3.8, 0, 3.2, boards, openings=[(2.3, 3.5, 0, 2.4)])
group(lambda: wall(-3, 3, 0, 3.2, boards, thickness=0.1), (-3.2, -3, 0), 90)
picture(-2, 12, -1, 6, 6, landscape(("#3a3a68", "#ffb060"), ["#8a6a58", "#5a5a40", "#2c3020"], (60, 140), 41), 1.4)

# Two stalls with half doors; a horse looks over the left one.
for x0 in (-2.9, -0.6):
    box(x0, x0 + 0.08, -1.6, 0, 0, 1.9, dark_boards, 0.01)
    box(x0 + 2.1, x0 + 2.18, -1.6, 0, 0, 1.9, dark_boards, 0.01)
    box(x0 + 0.08, x0 + 2.1, -1.6, -1.52, 0, 1.15, boards, 0.01)
    for k in range(6):
        box(x0 + 0.1 + k * 0.34, x0 + 0.4 + k * 0.34, -1.63, -1.6, 0.1, 1.1, dark_boards, 0.005)
    box(x0, x0 + 2.18, -1.7, -1.5, 1.15, 1.22, dark_boards, 0.01)
model("B:horse", (-1.6, -0.9, 0), 0, 0.95, tint="#8a5a3a")
box(-0.6, 1.6, -0.6, 0, 0.9, 1.0, dark_boards, 0.01)
# A long bench before the stall doors: the cobbles in front lie mostly below the panel.
box(-1.3, 1.5, -2.15, -1.8, 0.42, 0.47, boards, 0.01)
for x in (-1.2, 0.1, 1.4):
    box(x - 0.04, x + 0.04, -2.1, -1.85, 0, 0.42, dark_boards, 0.005)

# Hay bales, a barrel, harness on the wall, a manger.
for at, turn in (((1.9, -1.4, 0), 10), ((2.05, -1.5, 0.45), -8), ((-3.2, -2.2, 0), 80)):
    group(lambda: box(-0.45, 0.45, -0.25, 0.25, 0, 0.45, straw, 0.04), at, turn)
model("0:barrel", (1.0, -2.6, 0), 0, 0.85)
model("0:crate", (2.6, -2.6, 0), 20, 0.8, tint="#a08060")
for x in (-2.2, 0.2):
    lathe([(0, 0), (0.22, 0.0), (0.25, 0.04), (0.04, 0.06), (0, 0.06)], mat("#4a2a18", 0.6, age=8), (x, -0.05, 1.9))
shelf_unit(-0.5, 1.5, (1.95,), dark_boards, 0.3)
# A shelf for tack and oddments high over the horse's stall.
shelf_unit(-2.8, -1.1, (2.3,), dark_boards, 0.3)
lathe([(0.0, 0), (0.06, 0), (0.06, 1.7), (0, 1.7)], dark_boards, (1.55, -0.4, 0))

with room.overlay():
    # The near hay cart, its wheel and a load of hay, coming in from the lower left.
    def cart():
        box(-0.9, 0.9, -0.55, 0.55, 0.55, 0.62, boards, 0.01)
        for side in (-0.55, 0.55):
            box(-0.9, 0.9, side - 0.03, side + 0.03, 0.62, 0.78, boards, 0.01)
        box(0.86, 0.92, -0.55, 0.55, 0.62, 0.78, boards, 0.01)
        rim = lathe([(0.4, -0.04), (0.46, -0.04), (0.46, 0.04), (0.4, 0.04)], dark_boards, segments=32)
        rim.rotation_euler.x = math.radians(90)
        rim.location = (0.2, -0.62, 0.46)
        for k in range(10):
            spoke = box(-0.02, 0.02, -0.02, 0.02, 0.0, 0.42, dark_boards, 0.006)
            spoke.rotation_euler.y = k * math.tau / 10
            spoke.location = (0.2, -0.62, 0.46)
        for k in range(5):
            box(-0.85 + k * 0.3, -0.6 + k * 0.3, -0.5, 0.5, 0.62, 0.72, straw, 0.05)

    group(cart, (-1.7, -3.2, 0), 14)

light((2.9, 1.5, 2.0), "#ffa060", 140, 1.2, (1.0, -2.0, 0.5), 70)
light((-1.0, -2.5, 2.8), "#ffc080", 40, 0.6)
light((-0.3, -5.0, 2.2), "#8a9ad0", 35, 2.5, (0, 0, 1))
group(lantern, (0.9, -0.15, 1.95), 0)
light((0.9, -0.35, 2.15), "#ffb060", 10, 0.05)
# A second lantern on the horse's stall post, and a lamp's glow over the floor, so that the left stall, its rail
# and the floor before the barrel are lit where things are looked for.
group(lantern, (-0.7, -1.72, 1.62), 0)
light((-0.7, -1.9, 1.82), "#ffb060", 16, 0.05)
light((-1.4, -3.2, 2.7), "#ffc080", 45, 1.2, (-1.0, -1.4, 0.8), 80)
light((0.5, -3.6, 2.6), "#ffc890", 55, 1.4, (0.4, -2.0, 0), 80)
# Light from the hayloft hatch over the high shelf at the left.
light((-2.6, -1.6, 3.0), "#ffc890", 35, 0.8, (-3.0, -0.4, 2.0), 70)
light((2.6, -3.4, 1.8), "#ffb070", 25, 0.6, (2.6, -2.6, 0.8), 70)
room.scenery("lanterns", "hay", "horse", "stalls", "barrel", "crate", "cart", "wheel", "doors", "manger", "post")



def item(word, *arguments, **options):
    # Each thing draws its spot from its own seed, so that mending one place leaves the others where they were.
    RANDOM.seed(f"stables {word}")
    return room.item(word, *arguments, **options)


shelf = (420, 170, 800, 230)
stall_shelf = (90, 120, 290, 175)
left_rail = (90, 290, 190, 318)
right_side = (740, 300, 1000, 486)
manger = (400, 275, 740, 312)
bench = (330, 370, 660, 450)
near_floor = (800, 420, 900, 486)
barrel_top = (665, 395, 800, 440)
bales = (740, 300, 1000, 400)
floor = (250, 380, 1000, 486)
wall_boards = (380, 120, 800, 250)
cart_top = (0, 330, 330, 486)
lit_boards = (470, 110, 720, 165)
lit_floor = (380, 400, 860, 486)
# What moves in a second visit goes where the lanterns and the door light it, never onto the dark cobbles by the crate.
for area in (shelf, stall_shelf, manger, bench, bales, left_rail, cart_top, barrel_top, near_floor):
    room.region(*area)

# The gems are set out first: put among the things once every surface is taken, they found room only on the
# horse and the posts.
RANDOM.seed("stables gems")
# Green stones: a red one was lost against the dark boards.
room.gem(20, within=shelf, colour="#1a8a40", symbol="gem_6_1")
room.gem(20, within=manger, cut=1, symbol="gem_6_2")
room.gem(20, within=bales, colour="#1a50c0", symbol="gem_6_3")
# A pale gold stone by the bench: a green one was lost in the shade where the second visit moves it.
room.gem(20, within=bench, cut=1, colour="#e8d060", symbol="gem_4")
# A worn shoe is bright where it met the road; a dark one vanished into the boards.
item("horseshoe", puff("horseshoe", mat("#8a8478", 0.4, 0.7), 0.6), 30, within=lit_boards, pose="hang")
item("bucket", lathe([(0, 0), (0.12, 0), (0.15, 0.25), (0.14, 0.25), (0, 0.02)], wood("#8a5e34", "#c09860", (2, 30, 30))), 38, within=bench)
# A cob of corn for the horse, where an oil lamp would have been taken for the lanterns.
item("corn cob", "noto:ear-of-corn", 36, within=shelf, pose="lie", roll=20)
item("apple", "noto:red-apple", 22, within=manger)
# Standing in the manger: laid flat it showed edge on, as a sliver.
item("carrot", "noto:carrot", 30, within=manger, roll=20)
item("boots", "0:bootie", 40, within=bench, turn=30)
item("hat", "S:chapeau", 44, within=bales)
item("rope", "noto:knot", 34, within=wall_boards, pose="hang")
item("hammer", "noto:hammer", 34, within=shelf, pose="lie")
item("bell", bell(), 28, within=shelf)
item("shovel", "noto:shovel", 60, within=(230, 340, 400, 440))
item("cat", "S:cat", 50, within=bales)
item("chicken", "0:chicken", 44, within=barrel_top, turn=-40)
item("rabbit", "S:rabbit", 36, within=near_floor, turn=30)
item("pear", "noto:pear", 22, within=manger)
item("tankard", tankard(), 26, within=left_rail)
item("owl", "noto:owl", 34, within=(380, 60, 1000, 140))
item("key", puff("old-key", metallic=0.5), 30, within=wall_boards, pose="hang", roll=-40)
item("basket", "S:shopping-basket", 40, within=(150, 60, 380, 150), pose="hang")
item("axe", "noto:axe", 44, within=wall_boards, pose="hang")
item("kite", "noto:kite", 40, within=(60, 60, 380, 200), pose="hang")
item("pumpkin", "noto:jack-o-lantern", 30, within=bench)
item("broom", "S:broom", 100, within=(760, 200, 1010, 486), roll=6)
item("milk churn", lathe([(0, 0), (0.12, 0), (0.13, 0.35), (0.07, 0.45), (0.07, 0.5), (0.09, 0.52), (0, 0.53)], PEWTER), 40, within=(520, 380, 1000, 486))
item("mouse", "noto:mouse", 22, within=bench)
item("goat", "noto:goat", 44, within=right_side)
item("spider", "noto:spider", 22, within=(440, 60, 760, 160), pose="hang")
# On the barrel: the hayloft shelf is full, and beyond it the only level place left was the horse's back.
item("pitcher", jug(CERAMIC), 30, within=barrel_top, turn=30)
item("snail", "noto:snail", 22, within=left_rail)
# On the boards over the stall, clear of the post: lower down it hung on the lantern's post.
item("trumpet", "noto:trumpet", 40, within=(200, 60, 360, 160), pose="hang")
# Pale green glass, which shows wherever it ends up: a darker one was lost in the shade.
item("bottle", bottle("#9ad070"), 34, within=shelf)
item("goblet", goblet(PEWTER), 26, within=left_rail)
item("candle stub", candle_stub(), 22, within=left_rail)
# High on the walls, where there is room for it at its full size: the boards below are crowded.
item("saw", "noto:carpentry-saw", 56, within=(200, 60, 740, 170), pose="hang")
item("ball of yarn", "noto:yarn", 24, within=bench)
item("teddy bear", "0:teddyBear", 40, within=bales, turn=-30)
item("duck", "noto:duck", 30, within=near_floor)
# On the hay cart, over the overlay.
item("sunflower", "noto:sunflower", 40, within=cart_top)
item("mushroom", "noto:brown-mushroom", 22, within=cart_top)
item("nest", "noto:nest-with-eggs", 34, within=cart_top)
item("gloves", "noto:gloves", 28, within=cart_top, pose="lie")

# A standing thing or gem that found room only on the horse, a stall post or a lantern's top goes down where
# things are put; only the two high shelves hold things up high.
horse = (175, 160, 340, 305)


def across_stage(x0, x1, z, y=-0.15):
    """(left, right, height) on the stage of a shelf's board."""
    (left, top, _), (right, _, _) = to_stage((x0, y, z)), to_stage((x1, y, z))
    return left, right, top


# The hayloft shelf and the stall's shelf.
high_shelves = [across_stage(-0.5, 1.5, 1.95), across_stage(-2.8, -1.1, 2.3)]
print(f"@ the high shelves lie at {[[round(v) for v in shelf] for shelf in high_shelves]}", flush=True)
surfaces = (bench, manger, shelf, stall_shelf, cart_top, bales, near_floor, barrel_top, (380, 310, 1000, 486), (0, 250, 1024, 486))


def on_horse(thing, visit):
    box = thing.spots[visit].box
    return horse[0] < (box[0] + box[2]) / 2 < horse[2] and horse[1] < box[3] < horse[3]


def astray(thing, visit):
    box = thing.spots[visit].box
    middle = (box[0] + box[2]) / 2
    on_shelf = any(x0 < middle < x1 and abs(box[3] - y) < 25 for x0, x1, y in high_shelves)
    perched = box[3] < 240 and not on_shelf
    return thing.pose != "hang" and (on_horse(thing, visit) or perched)


def back_in_first_place(thing):
    """Puts a thing of the second visit back where it lay in the first."""
    spot = thing.spots[FIRST]
    thing.spots[SECOND] = spot
    thing.object.location, thing.object.rotation_euler.z = spot.location, spot.turn


def put_down(thing, visit):
    for within in surfaces:
        for attempt in range(4):
            try:
                room.move_aside(thing, within, visit=visit)
            except AssertionError:
                break  # no room there: try the next surface
            if not astray(thing, visit):
                print(f"@ {thing.symbol} is put down from its perch", flush=True)
                return
    # Crowded as the stables are, a gem may keep a post's top; never the horse.
    spot = thing.spots[visit]
    if on_horse(thing, visit) and visit == SECOND and FIRST in thing.spots:
        # It goes back where it lay in the first visit, and one that stayed moves in its stead, so that the visit
        # moves as many as it says.
        back_in_first_place(thing)
        # What has moved into its old place makes way.
        for other in [t for t in room.order[SECOND] + room.gem_order[SECOND] if t is not thing and t.spots.get(SECOND) and t.moved(SECOND)]:
            if overlaps(thing.spots[SECOND].box, other.spots[SECOND].box):
                for within in surfaces:
                    try:
                        room.move_aside(other, within, visit=SECOND)
                    except AssertionError:
                        continue
                    if not astray(other, SECOND):
                        break
        for other in [t for t in room.order[SECOND] if t.kind == thing.kind and t is not thing and t.spots.get(FIRST) and not t.moved(SECOND)]:
            for within in surfaces:
                try:
                    room.move_aside(other, within, visit=SECOND)
                except AssertionError:
                    continue
                if not astray(other, SECOND):
                    print(f"@ {thing.symbol} stays in its place and {other.symbol} moves instead", flush=True)
                    return
                back_in_first_place(other)
    if on_horse(thing, visit):
        raise AssertionError(f"{thing.symbol} finds nowhere to stand but the horse")
    print(f"@ {thing.symbol} stays on its perch at {[round(v) for v in spot.box]}", flush=True)


for thing in [t for t in room.order[FIRST] if t.kind == "item"] + room.gem_order[FIRST]:
    if astray(thing, FIRST):
        put_down(thing, FIRST)

with room.overlay("deco_6_2", visits=(2,)):
    # A collar and harness hung from the near beam.
    collar = lathe([(0.2, -0.05), (0.26, 0), (0.2, 0.05), (0.14, 0)], mat("#3a2414", 0.6, age=8), segments=28)
    collar.rotation_euler.x = math.radians(90)
    collar.location = (-1.7, -3.2, 2.4)
    box(-1.72, -1.68, -3.22, -3.18, 2.6, 3.2, mat("#3a2414", 0.6), 0)

# The cat has gone mousing; a dog naps on the floor in the light from the door.
RANDOM.seed("stables, second visit")
room.second_visit(drop=("cat",), moves=15, later=(("milk churn", 36), ("trumpet", 39), ("bottle", 40)), added=[
    (11, "dog", "noto:dog", 40, dict(within=lit_floor)),
    (41, "bird", "noto:bird", 26, dict(within=(200, 60, 480, 200), pose="hang")),
])

# Likewise what the second visit moved or brought.
for thing in [t for t in room.order[SECOND] if t.kind == "item"] + room.gem_order[SECOND]:
    if thing.spots.get(SECOND) and (FIRST not in thing.spots or thing.moved(SECOND)) and astray(thing, SECOND):
        put_down(thing, SECOND)

# The dog lies down, on the floor or the cart, not on the rail of a stall.
dog = next(t for t in room.order[SECOND] if t.word == "dog")
for within in (lit_floor, floor, right_side, cart_top):
    if dog.spots[SECOND].location.z < 0.6:
        break
    for attempt in range(4):
        try:
            room.move_aside(dog, within, visit=SECOND)
        except AssertionError:
            break  # no room there: try the next
        if dog.spots[SECOND].location.z < 0.6:
            break
print(f"@ the dog lies at {[round(v) for v in dog.spots[SECOND].box]}", flush=True)

room.bake(exposure=1.35, shaft=(760, 80, 1000, 380, -300, 200, 0.3))
