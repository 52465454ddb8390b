"""The content check's rules for words that a player would take for another thing in the room: a look-alike word
(told "oil lamp" beside lanterns), a wallpaper's motif (lyres), an icon or model of the scenery, and what another
item's picture shows besides itself (the fish on a fishing rod, the plate under a teacup). They read the bake
report's record of where each thing came from."""
import re

from check_rooms import CENTRED, _head, _same_noun, _singular

# Families of words that a player takes for one thing: told one, they may tap any other of its family.
LOOK_ALIKES = (
    ("lamp", "lantern", "oil lamp", "lamp post", "street lamp"),
    ("candle", "candlestick", "candelabra", "candle holder"),
    ("clock", "mantel clock", "grandfather clock", "wall clock", "alarm clock", "clock face"),
    ("moon", "crescent", "crescent moon"),
    ("mug", "tankard"),
    ("jug", "pitcher", "ewer"),
    ("goblet", "chalice"),
    ("boat", "sailboat", "rowboat", "skiff"),
    ("bag", "handbag", "purse"),
)

# What an icon's picture shows besides the thing it is used for, each a thing a player could be asked for.
SHOWS = {
    "noto:fishing-pole": ("fish",),
    "noto:nest-with-eggs": ("egg",),
    "noto:shortcake": ("strawberry",),
    "noto:sewing-needle": ("thread",),
    "noto:poultry-leg": ("bone",),
    "noto:crossed-swords": ("sword",),
    "noto:wrapped-gift": ("ribbon",),
    "noto:bouquet": ("flower",),
}


def _families(word):
    """The look-alike families a word belongs to, as a whole or by its head noun ("brass lantern")."""
    whole = " ".join(_singular(w) for w in word.split())
    return {k for k, family in enumerate(LOOK_ALIKES) if whole in family or _head(word) in family}


def _taken_for(word, other):
    """True when a player told `word` might take `other` for it: the same word, the same noun, or look-alikes."""
    whole = " ".join(_singular(w) for w in word.split())
    other_whole = " ".join(_singular(w) for w in other.split())
    return whole == other_whole or _same_noun(word, other) or bool(_families(word) & _families(other))


def check_look_alikes(room, choosable, words, scenery):
    """A word a round can ask for has no look-alike among the room's other words and scenery: told "oil lamp"
    beside lanterns, the player cannot tell which is meant."""
    told = set()
    for word in choosable:
        for other in words + sorted(scenery):
            # A shared head noun is the head-noun rule's to report.
            if other != word and _families(word) & _families(other) and not _same_noun(word, other) and (other, word) not in told:
                told.add((word, other))
                room.fault(f"'{word}' and '{other}' look alike to a player")


# Words in the names of models' parts that name a shape, not a thing.
SHAPE_WORDS = {"plane", "cube", "cylinder", "sphere", "circle", "torus", "bezier", "curve", "mesh", "object", "default", "group"}


def part_words(name):
    """A model part's name as a player would say it: "top_teapot_Plane.011" is "top teapot", and a name given
    twice over, as object and mesh ("Stick_of_Butter_Stick_of_butter"), is said once."""
    words = [w.lower() for w in re.findall(r"[A-Z]?[a-z]+|[A-Z]+(?![a-z])", name)]
    words = [w for w in words if w not in SHAPE_WORDS and len(w) > 1]
    half = len(words) // 2
    if words and len(words) % 2 == 0 and words[:half] == words[half:]:
        words = words[:half]
    return " ".join(words)


def _source_shows(report, source):
    """(the source's own name, [what else its picture shows]): an icon's name and what `SHOWS` adds, or a model's
    name and its parts' names."""
    if source.split(":")[0] in ("noto", "game-icons"):
        return source.split(":", 1)[1].replace("-", " "), list(SHOWS.get(source, ()))
    name = report.get("models", {}).get(source, {}).get("name", "").lower()
    parts = [part_words(part) for part in report.get("modelParts", {}).get(source, [])]
    # The part named like the model is the model itself ("cup" of a cup and saucer).
    return name, [thing for thing in dict.fromkeys(parts) if thing and not (name and _taken_for(name, thing))]


def shown_things(report):
    """(what shows it, a thing) for what the room's pictures show besides its named things: wallpaper motifs, the
    icons and models of the scenery, and what an item's picture shows besides itself, by the symbol of that item."""
    shown = [("the wallpaper", motif.replace("-", " ")) for motif in report.get("motifs", [])]
    for source in report.get("scenerySources", []):
        name, parts = _source_shows(report, source)
        shown += [("the scenery", thing) for thing in [name, *parts] if thing]
    for symbol, source in sorted(report.get("sources", {}).items()):
        shown += [(symbol, thing) for thing in _source_shows(report, source)[1]]
    return shown


def check_shown(room, expected):
    """A word a round can ask for is not a thing that the room's pictures show elsewhere: lyres on the wallpaper
    beside the item "lyre", the fish on a fishing rod beside the item "fish"."""
    shown = shown_things(room.report)
    centred = CENTRED[room.game]
    for index, entry in enumerate(room.items()):
        if index > expected["choosable"]:
            break
        symbols = [p.get("name") for p in entry.findall("multi")] if entry.get("type") == "itmulti" else [entry.get("name")]
        if entry.get("type") == "itmulti" or centred:
            word = re.sub(rf"_item_{room.number}$", "", entry.get("name")).replace("_", " ")
        else:
            word = entry.get("item_name")
        for where, thing in shown:
            if where not in symbols and _taken_for(word, thing):
                room.fault(f"'{word}' is also shown by {where}: {thing}")
