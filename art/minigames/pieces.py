"""The board pieces: the five cut stones (each its own shape as well as colour), the two special overlays, and the
number tiles (each value its own outline and colour)."""

import math

from palettes import GAMES, GEMS, TILE_VALUES
from shapes import (cut_rectangle, facets, fmt, lobed, regular, rounded_triangle, scaled, sparkle, star, svg,
                    teardrop)

GEM_SIZE = 76
C = GEM_SIZE / 2

# Each colour has its own cut, so a colour-blind player tells them apart by shape.
OUTLINES = {
    "red": lambda: regular(16, 31, C, C),
    "green": lambda: cut_rectangle(48, 60, 11, C, C),
    "yellow": lambda: rounded_triangle(33, 5, C, C + 4),
    "blue": lambda: teardrop(31, 27, C, C),
    "purple": lambda: regular(6, 33, C, C),
}
TABLES = {"red": 0.48, "green": 0.55, "yellow": 0.42, "blue": 0.45, "purple": 0.5}


def gem(game, colour):
    light, mid, deep = GEMS[game][colour]
    rim_light, rim_mid, rim_deep = GAMES[game]["setting"]
    outer = OUTLINES[colour]()
    cx = sum(x for x, _ in outer) / len(outer)
    cy = sum(y for _, y in outer) / len(outer)
    table = scaled(outer, TABLES[colour], cx, cy - 2)
    bezel = scaled(outer, 1.1, cx, cy)
    defs = f"""
<radialGradient id="body" cx="0.38" cy="0.32" r="0.8">
  <stop offset="0" stop-color="{light}"/><stop offset="0.45" stop-color="{mid}"/><stop offset="1" stop-color="{deep}"/>
</radialGradient>
<linearGradient id="table" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{mid}"/>
</linearGradient>
<linearGradient id="rim" x1="0" y1="0" x2="0.7" y2="1">
  <stop offset="0" stop-color="{rim_light}"/><stop offset="0.5" stop-color="{rim_mid}"/>
  <stop offset="1" stop-color="{rim_deep}"/>
</linearGradient>
<filter id="shadow" x="-20%" y="-20%" width="140%" height="150%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="1.6"/><feOffset dy="2.2" result="b"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.55"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>"""
    body = f"""<g filter="url(#shadow)">
<polygon points="{fmt(bezel)}" fill="url(#rim)" stroke="{rim_deep}" stroke-width="0.8" stroke-linejoin="round"/>
<polygon points="{fmt(outer)}" fill="url(#body)" stroke="{deep}" stroke-width="0.9" stroke-linejoin="round"/>
{facets(outer, table)}
<polygon points="{fmt(table)}" fill="url(#table)" fill-opacity="0.85" stroke="#ffffff" stroke-opacity="0.35"
  stroke-width="0.6"/>
<polygon points="{fmt(scaled(table, 0.55, cx - 3, cy - 5))}" fill="#ffffff" fill-opacity="0.22"/>
</g>
{sparkle(cx - 9, cy - 11, 6.5)}
{sparkle(cx + 10, cy + 9, 3, 0.6)}"""
    return svg(GEM_SIZE, GEM_SIZE, body, defs)


SPECIAL_SIZE = 64


def arrow_path(cx, cy, length, width, head):
    """A double-headed arrow along the vertical, as a closed path."""
    top, bottom = cy - length / 2, cy + length / 2
    w, h = width / 2, head
    return (f"M{cx},{top} L{cx + h * 0.9},{top + h} L{cx + w},{top + h} L{cx + w},{bottom - h} "
            f"L{cx + h * 0.9},{bottom - h} L{cx},{bottom} L{cx - h * 0.9},{bottom - h} L{cx - w},{bottom - h} "
            f"L{cx - w},{top + h} L{cx - h * 0.9},{top + h} Z")


def special(game, kind):
    """The turning overlay: upright it clears a column (the arrow) or its row and column (the cross)."""
    glow = GAMES[game]["glow"]
    rim = GAMES[game]["setting"][2]
    c = SPECIAL_SIZE / 2
    arrows = [arrow_path(c, c, 58, 8, 12)]
    if kind == "cross":
        arrows.append(arrow_path(c, c, 58, 8, 12) + "")
    defs = f"""
<linearGradient id="shine" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="{glow}"/><stop offset="1" stop-color="{rim}"/>
</linearGradient>
<filter id="halo" x="-30%" y="-30%" width="160%" height="160%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="2.2"/>
  <feFlood flood-color="{glow}"/><feComposite operator="in" in2="SourceAlpha"/>
  <feGaussianBlur stdDeviation="2"/>
  <feMerge><feMergeNode/><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>"""
    shapes = [f'<path d="{arrows[0]}" fill="url(#shine)" stroke="{rim}" stroke-width="1.6" stroke-linejoin="round"/>']
    if kind == "cross":
        shapes.append(f'<path d="{arrows[0]}" transform="rotate(90 {c} {c})" fill="url(#shine)" stroke="{rim}" '
                      f'stroke-width="1.6" stroke-linejoin="round"/>')
        shapes.append(f'<circle cx="{c}" cy="{c}" r="7" fill="{glow}" stroke="{rim}" stroke-width="1.4"/>')
    body = f'<g filter="url(#halo)">{"".join(shapes)}</g>'
    return svg(SPECIAL_SIZE, SPECIAL_SIZE, body, defs)


