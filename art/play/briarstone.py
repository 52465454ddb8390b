"""Briarstone's play art: a sunlit old town of workshops, markets and harbour sheds, so honey-coloured planks,
terracotta tiles, green paint and sun-warmed copper.

The panel's code fixes where things sit: the clock at x 54, the pause button at x 142, the three slots from x 225 in
steps of 180 with their slot bars at x 409, 589 and 769, the score above the hint button and the hint button about
x 950.
"""
from svgkit import (ButtonLook, Svg, bevel, circle, element, grain, group, inset, linear, metal, number, path, radial,
                    ring_metal, rounded_rect, scroll, shadow, sparkle, title)
from svgkit import button as kit_button, socket as kit_socket

HONEY = ("#e8b868", "#c58a3a", "#8a5a20")
TERRACOTTA = ("#d9744a", "#b0502c", "#6e2c14")
GREEN = ("#7fae5a", "#4c7e34", "#24461a")
COPPER = ("#f6d2a0", "#c07a40", "#6a3614")
CREAM = ("#fff6df", "#f5e6c4", "#dcc79a")

PANEL_WIDTH = 1024
PANEL_HEIGHT = 112
SLOT_BARS = (409, 589, 769)
LOOK = ButtonLook(COPPER, shine=0.6, inset=0.55, gloss=0.4, shadow=0.55)


def copper(svg, key="copper", vertical=True):
    return metal(svg, key, *COPPER, vertical=vertical)


def planks(svg, x, y, w, h, key="planks"):
    fill = linear(svg, f"{key}-fill", [(0, HONEY[0]), (0.6, HONEY[1]), (1, HONEY[2])])
    wood = grain(svg, f"{key}-grain", "#6a3a10", frequency=(0.005, 0.09), octaves=4, seed=4, strength=0.4)
    parts = [element("rect", x=x, y=y, width=w, height=h, fill=fill, filter=wood)]
    for k in range(1, 4):
        yy = y + h * k / 4
        parts.append(element("line", x1=x, y1=number(yy), x2=x + w, y2=number(yy), stroke="#6a3a10", stroke_width=1,
                             opacity=0.45))
    return group(parts)


def tiles(svg, x, y, w, h):
    """A row of terracotta roof tiles along the panel's top edge."""
    tile = linear(svg, "tile", [(0, TERRACOTTA[0]), (0.6, TERRACOTTA[1]), (1, TERRACOTTA[2])])
    parts = []
    step = 24
    for k in range(int(w / step) + 1):
        cx = x + k * step + step / 2
        parts.append(path(f"M{number(cx - step / 2)},{number(y + h)} Q{number(cx - step / 2)},{number(y)} {number(cx)},"
                          f"{number(y)} Q{number(cx + step / 2)},{number(y)} {number(cx + step / 2)},{number(y + h)} Z",
                          fill=tile, stroke="#5a200c", stroke_width=0.8))
    clay = grain(svg, "clay", "#ffd0a0", frequency=(0.08, 0.08), octaves=2, seed=3, strength=0.25)
    return group(parts, filter=clay)


def cream_paper(svg, x, y, w, h, r=6, key="paper"):
    fill = radial(svg, f"{key}-fill", [(0, CREAM[0]), (0.7, CREAM[1]), (1, CREAM[2])], r=0.75)
    paper = grain(svg, f"{key}-grain", "#a07a40", frequency=(0.04, 0.05), octaves=3, seed=13, strength=0.2)
    recess = inset(svg, f"{key}-inset", blur=3, dy=2, opacity=0.45, colour="#5a3410")
    return group([rounded_rect(x, y, w, h, r, fill=fill, filter=paper)], filter=recess)


def green_frame(svg, x, y, w, h, r=7, width=4):
    paint = linear(svg, "paint", [(0, GREEN[0]), (0.5, GREEN[1]), (1, GREEN[2])])
    return rounded_rect(x, y, w, h, r, fill="none", stroke=paint, stroke_width=width,
                        filter=bevel(svg, "paint-bevel", depth=1.3, shine=0.45, light="#fffbe0"))


