"""The contact sheets in docs/ (every baked visit of a game, small, with its key) and the credits file that the
licences of the models and icons ask for."""
import glob
import json
import os

from PIL import Image, ImageDraw

THUMB = (341, 200)
COLUMNS = 3
GAMES = ("ashgrove", "fernhollow", "briarstone")

ICON_CREDITS = {
    "noto": "Noto Emoji, by Google: Apache License 2.0.",
    "game-icons": "Game Icons (game-icons.net), by Lorc, Delapouite and contributors: Creative Commons Attribution 3.0.",
}


def contact_sheets(repo, work):
    for game in GAMES:
        previews = sorted(glob.glob(os.path.join(work, "previews", game, "*.png")))
        previews = [p for p in previews if not p.endswith(("-2x.png", "-draft.png"))]
        reports = glob.glob(os.path.join(repo, "art", "baked", game, "*.json"))
        if not previews or not reports:
            continue
        previews.sort(key=lambda p: [int(x) for x in os.path.basename(p)[:-4].split("_")])
        rows = (len(previews) + COLUMNS - 1) // COLUMNS
        sheet = Image.new("RGB", (COLUMNS * (THUMB[0] + 6) + 6, rows * (THUMB[1] + 24) + 6), (24, 20, 18))
        draw = ImageDraw.Draw(sheet)
        for i, path in enumerate(previews):
            x = 6 + (i % COLUMNS) * (THUMB[0] + 6)
            y = 6 + (i // COLUMNS) * (THUMB[1] + 24)
            sheet.paste(Image.open(path).resize(THUMB, Image.LANCZOS), (x, y))
            draw.text((x + 2, y + THUMB[1] + 4), f"{game} {os.path.basename(path)[:-4]}", fill=(230, 220, 200))
        os.makedirs(os.path.join(repo, "docs"), exist_ok=True)
        sheet.save(os.path.join(repo, "docs", f"rooms-{game}.jpg"), quality=85)


def credits(repo):
    models = {}
    icon_sets = set()
    for path in glob.glob(os.path.join(repo, "art", "baked", "*", "*.json")):
        report = json.load(open(path))
        models.update(report.get("models", {}))
        icon_sets.update(report.get("iconSets", []))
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
        for row in sorted(rows, key=lambda r: r["name"]):
            lines.append(f"  {row['name']}, by {row['creator'] or 'unknown'}")
        lines.append("")
    for icon_set in sorted(icon_sets):
        lines.append(ICON_CREDITS[icon_set])
    lines += [
        "",
        "Changes: the models and icons were lit, weathered, inflated or recoloured, and rendered into pictures.",
        "",
        "The music is played with the MuseScore General soundfont (Debian package musescore-general-soundfont-small),",
        "by S. Christian Collins and the MuseScore team: MIT licence.",
        "",
    ]
    os.makedirs(os.path.join(repo, "content", "files"), exist_ok=True)
    with open(os.path.join(repo, "content", "files", "credits.txt"), "w") as out:
        out.write("\n".join(lines))