TILE_SIZE = 145
T = TILE_SIZE / 2


def rounded_square(half, radius, cx, cy, n=6):
    points = []
    corners = [(cx + half - radius, cy - half + radius), (cx + half - radius, cy + half - radius),
               (cx - half + radius, cy + half - radius), (cx - half + radius, cy - half + radius)]
    for k, (x, y) in enumerate(corners):
        for j in range(n + 1):
            t = math.pi / 2 * (k - 1 + j / n)
            points.append((x + radius * math.cos(t), y + radius * math.sin(t)))
    return points


def shield(cx, cy, w, h, n=14):
    top = cy - h / 2
    points = [(cx - w / 2, top), (cx + w / 2, top)]
    for j in range(n + 1):
        t = j / n
        points.append((cx + w / 2 * (1 - t) ** 1.3 * math.cos(t * 0.4), top + h * 0.45 + h * 0.55 * math.sin(t * math.pi / 2)))
    for j in range(n, -1, -1):
        t = j / n
        points.append((cx - w / 2 * (1 - t) ** 1.3 * math.cos(t * 0.4), top + h * 0.45 + h * 0.55 * math.sin(t * math.pi / 2)))
    return points


# Every value has an outline of its own, growing richer as the value grows.
TILE_OUTLINES = {
    2: lambda: regular(40, 64, T, T),
    4: lambda: rounded_square(62, 16, T, T),
    8: lambda: regular(4, 70, T, T),
    16: lambda: regular(6, 68, T, T, 0.5),
    32: lambda: regular(8, 67, T, T, 0.5),
    64: lambda: shield(T, T, 122, 132),
    128: lambda: star(8, 70, 56, T, T),
    256: lambda: lobed(4, 68, 14, T, T),
    512: lambda: lobed(12, 68, 7, T, T),
    1024: lambda: star(16, 70, 60, T, T),
    2048: lambda: star(12, 71, 52, T, T),
}


def shade(hex_colour, k):
    """Lighter for k > 0, darker for k < 0."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if k >= 0:
        r, g, b = (int(v + (255 - v) * k) for v in (r, g, b))
    else:
        r, g, b = (int(v * (1 + k)) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def luminance(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.3 * r + 0.59 * g + 0.11 * b


def tile(game, value, label=True):
    look = GAMES[game]
    colour = look["tiles"][TILE_VALUES.index(value)]
    rim = look["setting"]
    outer = TILE_OUTLINES[value]()
    inner = scaled(outer, 0.84, T, T)
    text_colour = look["ink"] if luminance(colour) > 0.55 else look["paper"][0]
    digits = len(str(value))
    size = {1: 64, 2: 56, 3: 46, 4: 38}[digits]
    defs = f"""
<linearGradient id="face" x1="0" y1="0" x2="0.3" y2="1">
  <stop offset="0" stop-color="{shade(colour, 0.35)}"/><stop offset="0.55" stop-color="{colour}"/>
  <stop offset="1" stop-color="{shade(colour, -0.25)}"/>
</linearGradient>
<linearGradient id="rim" x1="0" y1="0" x2="0.6" y2="1">
  <stop offset="0" stop-color="{rim[0]}"/><stop offset="0.5" stop-color="{rim[1]}"/><stop offset="1" stop-color="{rim[2]}"/>
</linearGradient>
<filter id="drop" x="-10%" y="-10%" width="120%" height="125%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dy="3" result="b"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.5"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>"""
    ornament = ""
    if value >= 512:
        # The great tiles wear a ring of studs.
        studs = regular(12 if value < 2048 else 24, 50, T, T, 0.5)
        ornament = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.6" fill="{rim[0]}" stroke="{rim[2]}" '
                           f'stroke-width="0.6"/>' for x, y in studs)
    text = ""
    if label:
        text = (f'<text x="{T}" y="{T + size * 0.35:.1f}" text-anchor="middle" font-family="{look["font"]}" '
                f'font-weight="{look["weight"]}" font-size="{size}" fill="{text_colour}" '
                f'stroke="{shade(colour, -0.5) if text_colour != look["ink"] else shade(colour, 0.5)}" '
                f'stroke-width="1.2" paint-order="stroke">{value}</text>')
    body = f"""<g filter="url(#drop)">
<polygon points="{fmt(outer)}" fill="url(#rim)" stroke="{rim[2]}" stroke-width="1.2" stroke-linejoin="round"/>
<polygon points="{fmt(inner)}" fill="url(#face)" stroke="{shade(colour, -0.4)}" stroke-width="1"
  stroke-linejoin="round"/>
<polygon points="{fmt(scaled(inner, 0.9, T, T - 4))}" fill="#ffffff" fill-opacity="0.12"/>
{ornament}
</g>
{text}"""
    return svg(TILE_SIZE, TILE_SIZE, body, defs)
