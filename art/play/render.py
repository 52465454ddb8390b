"""Renders the play art of the three games: each picture's SVG source into art/play/svg/GAME/, then at twice the
stage size into content/modules/GAME/pictures/play/ as WebP, and the origins and the hint cooldown clip into
content/modules/GAME/symbols/play.xml. Needs rsvg-convert and cwebp (Debian: librsvg2-bin, webp).

usage: python3 art/play/render.py [GAME...]
"""
import importlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
GAMES = ("ashgrove", "fernhollow", "briarstone")
DENSITY = 2
WEBP = ["-quiet", "-q", "90", "-m", "6", "-sharp_yuv", "-alpha_q", "100"]

sys.path.insert(0, HERE)


def origin_line(name, origin):
    if origin == "center":
        return f'  <picture name="{name}" origin="center"/>'
    x, y = origin
    return f'  <picture name="{name}" originX="{x}" originY="{y}"/>'


def pressed(make):
    """The pressed state of a button picture: a little smaller and darker."""
    def draw():
        svg = make()
        darker = svg.define("pressed", '<filter id="pressed" color-interpolation-filters="sRGB"><feColorMatrix '
                                       'type="matrix" values="0.78 0 0 0 0  0 0.78 0 0 0  0 0 0.78 0 0  0 0 0 1 0"/>'
                                       '</filter>')
        cx, cy = svg.width / 2, svg.height / 2
        svg.body = [f'<g filter="{darker}" transform="translate({cx} {cy}) scale(0.95) translate({-cx} {-cy})">'
                    + "\n".join(svg.body) + "</g>"]
        return svg
    return draw


def button_line(name):
    return (f'  <button name="{name}"><up><place symbol="{name}_up"/></up><over><place symbol="{name}_up"/></over>'
            f'<down><place symbol="{name}_down"/></down></button>')


def render(game):
    module = importlib.import_module(game)
    buttons = getattr(module, "BUTTONS", ())
    cooldown = module.cooldown()
    pictures = dict(module.PICTURES)
    pictures.update(cooldown.pictures())
    origins = dict(module.ORIGINS)
    origins.update(cooldown.origins())
    for name in buttons:
        make = pictures.pop(name)
        pictures[name + "_up"] = make
        pictures[name + "_down"] = pressed(make)
        origins[name + "_up"] = origins[name + "_down"] = origins.pop(name, "center")

    sources = os.path.join(HERE, "svg", game)
    out = os.path.join(REPO, "content", "modules", game, "pictures", "play")
    symbols = os.path.join(REPO, "content", "modules", game, "symbols")
    for folder in (sources, out, symbols):
        os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, make in sorted(pictures.items()):
            source = os.path.join(sources, name + ".svg")
            with open(source, "w") as f:
                f.write(make().text())
            png = os.path.join(scratch, name + ".png")
            subprocess.run(["rsvg-convert", "-z", str(DENSITY), source, "-o", png], check=True)
            subprocess.run(["cwebp", *WEBP, png, "-o", os.path.join(out, name + ".webp")], check=True)
    lines = ["<symbols>"] + [origin_line(name, origin) for name, origin in sorted(origins.items())]
    lines += [button_line(name) for name in buttons]
    lines += [cooldown.clip(), "</symbols>", ""]
    with open(os.path.join(symbols, "play.xml"), "w") as f:
        f.write("\n".join(lines))
    print(f"{game}: {len(pictures)} pictures")


for game in sys.argv[1:] or GAMES:
    render(game)
