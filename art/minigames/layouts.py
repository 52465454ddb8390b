"""Writes the layouts of Ashgrove's four swap puzzles, each the photo of its room, for every room whose photo is
there. (The memory boards need no files: each is made from its room's layout when it is opened.)

usage: python3 art/minigames/layouts.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

PUZZLES = [("SwapPuzzle1", 8, True), ("SwapPuzzle2", 9, False), ("SwapPuzzle3", 7, False),
           ("SwapPuzzle4", 6, False)]
# The story step of the first puzzle, whose tutorial shows until that step has stars.
FIRST_PUZZLE_STEP = 2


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


def main():
    made = []
    for name, room, tutorial in PUZZLES:
        if not has_picture("ashgrove", f"deco_{room}_0"):
            print(f"room {room} has no photo yet; {name} is left as it is")
            continue
        write("ashgrove", name, puzzle(room, tutorial))
        made.append(name)
    print(f"ashgrove: {', '.join(made) or 'nothing'}")


main()
