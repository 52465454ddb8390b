"""Renaming the words of a baked room without rendering it again.

A room's words (what its items, its multi-part item and its scenery are called) reach no pixel: the placing, its
random draws and the second visit's choices go by the order of the script's calls, a second visit finds what it
drops or lists elsewhere by the same words (renamed with them, or the change is refused), and no object in the
scene is named after a word. A word names only the item's symbol, its pictures' files, its layout entry
and its lines in the bake report. So when a room's script differs from the one it was baked from in nothing but
those words, the bake's output is renamed here instead: the layouts, the pictures, the report and its hash.
Anything else that changed, even one number, is refused, and the room must be baked.

The baked script is found in git's history: the version whose hash, with the kit as it is now, is the report's.
"""
import ast
import json
import os
import re
import subprocess
import sys
from xml.sax.saxutils import quoteattr, unescape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "kit"))
from games import GAMES  # noqa: E402

WORD = re.compile(r"[a-z][a-z' -]*[a-z]")
PICTURE_TYPES = (".webp", ".png", ".jpg")
ATTRIBUTE = re.compile(r"""(\w+)=("[^"]*"|'[^']*')""")


class Refused(Exception):
    """The script differs from its bake in more than words: the room needs a real bake."""


def _call_name(node):
    """`item` for a call `room.item(...)`, else None."""
    if isinstance(node, ast.Call) and isinstance(node.func, ast.Attribute) and isinstance(node.func.value, ast.Name):
        return node.func.attr if node.func.value.id == "room" else None
    return None


def _roles(tree):
    """{id of a string constant: "item" or "scenery" or "docstring"} for the constants that are words."""
    roles = {}

    def mark(node, role):
        if isinstance(node, ast.Constant) and isinstance(node.value, str):
            roles[id(node)] = role

    for node in ast.walk(tree):
        if isinstance(node, (ast.Module, ast.FunctionDef, ast.ClassDef)) and node.body and isinstance(node.body[0], ast.Expr):
            mark(node.body[0].value, "docstring")
        name = _call_name(node)
        if name in ("item", "multi") and node.args:
            mark(node.args[0], "item")
        elif name == "scenery":
            for argument in node.args:
                mark(argument, "scenery")
        elif name == "second_visit":
            for keyword in node.keywords:
                elements = getattr(keyword.value, "elts", [])
                for element in elements:
                    if keyword.arg == "drop":
                        mark(element, "item")
                    elif keyword.arg in ("later", "added") and isinstance(element, ast.Tuple):
                        position = 0 if keyword.arg == "later" else 1
                        if len(element.elts) > position:
                            mark(element.elts[position], "item")
    return roles


def word_changes(baked_source, source):
    """({old item word: new}, [(old scenery word, new)]) between two scripts that differ only in words."""
    baked_tree, tree = ast.parse(baked_source), ast.parse(source)
    roles = _roles(baked_tree)
    items, scenery = {}, []

    def compare(a, b, line="?"):
        line = getattr(b, "lineno", line)
        if type(a) is not type(b):
            raise Refused(f"line {line} differs from the baked script")
        if isinstance(a, list):
            if len(a) != len(b):
                raise Refused(f"line {line}: the script has {len(b)} where the baked one had {len(a)}")
            for x, y in zip(a, b):
                compare(x, y, line)
            return
        if not isinstance(a, ast.AST):
            if a != b:
                raise Refused(f"line {line} changes {a!r} to {b!r}")
            return
        role = roles.get(id(a))
        if isinstance(a, ast.Constant) and role:
            if not isinstance(b.value, str):
                raise Refused(f"line {line}: a word is no longer text")
            if role == "item":
                items.setdefault(a.value, set()).add(b.value)
            elif role == "scenery":
                scenery.append((a.value, b.value))
            return
        if isinstance(a, ast.Constant) and (type(a.value) is not type(b.value) or a.value != b.value):
            raise Refused(f"line {line} changes {a.value!r} to {b.value!r}, which is not a word")
        for (field, x), (_, y) in zip(ast.iter_fields(a), ast.iter_fields(b)):
            if field != "ctx":
                compare(x, y, line)

    compare(baked_tree, tree)
    renames = {}
    for old, new in items.items():
        if len(new) > 1:
            raise Refused(f"'{old}' is renamed in one place but not in another: {sorted(new)}")
        renames[old] = new.pop()
    became = {}
    for old, new in renames.items():
        became.setdefault(new, []).append(old)
    doubled = {new: olds for new, olds in became.items() if len(olds) > 1}
    if doubled:
        raise Refused(f"two words would become one: {doubled}")
    for old, new in list(renames.items()) + scenery:
        if old != new and not WORD.fullmatch(new):
            raise Refused(f"'{new}' is not a word of lower-case letters")
    return {old: new for old, new in renames.items() if old != new}, scenery


