"""Fernhollow's play art: a haunted marsh village by moonlight, so slate and weathered boards in teal and violet,
silver filigree, and misty glass where the items are shown.

The panel's code fixes where things sit: the menu and map (or skip) buttons at x 52 and 150, the three visible
places from x 231 in cells of 196, the progress strip above them, the score about x 870 and the hint button about
x 962.
"""
from svgkit import (Svg, bevel, circle, element, glow, grain, group, inset, linear, metal, number, path, radial,
                    ring_metal, rounded_rect, scroll, shadow, star)
from svgkit import ButtonLook, sparkle
from svgkit import button as kit_button, socket as kit_socket

SLATE = ("#2c4048", "#1a2a31", "#0c161b")
SILVER = ("#f2f6f8", "#a8b4bc", "#4e5c66")
VIOLET = ("#7a5c9c", "#4a3468", "#24163a")
MIST = "#bfe4e0"

PANEL_WIDTH = 1024
PANEL_HEIGHT = 112
PLACES = (231, 427, 623, 819)
LOOK = ButtonLook(SILVER, shine=0.6, inset=0.6, gloss=0.3, shadow=0.7)


def silver(svg, key="silver", vertical=True):
    return metal(svg, key, *SILVER, vertical=vertical)


def slate_band(svg, x, y, w, h, r=0, key="slate"):
    fill = linear(svg, f"{key}-fill", [(0, SLATE[0]), (0.55, SLATE[1]), (1, SLATE[2])])
    stone = grain(svg, f"{key}-grain", "#6f9aa0", frequency=(0.02, 0.05), octaves=4, seed=5, strength=0.3)
    return rounded_rect(x, y, w, h, r, fill=fill, filter=stone)


def glass(svg, x, y, w, h, r=6, key="glass"):
    fill = linear(svg, f"{key}-fill", [(0, "#1f4a52"), (0.5, "#163640"), (1, "#0d2128")])
    haze = grain(svg, f"{key}-haze", MIST, frequency=(0.012, 0.03), octaves=3, seed=9, strength=0.22)
    recess = inset(svg, f"{key}-inset", blur=3.5, dy=2, opacity=0.8, colour="#02080a")
    return group([rounded_rect(x, y, w, h, r, fill=fill, filter=haze)], filter=recess)


def filigree(svg, x, y, w, mirror=False):
    """A silver tendril of the marsh: a stem with curled leaves."""
    s = -1 if mirror else 1
    stem = (f"M{number(x)},{number(y)} q{number(s * w * 0.25)},{number(-10)} {number(s * w * 0.5)},0 "
            f"t{number(s * w * 0.5)},0")
    parts = [path(stem, fill="none", stroke=silver(svg, "vine", vertical=False), stroke_width=1.6)]
    for k in (0.25, 0.55, 0.85):
        parts.append(path(scroll(x + s * w * k, y - 1, 7, mirror=mirror), fill="none", stroke=SILVER[1],
                          stroke_width=1.2, stroke_linecap="round"))
    return group(parts, opacity=0.85)


def socket(svg, cx, cy, r):
    return kit_socket(svg, cx, cy, r, SILVER, [(0, "#0a1418"), (0.8, "#10222a"), (1, "#050a0c")])


def panel_deco():
    svg = Svg(PANEL_WIDTH, PANEL_HEIGHT)
    parts = [slate_band(svg, 0, 8, PANEL_WIDTH, PANEL_HEIGHT - 8)]
    trim = linear(svg, "trim", [(0, VIOLET[0]), (0.5, VIOLET[1]), (1, VIOLET[2])])
    parts.append(element("rect", x=0, y=4, width=PANEL_WIDTH, height=8, fill=trim))
    parts.append(element("rect", x=0, y=2, width=PANEL_WIDTH, height=3, fill=silver(svg),
                         filter=bevel(svg, "rail-bevel", depth=0.8, shine=0.7)))
    # The row of places: misty glass in a silver frame; three cells show at a time.
    parts.append(rounded_rect(226, 30, 598, 78, 8, fill="#050c0e"))
    parts.append(glass(svg, 229, 33, 592, 72))
    parts.append(rounded_rect(227, 31, 596, 76, 8, fill="none", stroke=silver(svg), stroke_width=2.4,
                              filter=bevel(svg, "frame-bevel", depth=1, shine=0.6)))
    for x in PLACES[1:3]:
        parts.append(element("line", x1=x, y1=38, x2=x, y2=100, stroke=SILVER[2], stroke_width=1.2, opacity=0.8))
    # Moonlight over the glass.
    moon = radial(svg, "moon", [(0, "#e8fbff", 0.28), (1, "#e8fbff", 0)], cx=0.5, cy=0, r=0.7)
    parts.append(rounded_rect(229, 33, 592, 40, 8, fill=moon))
    # The score plate.
    parts.append(glass(svg, 834, 30, 94, 76, r=10, key="score-glass"))
    parts.append(rounded_rect(832, 28, 98, 80, 11, fill="none", stroke=silver(svg), stroke_width=2.4,
                              filter=bevel(svg, "plate-bevel", depth=1, shine=0.6)))
    parts += [socket(svg, 52, 62, 26), socket(svg, 150, 62, 26), socket(svg, 976, 60, 40)]
    parts += [filigree(svg, 86, 100, 40), filigree(svg, 196, 100, 28, mirror=True), filigree(svg, 940, 104, 24)]
    parts.append(path(star(512, 8, 4, 6, 2), fill=silver(svg)))
    svg.add(group(parts, filter=shadow(svg, "lift", dy=-2, blur=4, opacity=0.6)))
    return svg