def socket(svg, cx, cy, r):
    return kit_socket(svg, cx, cy, r, COPPER, [(0, "#4a2a10"), (0.8, "#5e3816"), (1, "#2a1606")], opacity=0.8)


def panel_deco():
    svg = Svg(PANEL_WIDTH, PANEL_HEIGHT)
    parts = [planks(svg, 0, 14, PANEL_WIDTH, PANEL_HEIGHT - 14), tiles(svg, 0, 0, PANEL_WIDTH, 16)]
    parts.append(rounded_rect(222, 26, 566, 82, 8, fill="#4a2a10"))
    parts.append(cream_paper(svg, 226, 29, 558, 76))
    parts.append(green_frame(svg, 223, 26, 564, 82, r=8))
    for x in SLOT_BARS[:2]:
        parts.append(element("line", x1=x + 4, y1=36, x2=x + 4, y2=100, stroke="#b89a68", stroke_width=1,
                             stroke_dasharray="3 3"))
    # The score's board above the hint button, and the sockets of the clock, pause and hint.
    parts.append(cream_paper(svg, 880, 20, 134, 30, r=6, key="score-paper"))
    parts.append(green_frame(svg, 878, 18, 138, 34, r=7, width=3))
    parts += [socket(svg, 54, 62, 42), socket(svg, 142, 62, 26), socket(svg, 950, 78, 30)]
    for d in (scroll(206, 100, 13, mirror=True), scroll(804, 100, 13)):
        parts.append(path(d, fill="none", stroke=copper(svg, "curl", vertical=False), stroke_width=2.4, stroke_linecap="round"))
    svg.add(group(parts, filter=shadow(svg, "lift", dy=-2, blur=4, opacity=0.45)))
    return svg




GREEN_FACE = [(0, "#9ccc70"), (0.7, "#4c7e34"), (1, "#24461a")]
TERRACOTTA_FACE = [(0, "#ec9a70"), (0.7, "#b0502c"), (1, "#6e2c14")]


def button(r, face, icon, key):
    return kit_button(r, face, icon, key, LOOK)


def hint_icon(svg, cx, cy):
    """The hint: a sun-bright lens."""
    lens = radial(svg, "lens", [(0, "#fffef4", 0.95), (0.6, "#fff0c0", 0.7), (1, "#e0b860", 0.8)], cx=0.35, cy=0.3)
    handle = copper(svg, "handle", vertical=False)
    return group([
        path(f"M{number(cx + 5)},{number(cy + 5)} L{number(cx + 18)},{number(cy + 18)}", stroke="#3a1a06",
             stroke_width=9, stroke_linecap="round"),
        path(f"M{number(cx + 5)},{number(cy + 5)} L{number(cx + 17)},{number(cy + 17)}", stroke=handle, stroke_width=6,
             stroke_linecap="round"),
        circle(cx - 5, cy - 5, 13, fill=lens, stroke=ring_metal(svg, "lens-rim", *COPPER), stroke_width=4),
        path(f"M{number(cx - 12)},{number(cy - 6)} A8,8 0 0 1 {number(cx - 6)},{number(cy - 12)}", fill="none",
             stroke="#ffffff", stroke_width=2, stroke_linecap="round"),
    ], filter=shadow(svg, "icon-shadow", dy=1.2, blur=1.2, opacity=0.6))


def pause_icon(svg, cx, cy):
    ink = "#fff6df"
    return group([rounded_rect(cx - 8, cy - 9, 5.5, 18, 1.5, fill=ink), rounded_rect(cx + 2.5, cy - 9, 5.5, 18, 1.5, fill=ink)])