def _read(path, mode="r"):
    with open(path, mode) as file:
        return file.read()


def symbol_changes(game, number, report, renames):
    """{old symbol: new symbol} for the items, multi-part groups and pieces whose words change."""
    rules = GAMES[game]
    symbols = {}
    for lines in report["visits"].values():
        for line in lines:
            word, symbol = line["word"], line["symbol"]
            if word not in renames:
                continue
            new = renames[word]
            if line["kind"] == "item":
                if symbol != rules.item_symbol(word, number):
                    raise Refused(f"{symbol} is not named after its word '{word}'")
                symbols[symbol] = rules.item_symbol(new, number)
            elif line["kind"] == "piece":
                group, new_group = word.replace(" ", "_"), new.replace(" ", "_")
                k = next((k for k in range(1, 100) if rules.piece_symbol(group, k, number) == symbol), None)
                if k is None:
                    raise Refused(f"the piece {symbol} is not named after its group '{word}'")
                symbols[symbol] = rules.piece_symbol(new_group, k, number)
                symbols[group] = new_group
    return symbols


def _rewrite_layout(text, symbols, renames_by_symbol):
    """The layout with every entry's symbol, picture and word renamed; nothing else in it changes."""
    pictures = dict(symbols)
    pictures.update({old + "_moved": new + "_moved" for old, new in symbols.items()})

    def line(match_line):
        found = dict((key, unescape(value[1:-1])) for key, value in ATTRIBUTE.findall(match_line))
        name = found.get("name")

        def attribute(match):
            key, value = match[1], unescape(match[2][1:-1])
            if key == "name" and value in symbols:
                value = symbols[value]
            elif key == "art" and value in pictures:
                value = pictures[value]
            elif key == "item_name" and name in renames_by_symbol:
                value = renames_by_symbol[name]
            else:
                return match[0]
            return f"{key}={quoteattr(value)}"

        return ATTRIBUTE.sub(attribute, match_line)

    return "\n".join(line(text_line) for text_line in text.split("\n"))


def _picture_moves(folder, symbols, negative_suffix):
    """[(old path, new path)] of every picture of a renamed symbol: its own, moved, panel and negative."""
    moves = []
    for old, new in symbols.items():
        for suffix in ("", "_moved", "_hud", negative_suffix):
            for extension in PICTURE_TYPES:
                path = os.path.join(folder, old + suffix + extension)
                if os.path.exists(path):
                    moves.append((path, os.path.join(folder, new + suffix + extension)))
    return moves


