"""Writes one game's play pictures as SVG and PNG into a scratch folder, for looking at them while drawing."""
import importlib
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

game = sys.argv[1]
out = sys.argv[2]
os.makedirs(out, exist_ok=True)
module = importlib.import_module(game)
for name, make in module.PICTURES.items():
    if len(sys.argv) > 3 and name not in sys.argv[3:]:
        continue
    svg_path = os.path.join(out, name + ".svg")
    with open(svg_path, "w") as f:
        f.write(make().text())
    subprocess.run(["rsvg-convert", "-z", "2", svg_path, "-o", os.path.join(out, name + ".png")], check=True)
print("ok")
