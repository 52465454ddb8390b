"""What each room's layout must hold: counts of item entries, the multi-part item, the gems, where the overlays
stand, and which entries a round can choose (so which must be found easily and which need panel pictures).

`items` counts the item entries (single items and the multi-part item together); `multi` is (entry index, pieces);
`overlay_after` is the entry index after which the overlay comes ("items" for after all items, "last" for the very
end); `gems_after` likewise ("items" after all items and the overlay). `choosable` is the highest entry index any
round can ask for; `negatives` whether negative panel pictures are needed.
"""

ASHGROVE = {
    "1": dict(items=42, multi=(41, 5), gems=["gem_1_1", "gem_1_2"], overlay_after=None, choosable=34, negatives=True),
    "1_2": dict(items=41, multi=(40, 5), gems=["gem_1_1", "gem_1_2"], overlay_after=None, choosable=30, negatives=False, first="1"),
    "2": dict(items=42, multi=(41, 5), gems=[f"gem_2_{k}" for k in range(1, 5)], overlay_after="items", choosable=34, negatives=False),
    "2_2": dict(items=47, multi=(46, 5), gems=[f"gem_2_{k}" for k in range(1, 5)], overlay_after="items", choosable=30, negatives=True, first="2"),
    "3": dict(items=37, multi=None, gems=[f"gem_3_{k}" for k in range(1, 6)], overlay_after="items", choosable=34, negatives=False),
    "3_2": dict(items=40, multi=None, gems=[f"gem_3_{k}" for k in range(1, 6)], overlay_after="items", choosable=30, negatives=False, first="3"),
    "4": dict(items=40, multi=None, gems=["gem_1_1", "gem_2_4", "gem_3_4", "gem_3_3"], overlay_after=33, choosable=34, negatives=True),
    "5": dict(items=40, multi=None, gems=[f"gem_5_{k}" for k in range(1, 4)], overlay_after="items", choosable=34, negatives=True),
    "5_2": dict(items=44, multi=None, gems=[f"gem_5_{k}" for k in range(1, 4)], overlay_after="last", gems_after=30, choosable=30, negatives=False, first="5"),
    "6": dict(items=41, multi=None, gems=["gem_6_1", "gem_6_2", "gem_6_3", "gem_4"], overlay_after=37, choosable=34, negatives=True),
    "6_2": dict(items=42, multi=None, gems=["gem_6_1", "gem_6_2", "gem_6_3", "gem_4"], overlay_after=34, gems_after=16, choosable=30, negatives=False, first="6", second_overlay_after=40),
    "7": dict(items=37, multi=None, gems=[f"gem_7_{k}" for k in range(1, 5)], overlay_after=None, choosable=34, negatives=False, dimmed=(4, 0.80859375)),
    "8": dict(items=36, multi=None, gems=[f"gem_8_{k}" for k in range(1, 4)], overlay_after=None, choosable=34, negatives=False),
    "9": dict(items=39, multi=None, gems=[f"gem_9_{k}" for k in range(1, 4)], overlay_after=None, choosable=34, negatives=True),
    "10": dict(items=42, multi=None, gems=[f"gem_10_{k}" for k in range(1, 5)], overlay_after=None, choosable=34, negatives=True),
}

ROOMS = {"ashgrove": ASHGROVE}
PANEL_TOP = {"ashgrove": 488, "fernhollow": 490, "briarstone": 488}
CENTRED = {"ashgrove": False, "fernhollow": True, "briarstone": False}
