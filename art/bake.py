"""Renders the rooms whose sources changed into content/, then makes the contact sheets and the credits.

Run through scripts/bake, which installs the tools first. A room is rebaked when the hash of its sources (the kit,
its script and its entries in the catalogue) differs from the one in its bake report (art/baked/GAME/ROOM.json), or
when asked with --force. With --words, a script that changed only in its words has them renamed in the baked room
(words.py) instead. The music and the torch are made again only when their own sources changed (their hashes are
in art/baked/music.json and art/baked/torch.json), or with --force.
"""
import argparse
import glob
import hashlib
import json
import os
import subprocess
import sys
import time

ART = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(ART)
WORK = os.path.join(ART, ".work")
GAMES = ("ashgrove", "fernhollow", "briarstone")
# Where the hashes of what the music and the torch were last made from are kept.
MADE_FROM = os.path.join(ART, "baked")
# Other work shares the machine: ART_THREADS caps the threads each Blender may use.
BLENDER_THREADS = os.environ.get("ART_THREADS", "8")


def room_scripts(what):
    scripts = sorted(glob.glob(os.path.join(ART, "rooms", "*", "*.py")))
    chosen = []
    for script in scripts:
        game = os.path.basename(os.path.dirname(script))
        number = int(os.path.basename(script).split("_")[0])
        if what in ("all", game, f"{game}/{number}"):
            chosen.append((game, number, script))
    return chosen


def catalogue_entries(game, number):
    """What the catalogue asks of a room's visits, in a fixed spelling: the bake reads it to place and check them."""
    sys.path.insert(0, ART)
    from catalogue import ROOMS

    visits = {key: needs for key, needs in ROOMS.get(game, {}).items() if key.split("_")[0] == str(number)}
    return json.dumps(visits, sort_keys=True).encode()


def source_hash(script, text=None):
    """The hash of what a room's pictures are made from: the kit, the room's script (or `text`, another version of
    that script) and the room's entries in the catalogue."""
    game = os.path.basename(os.path.dirname(script))
    number = int(os.path.basename(script).split("_")[0])
    digest = hashlib.sha256()
    for path in sorted(glob.glob(os.path.join(ART, "kit", "*.py"))):
        digest.update(open(path, "rb").read())
    digest.update(open(script, "rb").read() if text is None else text)
    digest.update(catalogue_entries(game, number))
    return digest.hexdigest()[:16]


def files_hash(paths):
    """The hash of some source files, each named by its place under art/ so that a renamed one counts too."""
    digest = hashlib.sha256()
    for path in sorted(paths):
        with open(path, "rb") as source:
            digest.update(os.path.relpath(path, ART).encode() + b"\0" + source.read())
    return digest.hexdigest()[:16]


def music_sources():
    return [os.path.join(ART, "sounds", "render")] + glob.glob(os.path.join(ART, "sounds", "*", "*.abc"))


def torch_sources():
    return [os.path.join(ART, "torch.py")]


def _made_from(name):
    """The hash that a piece of the bake other than the rooms was last made from."""
    try:
        return json.load(open(os.path.join(MADE_FROM, name + ".json")))["hash"]
    except (OSError, KeyError, ValueError):
        return None


def _record(name, digest):
    with open(os.path.join(MADE_FROM, name + ".json"), "w") as out:
        json.dump({"hash": digest}, out, indent=1)
        out.write("\n")


def make_unless_current(name, sources, make, force):
    """Runs `make` unless `sources` hash as they did when it last ran, and says which it did."""
    digest = files_hash(sources)
    if not force and _made_from(name) == digest:
        print(f"{name}: up to date")
        return
    make()
    _record(name, digest)


def report_path(game, number):
    return os.path.join(ART, "baked", game, f"{number}.json")


