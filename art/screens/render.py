#!/usr/bin/python3
"""Renders the screens' pictures of each game from the SVG sources beside this file into the game's module.

usage: art/screens/render.py [GAME[/NAME]]... [--list] [--rooms FOLDER]

Each game folder holds `pictures.toml`, one table per picture:

    [menu_btn]             the picture's name in the module
    svg = "plaque.svg"     its source, in the game folder; every other key is a value for the source's {{key}}
    label = "Menu"
    origin = "center"      where the picture is put down from: "center" of the source's canvas, "x,y" in source
                           units, or nothing for its top-left corner
    trim = "all"           crop away transparent margins: "all", "end" (right and bottom only) or nothing
    crop = "x,y"           cut the picture from that point of the source first (a layer of the heroine starts there)
    part = true            rendered only for other pictures to show (as NAME_final.png), not put in the module
    paint = 2              go over the picture with a painter's filter of that radius in pixels, so that smooth
                           gradients break into brush marks
    quality = 90           lossy WebP at that quality; lossless when left out
    density = 1            pixels to a stage unit, when not 2 (the file is then NAME@1x)

Sources are rendered at twice their size. They reach the shared filters as common/textures.svg, the heroine's
shapes as heroine/..., pictures of the game's rooms as rooms/ROOM/FILE.png and any other picture of the module as module/NAME.png
(converted from the module), all
copied beside them in art/.work, since the renderer reads nothing outside a source's own folder. A source may also
show a picture rendered before it in the same table as NAME_final.png, or cropped to what it shows as
NAME_tight.png (a shop card shows the piece it sells).

Room pictures are taken from the game's module, or with --rooms from FOLDER/GAME/pictures/rooms/ of another
checkout whose rooms are baked but not yet in this one.

The pictures go to content/modules/GAME/pictures/screens/, and the origins of those that have one to
content/modules/GAME/symbols/screens/pictures.xml.
"""
import argparse
import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tomllib

from PIL import Image

import painting
import textures

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
WORK = os.path.join(REPO, "art", ".work", "screens")
GAMES = ("ashgrove", "fernhollow", "briarstone")
SHARED = ("common", "heroine")
DENSITY = 2
RESERVED = {"svg", "origin", "trim", "quality", "density", "crop", "paint", "part"}
ROOM_REFERENCE = re.compile(r'rooms/([0-9a-z_]+)/([0-9a-z_]+)\.png')
MODULE_REFERENCE = re.compile(r'module/([0-9A-Za-z_]+)\.png')
PLACEHOLDER = re.compile(r"\{\{(\w+)\}\}")


def module_path(game, *parts):
    return os.path.join(REPO, "content", "modules", game, *parts)


def prepare_work(game):
    """Mirrors the shared folders into the game's work folder, where its sources may reach them."""
    folder = os.path.join(WORK, game)
    os.makedirs(folder, exist_ok=True)
    for shared in SHARED:
        target = os.path.join(folder, shared)
        if os.path.exists(target):
            shutil.rmtree(target)
        shutil.copytree(os.path.join(HERE, shared), target)
    digest = hashlib.sha1(open(textures.__file__, "rb").read()).hexdigest()[:12]
    cache = os.path.join(WORK, "textures", digest)
    os.makedirs(cache, exist_ok=True)
    textures.write_all(cache)
    for name in textures.TEXTURES:
        shutil.copy(os.path.join(cache, name), os.path.join(folder, "common", name))
    return folder


ROOMS_FROM = None


def convert_rooms(game, text, folder):
    """Converts every room picture that a source names into PNG beside it."""
    for room, name in ROOM_REFERENCE.findall(text):
        target = os.path.join(folder, "rooms", room, name + ".png")
        if os.path.exists(target):
            continue
        source_folder = module_path(game, "pictures", "rooms", room)
        if ROOMS_FROM and not os.path.isdir(source_folder):
            source_folder = os.path.join(ROOMS_FROM, game, "pictures", "rooms", room)
        for suffix in (".jpg", ".webp", ".png"):
            source = os.path.join(source_folder, name + suffix)
            if os.path.exists(source):
                os.makedirs(os.path.dirname(target), exist_ok=True)
                Image.open(source).convert("RGBA").save(target)
                break
        else:
            raise SystemExit(f"{game}: the room picture {room}/{name} is not in the module yet")
    for name in MODULE_REFERENCE.findall(text):
        target = os.path.join(folder, "module", name + ".png")
        if os.path.exists(target):
            continue
        found = [path for suffix in (".webp", ".jpg", ".png")
                 for path in glob.glob(os.path.join(module_path(game, "pictures"), "**", name + suffix), recursive=True)]
        if not found:
            raise SystemExit(f"{game}: the module has no picture {name}")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        Image.open(found[0]).convert("RGBA").save(target)


def fill(text, values, where):
    def value(match):
        key = match.group(1)
        if key not in values:
            raise SystemExit(f"{where}: no value for {{{{{key}}}}}")
        return str(values[key])

    return PLACEHOLDER.sub(value, text)


