"""A room of a game: its findable things in layout order, their places in each visit, and its overlays.

A room script makes one `Room`, builds the architecture and scenery, then names the findable things in the order
the layout lists them. Each is put down at a stage pixel (`at`) or somewhere in a stage rectangle (`within`),
where it is clear of the others, mostly in view and, when the round can ask for it, above the panel.
"""
import contextlib
import math
import os
import random

import bpy
from mathutils import Matrix, Vector

from . import library, placing, spots
from .camera import pixels_per_metre, screen_direction
from .games import GAMES
from .order import overlays_over
from catalogue import ROOMS
from .shapes import every_new_object
from .workspace import RANDOM

DRAFT = os.environ.get("ART_DRAFT") == "1"
FIRST = 1
MOVED_SIZE_CHANGE = 1.35
COVERED = 0.55  # below this share in view, a thing that stays put in a second visit is moved out from under an overlay
SECOND = 2


class NoRoom(AssertionError):
    """A thing that finds no spot where it is held, in view and clear of the others: the bake stops, naming it."""


class Findable:
    """An item, a piece of a multi-part item, or a bonus gem."""

    def __init__(self, kind, symbol, word, made, pose, index=None):
        self.kind = kind
        self.symbol = symbol
        self.word = word
        self.object = made
        self.pose = pose
        self.size = None
        self.spots = {}
        self.search = None
        self.alpha = 1.0
        self.group = None

    def picture(self, visit):
        """The picture that shows this thing in a visit: its own, or one rendered at its new place."""
        if visit == FIRST or not self.moved(visit):
            return self.symbol
        return self.symbol + "_moved"

    def moved(self, visit):
        """Moved as a player sees it, and as the room check counts it: by how far its middle shifted on the stage.
        A visit's placing leaves a thing exactly where it was, or puts it that far off."""
        first, other = self.spots.get(FIRST), self.spots.get(visit)
        return bool(first and other) and other is not first and spots.seen_to_move(first.box, other.box)


def _shape(needs):
    """The overlay's and the gems' places among the item entries, as the layout writer takes them."""
    overlay = needs.get("overlay_after")
    return dict(
        overlay_after=overlay if isinstance(overlay, int) else None,
        overlay_last=overlay == "last",
        gems_after=needs.get("gems_after"),
        second_overlay_after=needs.get("second_overlay_after"),
        gems_under_overlay=needs.get("gems_under_overlay", 0),
    )


