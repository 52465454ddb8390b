"""The memory cards: the cover a card shows face down (each game's emblem) and the face it shows under its
picture. Both are drawn about the card's centre."""

import math

from palettes import GAMES
from shapes import fmt, regular, star, svg

# Width and height of a card in each game; Briarstone's fit its fixed 145 by 95 homes.
CARD = {"ashgrove": (140, 92), "fernhollow": (140, 92), "briarstone": (138, 90)}


def defs_for(game):
    look = GAMES[game]
    rim = look["setting"]
    back = look["violet"] if game == "fernhollow" else look["wood"]
    return f"""
<linearGradient id="rim" x1="0" y1="0" x2="0.6" y2="1">
  <stop offset="0" stop-color="{rim[0]}"/><stop offset="0.5" stop-color="{rim[1]}"/><stop offset="1" stop-color="{rim[2]}"/>
</linearGradient>
<radialGradient id="back" cx="0.5" cy="0.4" r="0.75">
  <stop offset="0" stop-color="{back[0]}"/><stop offset="1" stop-color="{back[2]}"/>
</radialGradient>
<linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{look["paper"][0]}"/><stop offset="1" stop-color="{look["paper"][1]}"/>
</linearGradient>
<filter id="lift" x="-10%" y="-10%" width="120%" height="130%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/><feOffset dy="2" result="b"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.5"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>"""


def emblem(game, cx, cy):
    look = GAMES[game]
    rim = look["setting"]
    if game == "ashgrove":
        # An ash key: a winged seed in brass on a parchment roundel.
        wing = f"M{cx},{cy + 14} C{cx - 20},{cy + 2} {cx - 14},{cy - 22} {cx - 2},{cy - 24} C{cx - 4},{cy - 8} {cx},{cy + 4} {cx},{cy + 14} Z"
        return (f'<circle cx="{cx}" cy="{cy}" r="30" fill="{look["paper"][0]}" stroke="url(#rim)" stroke-width="4"/>'
                f'<path d="{wing}" fill="url(#rim)" stroke="{rim[2]}" stroke-width="1"/>'
                f'<path d="{wing}" transform="translate({2 * cx},0) scale(-1,1)" fill="url(#rim)" stroke="{rim[2]}" '
                f'stroke-width="1"/><circle cx="{cx}" cy="{cy + 14}" r="4" fill="{rim[2]}"/>')
    if game == "fernhollow":
        moon = (f'<circle cx="{cx}" cy="{cy}" r="24" fill="url(#rim)"/>'
                f'<circle cx="{cx + 10}" cy="{cy - 6}" r="21" fill="url(#back)"/>')
        sparks = "".join(f'<polygon points="{fmt(star(4, 5, 1.2, x, y))}" fill="#ffffff"/>'
                         for x, y in ((cx + 20, cy + 14), (cx + 26, cy - 16), (cx - 26, cy - 20)))
        return moon + sparks
    leaf = look["leaf"]
    # A briar rose: five terracotta petals around a honey heart, with two leaves.
    petals = "".join(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="11" ry="8" transform="rotate({72 * i} {x:.1f} {y:.1f})" '
                     f'fill="{rim[1]}" stroke="{rim[2]}" stroke-width="1"/>'
                     for i, (x, y) in enumerate(regular(5, 12, cx, cy)))
    leaves = "".join(f'<path d="M{cx},{cy} Q{cx + s * 22},{cy + 4} {cx + s * 34},{cy + 16} Q{cx + s * 16},{cy + 20} '
                     f'{cx},{cy} Z" fill="{leaf[1]}" stroke="{leaf[2]}" stroke-width="1"/>' for s in (-1, 1))
    return leaves + petals + f'<circle cx="{cx}" cy="{cy}" r="7" fill="#ffd24a" stroke="{rim[2]}" stroke-width="1"/>'


def cover(game):
    w, h = CARD[game]
    look = GAMES[game]
    rim = look["setting"]
    pattern = "".join(f'<circle cx="{x}" cy="{y}" r="1.3" fill="{rim[0]}" fill-opacity="0.25"/>'
                      for x in range(14, w - 8, 12) for y in range(12, h - 6, 12))
    body = f"""<g filter="url(#lift)">
<rect x="3" y="3" width="{w - 6}" height="{h - 8}" rx="10" fill="url(#back)" stroke="url(#rim)" stroke-width="4"/>
<rect x="10" y="10" width="{w - 20}" height="{h - 22}" rx="6" fill="none" stroke="{rim[0]}" stroke-opacity="0.55"
  stroke-width="1.2"/>
{pattern}
{emblem(game, w / 2, h / 2 - 2)}
</g>"""
    return svg(w, h, body, defs_for(game))


def face(game):
    w, h = CARD[game]
    rim = GAMES[game]["setting"]
    body = f"""<g filter="url(#lift)">
<rect x="3" y="3" width="{w - 6}" height="{h - 8}" rx="10" fill="url(#face)" stroke="url(#rim)" stroke-width="3"/>
<rect x="9" y="9" width="{w - 18}" height="{h - 20}" rx="6" fill="none" stroke="{rim[2]}" stroke-opacity="0.3"
  stroke-width="1"/>
</g>"""
    return svg(w, h, body, defs_for(game))
