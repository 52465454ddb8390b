"""Baking a room: renders each visit, cuts out its findable things and overlays, renders the panel pictures, and
writes the pictures, the layouts and the bake report. Draft mode renders one small picture per visit instead."""
import json
import os
import time

import numpy as np
from PIL import Image

from . import library, post
from .cutout import cut, cut_overlay
from .layout import write_layout, write_symbols
from .order import overlays_over
from .render import id_mask, shoot
from .room import FIRST, SECOND
from .studio import negative, panel_pictures
from catalogue import ROOMS

FINAL_WIDTH = 2048
DRAFT_WIDTH = 1024
FINAL_SAMPLES = 16
DRAFT_SAMPLES = 8
BACKGROUND_QUALITY = 84
SPRITE_QUALITY = 86


def _key(room, visit):
    return str(room.number) if visit == FIRST else f"{room.number}_{visit}"


def _visible_overlays(room, visit):
    return [name for name in room.overlays if visit in room.overlay_visits[name]]


def _show(room, visit, things=True, overlays=True):
    room.show_visit(visit)
    for thing in room.findables:
        if not things:
            thing.object.hide_render = True
    for name in _visible_overlays(room, visit):
        for part in room.overlays[name]:
            part.hide_render = not overlays


def _write_places(room, visit, path):
    """Where a draft put each thing, for holding one arrangement against another: {symbol: [box, moved]}."""
    places = {}
    for thing in room.findables:
        spot = thing.spots.get(visit)
        if spot:
            places[thing.symbol] = [[round(v, 1) for v in spot.box], visit != FIRST and thing.moved(visit)]
    with open(path, "w") as out:
        json.dump(places, out, indent=0, sort_keys=True)


def _render(room, width, samples, label):
    return post.denoise(shoot(width, samples, label=label))


def _save_picture(rgba, path):
    image = post.to_image(rgba[..., :3]).convert("RGB")
    alpha = post.to_image(rgba[..., 3])
    image.putalpha(alpha)
    image.save(path, "WEBP", quality=SPRITE_QUALITY, method=6)


def _findables_in(room, visit):
    """(thing, entry index or None) for everything findable in a visit, pieces under their group's index."""
    listed = []
    for index, entry in enumerate(room.order[visit]):
        for part in entry.pieces if entry.kind == "multi" else [entry]:
            listed.append((part, index))
    listed += [(gem, None) for gem in room.gem_order[visit]]
    return listed