VIOLET_FACE = [(0, "#8a6ab0"), (0.7, "#4a3468"), (1, "#22143a")]
TEAL_FACE = [(0, "#3e8a8c"), (0.7, "#1d4a50"), (1, "#0a2024")]


def button(r, face, icon, key):
    return kit_button(r, face, icon, key, LOOK)


def lantern_icon(svg, cx, cy):
    """The hint: a lantern whose light finds things in the dark."""
    flame = radial(svg, "flame", [(0, "#ffffff"), (0.3, "#fff2a8"), (0.7, "#ffb84a", 0.8), (1, "#ff8a20", 0)])
    frame = silver(svg, "lantern")
    return group([
        circle(cx, cy + 2, 20, fill=flame, opacity=0.55),
        path(f"M{number(cx - 10)},{number(cy - 12)} L{number(cx + 10)},{number(cy - 12)} L{number(cx + 13)},"
             f"{number(cy + 14)} L{number(cx - 13)},{number(cy + 14)} Z", fill="#ffe9a8", opacity=0.35,
             stroke=frame, stroke_width=2.4, stroke_linejoin="round"),
        path(f"M{number(cx - 6)},{number(cy - 12)} L{number(cx - 7)},{number(cy + 14)} M{number(cx + 6)},"
             f"{number(cy - 12)} L{number(cx + 7)},{number(cy + 14)}", stroke=frame, stroke_width=1.4),
        element("ellipse", cx=number(cx), cy=number(cy + 3), rx=4, ry=7, fill=flame),
        path(f"M{number(cx - 12)},{number(cy - 12)} L{number(cx + 12)},{number(cy - 12)} L{number(cx + 6)},"
             f"{number(cy - 19)} L{number(cx - 6)},{number(cy - 19)} Z", fill=frame),
        path(f"M{number(cx - 5)},{number(cy - 19)} A5,5 0 0 1 {number(cx + 5)},{number(cy - 19)}", fill="none",
             stroke=frame, stroke_width=2),
        rounded_rect(cx - 15, cy + 13, 30, 5, 2, fill=frame),
    ], filter=glow(svg, "lantern-glow", "#ffd070", blur=2.5, opacity=0.7))


def menu_icon(svg, cx, cy):
    ink = silver(svg, "menu-ink")
    return group([rounded_rect(cx - 11, cy - 9 + 8 * k, 22, 4, 2, fill=ink) for k in range(3)])


def map_icon(svg, cx, cy):
    paper = linear(svg, "map-paper", [(0, "#e9e2cc"), (1, "#b8ab88")])
    folds = f"M{number(cx - 13)},{number(cy - 9)} l9,-3 l8,3 l9,-3 l0,18 l-9,3 l-8,-3 l-9,3 Z"
    return group([
        path(folds, fill=paper, stroke="#5a5040", stroke_width=1),
        path(f"M{number(cx - 4)},{number(cy - 12)} l0,18 M{number(cx + 4)},{number(cy - 9)} l0,18", stroke="#8a7c60",
             stroke_width=1),
        path(f"M{number(cx - 9)},{number(cy + 3)} q5,-8 10,-2 t8,-6", fill="none", stroke="#9a2a2a", stroke_width=1.4,
             stroke_dasharray="2 1.6"),
        path(star(cx + 9, cy - 5, 5, 3, 1.3), fill="#9a2a2a"),
    ])


def skip_icon(svg, cx, cy):
    ink = silver(svg, "skip-ink")
    return group([
        path(f"M{number(cx - 12)},{number(cy - 9)} L{number(cx - 1)},{number(cy)} L{number(cx - 12)},{number(cy + 9)} Z", fill=ink),
        path(f"M{number(cx - 1)},{number(cy - 9)} L{number(cx + 10)},{number(cy)} L{number(cx - 1)},{number(cy + 9)} Z", fill=ink),
        rounded_rect(cx + 10, cy - 9, 3.5, 18, 1, fill=ink),
    ])


