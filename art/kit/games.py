"""What differs between the three games' rooms: symbol patterns, how pictures are placed, the panel's top edge,
which entries a first visit's rounds can choose, and the mood of the lighting used for panel pictures."""


class Game:
    # What most games do; each game's row below names only where it differs.
    DEFAULTS = dict(
        panel_top=488,
        centred=False,
        decoration="bd",
        words_in_layout=True,
        negative_suffix="_neg",
        piece_pattern="{group}_{room}_{k}",
    )

    def __init__(self, name, **values):
        self.name = name
        self.__dict__.update(self.DEFAULTS)
        self.__dict__.update(values)

    def item_symbol(self, word, room):
        return f"{word.replace(' ', '_')}_item_{room}"

    def piece_symbol(self, group, k, room):
        return self.piece_pattern.format(group=group, k=k, room=room)


GAMES = {
    "ashgrove": Game(
        "ashgrove",
        first_visit_choosable=34,
        studio_key="#ffd8a8",
        studio_fill="#a8b8d8",
    ),
    "fernhollow": Game(
        "fernhollow",
        panel_top=490,
        first_visit_choosable=35,
        centred=True,
        decoration="g",
        words_in_layout=False,
        negative_suffix="_hud_neg",
        piece_pattern="{group}_{k}_item_{room}",
        studio_key="#d8e8ff",
        studio_fill="#a890d8",
    ),
    "briarstone": Game(
        "briarstone",
        first_visit_choosable=99,
        studio_key="#ffe0b0",
        studio_fill="#b0d0c0",
    ),
}
