"""The backgrounds of the boards: the match-three and numbers tables with their goal panels and wells, the swap
puzzle's table and frame, and Fernhollow's moonlit memory glade. Each is drawn on the 1024 by 600 stage."""

import math
import random

from palettes import GAMES
from shapes import fmt, regular, star, svg

W, H = 1024, 600

# Where each board's cells lie on the stage, as (x, y, columns, rows, cell width, cell height).
MATCH_CELLS = {"ashgrove": (324, 16), "fernhollow": (324, 16), "briarstone": (326, 16)}
NUMBER_FIELDS = {"ashgrove": (433, 30), "briarstone": (405, 30)}


def grain(name, wood, frequency="0.0035 0.11", seed=3, opacity=0.55):
    """A filter that lays wood grain over what it is given, in the wood's own darks."""
    r, g, b = (int(wood[2][i:i + 2], 16) / 255 for i in (1, 3, 5))
    return f"""
<filter id="{name}" x="0" y="0" width="100%" height="100%">
  <feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="4" seed="{seed}" result="n"/>
  <feColorMatrix in="n" type="matrix" values="0 0 0 0 {r:.3f}  0 0 0 0 {g:.3f}  0 0 0 0 {b:.3f}  1.6 0 0 0 -0.55"
    result="lines"/>
  <feComponentTransfer in="lines" result="soft"><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>
  <feComposite in="soft" in2="SourceGraphic" operator="atop"/>
</filter>"""


def paper(name, colours, seed=8):
    """Mottled paper: soft blotches and darker edges."""
    r, g, b = (int(colours[2][i:i + 2], 16) / 255 for i in (1, 3, 5))
    return f"""
<filter id="{name}" x="0" y="0" width="100%" height="100%">
  <feTurbulence type="fractalNoise" baseFrequency="0.012" numOctaves="5" seed="{seed}" result="n"/>
  <feColorMatrix in="n" type="matrix" values="0 0 0 0 {r:.3f}  0 0 0 0 {g:.3f}  0 0 0 0 {b:.3f}  0 0 0 1.4 -0.55"
    result="blots"/>
  <feComposite in="blots" in2="SourceGraphic" operator="atop"/>
</filter>"""


def inset_shadow(name, depth=4):
    return f"""
<filter id="{name}" x="-5%" y="-5%" width="110%" height="110%">
  <feComponentTransfer in="SourceAlpha"><feFuncA type="table" tableValues="1 0"/></feComponentTransfer>
  <feGaussianBlur stdDeviation="{depth}"/><feOffset dx="1" dy="{depth / 2}" result="inner"/>
  <feFlood flood-color="#000" flood-opacity="0.65"/><feComposite in2="inner" operator="in"/>
  <feComposite in2="SourceAlpha" operator="in" result="shade"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/></feMerge>
</filter>"""


def gradient(name, colours, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">{stops}</linearGradient>'


def frame(x, y, w, h, rim, radius=10, width=6):
    """A moulded rim: a bright bevel above a dark one."""
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" fill="none" stroke="{rim[2]}" '
            f'stroke-width="{width + 2}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" fill="none" stroke="url(#rim)" '
            f'stroke-width="{width}"/>'
            f'<rect x="{x + width / 2 + 1}" y="{y + width / 2 + 1}" width="{w - width - 2}" height="{h - width - 2}" '
            f'rx="{max(radius - 3, 1)}" fill="none" stroke="{rim[0]}" stroke-opacity="0.5" stroke-width="1"/>')


def corner_studs(x, y, w, h, rim):
    return "".join(f'<circle cx="{cx}" cy="{cy}" r="5" fill="url(#rim)" stroke="{rim[2]}" stroke-width="1"/>'
                   for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)))


def wells(x0, y0, cols, rows, cw, ch, light, dark, pad=3, radius=9):
    cells = []
    for r in range(rows):
        for c in range(cols):
            fill = light if (r + c) % 2 == 0 else dark
            cells.append(f'<rect x="{x0 + c * cw + pad}" y="{y0 + r * ch + pad}" width="{cw - 2 * pad}" '
                         f'height="{ch - 2 * pad}" rx="{radius}" fill="{fill}"/>')
    return f'<g filter="url(#inset)">{"".join(cells)}</g>'


