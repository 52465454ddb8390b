"""Which overlays a findable thing is drawn beneath, by where a visit's layout puts the overlays and the gems among
the item entries. An overlay covers whatever comes before it in the layout, even a thing standing in front of it,
so the placing has to count that thing hidden where the overlay's outline passes over it."""


def overlays_over(room, visit, index=None, gem_position=None):
    """Names of the overlays drawn over an item entry (`index`) or a gem (its `gem_position`) in a visit."""
    shape = room.shape.get(visit, {})
    main, second = f"deco_{room.number}_1", f"deco_{room.number}_2"
    shown = [name for name, visits in room.overlay_visits.items() if visit in visits]
    after, gems_after = shape.get("overlay_after"), shape.get("gems_after")
    over = []
    if main in shown:
        if index is not None:
            beneath = after is None or index <= after
        elif shape.get("overlay_last"):
            beneath = True
        elif gems_after is not None:
            # The overlays at an entry come before the gems at the same entry.
            beneath = after is None or gems_after < after
        else:
            beneath = after is None and gem_position < shape.get("gems_under_overlay", 0)
        if beneath:
            over.append(main)
    second_after = shape.get("second_overlay_after")
    if second in shown and second_after is not None:
        if index is not None:
            beneath = index <= second_after
        else:
            beneath = gems_after is not None and gems_after < second_after
        if beneath:
            over.append(second)
    return over