def bake_room(room):
    started = time.time()
    draft = os.environ.get("ART_DRAFT") == "1"
    visits = sorted(room.order)
    out = os.environ["ART_CONTENT"]
    previews = os.environ["ART_PREVIEWS"]
    os.makedirs(previews, exist_ok=True)
    width = DRAFT_WIDTH if draft else FINAL_WIDTH
    samples = int(os.environ.get("ART_SAMPLES", DRAFT_SAMPLES if draft else FINAL_SAMPLES))
    print(f"@ built {room.game.name} {room.number} in {time.time() - started:.0f}s", flush=True)
    if draft:
        for visit in visits:
            _show(room, visit)
            _write_places(room, visit, os.path.join(previews, f"{_key(room, visit)}-places.json"))
            full = _render(room, width, samples, f"draft {_key(room, visit)}")
            picture = post.grade(full, post.haze(full, **room.look), **room.look)
            post.to_image(picture).save(os.path.join(previews, f"{_key(room, visit)}-draft.png"))
        return

    pictures = os.path.join(out, "pictures", "rooms", str(room.number))
    if os.environ.get("ART_PANELS") == "1":
        _missing_panels(room, pictures)
        return
    os.makedirs(pictures, exist_ok=True)
    for old in os.listdir(pictures):
        # A room's folder holds only what its last bake made: nothing stale is packaged.
        os.remove(os.path.join(pictures, old))
    _show(room, FIRST, things=False, overlays=False)
    background = _render(room, width, samples, "background")
    glow = post.haze(background, **room.look)
    graded_background = post.grade(background, glow, **room.look)
    background_name = f"deco_{room.number}_0"
    post.to_image(graded_background).save(os.path.join(pictures, background_name + ".jpg"), quality=BACKGROUND_QUALITY, optimize=True)

    sprites = {}
    report = {"room": room.number, "place": room.place, "scenery": sorted(room.scenery_words), "visits": {}}
    for visit in visits:
        key = _key(room, visit)
        overlays = _visible_overlays(room, visit)
        _show(room, visit)
        full = post.grade(_render(room, width, samples, f"visit {key}"), glow, **room.look)
        clean = graded_background
        if overlays:
            _show(room, visit, things=False)
            clean = post.grade(_render(room, width, samples, f"visit {key} without things"), glow, **room.look)
            _show(room, visit)
        listed = _findables_in(room, visit)
        numbered = {}
        wanted = {}
        for number, (thing, _) in enumerate(listed, start=1):
            numbered[thing.object] = number
            picture = thing.own_picture if getattr(thing, "own_picture", None) and visit == FIRST else thing.picture(visit)
            thing.pictures = getattr(thing, "pictures", {})
            thing.pictures[visit] = picture
            if picture not in sprites:
                wanted[number] = picture
        overlay_numbers = {}
        for name in overlays:
            number = len(numbered) + len(overlay_numbers) + 1
            overlay_numbers[name] = number
            for part in room.overlays[name]:
                numbered[part] = number
        coverage, numbers = id_mask(width, numbered)
        boxes = {number: thing.spots[visit].box for number, (thing, _) in enumerate(listed, start=1)}
        cut_out = cut(clean, full, coverage, numbers, wanted, overlay_numbers.values(), boxes)
        unseen = sorted(name for name, sprite in cut_out.items() if sprite is None)
        assert not unseen, f"not seen at all in visit {key}: {unseen}"
        sprites.update(cut_out)
        if overlays:
            # The overlays' outlines come from a mask without the findable things: a thing standing in front of
            # an overlay must not cut its shape into it, or taking the thing would leave a hole.
            _show(room, visit, things=False)
            overlay_coverage, overlay_ids = id_mask(width, {part: number for part, number in numbered.items() if number in overlay_numbers.values()})
            _show(room, visit)
        for name, number in overlay_numbers.items():
            picture = name if visit == FIRST or SECOND not in room.overlay_shift or name != f"deco_{room.number}_1" else name + "_moved"
            if picture not in sprites:
                sprites[picture] = cut_overlay(clean, overlay_coverage, overlay_ids, number)
                assert sprites[picture], f"the overlay {name} is not in view in visit {key}"
            room.overlay_pictures = getattr(room, "overlay_pictures", {})
            room.overlay_pictures[(name, visit)] = picture
        if visit == FIRST:
            sprites.update(_cobwebs(room))
        report["visits"][key] = _write_visit(room, visit, listed, sprites, background_name)
        _preview(room, visit, graded_background, sprites, os.path.join(previews, key + ".png"))

    for name, sprite in sprites.items():
        if sprite is None:
            raise AssertionError(f"{name} is not seen at all")
        _save_picture(sprite.rgba, os.path.join(pictures, name + ".webp"))
    _panel(room, pictures)
    if room.game.centred:
        centred = [background_name] + sorted(set(p for (_, _), p in getattr(room, "overlay_pictures", {}).items()))
        symbols = os.path.join(out, "symbols", "rooms")
        os.makedirs(symbols, exist_ok=True)
        write_symbols(os.path.join(symbols, f"{room.number}.xml"), centred)
    report["models"] = {key: {k: row.get(k, "") for k in ("name", "creator", "library", "licence")} for key, row in sorted(library.used_models.items())}
    report["iconSets"] = sorted(library.used_icon_sets)
    report["icons"] = sorted(library.used_icons)
    report["sources"], report["scenerySources"] = room.sources()
    report["modelParts"] = {key: library.model_parts[key] for key in sorted(library.used_models)}
    report["motifs"] = sorted(library.motifs)
    report["seconds"] = round(time.time() - started)
    report["hash"] = os.environ.get("ART_HASH", "")
    with open(os.environ["ART_REPORT"], "w") as file:
        json.dump(report, file, indent=1, sort_keys=True)
    print(f"@ baked {room.game.name} {room.number} in {report['seconds']}s", flush=True)


def _cobwebs(room):
    """The room's decoys as sprites at twice the stage, each where its script hung it."""
    from .cobwebs import draw
    from .cutout import Sprite

    made = {}
    for decoy in room.decoys:
        left, top, right, _ = decoy["box"]
        size = int(round((right - left) * 2)) & ~1
        rgba = draw(size, decoy["corner"], decoy["seed"]).astype("f4") / 255
        made[decoy["symbol"]] = Sprite(rgba, int(round(left * 2)) & ~1, int(round(top * 2)) & ~1, size * size)
    return made


