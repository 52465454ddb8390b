"""The time bar's frame and fill, and the mini-games' buttons. The bar's seconds are written by the game at the
frame's upper right; the fill shows in the trough beneath."""

from palettes import GAMES
from shapes import fmt, svg

BAR_W, BAR_H = 260, 58
FILL_W, FILL_H = 260, 14


def defs_for(game):
    look = GAMES[game]
    rim = look["setting"]
    wood = look["wood"]
    return f"""
<linearGradient id="rim" x1="0" y1="0" x2="0.3" y2="1">
  <stop offset="0" stop-color="{rim[0]}"/><stop offset="0.5" stop-color="{rim[1]}"/><stop offset="1" stop-color="{rim[2]}"/>
</linearGradient>
<linearGradient id="plate" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{wood[0]}"/><stop offset="1" stop-color="{wood[2]}"/>
</linearGradient>
<filter id="lift" x="-10%" y="-10%" width="120%" height="140%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/><feOffset dy="2" result="b"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.55"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>"""


def hourglass(x, y, rim, sand):
    glass = f"M{x - 9},{y - 13} L{x + 9},{y - 13} L{x + 1.5},{y} L{x + 9},{y + 13} L{x - 9},{y + 13} L{x - 1.5},{y} Z"
    return (f'<path d="{glass}" fill="#ffffff" fill-opacity="0.25" stroke="url(#rim)" stroke-width="2"/>'
            f'<path d="M{x - 6},{y + 11} L{x + 6},{y + 11} L{x},{y + 3} Z" fill="{sand}"/>'
            f'<path d="M{x - 4},{y - 9} L{x + 4},{y - 9} L{x},{y - 4} Z" fill="{sand}"/>'
            f'<rect x="{x - 12}" y="{y - 16}" width="24" height="4" rx="2" fill="url(#rim)"/>'
            f'<rect x="{x - 12}" y="{y + 12}" width="24" height="4" rx="2" fill="url(#rim)"/>')


def time_bar(game):
    look = GAMES[game]
    rim = look["setting"]
    body = f"""<g filter="url(#lift)">
<path d="M14,2 H{BAR_W - 14} Q{BAR_W - 2},2 {BAR_W - 2},14 V{BAR_H - 6} Q{BAR_W - 2},{BAR_H - 2} {BAR_W - 10},{BAR_H - 2}
  H10 Q2,{BAR_H - 2} 2,{BAR_H - 10} V14 Q2,2 14,2 Z" fill="url(#plate)" stroke="url(#rim)" stroke-width="3"/>
<rect x="8" y="35" width="{BAR_W - 16}" height="{FILL_H + 6}" rx="7" fill="#000000" fill-opacity="0.55"
  stroke="{rim[2]}" stroke-width="1"/>
{hourglass(24, 18, rim, look["glow"])}
<rect x="44" y="16" width="{BAR_W - 110}" height="2" rx="1" fill="url(#rim)" fill-opacity="0.7"/>
</g>"""
    return svg(BAR_W, BAR_H, body, defs_for(game))


def progress_bar(game):
    look = GAMES[game]
    glow = look["glow"]
    main = {"ashgrove": "#d9a43a", "fernhollow": "#7ec8e0", "briarstone": "#7ab83a"}[game]
    deep = {"ashgrove": "#8a5a14", "fernhollow": "#3a5ab0", "briarstone": "#3a6a14"}[game]
    defs = f"""
<linearGradient id="fill" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{glow}"/><stop offset="0.45" stop-color="{main}"/><stop offset="1" stop-color="{deep}"/>
</linearGradient>"""
    body = (f'<rect x="0" y="0" width="{FILL_W}" height="{FILL_H}" rx="7" fill="url(#fill)"/>'
            f'<rect x="6" y="2" width="{FILL_W - 12}" height="3" rx="1.5" fill="#ffffff" fill-opacity="0.45"/>')
    return svg(FILL_W, FILL_H, body, defs)


def plaque(game, w, h, label=None, size=30):
    """A plain raised button, with its label drawn in when the game does not write one."""
    look = GAMES[game]
    rim = look["setting"]
    text = ""
    if label:
        text = (f'<text x="{w / 2}" y="{h / 2 + size * 0.34:.1f}" text-anchor="middle" font-family="{look["font"]}" '
                f'font-weight="{look["weight"]}" font-size="{size}" fill="{look["paper"][0]}" stroke="{rim[2]}" '
                f'stroke-width="1.2" paint-order="stroke">{label}</text>')
    body = f"""<g filter="url(#lift)">
<rect x="3" y="3" width="{w - 6}" height="{h - 8}" rx="{(h - 8) / 2:.1f}" fill="url(#plate)" stroke="url(#rim)"
  stroke-width="4"/>
<rect x="9" y="8" width="{w - 18}" height="{(h - 8) / 2 - 6:.1f}" rx="{(h - 8) / 4:.1f}" fill="#ffffff"
  fill-opacity="0.12"/>
</g>{text}"""
    return svg(w, h, body, defs_for(game))


def pause_medallion(game):
    """A round brass medallion with the pause sign."""
    look = GAMES[game]
    rim = look["setting"]
    size = 70
    c = size / 2
    body = f"""<g filter="url(#lift)">
<circle cx="{c}" cy="{c}" r="{c - 4}" fill="url(#plate)" stroke="url(#rim)" stroke-width="5"/>
<rect x="{c - 11}" y="{c - 13}" width="8" height="26" rx="2" fill="url(#rim)"/>
<rect x="{c + 3}" y="{c - 13}" width="8" height="26" rx="2" fill="url(#rim)"/>
</g>"""
    return svg(size, size, body, defs_for(game))