def gem_deco():
    svg = Svg(40, 34)
    body = linear(svg, "gem", [(0, "#e6d8ff"), (0.4, "#8a4ad8"), (1, "#2a0c5a")], x1=0.2, y1=0, x2=0.8, y2=1)
    outline = "M20,2 L34,14 L20,32 L6,14 Z"
    parts = [path(outline, fill=body, stroke="#1a0636", stroke_width=1)]
    parts += [path(d, fill="none", stroke="#f0e6ff", stroke_width=0.8, opacity=0.7)
              for d in ("M6,14 L34,14", "M20,2 L14,14 L20,32", "M20,2 L26,14 L20,32")]
    svg.add(group(parts, filter=glow(svg, "gem-glow", "#b8f0ff", blur=2, opacity=0.6)))
    return svg


def clock_bg():
    svg = Svg(600, 14)
    svg.add(rounded_rect(2, 2, 596, 10, 5, fill="#03090b", filter=inset(svg, "strip-inset", blur=1.5, dy=1, opacity=0.9)))
    return svg


def progress_bar():
    svg = Svg(592, 8)
    moon = linear(svg, "strip", [(0, "#6fe0d2"), (0.5, "#3aa6b8"), (1, "#8a6ad0")], x2=1, y2=0)
    svg.add(rounded_rect(0, 0, 592, 8, 4, fill=moon))
    svg.add(rounded_rect(2, 1, 588, 2.5, 1.2, fill="#ffffff", opacity=0.45))
    return svg


def time_border():
    svg = Svg(600, 14)
    outline = "M7,0 L593,0 Q600,0 600,7 Q600,14 593,14 L7,14 Q0,14 0,7 Q0,0 7,0 Z"
    window = "M6,3 L594,3 L594,11 L6,11 Z"
    svg.add(path(outline + " " + window, fill=silver(svg), fill_rule="evenodd", filter=bevel(svg, "border-bevel", depth=0.7, shine=0.6)))
    for x in (7, 593):
        svg.add(circle(x, 7, 4.5, fill=ring_metal(svg, "cap", *SILVER)))
    return svg


def memy_deco():
    svg = Svg(560, 400)
    parts = [
        slate_band(svg, 6, 6, 548, 388, r=22, key="memo-slate"),
        glass(svg, 26, 26, 508, 348, r=14, key="memo-glass"),
        rounded_rect(22, 22, 516, 356, 16, fill="none", stroke=silver(svg), stroke_width=2.6,
                     filter=bevel(svg, "memo-bevel", depth=1, shine=0.6)),
        filigree(svg, 200, 372, 70, mirror=True), filigree(svg, 360, 372, 70),
    ]
    moon = radial(svg, "memo-moon", [(0, "#e8fbff", 0.25), (1, "#e8fbff", 0)], cx=0.5, cy=0.05, r=0.8)
    parts.append(rounded_rect(26, 26, 508, 200, 14, fill=moon))
    svg.add(group(parts, filter=shadow(svg, "memo-shadow", dy=6, blur=9, opacity=0.75)))
    return svg


def memy_close_btn():
    def cross(svg, cx, cy):
        return path(f"M{number(cx - 7)},{number(cy - 7)} L{number(cx + 7)},{number(cy + 7)} M{number(cx + 7)},"
                    f"{number(cy - 7)} L{number(cx - 7)},{number(cy + 7)}", stroke=SILVER[0], stroke_width=3.2,
                    stroke_linecap="round")
    return button(18, VIOLET_FACE, cross, "close")


def memy_txt():
    svg = Svg(340, 46)
    ink = linear(svg, "title-ink", [(0, "#f2fbff"), (1, "#9ec8cc")])
    svg.add(element("text", x=170, y=34, text_anchor="middle", font_family="Vollkorn", font_weight="600",
                    font_size=30, fill=ink, filter=glow(svg, "title-glow", "#6fe0d2", blur=3, opacity=0.6))
            .replace("/>", ">Remember them well</text>"))
    return svg




PICTURES = {
    "panel_deco": panel_deco,
    "hint_btn": lambda: button(38, TEAL_FACE, lantern_icon, "hint"),
    "menu_btn_hud": lambda: button(23, VIOLET_FACE, menu_icon, "menu"),
    "map_btn": lambda: button(23, VIOLET_FACE, map_icon, "map"),
    "skip_btn": lambda: button(23, VIOLET_FACE, skip_icon, "skip"),
    "gem_deco": gem_deco,
    "clock_bg": clock_bg,
    "MC_progress_bar": progress_bar,
    "timeBorder": time_border,
    "memy_deco": memy_deco,
    "memy_close_btn": memy_close_btn,
    "memy_txt": memy_txt,
    "blik": lambda: sparkle("#e8fbff", "#a0f0ff", "#c8f8ff"),
}


def cooldown():
    from cooldown import Cooldown

    return Cooldown(radius=34, shade="#02080c", needle=SILVER[0], glint="#c8f8ff", sweep_frames=50, total_frames=95)


ORIGINS = {name: "center" for name in ("hint_btn", "menu_btn_hud", "map_btn", "skip_btn", "gem_deco",
                                       "memy_close_btn", "blik")}


# Pictures that the panel shows as buttons: each becomes a button symbol of an up and a pressed picture.
BUTTONS = ("hint_btn", "menu_btn_hud", "map_btn", "skip_btn")
