"""Small helpers for the play art: an SVG document with its definitions, the few filters and gradients from
which every panel, button and pop-up is made (grain, bevel, inset, soft shadow, metal and gem gradients), and
the shapes the three games draw alike in their own colours (round buttons, their sockets, sparkles, titles).

Everything is drawn in stage units; the render step writes the pictures at twice that size.
"""
import math


def number(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(pairs):
    return " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in pairs.items() if value is not None)


class Svg:
    """One picture: its size in stage units, its definitions and its drawing, in order."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = {}
        self.body = []

    def define(self, key, text):
        self.defs.setdefault(key, text)
        return f"url(#{key})"

    def add(self, text):
        self.body.append(text)

    def text(self):
        defs = "\n".join(self.defs.values())
        body = "\n".join(self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n<defs>\n{defs}\n</defs>\n{body}\n</svg>\n')


def element(tag, **pairs):
    return f"<{tag} {attrs(pairs)}/>"


def group(children, **pairs):
    inner = "\n".join(children)
    return f"<g {attrs(pairs)}>\n{inner}\n</g>"


def linear(svg, key, stops, x2=0, y2=1, x1=0, y1=0):
    rows = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
    return svg.define(key, f'<linearGradient id="{key}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{rows}</linearGradient>')


def radial(svg, key, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    rows = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
    focus = f' fx="{fx if fx is not None else cx}" fy="{fy if fy is not None else cy}"'
    return svg.define(key, f'<radialGradient id="{key}" cx="{cx}" cy="{cy}" r="{r}"{focus}>{rows}</radialGradient>')


def _stops(stops):
    for stop in stops:
        if len(stop) == 2:
            yield stop[0], stop[1], 1
        else:
            yield stop


def grain(svg, key, tone, frequency=(0.01, 0.1), octaves=4, seed=1, strength=0.35, kind="fractalNoise"):
    """A texture laid over what it filters: noise tinted towards `tone`, mixed in by `strength`, kept inside the
    shape's own outline."""
    r, g, b = (int(tone[i:i + 2], 16) / 255 for i in (1, 3, 5))
    fx, fy = frequency
    return svg.define(key, f"""<filter id="{key}" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="{kind}" baseFrequency="{fx} {fy}" numOctaves="{octaves}" seed="{seed}" result="noise"/>
  <feColorMatrix in="noise" type="matrix" result="tinted"
    values="0 0 0 0 {number(r)}  0 0 0 0 {number(g)}  0 0 0 0 {number(b)}  1.6 0 0 0 -0.55"/>
  <feComposite in="tinted" in2="SourceAlpha" operator="in" result="inside"/>
  <feComponentTransfer in="inside" result="faint"><feFuncA type="linear" slope="{strength}"/></feComponentTransfer>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="faint"/></feMerge>
</filter>""")


def bevel(svg, key, depth=3, light="#fff6dc", shine=0.9, azimuth=235, elevation=42, exponent=16):
    """Raised edges: a specular light on the blurred outline, added over the shape."""
    return svg.define(key, f"""<filter id="{key}" x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB">
  <feGaussianBlur in="SourceAlpha" stdDeviation="{depth}" result="blur"/>
  <feSpecularLighting in="blur" surfaceScale="{depth * 1.4:.2f}" specularConstant="{shine}" specularExponent="{exponent}"
    lighting-color="{light}" result="light"><feDistantLight azimuth="{azimuth}" elevation="{elevation}"/></feSpecularLighting>
  <feComposite in="light" in2="SourceAlpha" operator="in" result="lit"/>
  <feComposite in="SourceGraphic" in2="lit" operator="arithmetic" k1="0" k2="1" k3="0.85" k4="0"/>
</filter>""")


def shadow(svg, key, dx=0, dy=3, blur=3, opacity=0.6, colour="#000000"):
    """A soft shadow under the shape."""
    return svg.define(key, f"""<filter id="{key}" x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB">
  <feGaussianBlur in="SourceAlpha" stdDeviation="{blur}" result="blur"/>
  <feOffset in="blur" dx="{dx}" dy="{dy}" result="moved"/>
  <feFlood flood-color="{colour}" flood-opacity="{opacity}"/>
  <feComposite in2="moved" operator="in" result="shade"/>
  <feMerge><feMergeNode in="shade"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>""")


def inset(svg, key, blur=4, dy=2, opacity=0.7, colour="#000000"):
    """A recess: shade falling inside the shape from its upper edge."""
    return svg.define(key, f"""<filter id="{key}" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feComponentTransfer in="SourceAlpha" result="inverse"><feFuncA type="table" tableValues="1 0"/></feComponentTransfer>
  <feGaussianBlur in="inverse" stdDeviation="{blur}" result="blur"/>
  <feOffset in="blur" dx="0" dy="{dy}" result="moved"/>
  <feFlood flood-color="{colour}" flood-opacity="{opacity}"/>
  <feComposite in2="moved" operator="in" result="shade"/>
  <feComposite in="shade" in2="SourceAlpha" operator="in" result="inner"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="inner"/></feMerge>
</filter>""")


def glow(svg, key, colour, blur=6, opacity=0.8):
    return svg.define(key, f"""<filter id="{key}" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">
  <feGaussianBlur in="SourceAlpha" stdDeviation="{blur}" result="blur"/>
  <feFlood flood-color="{colour}" flood-opacity="{opacity}"/>
  <feComposite in2="blur" operator="in" result="halo"/>
  <feMerge><feMergeNode in="halo"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>""")


def metal(svg, key, light, mid, dark, vertical=True):
    """A polished band: light at the top edge, dark below the middle, a reflected light at the foot."""
    stops = [(0, light), (0.18, mid), (0.55, dark), (0.8, mid), (1, light)]
    return linear(svg, key, stops, x2=0 if vertical else 1, y2=1 if vertical else 0)


def ring_metal(svg, key, light, mid, dark):
    """Metal of a round rim, lit from the upper left."""
    return linear(svg, key, [(0, light), (0.45, mid), (1, dark)], x1=0.2, y1=0, x2=0.8, y2=1)


def rounded_rect(x, y, w, h, r, **pairs):
    return element("rect", x=number(x), y=number(y), width=number(w), height=number(h), rx=number(r), **pairs)


def circle(cx, cy, r, **pairs):
    return element("circle", cx=number(cx), cy=number(cy), r=number(r), **pairs)


def path(d, **pairs):
    return element("path", d=d, **pairs)


def star(cx, cy, points, outer, inner, turn=-90):
    """The outline of a star of `points` points."""
    corners = []
    for k in range(points * 2):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(turn + k * 180 / points)
        corners.append(f"{number(cx + radius * math.cos(angle))},{number(cy + radius * math.sin(angle))}")
    return "M" + " L".join(corners) + " Z"


def scroll(x, y, size, mirror=False):
    """An acanthus-like scroll ending in a curl, for the ends of plaques and frames."""
    s = -size if mirror else size
    return (f"M{number(x)},{number(y)} c{number(s * 0.35)},{number(-size * 0.55)} {number(s * 0.95)},{number(-size * 0.5)} "
            f"{number(s * 1.05)},{number(-size * 0.05)} c{number(s * 0.08)},{number(size * 0.38)} {number(-s * 0.3)},"
            f"{number(size * 0.55)} {number(-s * 0.52)},{number(size * 0.3)} c{number(-s * 0.18)},{number(-size * 0.2)} "
            f"{number(-s * 0.02)},{number(-size * 0.42)} {number(s * 0.2)},{number(-size * 0.3)}")


def polygon_points(points):
    return " ".join(f"{number(x)},{number(y)}" for x, y in points)


class ButtonLook:
    """How a game's round buttons are made: the metal of their rims and how strongly each layer shows."""

    def __init__(self, rim, shine=0.9, inset=0.6, gloss=0.35, shadow=0.6):
        self.rim = rim
        self.shine = shine
        self.inset = inset
        self.gloss = gloss
        self.shadow = shadow


def round_button(svg, r, face_stops, icon, key, look):
    """A round button drawn into `svg` about (r + 4, r + 4): a metal rim, a sunken face, the picture that
    `icon(svg, cx, cy)` draws, and a highlight across the top."""
    cx = cy = r + 4
    face = radial(svg, f"{key}-face", face_stops, cx=0.38, cy=0.32, r=0.75)
    rim = ring_metal(svg, f"{key}-rim", *look.rim)
    parts = [
        circle(cx, cy, r, fill=rim, filter=bevel(svg, f"{key}-bevel", depth=1.6, shine=look.shine)),
        circle(cx, cy, r - 4, fill=face, filter=inset(svg, f"{key}-inset", blur=2, dy=1.5, opacity=look.inset)),
        icon(svg, cx, cy),
        path(f"M{number(cx - r * 0.6)},{number(cy - r * 0.45)} A{number(r * 0.75)},{number(r * 0.75)} 0 0 1 "
             f"{number(cx + r * 0.45)},{number(cy - r * 0.62)}", fill="none", stroke="#ffffff", stroke_width=2,
             stroke_linecap="round", opacity=look.gloss),
    ]
    svg.add(group(parts, filter=shadow(svg, f"{key}-shadow", dy=2, blur=2, opacity=look.shadow)))
    return svg


def button(r, face_stops, icon, key, look):
    """A picture of a round button of radius `r` alone."""
    svg = Svg(2 * r + 8, 2 * r + 8)
    return round_button(svg, r, face_stops, icon, key, look)


def socket(svg, cx, cy, r, rim, hole_stops, depth=1.4, shine=0.6, opacity=0.9):
    """A round recess ringed in metal, for a button to sit in."""
    hole = radial(svg, "socket", hole_stops)
    return group([
        circle(cx, cy, r + 3, fill=ring_metal(svg, "ring", *rim),
               filter=bevel(svg, "ring-bevel", depth=depth, shine=shine)),
        circle(cx, cy, r, fill=hole, filter=inset(svg, "socket-inset", blur=3, dy=2, opacity=opacity)),
    ])


def sparkle(core, rim, glow_colour):
    """The four-pointed sparkle that glints over a found item: a soft light behind a white star."""
    svg = Svg(28, 28)
    light = radial(svg, "blik", [(0, "#ffffff"), (0.35, core, 0.9), (1, rim, 0)])
    svg.add(circle(14, 14, 9, fill=light))
    svg.add(path(star(14, 14, 4, 13, 2.2), fill="#ffffff", filter=glow(svg, "blik-glow", glow_colour, blur=1.5)))
    return svg


def title(name, font_size):
    """A game's name in white script, for its logo."""
    svg = Svg(265, 80)
    svg.add(element("text", x=132, y=58, text_anchor="middle", font_family="Kaushan Script", font_size=font_size,
                    fill="#ffffff").replace("/>", f">{name}</text>"))
    return svg