def bake_one(game, number, script, draft, panels=False):
    env = dict(os.environ)
    env.update(
        ART_WORK=WORK,
        ART_CONTENT=os.path.join(REPO, "content", "modules", game),
        ART_PREVIEWS=os.path.join(WORK, "previews", game),
        ART_REPORT=report_path(game, number),
        ART_HASH=source_hash(script),
        ART_DRAFT="1" if draft else "0",
        ART_PANELS="1" if panels else "0",
        PYTHONDONTWRITEBYTECODE="1",
        PYTHONPATH=ART,
        # Blender must find Debian's Python, not another one on the PATH.
        PATH="/usr/bin:/bin",
    )
    os.makedirs(os.path.dirname(env["ART_REPORT"]), exist_ok=True)
    command = ["blender", "-b", "-t", BLENDER_THREADS, "--python-exit-code", "1", "-P", script]
    started = time.time()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    log = []
    for line in process.stdout:
        log.append(line)
        if line.startswith("@ "):
            print(f"  {game} {number}: {line[2:].rstrip()} ({time.time() - started:.0f}s)", flush=True)
    if process.wait() != 0:
        sys.stdout.write("".join(log[-40:]))
        raise SystemExit(f"{game} {number} failed")


def up_to_date(game, number, script):
    try:
        return json.load(open(report_path(game, number)))["hash"] == source_hash(script)
    except (OSError, KeyError, ValueError):
        return False


def rename_words(what):
    """Renames the words of each chosen room whose script differs from its bake only in words; 1 if any room
    changed in more than words, and so needs a real bake."""
    sys.path.insert(0, ART)
    from words import Refused, rename_words as rename

    status = 0
    rooms = room_scripts(what)
    if not rooms:
        raise SystemExit(f"no room script for {what}")
    for count, (game, number, script) in enumerate(rooms, start=1):
        try:
            changed = rename(REPO, game, number, script, lambda text, script=script: source_hash(script, text))
        except Refused as refusal:
            print(f"[{count}/{len(rooms)}] {game} {number}: not only words changed ({refusal}): bake it with scripts/bake {game}/{number}")
            status = 1
            continue
        if changed is None:
            print(f"[{count}/{len(rooms)}] {game} {number}: up to date")
            continue
        if not changed:
            print(f"[{count}/{len(rooms)}] {game} {number}: no word changed, only comments: the report takes the script's hash")
            continue
        print(f"[{count}/{len(rooms)}] {game} {number}: renamed " + ", ".join(f"'{old}' to '{new}'" for old, new in changed))
    return status


def write_torch():
    sys.path.insert(0, ART)
    import torch

    torch.write(os.path.join(REPO, "content", "modules", "fernhollow"))
    print("torch: curtain, mask and torch pictures written")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("what", nargs="?", default="all", help="all, a game, a room (ashgrove/4), torch, music, sheets or credits")
    parser.add_argument("--draft", action="store_true", help="one quick small picture per visit, into art/.work/previews")
    parser.add_argument("--force", action="store_true", help="bake even what has not changed")
    parser.add_argument("--panels", action="store_true", help="only the panel pictures a baked room lacks; the rest stays as baked")
    parser.add_argument("--words", action="store_true", help="a script that changed only in its words: rename them in the baked room, render nothing")
    options = parser.parse_args()
    if options.words:
        raise SystemExit(rename_words(options.what))
    if options.draft and options.what in ("sheets", "credits", "torch", "music"):
        raise SystemExit(f"only rooms have drafts, not {options.what}")
    # A draft writes nothing into content/, so the music and the torch wait for a real bake.
    writes = not options.panels and not options.draft
    if options.what in ("all", "music") and writes:
        make_unless_current("music", music_sources(), lambda: subprocess.run([os.path.join(ART, "sounds", "render")], check=True), options.force)
    if options.what in ("all", "fernhollow", "torch") and writes:
        make_unless_current("torch", torch_sources(), write_torch, options.force)
    if options.what not in ("sheets", "credits", "torch", "music"):
        rooms = room_scripts(options.what)
        if not rooms and options.what != "fernhollow":
            raise SystemExit(f"no room script for {options.what}")
        for count, (game, number, script) in enumerate(rooms, start=1):
            if options.panels:
                print(f"[{count}/{len(rooms)}] {game} {number}: missing panel pictures", flush=True)
                bake_one(game, number, script, False, panels=True)
                continue
            if not options.draft and not options.force and up_to_date(game, number, script):
                print(f"[{count}/{len(rooms)}] {game} {number}: up to date")
                continue
            print(f"[{count}/{len(rooms)}] {game} {number}: {'draft' if options.draft else 'baking'}", flush=True)
            bake_one(game, number, script, options.draft)
    if options.draft or options.panels:
        return
    sys.path.insert(0, ART)
    from sheets import contact_sheets, credits

    contact_sheets(REPO, WORK)
    credits(REPO)


if __name__ == "__main__":
    main()