class Room:
    def __init__(self, game, number, place):
        self.game = GAMES[game]
        self.number = number
        self.place = place
        self.findables = []
        self.order = {FIRST: []}
        self.gem_order = {FIRST: []}
        self.shape = {FIRST: _shape(ROOMS[game][str(number)])}
        self.overlays = {}
        self.overlay_visits = {}
        self.needs = ROOMS[game][str(number)]
        keys = [k for k in ROOMS[game] if k.split("_")[0] == str(number)]
        self.negatives = any(ROOMS[game][k]["negatives"] for k in keys)
        self.overlay_shift = {}
        self.scenery_words = set()
        self.regions = []
        self.choosable = {FIRST: self.game.first_visit_choosable}
        self.look = {}
        self.decoys = []
        self._pending = []
        self._covers = {}  # the overlays drawn over a thing, as a tree, by visit and overlay names
        self._stayed = []  # symbols that found nowhere to move to in the second visit

    # What the room is made of.

    def scenery(self, *words):
        """Words for the clutter of this room, which no findable thing may answer to."""
        self.scenery_words.update(words)

    def region(self, x0, y0, x1, y1, pose=placing.STAND):
        """A stage rectangle where things may be moved to in a second visit."""
        self.regions.append(((x0, y0, x1, y1), pose))

    @contextlib.contextmanager
    def overlay(self, name=None, visits=(FIRST, SECOND)):
        """Everything built inside the block is a foreground overlay, drawn over the items, in the given visits."""
        name = name or f"deco_{self.number}_1"
        self.overlay_visits[name] = visits
        before = set(bpy.context.scene.objects)
        yield
        made = [o for o in bpy.context.scene.objects if o not in before]
        for part in made:
            # A shadow of the overlay would stay in the background if a visit moved it.
            part.visible_shadow = False
        self.overlays[name] = made

    # Findable things, in layout order.

    def item(self, word, source, size, at=None, within=None, pose=placing.STAND, turn=0.0, roll=0.0, symbol=None, alpha=1.0, visibility=0.8):
        symbol = symbol or self.game.item_symbol(word, self.number)
        made = self._make(source)
        thing = Findable("item", symbol, word, made, pose)
        thing.alpha = alpha
        if self._put(thing, size, at, within, turn, roll, visibility, FIRST, len(self.order[FIRST])):
            self.order[FIRST].append(thing)
        return thing

    def multi(self, group_word, pieces):
        """A multi-part item: `pieces` are (source, size, keyword arguments of `item`) for each piece."""
        group = Findable("multi", group_word.replace(" ", "_"), group_word, None, None)
        group.pieces = []
        for k, (source, size, options) in enumerate(pieces, start=1):
            made = self._make(source)
            piece = Findable("piece", self.game.piece_symbol(group.symbol, k, self.number), group_word, made, options.get("pose", placing.STAND))
            piece.group = group
            where = (options.get("at"), options.get("within"))
            if self._put(piece, size, *where, options.get("turn", 0), options.get("roll", 0), 0.7, FIRST, len(self.order[FIRST])):
                group.pieces.append(piece)
        self.order[FIRST].append(group)
        return group

    def gem(self, size, at=None, within=None, symbol=None, art=None, cut=0, colour=None):
        from .gems import gem_object

        symbol = symbol or f"gem_{self.number}_{len(self.gem_order[FIRST]) + 1}"
        made = gem_object(self.game, cut, colour)
        thing = Findable("gem", symbol, "gem", made, placing.STAND)
        thing.own_picture = art
        if self._put(thing, size, at, within, RANDOM.uniform(0, 60), 0, 0.8, FIRST, None, len(self.gem_order[FIRST])):
            self.gem_order[FIRST].append(thing)
        return thing

    def cobweb(self, at, size, corner=None, alpha=1.0, symbol=None):
        """A decoy: a web of `size` stage pixels hung from a corner pixel `at`, or whole and centred on it."""
        symbol = symbol or f"paj_{len(self.decoys) + 1}_{self.number}"
        x, y = at
        if corner is None:
            left, top = x - size / 2, y - size / 2
        else:
            from .cobwebs import CORNERS

            cx, cy = CORNERS[corner]
            left, top = x - cx * size, y - cy * size
        self.decoys.append(dict(symbol=symbol, box=(left, top, left + size, top + size), corner=corner, alpha=alpha, seed=len(self.decoys) + 7 * self.number))

    def layout_shape(self, visit=FIRST, overlay_after=None, gems_after=None, overlay_last=False, second_overlay_after=None):
        """Where the overlay and the gems stand among the item entries (entry index after which they come)."""
        self.shape[visit] = dict(overlay_after=overlay_after, gems_after=gems_after, overlay_last=overlay_last, second_overlay_after=second_overlay_after)

    def _make(self, source):
        if not isinstance(source, str):
            made = source
        elif source.startswith("noto:"):
            made = library.puff(source[5:])
        else:
            made = library.model(source)
        self._pending.append(made)
        return made

    def sources(self):
        """{symbol: icon or model} of every findable thing made from one, and the icons and models of the scenery:
        what a thing shows besides its word (a fish on a fishing rod, a teapot on a shelf) is known from its source."""
        found = {thing.symbol: thing.object["source"] for thing in self.findables if "source" in thing.object}
        findable = {thing.object for thing in self.findables}
        scenery = {o["source"] for o in bpy.context.scene.objects if o not in findable and "source" in o}
        return found, sorted(scenery)

    def _put(self, thing, size, at, within, turn, roll, visibility, visit, index, gem_position=None):
        made = thing.object
        hint = at if at else ((within[0] + within[2]) / 2, (within[1] + within[3]) / 2)
        probe = self._placer().surfaces.cast(placing.Eye().location, screen_direction(*hint))
        assert probe, f"nothing seen at {hint} for {thing.symbol}"
        thing.size = placing.shape(made, size, thing.pose, turn, roll, probe[0])
        thing.size_px = size
        thing.search = within or (at[0] - 40, at[1] - 30, at[0] + 40, at[1] + 30)
        chosen = index is None or index <= self.choosable[visit]
        bottom = self.game.panel_top if chosen else 600
        self._placer().covers = self._covering(visit, index, gem_position)
        spot = self._search(thing, at, thing.search, bottom, visibility, visit)
        x0, y0, x1, y1 = thing.search
        # Crowded: look further afield, then anywhere, then a little smaller, before giving up.
        fallbacks = [
            ((x0 - 80, y0 - 60, x1 + 80, y1 + 60), visibility, 1.0),
            ((0, 0, 1024, bottom), 0.65, 1.0),
            ((0, 0, 1024, bottom), 0.6, 0.8),
            ((0, 0, 1024, bottom), 0.55, 0.8),
        ]
        for rectangle, least_visible, shrink in fallbacks:
            if spot:
                break
            # Beyond its own rectangle whatever the camera sees is tried: only a spot that holds it up will do.
            self._placer().held = True
            if shrink != 1.0:
                made.data.transform(Matrix.Scale(shrink, 4))
                thing.size = thing.size * shrink
                thing.size_px *= shrink
            # The last resort lets a thing that no round asks for sit closer: it is never tapped as an item,
            # and a crowded room keeps it rather than lose it. What a round can ask for keeps its tap square.
            self._placer().tap_rule = shrink == 1.0 or chosen
            self._placer().clearance = placing.CLEARANCE if shrink == 1.0 else placing.CLEARANCE // 2
            spot = self._search(thing, None, rectangle, bottom, least_visible, visit)
        self._placer().tap_rule = True
        self._placer().clearance = placing.CLEARANCE
        self._placer().held = False
        self._placer().covers = None
        refusals = dict(self._placer().refusals)
        self._placer().refusals.clear()
        if not spot and DRAFT:
            # A draft shows the room while its things are still being arranged: leave this one out.
            print(f"@ no room for {thing.symbol} ({thing.word}) near {hint}: {refusals}", flush=True)
            made.hide_render = made.hide_viewport = True
            thing.spots[visit] = None
            return False
        if not spot:
            # Nothing left to try: stop here rather than leave it hanging in the air or standing on nothing.
            raise NoRoom(f"{self._name()}: no room for {thing.symbol} ({thing.word}) near {hint}: {refusals}")
        thing.spots[visit] = spot
        if thing not in self.findables:
            self.findables.append(thing)
        return True

    def _name(self):
        return f"{self.game.name} {self.number}"

    def _covering(self, visit, index, gem_position):
        """A tree of the overlays that the layout draws over this thing, or None."""
        names = [n for n in overlays_over(self, visit, index=index, gem_position=gem_position) if n in self.overlays]
        if not names:
            return None
        trees = self._covers
        key = (visit, tuple(names))
        if key not in trees:
            # Built when first asked for in a visit, after any shift of the overlay in that visit.
            trees[key] = placing.tree_of([part for name in names for part in self.overlays[name]])
        return trees[key]

    def _covered(self, thing, visit, index, gem_position=None, place=None):
        """True when an overlay drawn over the thing in a visit hides so much of it where it lies (or where it lay
        in the visit `place`) that it cannot be found."""
        covers = self._covering(visit, index, gem_position)
        spot = thing.spots.get(place or visit)
        if not covers or not spot:
            return False
        placer = self._placer()
        placer.covers = covers
        points = placing.world_points(placing.sample_points(thing.object), spot.location, spot.turn)
        visible = placer._visible(points[:-8])
        placer.covers = None
        return visible < COVERED

    def move_aside(self, thing, within, away_from=None, visit=FIRST):
        """Finds a placed thing another spot in a stage rectangle, or in the first of a list of rectangles that has
        room, well away from `away_from` (another thing) if given, everything else staying where it is. In a later
        visit the new spot is one where the thing is seen to have moved from its first."""
        areas = [within] if isinstance(within[0], (int, float)) else list(within)
        index, gem_position = self._entry(thing, visit)
        bottom = self.game.panel_top if index is None or index <= self.choosable[visit] else 600
        avoid = None
        if away_from is not None:
            box = away_from.spots[visit].box
            avoid = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
        first = thing.spots[FIRST].box if visit != FIRST and thing.spots.get(FIRST) else None
        accept = (lambda spot: spots.seen_to_move(first, spot.box)) if first else None
        placer = self._placer()
        placer.covers = self._covering(visit, index, gem_position)
        spot = None
        for area in areas:
            # A crowded room may leave it room only a little closer to its neighbours, and a little less in view.
            for clearance, least_visible in ((placing.CLEARANCE, 0.8), (placing.CLEARANCE // 2, 0.65)):
                placer.clearance = clearance
                spot = spot or self._search(thing, None, area, bottom, least_visible, visit, avoid=avoid, accept=accept)
            if spot:
                break
        placer.clearance = placing.CLEARANCE
        placer.covers = None
        refusals = dict(placer.refusals)
        placer.refusals.clear()
        if not spot:
            where = areas[0] if len(areas) == 1 else areas
            raise NoRoom(f"{self._name()}: no room for {thing.symbol} ({thing.word}) in {where}: {refusals}")
        thing.spots[visit] = spot

    def keep_off(self, places, to, visit=FIRST):
        """Moves every standing item, piece and gem of a visit whose foot (the middle of its box's lower edge) is in
        one of the stage rectangles `places`, where nothing would be left (a deep sill, the arms of a cross, a
        frame's top), to the first rectangle of `to` that has room off them. `places` may instead be a test of a
        thing. One that finds no such room stays where it is, and the bake's output names it."""
        if callable(places):
            out_of_place = places
        else:
            def out_of_place(thing):
                x0, _, x1, y1 = thing.spots[visit].box
                return any(a < (x0 + x1) / 2 < c and b < y1 < d for a, b, c, d in places)
        things = [p for e in self.order[visit] for p in (e.pieces if e.kind == "multi" else [e])]
        for thing in things + self.gem_order.get(visit, []):
            if thing.pose == placing.HANG or not thing.spots.get(visit) or not out_of_place(thing):
                continue
            for area in to:
                try:
                    self.move_aside(thing, area, visit=visit)
                except NoRoom:
                    continue  # no room there: the next
                if not out_of_place(thing):
                    break
            if out_of_place(thing):
                print(f"@ {thing.symbol} ({thing.word}) finds no room but where it was kept off", flush=True)

    def clear_of_cobwebs(self, free):
        """Moves each item and piece that a cobweb covers by more than a quarter: near where it was asked for, within
        `free` (a stage rectangle no web reaches), else anywhere in `free`. A web is drawn over everything and takes
        every tap on it, so nothing stays beneath one."""
        webs = [web["box"] for web in self.decoys]
        for entry in list(self.order[FIRST]):
            for thing in entry.pieces if entry.kind == "multi" else [entry]:
                for _ in range(8):
                    spot = thing.spots.get(FIRST)
                    if not spot or not any(placing.covered_share(web, spot.box) > 0.25 for web in webs):
                        break
                    x0, y0, x1, y1 = thing.search
                    near = (max(x0, free[0]), max(y0, free[1]), min(x1, free[2]), min(y1, free[3]))
                    try:
                        self.move_aside(thing, ([near] if near[0] < near[2] and near[1] < near[3] else []) + [free])
                    except NoRoom:
                        pass  # no room in either: it stays, and the room check names it

    def _entry(self, thing, visit):
        """Where a thing stands in a visit's layout: the index of its entry (a piece's is its item's) for an item or
        a piece, or its position among the gems; None for what the visit does not list."""
        if thing.kind == "gem":
            gems = self.gem_order.get(visit, [])
            return None, gems.index(thing) if thing in gems else len(gems)
        entry = thing.group or thing
        return (self.order[visit].index(entry) if entry in self.order[visit] else None), None

    def _taken_boxes(self, visit, leaving_out):
        boxes = []
        for other in self.findables:
            spot = other.spots.get(visit)
            if spot and other is not leaving_out:
                boxes.append(spot.box)
        return boxes

    def _placer(self):
        if not hasattr(self, "_frozen"):
            # Every object that exists now is scenery, but for the findable things made so far and to come.
            self._frozen = placing.Placer(placing.Surfaces(set(self._findable_objects())), placing.Eye(), self.game.centred)
        return self._frozen

    def _findable_objects(self):
        return [t.object for t in self.findables if t.object] + list(self._pending)

    def _search(self, thing, at, rectangle, bottom, visibility, visit, avoid=None, accept=None):
        placer = self._placer()
        taken = self._taken_boxes(visit, thing)
        bounds = placing.stage_bounds(bottom)
        local = placing.sample_points(thing.object)
        turn = thing.object.rotation_euler.z
        if at:
            spot = placer.try_spot(local, at[0], at[1], thing.pose, thing.size, turn, taken, bounds, visibility * 0.8, check_walls=False)
            if spot:
                return self._settle(thing, spot)
        x0, y0, x1, y1 = rectangle
        for attempt in range(600):
            px, py = RANDOM.uniform(x0, x1), RANDOM.uniform(y0, y1)
            if avoid and math.hypot(px - avoid[0], py - avoid[1]) < 90:
                continue
            spot = placer.try_spot(local, px, py, thing.pose, thing.size, turn, taken, bounds, visibility)
            if spot and accept and not accept(spot):
                continue
            if spot and visit == FIRST and not self._true_to_size(thing, spot):
                # Nearer or farther than the size was reckoned for: resize, and try the same pixel again.
                local = placing.sample_points(thing.object)
                spot = placer.try_spot(local, px, py, thing.pose, thing.size, turn, taken, bounds, visibility)
            if spot:
                return self._settle(thing, spot)
        return None

    def _true_to_size(self, thing, spot):
        """False (and the thing rescaled) when at this spot it would cover other than its asked-for pixels."""
        wanted = thing.size_px / pixels_per_metre(spot.location)
        ratio = wanted / max(float(max(thing.size)), 1e-6)
        if abs(ratio - 1) < 0.12:
            return True
        thing.object.data.transform(Matrix.Scale(ratio, 4))
        thing.size = thing.size * ratio
        return False

    def _settle(self, thing, spot):
        thing.object.location = spot.location
        thing.object.rotation_euler.z = spot.turn
        return spot

    # Second visits.

    def second_visit(self, drop=(), moves=0, moved_pieces=0, moved_gems="all", added=(), later=(), overlay_shift=None, choosable=30, seed=7):
        """The first visit's entries less `drop`, with `moves` of them put elsewhere; `added` are (index, word,
        source, size, options) of new items; `later` are (word, index) of kept items listed at another place."""
        pick = random.Random(seed)
        self.choosable[SECOND] = choosable
        self.shape[SECOND] = _shape(ROOMS[self.game.name][f"{self.number}_2"])
        entries = [e for e in self.order[FIRST] if e.word not in drop]
        for word, index in later:
            entry = next((e for e in entries if e.word == word), None)
            if entry is None:
                continue
            entries.remove(entry)
            entries.insert(index, entry)
        singles = [e for e in entries if e.kind == "item"]
        moving = set(id(e) for e in pick.sample(singles, min(moves, len(singles))))
        # Where each kept entry ends up once the new ones are in, which decides the overlays drawn over it.
        final = list(entries)
        for index, *_ in sorted(added, key=lambda a: a[0]):
            final.insert(index, None)
        final_index = {id(e): k for k, e in enumerate(final) if e is not None}
        for thing in self.findables:
            thing.object.hide_viewport = True
        # Everything that stays is put back first, so that what moves has to find room around it.
        self.order[SECOND] = []
        staying = []
        for entry in entries:
            for part in entry.pieces if entry.kind == "multi" else [entry]:
                if not (entry.kind == "item" and id(entry) in moving):
                    staying.append(part)
        pieces = [p for e in entries if e.kind == "multi" for p in e.pieces]
        moving_pieces = set(id(p) for p in pick.sample(pieces, min(moved_pieces, len(pieces))))
        gems = self.gem_order[FIRST]
        moving_gems = set(id(g) for g in (gems if moved_gems == "all" else pick.sample(gems, moved_gems)))
        if overlay_shift:
            self._shift_overlay(overlay_shift)
        for part in staying + gems:
            if id(part) in moving_pieces or id(part) in moving_gems:
                continue
            part.object.hide_viewport = False
            self._restore(part, FIRST)
            part.spots[SECOND] = part.spots[FIRST]
        # A single that would stay beneath an overlay must move: it takes the place of one chosen to move, so
        # that the visit moves as many as it says.
        for entry in singles:
            if id(entry) not in moving and self._covered(entry, SECOND, final_index[id(entry)]):
                spare = [e for e in singles if id(e) in moving and not self._covered(e, SECOND, final_index[id(e)], place=FIRST)]
                moving.add(id(entry))
                if spare:
                    given_up = pick.choice(spare)
                    moving.discard(id(given_up))
                    given_up.object.hide_viewport = False
                    self._restore(given_up, FIRST)
                    given_up.spots[SECOND] = given_up.spots[FIRST]
                entry.spots.pop(SECOND, None)
        # What moves holds its old place until it has a new one, so that one that finds nowhere to go can stay.
        kept = [p for e in entries for p in (e.pieces if e.kind == "multi" else [e])] + list(gems)
        for thing in kept:
            if thing.spots.get(FIRST) and SECOND not in thing.spots:
                thing.spots[SECOND] = thing.spots[FIRST]
        stuck = []
        for position, entry in enumerate(entries):
            self.order[SECOND].append(entry)
            if entry.kind == "item" and id(entry) in moving and not self._move(entry, final_index[id(entry)], SECOND):
                stuck.append(entry)
            if entry.kind == "multi":
                for piece in entry.pieces:
                    if id(piece) in moving_pieces:
                        self._move(piece, final_index[id(entry)], SECOND)
        # One that found nowhere to go stays; another takes its turn, so that the count still holds.
        others = [e for e in singles if id(e) not in moving]
        pick.shuffle(others)
        while stuck and others:
            entry = others.pop()
            if self._move(entry, final_index[id(entry)], SECOND):
                stuck.pop()
        if stuck:
            print(f"@ {len(stuck)} fewer moved than asked for", flush=True)
        for index, word, source, size, options in sorted(added, key=lambda a: a[0]):
            made = self._make(source)
            thing = Findable("item", self.game.item_symbol(word, self.number), word, made, options.get("pose", placing.STAND))
            thing.object.hide_viewport = False
            if not self._put(thing, size, options.get("at"), options.get("within"), options.get("turn", 0), options.get("roll", 0), 0.8, SECOND, index):
                continue
            self.order[SECOND].insert(index, thing)
        self.gem_order[SECOND] = list(gems)
        for position, gem in enumerate(gems):
            if id(gem) in moving_gems:
                self._move(gem, None, SECOND, position)
        # What stays put may now lie beneath an overlay that moved, came, or is drawn later in this visit.
        for position, entry in enumerate(self.order[SECOND]):
            for part in entry.pieces if entry.kind == "multi" else [entry]:
                if part.spots.get(SECOND) is part.spots.get(FIRST) and self._covered(part, SECOND, position):
                    print(f"@ {part.symbol} moves out from under the overlay", flush=True)
                    self._move(part, position, SECOND)
        for position, gem in enumerate(gems):
            if gem.spots.get(SECOND) is gem.spots.get(FIRST) and self._covered(gem, SECOND, None, position):
                print(f"@ {gem.symbol} moves out from under the overlay", flush=True)
                self._move(gem, None, SECOND, position)
        for thing in self.findables:
            if FIRST in thing.spots and SECOND not in thing.spots:
                thing.object.hide_viewport = True
        counts = {kind: sum(1 for t in self.findables if t.kind == kind and t.moved(SECOND)) for kind in ("item", "piece", "gem")}
        print(f"@ the second visit moves {counts}", flush=True)

    def _restore(self, thing, visit):
        spot = thing.spots[visit]
        thing.object.location = spot.location
        thing.object.rotation_euler.z = spot.turn

    def _move(self, thing, position, visit, gem_position=None):
        thing.object.hide_viewport = False
        regions = [r for r, pose in self.regions if pose == thing.pose] or [thing.search]
        first = thing.spots[FIRST].box
        centre = ((first[0] + first[2]) / 2, (first[1] + first[3]) / 2)
        chosen = position is None or position <= self.choosable[visit]
        bottom = self.game.panel_top if chosen else 600
        before = pixels_per_metre(thing.spots[FIRST].location)

        def similar_depth(spot):
            # A thing moved much nearer or farther would change size on the screen, and give itself away.
            return 1 / MOVED_SIZE_CHANGE < pixels_per_metre(spot.location) / before < MOVED_SIZE_CHANGE

        neighbours = self._taken_boxes(visit, thing)

        def elsewhere(strict):
            # Far enough from its first place to be seen to have moved, at a like depth, and where there is room
            # clear of its neighbours' middles, whose taps it would take.
            return lambda spot: similar_depth(spot) and spots.seen_to_move(first, spot.box) and not (strict and spots.crowds(spot.box, neighbours))

        self._placer().covers = self._covering(visit, position, gem_position)
        # Its new place is any region of the room, or anywhere: only a spot that holds it up will do.
        self._placer().held = True
        spot = None
        for strict in (True, False):
            for attempt in range(12 if strict else 4):
                region = regions[RANDOM.randrange(len(regions))]
                if thing.pose != placing.HANG:
                    thing.object.rotation_euler.z = thing.spots[FIRST].turn + math.radians(RANDOM.uniform(-50, 50))
                spot = self._search(thing, None, region, bottom, 0.8, visit, avoid=centre, accept=elsewhere(strict))
                if spot:
                    break
            for attempt in range(6):
                if spot:
                    break
                # Crowded where it belongs: anywhere in view at a like depth, a little less in view.
                spot = self._search(thing, None, (0, 0, 1024, bottom), bottom, 0.65 if attempt < 3 else COVERED, visit, avoid=centre, accept=elsewhere(strict))
            if spot:
                break
        self._placer().held = False
        self._placer().covers = None
        refusals = dict(self._placer().refusals)
        self._placer().refusals.clear()
        if spot:
            thing.spots[visit] = spot
            return True
        # Nowhere free to go: it stays where it was, which a second visit allows.
        print(f"@ {thing.symbol} stays in its place: {refusals}", flush=True)
        self._stayed.append(thing.symbol)
        self._restore(thing, FIRST)
        thing.spots[visit] = thing.spots[FIRST]
        return False

    def _shift_overlay(self, shift):
        """Moves the overlay across the view so that it lands `shift` stage pixels further on."""
        parts = self.overlays[f"deco_{self.number}_1"]
        middle = sum((p.matrix_world.translation for p in parts), Vector()) / len(parts)
        scale = pixels_per_metre(middle)
        eye = bpy.context.scene.camera.matrix_world.to_3x3()
        step = eye @ Vector((shift[0] / scale, -shift[1] / scale, 0))
        for part in parts:
            part.location += step
        self.overlay_shift[SECOND] = (shift, step)

    def show_visit(self, visit):
        """Puts every findable thing where it lies in a visit, hiding those that the visit lacks."""
        for thing in self.findables:
            spot = thing.spots.get(visit)
            thing.object.hide_viewport = spot is None
            thing.object.hide_render = spot is None
            if spot:
                thing.object.location = spot.location
                thing.object.rotation_euler.z = spot.turn
        for name, parts in self.overlays.items():
            for part in parts:
                part.hide_viewport = part.hide_render = visit not in self.overlay_visits[name]
        if SECOND in self.overlay_shift:
            _, step = self.overlay_shift[SECOND]
            sign = 1 if visit == SECOND else -1
            for part in self.overlays[f"deco_{self.number}_1"]:
                if part.get("shifted", 0) != (visit == SECOND):
                    part.location += step * sign
                    part["shifted"] = visit == SECOND

    def _check_counts(self):
        for visit in self.order:
            key = str(self.number) if visit == FIRST else f"{self.number}_{visit}"
            needs = ROOMS[self.game.name][key]
            entries = self.order[visit]
            assert len(entries) == needs["items"], f"{key}: {len(entries)} item entries, {needs['items']} wanted"
            multis = [i for i, e in enumerate(entries) if e.kind == "multi"]
            assert multis == ([needs["multi"][0]] if needs.get("multi") else []), f"{key}: multi-part item at {multis}"
            gems = sorted(g.symbol for g in self.gem_order[visit])
            assert gems == sorted(needs["gems"]), f"{key}: gems {gems}"
            decoys = sorted(d["symbol"] for d in self.decoys) if visit == FIRST else []
            assert decoys == sorted(needs.get("decoys", [])), f"{key}: decoys {decoys}"

    def _check_moves(self):
        """As many moved items, pieces and gems in the second visit as the catalogue names, counted as the room
        check counts them; else the bake stops (a draft only says so), naming what found nowhere to go."""
        wanted = ROOMS[self.game.name].get(f"{self.number}_2", {}).get("moved")
        if SECOND not in self.order or not wanted:
            return
        counts = tuple(sum(1 for t in self.findables if t.kind == kind and t.moved(SECOND)) for kind in ("item", "piece", "gem"))
        if counts == tuple(wanted):
            return
        stayed = [symbol for symbol in self._stayed if not any(t.symbol == symbol and t.moved(SECOND) for t in self.findables)]
        message = f"{self._name()}: the second visit moves {counts} items, pieces and gems, not {tuple(wanted)}; found nowhere to go: {stayed}"
        if DRAFT:
            print(f"@ {message}", flush=True)
        else:
            raise NoRoom(message)

    def bake(self, **look):
        from .baking import bake_room

        if not DRAFT:
            self._check_counts()
        self._check_moves()

        self.look = look
        # Start every room from the first visit with the overlay in its first place.
        if SECOND in self.overlay_shift:
            for part in self.overlays[f"deco_{self.number}_1"]:
                part["shifted"] = True
        bake_room(self)
