#!/usr/bin/python3
"""Renders the app's icon from icon.svg beside this file at the sizes a desktop looks for.

usage: art/icon/render.py

The pictures go to content/desktop/icons/SIZE.png, which cmake --install puts into the hicolor icon theme;
the source itself is installed as the scalable icon.
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
ICONS = os.path.join(REPO, "content", "desktop", "icons")
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def main():
    os.makedirs(ICONS, exist_ok=True)
    for size in SIZES:
        target = os.path.join(ICONS, f"{size}.png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", target,
                        os.path.join(HERE, "icon.svg")], check=True)
        print(f"icon: {size}x{size} written")


if __name__ == "__main__":
    main()
