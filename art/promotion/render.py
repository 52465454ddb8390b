#!/usr/bin/python3
"""Renders the promotion's pictures from the SVG sources beside this file, at twice their size.

usage: art/promotion/render.py

The packaged promotion (content/files/adVerro/) gets the strip's shared pictures in Resources/ and, for every
platform group of its configuration, the pictures its entries name, as PNG. The games' modules get the pictures
of their promotion screens in pictures/promotion/, as WebP. A source may hold {{key}} places that a row fills.
"""
import json
import os
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
PACKAGED = os.path.join(REPO, "content", "files", "adVerro")
MODULES = os.path.join(REPO, "content", "modules")
DENSITY = 2
PLACE = re.compile(r"\{\{(\w+)\}\}")

SHARED = [
    ("arrow_left.svg", "Resources/arrow_left.png", {"flip": ""}),
    ("arrow_left.svg", "Resources/arrow_right.png", {"flip": "translate(34 0) scale(-1 1)"}),
    ("play_now_button.svg", "Resources/play_now_button.png", {}),
]

# Each module's promotion screen: source, picture name.
HEADLINE = "More Glimmerhall mysteries"
CARDS = {
    "ashgrove": {"art": "@ashgrove.svg", "title": "Ashgrove", "kind": "Manor mystery", "light": "#6a3440",
                 "dark": "#2a1218"},
    "fernhollow": {"art": "@fernhollow.svg", "title": "Fernhollow", "kind": "Ghostly mystery", "light": "#2f5a4c",
                   "dark": "#10241e"},
    "briarstone": {"art": "@briarstone.svg", "title": "Briarstone", "kind": "Harbour mystery", "light": "#3a5a78",
                   "dark": "#142636"},
}
STORE = {"cta": "1"}
NO_STORE = {"cta": "0"}

# Each module's promotion screen: source, picture name, values of its places.
SCREENS = {
    "ashgrove": [
        ("ashgrove_deco.svg", "reklama_deco", {}),
        ("ashgrove_title.svg", "txt_1", {}),
        ("ashgrove_hint.svg", "txt_2", {}),
    ],
    "briarstone": [
        ("briarstone_deco.svg", "deco_adver", {}),
        ("title.svg", "txt_adver", {"text": HEADLINE, "colour": "#f3d17a"}),
        ("crest.svg", "verro_adver", {}),
        ("card.svg", "card_ashgrove", {**CARDS["ashgrove"], **STORE}),
        ("card.svg", "card_fernhollow", {**CARDS["fernhollow"], **STORE}),
        ("collection.svg", "quillmere_poster", {"ashgrove": "@ashgrove.svg", "fernhollow": "@fernhollow.svg",
                                                "briarstone": "@briarstone.svg", "crest": "@crest.svg"}),
    ],
    "fernhollow": [
        ("fernhollow_deco.svg", "reklama_deco", {}),
        ("title.svg", "txt_reklama", {"text": HEADLINE, "colour": "#dff3e6"}),
        ("card.svg", "rek_1", {**CARDS["ashgrove"], **NO_STORE}),
        ("card.svg", "rek_2", {**CARDS["briarstone"], **NO_STORE}),
        ("play_now_button.svg", "butt_play_reklama", {}),
    ],
}


def filled(source, values):
    """The source with its places filled; a value "@NAME.svg" places that whole source there."""
    with open(os.path.join(HERE, source), encoding="utf-8") as file:
        text = file.read()

    def value(match):
        given = values[match.group(1)]
        if not given.startswith("@"):
            return given
        # A placed source keeps its own ids apart from those of its host and of the other placed sources.
        placed = filled(given[1:], {})
        prefix = os.path.splitext(given[1:])[0] + "-"
        placed = re.sub(r'id="([^"]+)"', lambda m: 'id="' + prefix + m.group(1) + '"', placed)
        return re.sub(r"url\(#([^)]+)\)", lambda m: "url(#" + prefix + m.group(1) + ")", placed)

    return PLACE.sub(value, text)


def render(source, destination, values=None):
    text = filled(source, values or {})
    os.makedirs(os.path.dirname(destination), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        svg = os.path.join(work, "source.svg")
        with open(svg, "w", encoding="utf-8") as file:
            file.write(text)
        if destination.endswith(".png"):
            subprocess.run(["rsvg-convert", "-z", str(DENSITY), svg, "-o", destination], check=True)
            return
        drawn = os.path.join(work, "drawn.png")
        subprocess.run(["rsvg-convert", "-z", str(DENSITY), svg, "-o", drawn], check=True)
        subprocess.run(["cwebp", "-quiet", "-q", "90", "-alpha_q", "100", drawn, "-o", destination], check=True)


def main():
    for source, name, values in SHARED:
        render(source, os.path.join(PACKAGED, name), values)
    with open(os.path.join(PACKAGED, "AdVerroConfiguration.json"), encoding="utf-8") as file:
        configuration = json.load(file)
    for group in configuration["adVerro"]:
        for entry in group["ads"]:
            picture = entry["gameGraphicName"]
            render(os.path.splitext(picture)[0] + ".svg", os.path.join(PACKAGED, group["platform"], picture))
    for module, pictures in SCREENS.items():
        for source, name, values in pictures:
            render(source, os.path.join(MODULES, module, "pictures", "promotion", name + ".webp"), values)


if __name__ == "__main__":
    main()
