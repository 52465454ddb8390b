"""Each game's colours for its mini-games: Ashgrove parchment, brass and dark wood; Fernhollow teal, violet and
silver by moonlight; Briarstone honey, terracotta and green. The gem colours are the same five in every game (the
goals name them), each tinted toward its game's light."""

# Gem body colours: light, mid and deep, by type.
GEMS = {
    "ashgrove": {
        "red": ("#ff8a7a", "#c81e24", "#5e0a10"),
        "green": ("#9cf0a8", "#1c9a4a", "#07401e"),
        "yellow": ("#fff2a8", "#e8b424", "#7a4e06"),
        "blue": ("#9cc4ff", "#2458cc", "#0c1f5c"),
        "purple": ("#e2b0ff", "#8a34c4", "#3a0c5c"),
    },
    "fernhollow": {
        "red": ("#ffa8c0", "#d0284e", "#54082a"),
        "green": ("#a8ffe0", "#14a48a", "#033e3a"),
        "yellow": ("#fffbd0", "#e6d25a", "#6e6420"),
        "blue": ("#b8dcff", "#3070e0", "#0c1a60"),
        "purple": ("#f0c8ff", "#9048e0", "#32106a"),
    },
    "briarstone": {
        "red": ("#ffb08a", "#d83a22", "#6a140a"),
        "green": ("#c8f098", "#48a830", "#163e0a"),
        "yellow": ("#fff0a0", "#f4b81c", "#8a5a04"),
        "blue": ("#a8d4ff", "#2e6ed2", "#0e2660"),
        "purple": ("#e8b8f8", "#9a42b8", "#40124e"),
    },
}

GAMES = {
    "ashgrove": dict(
        setting=("#fff0b8", "#d9aa4a", "#6e4a14"),  # brass
        wood=("#6a4226", "#3e2414", "#24140a"),
        paper=("#f4e6c4", "#e2cc98", "#b89868"),
        ink="#3a2410",
        accent="#b12a2b",
        glow="#ffe6a0",
        font="Vollkorn",
        weight="900",
        tiles=["#f4e8c8", "#ead29c", "#dcb65c", "#c9963a", "#b8742e", "#9c5a2a", "#7c4628", "#5e3a22",
               "#4a2c1a", "#38200f", "#f0c850"],
    ),
    "fernhollow": dict(
        setting=("#ffffff", "#b8c4d4", "#4a5468"),  # silver
        wood=("#1c4a58", "#10303e", "#081a24"),     # deep teal
        paper=("#d8e4ee", "#a8bcd0", "#6a7c98"),
        ink="#0c1c2a",
        accent="#9a6ae0",
        glow="#d8e8ff",
        font="Vollkorn",
        weight="600",
        violet=("#7a4ab8", "#3e2468", "#1e1036"),
        tiles=[],
    ),
    "briarstone": dict(
        setting=("#ffe2b0", "#cc7048", "#5e2a14"),  # terracotta
        wood=("#8a5a2a", "#5e3a1a", "#34200c"),
        paper=("#fbeec0", "#f0d890", "#c8a860"),
        ink="#3a2208",
        accent="#5a8a2a",
        glow="#fff0b0",
        font="Comic Neue",
        weight="700",
        leaf=("#a8d468", "#5e9a2e", "#2a4e14"),
        tiles=["#fbf0c4", "#f6d068", "#eca63c", "#dc8450", "#c4623a", "#a44a2e", "#a8c070", "#74a04a",
               "#527e38", "#3c5e2c", "#ffcc2e"],
    ),
}

TILE_VALUES = [2 ** k for k in range(1, 12)]