def derived(values):
    """Values that follow from others, so that tables give only what they mean: a plate `width` gives the
    widths of its layers and its centre."""
    result = {}
    if isinstance(values.get("width"), (int, float)):
        width = values["width"]
        result.update(plateWidth=width - 6, innerWidth=width - 12, lineWidth=width - 24, centre=width / 2,
                      rivet=width - 16, rivetLight=width - 16.6, rightEnd=width - 4, mid=width / 2,
                      quarter=width / 4, threeQuarter=width * 3 / 4, nearMid=width / 2 - 40, farMid=width / 2 + 40,
                      lozengeLeft=width / 2 - 16, lozengeRight=width / 2 + 16,
                      lozengeInnerLeft=width / 2 - 8, lozengeInnerRight=width / 2 + 8,
                      flourishLeft=width / 2 - 110, flourishNear=width / 2 - 70, flourishMidNear=width / 2 - 30,
                      flourishMidFar=width / 2 + 30, flourishFar=width / 2 + 70, flourishRight=width / 2 + 110)
    if isinstance(values.get("height"), (int, float)):
        height = values["height"]
        result.update(plateHeight=height - 6, innerHeight=height - 16,
                      baseline=height / 2 + values.get("size", 20) * 0.35)
    return result


def canvas_size(text, where):
    match = re.search(r'<svg[^>]*\swidth="([0-9.]+)"[^>]*\sheight="([0-9.]+)"', text, re.S)
    if not match:
        raise SystemExit(f"{where}: the source gives no width and height")
    return float(match.group(1)), float(match.group(2))


def trim_box(image, mode):
    box = image.getchannel("A").getbbox()
    if box is None:
        return (0, 0, image.width, image.height)
    if mode == "end":
        return (0, 0, box[2], box[3])
    return box


def render(game, name, entry, folder):
    where = f"{game}/{name}"
    source = os.path.join(HERE, game, entry["svg"])
    if not os.path.exists(source):
        source = os.path.join(HERE, entry["svg"])
    values = {key: value for key, value in entry.items() if key not in RESERVED}
    values.update(derived(values))
    text = fill(open(source, encoding="utf-8").read(), values, where)
    convert_rooms(game, text, folder)
    width, height = canvas_size(text, where)
    density = entry.get("density", DENSITY)
    svg_path = os.path.join(folder, name + ".svg")
    png_path = os.path.join(folder, name + ".png")
    with open(svg_path, "w", encoding="utf-8") as out:
        out.write(text)
    subprocess.run(["rsvg-convert", "-z", str(density), "-o", png_path, svg_path], check=True)

    image = Image.open(png_path).convert("RGBA")
    left, top = 0, 0
    if entry.get("crop"):
        x, y = (float(part) * density for part in entry["crop"].split(",")[:2])
        image = image.crop((int(x), int(y), image.width, image.height))
        left, top = int(x), int(y)
    if entry.get("trim"):
        box = trim_box(image, entry["trim"])
        left, top = left + box[0], top + box[1]
        image = image.crop(box)

    if entry.get("paint"):
        image = painting.paint(image, entry["paint"])
    image.save(os.path.join(folder, name + "_final.png"))
    tight = image.getchannel("A").getbbox()
    image.crop(tight or (0, 0, image.width, image.height)).save(os.path.join(folder, name + "_tight.png"))
    if entry.get("part"):
        return None
    suffix = "" if density == DENSITY else f"@{density}x"
    target = module_path(game, "pictures", "screens", f"{name}{suffix}.webp")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    for old in (f"{name}.webp", f"{name}@1x.webp"):
        old_path = os.path.join(os.path.dirname(target), old)
        if os.path.exists(old_path) and old_path != target:
            os.remove(old_path)
    if "quality" in entry:
        image.save(target, "WEBP", quality=entry["quality"], method=6)
    else:
        image.save(target, "WEBP", lossless=True, quality=100, method=6)

    origin = entry.get("origin")
    if not origin:
        return None
    if origin == "center":
        x, y = width / 2, height / 2
    else:
        x, y = (float(part) for part in origin.split(","))
    return (x - left / density, y - top / density)


def write_origins(game, origins):
    lines = ["<symbols>"]
    for name in sorted(origins):
        x, y = origins[name]
        lines.append(f'  <picture name="{name}" originX="{x:g}" originY="{y:g}"/>')
    lines.append("</symbols>")
    path = module_path(game, "symbols", "screens", "pictures.xml")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def read_origins(game):
    """The origins already written, so that rendering a few pictures keeps the others'."""
    path = module_path(game, "symbols", "screens", "pictures.xml")
    origins = {}
    if os.path.exists(path):
        for name, x, y in re.findall(r'name="([^"]+)" originX="([^"]+)" originY="([^"]+)"', open(path).read()):
            origins[name] = (float(x), float(y))
    return origins


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("what", nargs="*", help="GAME or GAME/NAME; every game when left out")
    parser.add_argument("--list", action="store_true", help="only list the pictures")
    parser.add_argument("--rooms", help="a modules folder to take room pictures from")
    options = parser.parse_args()
    global ROOMS_FROM
    ROOMS_FROM = options.rooms
    wanted = {}
    for item in options.what or GAMES:
        game, _, name = item.partition("/")
        if game not in GAMES:
            raise SystemExit(f"no game {game}")
        wanted.setdefault(game, set())
        if name:
            wanted[game].add(name)

    for game, names in wanted.items():
        table = tomllib.load(open(os.path.join(HERE, game, "pictures.toml"), "rb"))
        unknown = names - set(table)
        if unknown:
            raise SystemExit(f"{game}: no picture {', '.join(sorted(unknown))}")
        if options.list:
            print("\n".join(f"{game}/{name}" for name in table))
            continue
        folder = prepare_work(game)
        origins = read_origins(game) if names else {}
        for name, entry in table.items():
            if names and name not in names:
                continue
            print(f"{game}/{name}", file=sys.stderr)
            origins.pop(name, None)
            origin = render(game, name, entry, folder)
            if origin:
                origins[name] = origin
        origins = {name: value for name, value in origins.items() if name in table}
        write_origins(game, origins)


if __name__ == "__main__":
    main()