def _named_elsewhere(repo, game, symbols, own_files):
    """Tracked files other than the room's own that name an old symbol or one of its pictures: renaming would
    leave them pointing at nothing. Another game's rooms have symbols of their own."""
    others = [os.path.join("content", "modules", g) + os.sep for g in GAMES if g != game]
    others += [os.path.join("art", "baked", g) + os.sep for g in GAMES if g != game]
    found = []
    for old in symbols:
        named = re.compile(rf"(?<![A-Za-z0-9_]){re.escape(old)}(_moved|_hud|_neg|_hud_neg)?(?![A-Za-z0-9_])")
        listed = subprocess.run(["git", "-C", repo, "grep", "-l", "-I", "-F", old], capture_output=True, text=True)
        for path in listed.stdout.splitlines():
            if os.path.join(repo, path) in own_files or any(path.startswith(o) for o in others):
                continue
            if named.search(_read(os.path.join(repo, path), "rb").decode(errors="replace")):
                found.append(f"{path} names {old}")
    return found


def baked_script(repo, script, baked_hash, hash_of):
    """The text of the script as it was baked: the committed version whose hash is the report's, or None."""
    path = os.path.relpath(script, repo)
    commits = subprocess.run(["git", "-C", repo, "log", "--format=%H", "--", path], capture_output=True, text=True).stdout.split()
    for commit in commits:
        shown = subprocess.run(["git", "-C", repo, "show", f"{commit}:{path}"], capture_output=True)
        if shown.returncode == 0 and hash_of(shown.stdout) == baked_hash:
            return shown.stdout.decode()
    return None


def rename_words(repo, game, number, script, hash_of):
    """Renames a baked room's words to its script's; returns [(old, new)] of what changed, or None when the room is
    as baked. Raises Refused when more than words changed."""
    report_path = os.path.join(repo, "art", "baked", game, f"{number}.json")
    report = json.loads(_read(report_path))
    source = _read(script, "rb")
    if hash_of(source) == report["hash"]:
        return None
    baked = baked_script(repo, script, report["hash"], hash_of)
    if baked is None:
        raise Refused("no committed version of the script matches the bake (or the kit changed since)")
    renames, scenery = word_changes(baked, source.decode())
    symbols = symbol_changes(game, number, report, renames)
    module = os.path.join(repo, "content", "modules", game)
    layouts = {key: os.path.join(module, "layouts", "rooms", f"{key}.xml") for key in report["visits"]}
    folder = os.path.join(module, "pictures", "rooms", str(number))
    moves = _picture_moves(folder, symbols, GAMES[game].negative_suffix)
    leaving = {old for old, _ in moves}
    clashes = [new for _, new in moves if os.path.exists(new) and new not in leaving]
    if clashes:
        raise Refused(f"a picture is already named {os.path.basename(clashes[0])}")
    # A group's name (Ashgrove's "eggs") is no symbol of its own outside the layout.
    reported = {line["symbol"] for lines in report["visits"].values() for line in lines}
    elsewhere = _named_elsewhere(repo, game, [s for s in symbols if s in reported], set(layouts.values()) | {report_path} | leaving)
    if elsewhere:
        raise Refused("; ".join(elsewhere))

    words_by_symbol = {line["symbol"]: renames[line["word"]] for lines in report["visits"].values() for line in lines if line["kind"] == "item" and line["symbol"] in symbols}
    for path in layouts.values():
        text = _read(path)
        with open(path, "w") as out:
            out.write(_rewrite_layout(text, symbols, words_by_symbol))
    # Through a name of their own first, so that words that swap do not overwrite each other's pictures.
    for old, new in moves:
        os.rename(old, new + ".renaming")
    for _, new in moves:
        os.rename(new + ".renaming", new)
    for lines in report["visits"].values():
        for line in lines:
            if line["symbol"] in symbols:
                line["picture"] = line["picture"].replace(line["symbol"], symbols[line["symbol"]], 1)
                line["symbol"] = symbols[line["symbol"]]
                line["word"] = renames[line["word"]]
    words = dict(scenery)
    report["scenery"] = sorted(set(words.get(word, word) for word in report["scenery"]))
    report["hash"] = hash_of(source)
    with open(report_path, "w") as out:
        json.dump(report, out, indent=1, sort_keys=True)
    return sorted(renames.items()) + [pair for pair in scenery if pair[0] != pair[1]]