def _placed(room, sprite):
    """Stage position of a sprite by the game's rule: its top-left corner, or its centre."""
    left, top = sprite.left // 2, sprite.top // 2
    if room.game.centred:
        return left + sprite.width // 2 // 2, top + sprite.height // 2 // 2
    return left, top


def _write_visit(room, visit, listed, sprites, background_name):
    shape = room.shape.get(visit, {})
    game = room.game
    entries = [{"type": game.decoration, "name": background_name, "x": 512 if game.centred else 0, "y": 300 if game.centred else 0}]
    overlays = {name: {"type": game.decoration, "name": name, "art": room.overlay_pictures[(name, visit)]} for name in _visible_overlays(room, visit)}
    for name, entry in overlays.items():
        sprite = sprites[entry["art"]]
        x, y = sprite.left / 2, sprite.top / 2
        if game.centred:
            x, y = x + sprite.width / 4, y + sprite.height / 4
        entry.update(x=x, y=y)
    main_overlay = overlays.get(f"deco_{room.number}_1")
    second_overlay = overlays.get(f"deco_{room.number}_2")
    gems = []
    for gem in room.gem_order[visit]:
        sprite = sprites[gem.pictures[visit]]
        x, y = _placed(room, sprite)
        gems.append({"type": "gem", "name": gem.symbol, "art": gem.pictures[visit], "x": x, "y": y})
    report = []
    items = []
    for index, entry in enumerate(room.order[visit]):
        if entry.kind == "multi":
            pieces = []
            for piece in entry.pieces:
                sprite = sprites[piece.pictures[visit]]
                x, y = _placed(room, sprite)
                pieces.append({"name": piece.symbol, "art": piece.pictures[visit], "x": x, "y": y})
                report.append(_report_line(piece, index, sprite, visit))
            if game.centred:
                # Fernhollow lists the pieces from the last down to the first; a hint goes to the first listed.
                pieces.reverse()
            items.append({"type": "itmulti", "name": entry.symbol, "pieces": pieces})
        else:
            sprite = sprites[entry.pictures[visit]]
            x, y = _placed(room, sprite)
            items.append({"type": "it", "name": entry.symbol, "art": entry.pictures[visit], "word": entry.word, "x": x, "y": y, "alpha": entry.alpha})
            report.append(_report_line(entry, index, sprite, visit))
    for gem in room.gem_order[visit]:
        report.append(_report_line(gem, None, sprites[gem.pictures[visit]], visit))
    ordered = list(entries)
    for index, item in enumerate(items):
        ordered.append(item)
        if main_overlay and shape.get("overlay_after") == index:
            ordered.append(main_overlay)
        if second_overlay and shape.get("second_overlay_after") == index:
            ordered.append(second_overlay)
        if shape.get("gems_after") == index:
            ordered += gems
    under = shape.get("gems_under_overlay", 0)
    if shape.get("gems_after") is None:
        ordered += gems[:under]
    if main_overlay and shape.get("overlay_after") is None and not shape.get("overlay_last"):
        ordered.append(main_overlay)
    if shape.get("gems_after") is None:
        ordered += gems[under:]
    if main_overlay and shape.get("overlay_last"):
        ordered.append(main_overlay)
    _check_overlay_order(room, visit, ordered, items, gems)
    if visit == FIRST:
        # Decoys come last of all, so that they lie over everything they might be mistaken for.
        for decoy in room.decoys:
            sprite = sprites[decoy["symbol"]]
            x, y = sprite.left / 2 + sprite.width / 4, sprite.top / 2 + sprite.height / 4
            ordered.append({"type": "trash", "name": decoy["symbol"], "x": x, "y": y, "alpha": decoy["alpha"]})
    room.draw_order = getattr(room, "draw_order", {})
    room.draw_order[visit] = [e.get("art") or e["name"] for e in ordered[1:] if e["type"] != "itmulti"]
    room.draw_order[visit] += [p.get("art") or p["name"] for e in ordered if e["type"] == "itmulti" for p in e["pieces"]]
    layouts = os.path.join(os.environ["ART_CONTENT"], "layouts", "rooms")
    os.makedirs(layouts, exist_ok=True)
    write_layout(os.path.join(layouts, _key(room, visit) + ".xml"), ordered, game.words_in_layout)
    return report


