"""Small made-up baked rooms for the room check's tests: a layout written from a short description of its entries,
each entry's picture a grey square unless a test gives it one, and a bake report that has every picture in view."""
import json
import os
import sys

import numpy as np
from PIL import Image

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "art"))
import check_rooms  # noqa: E402


def square(side=40, grey=200):
    """An opaque grey square of `side` pixels, at twice the stage."""
    pixels = np.zeros((side, side, 4), "u1")
    pixels[...] = (grey, grey, grey, 255)
    return pixels


def entries(shape, number, multi="puzzle", game="ashgrove"):
    """Layout entries from runs of kinds as "bg it*3 multi2 over gem*2 web": items are thing1_item_N, thing2_item_N...,
    gems gem_N_1..., decoys paj_1_N..., the overlays deco_N_1 and deco_N_2 ("over2")."""
    found, counts = [], {"it": 0, "gem": 0, "web": 0}
    for run in shape.split():
        kind, _, times = run.partition("*")
        for _ in range(int(times or 1)):
            if kind == "bg":
                found.append(f'<asset type="bd" name="deco_{number}_0" pX="0" pY="0"/>')
            elif kind in ("over", "over2"):
                found.append(f'<asset type="g" name="deco_{number}_{2 if kind == "over2" else 1}" pX="0" pY="0"/>')
            elif kind == "it":
                counts["it"] += 1
                k = counts["it"]
                found.append(f'<asset type="it" name="thing{k}_item_{number}" item_name="thing{k}" active="0" pX="{20 * k}" pY="20"/>')
            elif kind == "gem":
                counts["gem"] += 1
                found.append(f'<asset type="gem" name="gem_{number}_{counts["gem"]}" pX="{20 * counts["gem"]}" pY="300"/>')
            elif kind == "web":
                counts["web"] += 1
                found.append(f'<asset type="trash" name="paj_{counts["web"]}_{number}" pX="900" pY="400"/>')
            elif kind.startswith("multi"):
                room = check_rooms.Room.__new__(check_rooms.Room)
                room.game, room.number = game, number
                pieces = check_rooms.piece_names(room, multi, int(kind[5:]))
                found.append(
                    f'<asset type="itmulti" name="{multi}" active="0">'
                    + "".join(f'<multi type="it" name="{p}" pX="{400 + 20 * k}" pY="200"/>' for k, p in enumerate(pieces))
                    + "</asset>"
                )
            else:
                raise ValueError(kind)
    return found


def write_room(repo, game, key, layout, pictures=None, report=None, hud=True):
    """Writes a baked room under `repo`: the layout (entries, as text), a picture for every symbol it names (a grey
    square, or the RGBA array `pictures` gives; None for no picture), panel and negative pictures for the items
    when `hud`, and the bake report, by default every picture fully in view."""
    import xml.etree.ElementTree as tree

    number = key.split("_")[0]
    module = os.path.join(repo, "content", "modules", game)
    folder = os.path.join(module, "pictures", "rooms", number)
    os.makedirs(folder, exist_ok=True)
    os.makedirs(os.path.join(module, "layouts", "rooms"), exist_ok=True)
    text = "<data>\n" + "\n".join(layout) + "\n</data>\n"
    with open(os.path.join(module, "layouts", "rooms", key + ".xml"), "w") as out:
        out.write(text)
    pictures = dict(pictures or {})
    names, shown = [], []
    for element in tree.fromstring(text).iter():
        name = element.get("name")
        if element.tag in ("asset", "multi") and name and element.get("type") != "itmulti":
            names.append(element.get("art") or name)
            if element.get("type") in ("it", "gem"):
                shown.append(element.get("art") or name)
            if hud and element.get("type") == "it":
                names += [name + "_hud", name + "_hud_neg", name + "_neg"]
    pictures.setdefault(f"deco_{number}_0", np.dstack([np.full((1200, 2048, 3), 90, "u1"), np.full((1200, 2048), 255, "u1")]))
    for name in names:
        picture = pictures.get(name, pictures.get(name.replace("_hud_neg", "").replace("_hud", "").replace("_neg", ""), square()))
        if picture is not None:
            Image.fromarray(picture).save(os.path.join(folder, name + ".png"))
    os.makedirs(os.path.join(repo, "art", "baked", game), exist_ok=True)
    path = os.path.join(repo, "art", "baked", game, number + ".json")
    old = json.load(open(path)) if os.path.exists(path) else {"visits": {}}
    old["visits"][key] = [{"picture": name, "visible": 1.0} for name in shown]
    old.update(report or {})
    with open(path, "w") as out:
        json.dump(old, out)
