"""What each room's layout must hold: counts of item entries, the multi-part item, the gems, where the overlays
stand, and which entries a round can choose (so which must be found easily and which need panel pictures).

`items` counts the item entries (single items and the multi-part item together); `multi` is (entry index, pieces);
`overlay_after` is the entry index after which the overlay comes ("items" for after all items, "last" for the very
end); `gems_after` likewise ("items" after all items and the overlay). `choosable` is the highest entry index any
round can ask for; `panel` the highest one whose panel picture a round or memory board can show; `negatives`
whether negative panel pictures are needed. A second visit's `moved` counts the single items, the pieces and the
gems that lie elsewhere than in the first visit, each rendered again where it now lies.
"""

ASHGROVE = {
    "1": dict(items=42, multi=(41, 5), gems=["gem_1_1", "gem_1_2"], overlay_after=None, choosable=34, negatives=True),
    "1_2": dict(items=41, multi=(40, 5), gems=["gem_1_1", "gem_1_2"], overlay_after=None, choosable=30, negatives=False, first="1", moved=(22, 2, 1)),
    "2": dict(items=42, multi=(41, 5), gems=[f"gem_2_{k}" for k in range(1, 5)], overlay_after="items", choosable=34, negatives=False),
    "2_2": dict(items=47, multi=(46, 5), gems=[f"gem_2_{k}" for k in range(1, 5)], overlay_after="items", choosable=30, negatives=True, first="2", moved=(17, 0, 4)),
    "3": dict(items=37, multi=None, gems=[f"gem_3_{k}" for k in range(1, 6)], overlay_after="items", choosable=34, negatives=False),
    "3_2": dict(items=40, multi=None, gems=[f"gem_3_{k}" for k in range(1, 6)], overlay_after="items", choosable=30, negatives=False, first="3", moved=(16, 0, 5)),
    "4": dict(items=40, multi=None, gems=["gem_1_1", "gem_2_4", "gem_3_4", "gem_3_3"], overlay_after=33, choosable=34, negatives=True),
    "5": dict(items=40, multi=None, gems=[f"gem_5_{k}" for k in range(1, 4)], overlay_after="items", choosable=34, negatives=True),
    "5_2": dict(items=44, multi=None, gems=[f"gem_5_{k}" for k in range(1, 4)], overlay_after="last", gems_after=30, choosable=30, negatives=False, first="5", moved=(19, 0, 3)),
    "6": dict(items=41, multi=None, gems=["gem_6_1", "gem_6_2", "gem_6_3", "gem_4"], overlay_after=37, choosable=34, negatives=True),
    "6_2": dict(items=42, multi=None, gems=["gem_6_1", "gem_6_2", "gem_6_3", "gem_4"], overlay_after=34, gems_after=16, choosable=30, negatives=False, first="6", second_overlay_after=40, new_at=[11], moved=(15, 0, 4)),
    "7": dict(items=37, multi=None, gems=[f"gem_7_{k}" for k in range(1, 5)], overlay_after=None, choosable=34, negatives=False, dimmed=(4, 0.80859375)),
    "8": dict(items=36, multi=None, gems=[f"gem_8_{k}" for k in range(1, 4)], overlay_after=None, choosable=34, negatives=False),
    "9": dict(items=39, multi=None, gems=[f"gem_9_{k}" for k in range(1, 4)], overlay_after=None, choosable=34, negatives=True),
    "10": dict(items=42, multi=None, gems=[f"gem_10_{k}" for k in range(1, 5)], overlay_after=None, choosable=34, negatives=True),
}

ROOMS = {"ashgrove": ASHGROVE}
PANEL_TOP = {"ashgrove": 488, "fernhollow": 490, "briarstone": 488}
CENTRED = {"ashgrove": False, "fernhollow": True, "briarstone": False}


def _fernhollow():
    """Thirty-six item entries in every room (thirty-seven in room 11), the overlay over all of them."""
    gems = {4: [f"gem_4_{k}" for k in range(1, 5)], 6: [f"gem_6_{k}" for k in range(1, 4)], 8: ["gem_8_1"]}
    gems.update({n: [f"gem_{n}_{k}" for k in range(1, 4)] for n in (9, 11, 13, 14)})
    gems[12] = [f"gem_12_{k}" for k in range(2, 6)]
    multis = {1: (35, 3), 4: (35, 3), 5: (35, 3), 7: (35, 5)}
    negatives = {1: True, 2: True, 5: True, 6: True, 10: True, 12: True, 14: True}
    decoys = {11: [f"paj_{k}_11" for k in range(1, 5)], 12: [f"paj_{k}_12" for k in range(1, 5)], 14: [f"paj_{k}_14" for k in (1, 2, 3, 5)]}
    rooms = {}
    for n in range(1, 15):
        rooms[str(n)] = dict(
            items=37 if n == 11 else 36, multi=multis.get(n), gems=gems.get(n, []), decoys=decoys.get(n, []),
            overlay_after="items", choosable=35, negatives=negatives.get(n, False),
        )
    rooms["13"]["dimmed"] = (None, 0.83984375)
    for n in (3, 4, 12):
        second = dict(rooms[str(n)], choosable=30, first=str(n), decoys=[], negatives=False)
        rooms[f"{n}_2"] = second
    rooms["3_2"]["moved"] = (35, 0, 0)
    rooms["4_2"]["moved"] = (31, 2, 3)
    rooms["12_2"]["moved"] = (34, 0, 4)
    # The second visit of room 4 draws its first gem under the overlay.
    rooms["4_2"]["gems_under_overlay"] = 1
    return rooms


def _briarstone():
    counts = {2: 37, 5: 37, 11: 37, 13: 38}
    return {str(n): dict(items=counts.get(n, 36), multi=None, gems=[], overlay_after="items", choosable=99, negatives=False) for n in range(1, 15)}


ROOMS["fernhollow"] = _fernhollow()
ROOMS["briarstone"] = _briarstone()


def _panel_limits():
    """Ashgrove's and Fernhollow's first visits show pictures up to entry 34 (the arcade's last word entries need
    none); a Briarstone round may ask for any entry, so every one needs its picture."""
    for game, rooms in ROOMS.items():
        for needs in rooms.values():
            needs.setdefault("panel", needs["items"] - 1 if game == "briarstone" else min(needs["choosable"], 34))


_panel_limits()