def kropki():
    """The clock face: a quarter dial of dots on cream, counted down by the hand from 12 to 9 o'clock."""
    r = 40
    svg = Svg(2 * r + 8, 2 * r + 8)
    cx = cy = r + 4
    face = radial(svg, "face", [(0, "#fffaf0"), (0.8, CREAM[1]), (1, CREAM[2])])
    parts = [circle(cx, cy, r, fill=ring_metal(svg, "clock-rim", *COPPER), filter=bevel(svg, "clock-bevel", depth=1.6, shine=0.6)),
             circle(cx, cy, r - 5, fill=face, filter=inset(svg, "clock-inset", blur=2, dy=1.5, opacity=0.5))]
    quarter = f"M{cx},{cy} L{cx},{cy - r + 8} A{r - 8},{r - 8} 0 0 0 {cx - r + 8},{cy} Z"
    parts.append(path(quarter, fill=TERRACOTTA[0], opacity=0.35))
    import math
    for k in range(12):
        a = math.radians(k * 30 - 90)
        big = k % 3 == 0
        parts.append(circle(cx + (r - 12) * math.cos(a), cy + (r - 12) * math.sin(a), 3 if big else 1.8,
                            fill=GREEN[2] if big else "#7a5a30"))
    parts.append(circle(cx, cy, 4, fill=ring_metal(svg, "hub", *COPPER)))
    svg.add(group(parts, filter=shadow(svg, "clock-shadow", dy=2, blur=2, opacity=0.5)))
    return svg


def clock_hand():
    """The hand, drawn pointing up from its pivot; the pivot is the picture's origin (symbols file)."""
    svg = Svg(14, 36)
    hand = linear(svg, "hand", [(0, GREEN[0]), (1, GREEN[2])], x2=1, y2=0)
    svg.add(path("M7,0 L11,26 L7,36 L3,26 Z", fill=hand, stroke="#1a3010", stroke_width=0.8))
    svg.add(circle(7, 29, 3.5, fill=ring_metal(svg, "pin", *COPPER)))
    return svg


def gem_deco():
    svg = Svg(40, 34)
    body = linear(svg, "gem", [(0, "#d8ffb8"), (0.4, "#3aa83a"), (1, "#0a4a14")], x1=0.2, y1=0, x2=0.8, y2=1)
    svg.add(path("M8,8 L32,8 L36,16 L20,32 L4,16 Z", fill=body, stroke="#083a10", stroke_width=1))
    return svg


def slot_bar_background():
    svg = Svg(16, 90)
    svg.add(rounded_rect(2, 6, 12, 78, 6, fill="#4a2a10", filter=inset(svg, "tube-inset", blur=1.5, dy=1, opacity=0.8)))
    return svg


def slot_bar_frame():
    svg = Svg(16, 90)
    outline = "M8,2 Q15,2 15,9 L15,81 Q15,88 8,88 Q1,88 1,81 L1,9 Q1,2 8,2 Z"
    window = "M4,9 L12,9 L12,79 L4,79 Z"
    svg.add(path(outline + " " + window, fill=copper(svg, "tube", vertical=False), fill_rule="evenodd",
                 filter=bevel(svg, "tube-bevel", depth=0.8, shine=0.6)))
    return svg






# The memory preview stands on "tutorial", the pop-up window that the screens draw for Briarstone.
PICTURES = {
    "panel_deco": panel_deco,
    "map_btn": lambda: button(23, TERRACOTTA_FACE, pause_icon, "pause"),
    "hint_btn": lambda: button(30, GREEN_FACE, hint_icon, "hint"),
    "kropki": kropki,
    "MC_progress_bar": clock_hand,
    "gem_deco": gem_deco,
    "slot_time_bar_background": slot_bar_background,
    "slot_time_bar_frame": slot_bar_frame,
    "blik": lambda: sparkle("#fff6c8", "#ffd860", "#fff2a0"),
    "Logo": lambda: title("Briarstone", 54),
}


def cooldown():
    from cooldown import Cooldown

    # Briarstone's clip ends with its sweep: the panel hides it once the hint is back.
    return Cooldown(radius=26, shade="#2a1406", needle=CREAM[0], glint="#fff2c0", sweep_frames=66, total_frames=66)


ORIGINS = dict({name: "center" for name in ("hint_btn", "map_btn", "gem_deco", "blik", "kropki")},
               MC_progress_bar=(7, 29))


# Pictures that the panel shows as buttons: each becomes a button symbol of an up and a pressed picture.
BUTTONS = ("hint_btn", "map_btn")