def base(game, moon=True):
    """The table under everything: grained wood, a teal night, or warm honey-lit boards. Fernhollow's night has a
    moon in its upper left, unless a goal panel lies there, behind whose veil the pale disc would wash out the
    counters."""
    look = GAMES[game]
    if game == "fernhollow":
        v = look["violet"]
        sky = gradient("sky", [look["wood"][0], look["wood"][1], v[1], v[2]])
        rng = random.Random(4)
        stars = "".join(f'<circle cx="{rng.uniform(0, W):.0f}" cy="{rng.uniform(0, H * 0.6):.0f}" '
                        f'r="{rng.uniform(0.4, 1.4):.1f}" fill="#ffffff" fill-opacity="{rng.uniform(0.3, 0.9):.2f}"/>'
                        for _ in range(140))
        hills = []
        for k, (height, colour) in enumerate(((170, v[1]), (120, look["wood"][2]))):
            points = [(0, H)]
            for i in range(0, W + 40, 40):
                points.append((i, H - height - 30 * math.sin(i / (90 + 40 * k)) - rng.uniform(0, 26)))
            points.append((W, H))
            hills.append(f'<polygon points="{fmt(points)}" fill="{colour}" fill-opacity="0.9"/>')
        disc = ('<circle cx="150" cy="90" r="60" fill="url(#moonglow)"/>'
                '<circle cx="150" cy="90" r="26" fill="#f4f8ff"/><circle cx="161" cy="83" r="23" fill="#cfdcf0" '
                'fill-opacity="0.55"/>') if moon else ""
        defs = sky + ('<radialGradient id="moonglow"><stop offset="0" stop-color="#dfe9ff" stop-opacity="0.8"/>'
                      '<stop offset="1" stop-color="#dfe9ff" stop-opacity="0"/></radialGradient>')
        return defs, f'<rect width="{W}" height="{H}" fill="url(#sky)"/>{stars}{disc}{"".join(hills)}'
    wood = look["wood"]
    defs = gradient("table", [wood[0], wood[1], wood[2]]) + grain("grain", wood)
    body = f'<rect width="{W}" height="{H}" fill="url(#table)" filter="url(#grain)"/>'
    if game == "briarstone":
        # Honey light falling across the boards from the upper left.
        defs += ('<radialGradient id="honey" cx="0.15" cy="0" r="1"><stop offset="0" stop-color="#ffd870" '
                 'stop-opacity="0.45"/><stop offset="1" stop-color="#ffd870" stop-opacity="0"/></radialGradient>')
        body += f'<rect width="{W}" height="{H}" fill="url(#honey)"/>'
    return defs, body


def leaves(x, y, count, spread, rng, colours):
    """A spray of briar leaves, for Briarstone's corners."""
    out = []
    for _ in range(count):
        lx, ly = x + rng.uniform(-spread, spread), y + rng.uniform(-spread, spread)
        angle = rng.uniform(0, 360)
        size = rng.uniform(10, 18)
        out.append(f'<path d="M0,0 Q{size * 0.6},{-size * 0.45} {size * 1.6},0 Q{size * 0.6},{size * 0.45} 0,0 Z" '
                   f'transform="translate({lx:.0f},{ly:.0f}) rotate({angle:.0f})" fill="{rng.choice(colours)}" '
                   f'stroke="{colours[2]}" stroke-width="0.8"/>')
    return "".join(out)


def panel(game, x, y, w, h):
    """The goal panel at the left: parchment in Ashgrove, honey paper in Briarstone, a veil of night in Fernhollow."""
    look = GAMES[game]
    rim = look["setting"]
    if game == "fernhollow":
        return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="{look["wood"][2]}" fill-opacity="0.6"/>'
                + frame(x, y, w, h, rim, 14, 3))
    body = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="url(#paper)" filter="url(#blots)"/>'
            + frame(x, y, w, h, rim, 10, 5) + corner_studs(x, y, w, h, rim))
    if game == "briarstone":
        body += leaves(x + 6, y + 6, 7, 16, random.Random(x + y), look["leaf"])
        body += leaves(x + w - 6, y + h - 6, 7, 16, random.Random(x + y + 1), look["leaf"])
    return body


