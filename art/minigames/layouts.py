"""Writes the mini-games' layouts that are made from rooms: each memory board from the layout of its room (its
background and overlay, and the room's first findable items as cards, each starting where the item lies in the
room), and the four swap puzzles of Ashgrove, each the photo of its room. Run it again after a room's layout
changes.

usage: python3 art/minigames/layouts.py [GAME...]
"""
import os
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

# Board name, room, cards, where the room's overlay goes (after how many cards; None for no overlay), tutorial.
BOARDS = {
    "ashgrove": [("Memory_1", 4, 35, 34, "MemoCardTutorial"), ("Memory_2", 5, 35, None, None),
                 ("Memory_3", 10, 35, None, None)],
    "fernhollow": [("MemoryOne", 3, 35, None, None), ("MemoryTwo", 9, 35, None, None),
                   ("MemoryThree", 11, 35, None, None)],
    "briarstone": [(f"Memory_{room}", room, 30, 0, None) for room in range(1, 15)],
}
# Fernhollow's boards show one picture of their own, not the room's.
GLADE = '  <asset type="g" name="mem_deco" pX="512" pY="300" sX="1" sY="1" alpha="1" rot="0"/>'
PUZZLES = [("SwapPuzzle1", 8, True), ("SwapPuzzle2", 9, False), ("SwapPuzzle3", 7, False),
           ("SwapPuzzle4", 6, False)]
# The story step of the first puzzle, whose tutorial shows until that step has stars.
FIRST_PUZZLE_STEP = 2


def room_layout(game, room):
    path = os.path.join(REPO, "content", "modules", game, "layouts", "rooms", f"{room}.xml")
    if not os.path.exists(path):
        return None
    return ElementTree.parse(path).getroot()


def picture_line(asset):
    return (f'  <asset type="bd" name="{asset.get("name")}" pX="{asset.get("pX")}" pY="{asset.get("pY")}" '
            f'sX="1" sY="1" alpha="1" rot="0"/>')


def card_line(item):
    return (f'  <asset type="m" name="{item.get("name")}_hud" item_name="{item.get("item_name")}" active="0" '
            f'pX="{item.get("pX")}" pY="{item.get("pY")}" sX="1" sY="1" alpha="1" rot="0"/>')


def board(game, room, cards, overlay_after, tutorial):
    layout = room_layout(game, room)
    if layout is None:
        return None
    items = [asset for asset in layout if asset.get("type") == "it"][:cards]
    if len(items) < cards:
        raise SystemExit(f"{game} room {room} has {len(items)} items, fewer than the board's {cards} cards")
    pictures = {asset.get("name"): asset for asset in layout if asset.get("type") == "bd"}
    lines = []
    if game == "fernhollow":
        lines.append(GLADE)
    else:
        lines.append(picture_line(pictures[f"deco_{room}_0"]))
    overlay = pictures.get(f"deco_{room}_1")
    for index, item in enumerate(items):
        if overlay is not None and overlay_after == index:
            lines.append(picture_line(overlay))
        lines.append(card_line(item))
    root = f'<data tutorial="{tutorial}">' if tutorial else "<data>"
    return "\n".join([root, *lines, "</data>", ""])


def puzzle(room, tutorial):
    root = f'<data tutorial="PuzzleTutorial" tutorialStep="{FIRST_PUZZLE_STEP}">' if tutorial else "<data>"
    place = 'sX="1" sY="1" alpha="1" rot="0"'
    return "\n".join([
        root,
        f'  <asset type="bd" name="bg_puzzle" pX="0" pY="0" w="1024" h="600" {place}/>',
        f'  <asset type="b" name="deco_{room}_0" pX="0" pY="0" w="1024" h="600" {place}/>',
        f'  <asset type="bd" name="wood" pX="0" pY="0" w="1024" h="600" {place}/>',
        '  <asset type="main_btn" name="puzzle_skip_btn" btnName="on_skip_puzzle" pX="510" pY="570" sX=".7" '
        'sY=".7" w="235" h="91" alpha="1" rot="0">',
        '    <btnText text="Skip" font="_AldineBt" size="50" color="0xffffff" align="center" width="1" pX="-50" '
        'pY="-35"/>',
        "  </asset>",
        "</data>",
        "",
    ])


def has_picture(game, name):
    """Whether the game's module has a picture of that name, in any folder."""
    for _, _, files in os.walk(os.path.join(REPO, "content", "modules", game, "pictures")):
        if any(os.path.splitext(f)[0].removesuffix("@1x") == name for f in files):
            return True
    return False


def write(game, name, text):
    folder = os.path.join(REPO, "content", "modules", game, "layouts", "minigames")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".xml"), "w") as f:
        f.write(text)


def main(games):
    for game in games:
        made = []
        for name, room, cards, overlay_after, tutorial in BOARDS[game]:
            text = board(game, room, cards, overlay_after, tutorial)
            if text is None:
                print(f"{game}: room {room} has no layout yet; {name} is left as it is")
                continue
            write(game, name, text)
            made.append(name)
        if game == "ashgrove":
            for name, room, tutorial in PUZZLES:
                if not has_picture(game, f"deco_{room}_0"):
                    print(f"{game}: room {room} has no photo yet; {name} is left as it is")
                    continue
                write(game, name, puzzle(room, tutorial))
                made.append(name)
        print(f"{game}: {', '.join(made) or 'nothing'}")


main(sys.argv[1:] or list(BOARDS))
