"""The contact sheets in docs/ (every baked visit of a game, small, with its key) and the credits file that the
licences of the models and icons ask for."""
import glob
import json
import os
import xml.etree.ElementTree as tree

from PIL import Image, ImageDraw

THUMB = (341, 200)
STAGE_2X = (2048, 1200)
COLUMNS = 3
GAMES = ("ashgrove", "fernhollow", "briarstone")

ICON_CREDITS = {
    "noto": "Noto Emoji, by Google: Apache License 2.0.",
    "game-icons": "Game Icons (game-icons.net), by Lorc, Delapouite and contributors: Creative Commons Attribution 3.0.",
}
# Each icon's line: the icon set's packages name one author for the whole set, not one for each icon.
ICON_AUTHORS = {
    "noto": ("Noto Emoji", "Google", "Apache License 2.0"),
    "game-icons": ("Game Icons", "Lorc, Delapouite and contributors (game-icons.net)", "Creative Commons Attribution 3.0"),
}


def _picture(folder, name):
    for suffix in (".webp", ".png", ".jpg"):
        path = os.path.join(folder, name + suffix)
        if os.path.exists(path):
            return Image.open(path).convert("RGBA")
    return None


def compose(repo, game, key):
    """A visit as a player first sees it, put together from its committed layout and pictures: for a room whose
    preview is not in this checkout's work folder, because it was baked elsewhere."""
    module = os.path.join(repo, "content", "modules", game)
    folder = os.path.join(module, "pictures", "rooms", key.split("_")[0])
    centred = game == "fernhollow"
    picture = Image.new("RGBA", STAGE_2X, (0, 0, 0, 255))
    for entry in tree.parse(os.path.join(module, "layouts", "rooms", key + ".xml")).getroot():
        for part in entry.findall("multi") or [entry]:
            sprite = _picture(folder, part.get("art") or part.get("name"))
            if sprite is None:
                continue
            left, top = round(float(part.get("pX")) * 2), round(float(part.get("pY")) * 2)
            if centred:
                left, top = left - sprite.width // 2, top - sprite.height // 2
            alpha = float(part.get("alpha", 1))
            if alpha < 1:
                sprite.putalpha(sprite.getchannel("A").point(lambda a: int(a * alpha)))
            layer = Image.new("RGBA", STAGE_2X)
            layer.paste(sprite, (left, top))
            picture = Image.alpha_composite(picture, layer)
    return picture.convert("RGB").resize((1024, 600), Image.LANCZOS)


def _previews(repo, work, game):
    """(key, picture path or None) for every baked visit of a game; None where only the content has it."""
    layouts = glob.glob(os.path.join(repo, "content", "modules", game, "layouts", "rooms", "*.xml"))
    keys = sorted((os.path.basename(p)[:-4] for p in layouts), key=lambda k: [int(x) for x in k.split("_")])
    found = []
    for key in keys:
        path = os.path.join(work, "previews", game, key + ".png")
        found.append((key, path if os.path.exists(path) else None))
    return found


def contact_sheets(repo, work):
    for game in GAMES:
        previews = _previews(repo, work, game)
        reports = glob.glob(os.path.join(repo, "art", "baked", game, "*.json"))
        if not previews or not reports:
            continue
        rows = (len(previews) + COLUMNS - 1) // COLUMNS
        sheet = Image.new("RGB", (COLUMNS * (THUMB[0] + 6) + 6, rows * (THUMB[1] + 24) + 6), (24, 20, 18))
        draw = ImageDraw.Draw(sheet)
        for i, (key, path) in enumerate(previews):
            x = 6 + (i % COLUMNS) * (THUMB[0] + 6)
            y = 6 + (i // COLUMNS) * (THUMB[1] + 24)
            thumb = Image.open(path) if path else compose(repo, game, key)
            if thumb is None:
                continue
            sheet.paste(thumb.resize(THUMB, Image.LANCZOS), (x, y))
            draw.text((x + 2, y + THUMB[1] + 4), f"{game} {key}", fill=(230, 220, 200))
        os.makedirs(os.path.join(repo, "docs"), exist_ok=True)
        sheet.save(os.path.join(repo, "docs", f"rooms-{game}.jpg"), quality=85)


def credits(repo):
    models = {}
    icon_sets = set()
    icons = set()
    for path in glob.glob(os.path.join(repo, "art", "baked", "*", "*.json")):
        report = json.load(open(path))
        models.update(report.get("models", {}))
        icon_sets.update(report.get("iconSets", []))
        icons.update(report.get("icons", []))
    lines = [
        "Glimmerhall: art credits",
        "",
        "The rooms are rendered from these models and icons. The models come from the furniture libraries made for",
        "Sweet Home 3D (Debian package sweethome3d-furniture); Creative Commons Attribution 3.0 is at",
        "https://creativecommons.org/licenses/by/3.0/ and the Apache License 2.0 at https://www.apache.org/licenses/LICENSE-2.0.",
        "",
    ]
    by_library = {}
    for key, row in models.items():
        by_library.setdefault((row["library"], row["licence"]), []).append(row)
    for (library, licence), rows in sorted(by_library.items()):
        lines.append(f"Models from the {library} furniture library. Licence: {licence or 'see the library'}.")
        # Two models of one name and maker (two rocks) are one line of thanks.
        for name, creator in sorted({(row["name"], row["creator"] or "unknown") for row in rows}):
            lines.append(f"  {name}, by {creator}")
        lines.append("")
    for icon_set in sorted(icon_sets):
        lines.append(ICON_CREDITS[icon_set])
    lines += ["", "Icons used, each as set, icon, author and licence:"]
    for icon in sorted(icons):
        icon_set, name = icon.split(":", 1)
        title, author, licence = ICON_AUTHORS[icon_set]
        lines.append(f"  {title}, {name}, by {author}: {licence}.")
    lines += [
        "",
        "Changes: the models and icons were lit, weathered, inflated or recoloured, and rendered into pictures.",
        "",
        "The music is played with the MuseScore General soundfont (Debian package musescore-general-soundfont-small),",
        "by S. Christian Collins and the MuseScore team: MIT licence.",
        "",
        "The text is set in these fonts, under the SIL Open Font License 1.1; each family's copyright notice and the",
        "licence's full text are in the package's licences folder, one file for each Debian package named:",
        "  Vollkorn, by Friedrich Althausen and Jan Yanone Gerner (fonts-vollkorn).",
        "  Gentium Basic and Gentium Book Basic, copyright SIL International, Reserved Font Names \"Gentium\" and \"SIL\"",
        "    (fonts-sil-gentium-basic).",
        "  Liberation Serif and Liberation Sans, copyright Red Hat, Inc., Reserved Font Name Liberation; digitized data",
        "    copyright Google Corporation (fonts-liberation2).",
        "  Kaushan Script, by Pablo Impallari and Igino Marini, Reserved Font Name Kaushan Script (fonts-kaushanscript).",
        "  Comic Neue, by Craig Rozynski (fonts-comic-neue).",
        "",
    ]
    os.makedirs(os.path.join(repo, "content", "files"), exist_ok=True)
    with open(os.path.join(repo, "content", "files", "credits.txt"), "w") as out:
        out.write("\n".join(lines))
