"""Renders the mini-game art of the three games: each picture's SVG source into art/minigames/svg/GAME/, then at
twice the stage size into content/modules/GAME/pictures/minigames/FOLDER/ (WebP, or JPEG for the opaque
backgrounds), and the origins into content/modules/GAME/symbols/minigames.xml. Needs rsvg-convert, cwebp and
ImageMagick's convert (Debian: librsvg2-bin, webp, imagemagick).

usage: python3 art/minigames/render.py [GAME...]
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import bars  # noqa: E402
import boards  # noqa: E402
import cards  # noqa: E402
import pieces  # noqa: E402
from palettes import TILE_VALUES  # noqa: E402

GAMES = ("ashgrove", "fernhollow", "briarstone")
DENSITY = 2
WEBP = ["-quiet", "-q", "92", "-m", "6", "-sharp_yuv", "-alpha_q", "100"]
JPEG_QUALITY = "90"
GEM_COLOURS = ("blue", "green", "purple", "red", "yellow")


def pictures(game):
    """Name to (folder, SVG maker, file type) for every picture the game's mini-games show."""
    out = {}
    for colour in GEM_COLOURS:
        out[f"gem_{colour}"] = ("gems", lambda c=colour: pieces.gem(game, c), "webp")
    for kind in ("arrow", "cross"):
        out[f"special_{kind}"] = ("gems", lambda k=kind: pieces.special(game, k), "webp")
    out["bg_match"] = ("boards", lambda: boards.match_board(game), "jpg")
    out["time_bar"] = ("bars", lambda: bars.time_bar(game), "webp")
    out["progressBar"] = ("bars", lambda: bars.progress_bar(game), "webp")
    out["awers"] = ("cards", lambda: cards.cover(game), "webp")
    out["rewers_tlo"] = ("cards", lambda: cards.face(game), "webp")
    if game in ("ashgrove", "briarstone"):
        for value in TILE_VALUES:
            out[f"tile_{value}"] = ("tiles", lambda v=value: pieces.tile(game, v), "webp")
        # Tiles past the last picture show its outline with their value written on by the game.
        out["tile_top"] = ("tiles", lambda: pieces.tile(game, TILE_VALUES[-1], label=False), "webp")
        out["bg_numbers"] = ("boards", lambda: boards.numbers_board(game), "jpg")
    if game == "ashgrove":
        out["bg_puzzle"] = ("boards", lambda: boards.puzzle_table(game), "jpg")
        out["wood"] = ("boards", lambda: boards.puzzle_frame(game), "webp")
        out["puzzle_skip_btn"] = ("buttons", lambda: bars.plaque(game, 235, 91), "webp")
    if game == "fernhollow":
        out["mem_deco"] = ("boards", lambda: boards.memory_glade(game), "jpg")
        out["match_skip_btn"] = ("buttons", lambda: bars.plaque(game, 150, 56, "Skip"), "webp")
        out["match_menu_btn"] = ("buttons", lambda: bars.plaque(game, 150, 56, "Menu"), "webp")
    if game == "briarstone":
        out["ButtonBG"] = ("buttons", lambda: bars.plaque(game, 200, 56), "webp")
    return out


# Cards and Fernhollow's glade stand on their centres; everything else on its top-left corner.
CENTRED = ("awers", "rewers_tlo", "mem_deco")


def render(game):
    sources = os.path.join(HERE, "svg", game)
    out = os.path.join(REPO, "content", "modules", game, "pictures", "minigames")
    symbols = os.path.join(REPO, "content", "modules", game, "symbols")
    made = pictures(game)
    with tempfile.TemporaryDirectory() as scratch:
        for name, (folder, make, kind) in sorted(made.items()):
            os.makedirs(os.path.join(sources, folder), exist_ok=True)
            os.makedirs(os.path.join(out, folder), exist_ok=True)
            source = os.path.join(sources, folder, name + ".svg")
            with open(source, "w") as f:
                f.write(make())
            png = os.path.join(scratch, name + ".png")
            subprocess.run(["rsvg-convert", "-z", str(DENSITY), source, "-o", png], check=True)
            target = os.path.join(out, folder, f"{name}.{kind}")
            if kind == "jpg":
                subprocess.run(["convert", png, "-quality", JPEG_QUALITY, target], check=True)
            else:
                subprocess.run(["cwebp", *WEBP, png, "-o", target], check=True)
    lines = ["<symbols>"] + [f'  <picture name="{name}" origin="center"/>' for name in CENTRED if name in made]
    lines += ["</symbols>", ""]
    os.makedirs(symbols, exist_ok=True)
    with open(os.path.join(symbols, "minigames.xml"), "w") as f:
        f.write("\n".join(lines))
    print(f"{game}: {len(made)} pictures")


for game in sys.argv[1:] or GAMES:
    render(game)
