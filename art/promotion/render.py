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
SCREENS = {
    "ashgrove": [
        ("ashgrove_deco.svg", "reklama_deco"),
        ("ashgrove_title.svg", "txt_1"),
        ("ashgrove_hint.svg", "txt_2"),
    ],
}


def render(source, destination, values=None):
    with open(os.path.join(HERE, source), encoding="utf-8") as file:
        text = PLACE.sub(lambda match: (values or {})[match.group(1)], file.read())
    os.makedirs(os.path.dirname(destination), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        filled = os.path.join(work, "source.svg")
        with open(filled, "w", encoding="utf-8") as file:
            file.write(text)
        if destination.endswith(".png"):
            subprocess.run(["rsvg-convert", "-z", str(DENSITY), filled, "-o", destination], check=True)
            return
        drawn = os.path.join(work, "drawn.png")
        subprocess.run(["rsvg-convert", "-z", str(DENSITY), filled, "-o", drawn], check=True)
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
        for source, name in pictures:
            render(source, os.path.join(MODULES, module, "pictures", "promotion", name + ".webp"))


if __name__ == "__main__":
    main()