def common_defs(game):
    look = GAMES[game]
    rim = look["setting"]
    return (gradient("rim", [rim[0], rim[1], rim[2]]) + gradient("paper", [look["paper"][0], look["paper"][1]])
            + paper("blots", look["paper"]) + inset_shadow("inset"))


def tray(game, x, y, w, h):
    look = GAMES[game]
    fill = look["wood"][2]
    opacity = 0.55 if game == "fernhollow" else 0.8
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="{fill}" fill-opacity="{opacity}"/>'
            + frame(x, y, w, h, look["setting"], 14, 6) + corner_studs(x, y, w, h, look["setting"]))


def match_board(game):
    look = GAMES[game]
    x0, y0 = MATCH_CELLS[game]
    defs, body = base(game, moon=False)
    cells_w, cells_h = 8 * 82, 7 * 81
    body += tray(game, x0 - 8, y0 - 6, cells_w + 16, cells_h + 12)
    if game == "fernhollow":
        light, dark = "#2a6a7a", "#1a4a5e"
    elif game == "ashgrove":
        # Walnut squares, so the stones in their brass settings stand out as on a jeweller's tray.
        light, dark = "#8a6040", "#6a4428"
    else:
        light, dark = look["paper"][0], look["paper"][1]
    body += wells(x0, y0, 8, 7, 82, 81, light, dark)
    if game == "fernhollow":
        body += panel(game, 12, 10, 292, 415)
    elif game == "ashgrove":
        body += panel(game, 14, 16, 292, 396)
    else:
        body += panel(game, 34, 30, 272, 296)
    return svg(W, H, body, defs + common_defs(game))


def numbers_board(game):
    look = GAMES[game]
    x0, y0 = NUMBER_FIELDS[game]
    defs, body = base(game)
    body += tray(game, x0 - 12, y0 - 12, 540 + 24, 540 + 24)
    body += wells(x0, y0, 4, 4, 135, 135, look["paper"][1], look["paper"][2], pad=5, radius=16)
    if game == "ashgrove":
        body += panel(game, 14, 16, 292, 396)
    else:
        body += panel(game, 34, 30, 272, 380)
    return svg(W, H, body, defs + common_defs(game))


def puzzle_table(game):
    defs, body = base(game)
    return svg(W, H, body, defs + common_defs(game))


def puzzle_frame(game):
    """The carved frame laid over the puzzle's edges; its middle is open."""
    look = GAMES[game]
    wood = look["wood"]
    rim = look["setting"]
    border = 16
    defs = (gradient("table", [wood[0], wood[1]]) + grain("grain", wood, "0.11 0.004", 5, 0.6) + common_defs(game)
            + f'<mask id="open"><rect width="{W}" height="{H}" fill="#fff"/><rect x="{border}" y="{border}" '
              f'width="{W - 2 * border}" height="{H - 2 * border}" rx="6" fill="#000"/></mask>')
    body = (f'<g mask="url(#open)"><rect width="{W}" height="{H}" fill="url(#table)" filter="url(#grain)"/></g>'
            f'<rect x="{border - 2}" y="{border - 2}" width="{W - 2 * border + 4}" height="{H - 2 * border + 4}" '
            f'rx="7" fill="none" stroke="url(#rim)" stroke-width="3"/>'
            + corner_studs(border / 2, border / 2, W - border, H - border, rim))
    return svg(W, H, body, defs)


def memory_glade(game):
    defs, body = base(game)
    look = GAMES[game]
    rng = random.Random(12)
    # Silver fireflies drifting over the glade.
    for _ in range(26):
        x, y = rng.uniform(30, W - 30), rng.uniform(140, H - 60)
        body += (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="5" fill="{look["glow"]}" fill-opacity="0.18"/>'
                 f'<circle cx="{x:.0f}" cy="{y:.0f}" r="1.6" fill="#ffffff" fill-opacity="0.85"/>')
    body += (f'<rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="12" fill="none" stroke="url(#rim)" '
             f'stroke-width="3"/>')
    return svg(W, H, body, defs + common_defs(game))