def _check_overlay_order(room, visit, ordered, items, gems):
    """The placing reckoned which overlays cover each thing: the layout as written must agree."""
    at = {id(entry): k for k, entry in enumerate(ordered)}
    drawn = [(k, entry["name"]) for k, entry in enumerate(ordered) if entry["type"] == room.game.decoration and k > 0]
    for index, item in enumerate(items):
        over = [name for k, name in drawn if k > at[id(item)]]
        assert sorted(over) == sorted(overlays_over(room, visit, index=index)), f"{item['name']}: drawn under {over}"
    for position, gem in enumerate(gems):
        over = [name for k, name in drawn if k > at[id(gem)]]
        assert sorted(over) == sorted(overlays_over(room, visit, gem_position=position)), f"{gem['name']}: drawn under {over}"


def _report_line(thing, index, sprite, visit):
    spot = thing.spots[visit]
    return {
        "kind": thing.kind, "symbol": thing.symbol, "picture": thing.pictures[visit], "word": thing.word, "index": index,
        "seenPixels": sprite.seen_pixels, "visible": round(spot.visible, 3),
        "box": [sprite.left / 2, sprite.top / 2, sprite.width / 2, sprite.height / 2],
    }


def _preview(room, visit, background, sprites, path):
    """The visit as a player first sees it, for the contact sheets: everything composited in draw order."""
    picture = post.to_image(background).convert("RGBA")
    names = room.draw_order[visit]
    for name in names:
        sprite = sprites[name]
        layer = post.to_image(sprite.rgba[..., :3]).convert("RGBA")
        layer.putalpha(post.to_image(sprite.rgba[..., 3]))
        picture.alpha_composite(layer, (sprite.left, sprite.top))
    picture.convert("RGB").save(path.replace(".png", "-2x.png"))
    picture.convert("RGB").resize((1024, 600), Image.LANCZOS).save(path)


def _missing_panels(room, pictures):
    """Only the panel pictures that the baked room lacks, for things that stand where the bake report saw them:
    the rest of the room's pictures stay as baked."""
    report = json.load(open(os.environ["ART_REPORT"]))
    seen = {line["symbol"]: line for line in report["visits"][_key(room, FIRST)]}
    for thing in room.order[FIRST]:
        line = seen.get(thing.symbol)
        if thing.kind != "item" or not line:
            continue
        x0, y0, x1, y1 = thing.spots[FIRST].box
        left, top, width, height = line["box"]
        inside = left <= (x0 + x1) / 2 <= left + width and top <= (y0 + y1) / 2 <= top + height
        if not inside or abs(line["visible"] - round(thing.spots[FIRST].visible, 3)) > 0.02:
            raise AssertionError(f"{thing.symbol} no longer stands where it was baked: bake the whole room")
    made = _panel(room, pictures, only_missing=True)
    print(f"@ panel pictures made: {', '.join(made) or 'none'}", flush=True)


def _panel(room, pictures, only_missing=False):
    """Panel pictures (and negatives) for every item that a round or a memory board can show."""
    wanted = {}
    for visit in sorted(room.order):
        limit = ROOMS[room.game.name][_key(room, visit)]["panel"]
        for index, entry in enumerate(room.order[visit]):
            if entry.kind == "item" and index <= limit:
                # The lowest index any visit gives an item decides whether a negative round can show it.
                earlier = wanted.get(entry.symbol, (None, index))[1]
                wanted[entry.symbol] = (entry.object, min(index, earlier))
    if only_missing:
        wanted = {s: w for s, w in wanted.items() if not os.path.exists(os.path.join(pictures, s + "_hud.webp"))}
        if not wanted:
            return []
    things = [(symbol, made) for symbol, (made, _) in wanted.items()]
    saved = {}
    for thing in room.findables:
        saved[thing.object] = (thing.object.hide_render, tuple(thing.object.location), thing.object.rotation_euler.z)
        spot = thing.spots.get(FIRST) or next(iter(thing.spots.values()))
        thing.object.location, thing.object.rotation_euler.z = spot.location, spot.turn
    cells = panel_pictures(room.game, things)
    for made, (hidden, location, turn) in saved.items():
        made.hide_render, made.location, made.rotation_euler.z = hidden, location, turn
    for symbol, rgba in cells.items():
        _save_picture(rgba, os.path.join(pictures, symbol + "_hud.webp"))
        if room.negatives and wanted[symbol][1] <= 30:
            _save_picture(negative(rgba), os.path.join(pictures, symbol + room.game.negative_suffix + ".webp"))
    return sorted(cells)
