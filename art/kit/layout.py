"""Writing a visit's scene layout: the background, the item entries in their order with the overlay and the
gems among them, each placed in stage units. Plain Python, so that the content check can share it."""
from xml.sax.saxutils import quoteattr

PLACEMENT = ("pX", "pY", "sX", "sY", "alpha", "rot")


def number(value):
    # Eight places keep opacities such as 0.859375 exact.
    text = f"{value:.8f}".rstrip("0").rstrip(".")
    return text if text not in ("-0", "") else "0"


def _attributes(pairs):
    return " ".join(f"{key}={quoteattr(str(value))}" for key, value in pairs)


def _placement(entry):
    return [("pX", number(entry["x"])), ("pY", number(entry["y"])), ("sX", "1"), ("sY", "1"), ("alpha", number(entry.get("alpha", 1))), ("rot", "0")]


def entry_line(entry, words_in_layout, indent="  "):
    kind = entry["type"]
    pairs = [("type", kind), ("name", entry["name"])]
    if entry.get("art") and entry["art"] != entry["name"]:
        pairs.append(("art", entry["art"]))
    if kind == "it" and words_in_layout:
        pairs.append(("item_name", entry["word"]))
    if kind in ("it", "itmulti"):
        pairs.append(("active", "0"))
    if kind == "itmulti":
        lines = [f"{indent}<asset {_attributes(pairs)}>"]
        for piece in entry["pieces"]:
            piece_pairs = [("type", "it"), ("name", piece["name"])]
            if piece.get("art") and piece["art"] != piece["name"]:
                piece_pairs.append(("art", piece["art"]))
            lines.append(f"{indent}  <multi {_attributes(piece_pairs + _placement(piece))}/>")
        lines.append(f"{indent}</asset>")
        return "\n".join(lines)
    return f"{indent}<asset {_attributes(pairs + _placement(entry))}/>"


def write_layout(path, entries, words_in_layout):
    lines = ["<data>"] + [entry_line(e, words_in_layout) for e in entries] + ["</data>", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


def write_symbols(path, centred_pictures):
    lines = ["<symbols>"] + [f'  <picture name="{name}" origin="center"/>' for name in centred_pictures] + ["</symbols>", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


def read_layout(path):
    """The entries of a layout as dicts, pieces under "pieces"; for the content check."""
    import xml.etree.ElementTree as tree

    entries = []
    for asset in tree.parse(path).getroot():
        entry = dict(asset.attrib)
        entry["pieces"] = [dict(m.attrib) for m in asset.findall("multi")]
        entries.append(entry)
    return entries
