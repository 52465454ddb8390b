"""Ashgrove's play art: a candle-lit country house, so dark walnut, brass and parchment.

The panel strip stands at the foot of the stage (y 488 to 600). Where its parts sit is fixed by the panel's code:
music switch and pause button at x 36 and 96, the items plaque about x 176, the three slots from x 225 in steps of
180 with their slot bars at x 409, 589 and 769, the score plaque about x 835 and the hint button about x 952.
"""
from svgkit import (ButtonLook, Svg, bevel, button, circle, element, grain, group, inset, linear, metal, number,
                    path, radial, ring_metal, round_button, rounded_rect, scroll, shadow, sparkle, star, title)
from svgkit import socket as kit_socket

WALNUT = ("#5a3a22", "#3b2414", "#24150b")
BRASS = ("#e6cb86", "#a97f36", "#553710")
PARCHMENT = ("#f4e6c2", "#e6d0a0", "#c9ab74")
INK = "#392d22"

PANEL_WIDTH = 1024
PANEL_HEIGHT = 112
SLOT_BARS = (409, 589, 769)
LOOK = ButtonLook(BRASS)


def brass(svg, key="brass", vertical=True):
    return metal(svg, key, *BRASS, vertical=vertical)


def walnut_band(svg, x, y, w, h, r=6, key="walnut"):
    fill = linear(svg, f"{key}-fill", [(0, WALNUT[0]), (0.5, WALNUT[1]), (1, WALNUT[2])])
    wood = grain(svg, f"{key}-grain", "#a0703c", frequency=(0.004, 0.11), octaves=4, seed=7, strength=0.45)
    return rounded_rect(x, y, w, h, r, fill=fill, filter=wood)


def parchment(svg, x, y, w, h, r=5, key="parchment"):
    fill = radial(svg, f"{key}-fill", [(0, PARCHMENT[0]), (0.7, PARCHMENT[1]), (1, PARCHMENT[2])], r=0.75)
    paper = grain(svg, f"{key}-grain", "#8a6a3a", frequency=(0.035, 0.045), octaves=3, seed=11, strength=0.28)
    recess = inset(svg, f"{key}-inset", blur=3, dy=2, opacity=0.55, colour="#3a2410")
    return group([rounded_rect(x, y, w, h, r, fill=fill, filter=paper)], filter=recess)


def brass_frame(svg, x, y, w, h, r=6, width=3):
    return rounded_rect(x, y, w, h, r, fill="none", stroke=brass(svg), stroke_width=width,
                        filter=bevel(svg, "brass-bevel", depth=1.2, shine=0.6))


def rivet(svg, cx, cy, r=2.6):
    dome = radial(svg, "rivet", [(0, "#fff3c8"), (0.45, BRASS[1]), (1, BRASS[2])], cx=0.35, cy=0.3, r=0.7)
    return circle(cx, cy, r, fill=dome, stroke="#4a3010", stroke_width=0.5)


def socket(svg, cx, cy, r):
    return kit_socket(svg, cx, cy, r, BRASS, [(0, "#1a0f07"), (0.8, "#2e1c0e"), (1, "#120a04")], depth=1.5, shine=0.9)


def panel_deco():
    svg = Svg(PANEL_WIDTH, PANEL_HEIGHT)
    lift = shadow(svg, "lift", dy=-2, blur=4, opacity=0.55)
    parts = [walnut_band(svg, 0, 6, PANEL_WIDTH, PANEL_HEIGHT - 6, r=0)]
    # A carved moulding along the top, under the brass rail.
    moulding = linear(svg, "moulding", [(0, "#6e4a2c"), (0.5, "#2a180c"), (1, "#4d3019")])
    parts.append(element("rect", x=0, y=6, width=PANEL_WIDTH, height=12, fill=moulding))
    parts.append(element("rect", x=0, y=2, width=PANEL_WIDTH, height=6, fill=brass(svg),
                         filter=bevel(svg, "rail-bevel", depth=1, shine=1.2)))
    for x in range(16, PANEL_WIDTH, 48):
        parts.append(rivet(svg, x, 12, 2.2))
    # The slots' inlay: one parchment strip, divided by the slot bars.
    parts.append(rounded_rect(222, 26, 566, 82, 7, fill="#1b0f06"))
    parts.append(parchment(svg, 226, 29, 558, 76))
    parts.append(brass_frame(svg, 223, 26, 564, 82, r=7, width=3))
    for x in SLOT_BARS[:2]:
        parts.append(element("line", x1=x + 4, y1=34, x2=x + 4, y2=100, stroke="#9c7a48", stroke_width=1,
                             stroke_dasharray="2 3", opacity=0.7))
    # The items plaque and the score plaque.
    for x, w in ((132, 88), (792, 86)):
        parts.append(parchment(svg, x, 26, w, 80, r=9, key=f"plaque{x}"))
        parts.append(brass_frame(svg, x - 2, 24, w + 4, 84, r=10, width=3))
        parts.append(rivet(svg, x + 6, 31))
        parts.append(rivet(svg, x + w - 6, 31))
        parts.append(rivet(svg, x + 6, 101))
        parts.append(rivet(svg, x + w - 6, 101))
        parts.append(element("line", x1=x + 14, y1=52, x2=x + w - 14, y2=52, stroke="#8a6a3a", stroke_width=1))
    # Sockets for the music switch, the pause button and the hint button.
    parts += [socket(svg, 36, 64, 24), socket(svg, 96, 64, 24), socket(svg, 952, 60, 44)]
    # Brass scrollwork at both ends of the inlay and round the hint socket.
    curls = brass(svg, "curl", vertical=False)
    for d in (scroll(214, 100, 14, mirror=True), scroll(796 - 8, 100, 14), scroll(892, 104, 16, mirror=True),
              scroll(1012, 104, 16)):
        parts.append(path(d, fill="none", stroke=curls, stroke_width=2.6, stroke_linecap="round"))
    parts.append(path(star(512, 15, 4, 7, 2.5), fill=brass(svg), filter=bevel(svg, "fleuron-bevel", depth=0.8)))
    svg.add(group(parts, filter=lift))
    return svg




def hint_btn():
    r = 42
    svg = Svg(2 * r + 8, 2 * r + 8)
    lens = radial(svg, "lens", [(0, "#fffdf0", 0.95), (0.6, "#d8e6ea", 0.6), (1, "#8fb0b8", 0.7)], cx=0.35, cy=0.3)

    def icon(_svg, cx, cy):
        handle = metal(svg, "handle", "#c08850", "#6b3d1c", "#3a1e0c", vertical=False)
        return group([
            path(f"M{number(cx + 6)},{number(cy + 6)} L{number(cx + 24)},{number(cy + 24)}", stroke="#2a1708",
                 stroke_width=11, stroke_linecap="round"),
            path(f"M{number(cx + 6)},{number(cy + 6)} L{number(cx + 23)},{number(cy + 23)}", stroke=handle,
                 stroke_width=8, stroke_linecap="round"),
            circle(cx - 6, cy - 6, 17, fill=lens, stroke=ring_metal(svg, "lens-rim", *BRASS), stroke_width=5),
            path(f"M{number(cx - 16)},{number(cy - 8)} A11,11 0 0 1 {number(cx - 8)},{number(cy - 16)}", fill="none",
                 stroke="#ffffff", stroke_width=2.5, stroke_linecap="round", opacity=0.9),
        ], filter=shadow(svg, "icon-shadow", dy=1.5, blur=1.5, opacity=0.7))

    return round_button(svg, r, [(0, "#8a2a1c"), (0.7, "#5a140c"), (1, "#300805")], icon, "hint", LOOK)


def small_button(icon_maker, key):
    return button(21, [(0, "#6e4a2c"), (0.7, "#3e2614"), (1, "#1e1008")], icon_maker, key, LOOK)


def pause_icon(svg, cx, cy):
    bars = brass(svg, "pause-bars")
    return group([rounded_rect(cx - 8, cy - 9, 5.5, 18, 1.5, fill=bars), rounded_rect(cx + 2.5, cy - 9, 5.5, 18, 1.5, fill=bars)])


def note_icon(svg, cx, cy, crossed):
    ink = brass(svg, "note")
    parts = [
        path(f"M{number(cx - 5)},{number(cy + 6)} l0,-16 l12,-3 l0,16", fill="none", stroke=ink, stroke_width=2.4,
             stroke_linejoin="round"),
        element("ellipse", cx=number(cx - 8), cy=number(cy + 7), rx=4.2, ry=3.2, fill=ink),
        element("ellipse", cx=number(cx + 4), cy=number(cy + 4), rx=4.2, ry=3.2, fill=ink),
    ]
    if crossed:
        parts.append(path(f"M{number(cx - 12)},{number(cy + 12)} L{number(cx + 12)},{number(cy - 12)}",
                          stroke="#b8281a", stroke_width=3.2, stroke_linecap="round"))
    return group(parts)


def gem_deco():
    svg = Svg(40, 34)
    body = linear(svg, "gem", [(0, "#ffb0a0"), (0.4, "#d4182a"), (1, "#5a0610")], x1=0.2, y1=0, x2=0.8, y2=1)
    outline = "M6,10 L14,3 L26,3 L34,10 L20,31 Z"
    facets = ["M6,10 L34,10", "M14,3 L17,10 L20,31", "M26,3 L23,10 L20,31", "M17,10 L20,3 L23,10"]
    parts = [path(outline, fill=body, stroke="#3a0408", stroke_width=1)]
    parts += [path(d, fill="none", stroke="#ffd8d0", stroke_width=0.8, opacity=0.7) for d in facets]
    parts.append(path("M12,7 L15,5", stroke="#ffffff", stroke_width=1.6, stroke_linecap="round"))
    svg.add(group(parts, filter=shadow(svg, "gem-shadow", dy=1.5, blur=1.2, opacity=0.6)))
    return svg


def time_background():
    svg = Svg(536, 32)
    groove = linear(svg, "groove", [(0, "#0c0603"), (1, "#3a2414")])
    svg.add(rounded_rect(4, 4, 528, 24, 12, fill="#1b0f06"))
    svg.add(rounded_rect(30, 5, 476, 22, 6, fill=groove, filter=inset(svg, "groove-inset", blur=2, dy=2, opacity=0.9)))
    return svg


def time_frame():
    svg = Svg(536, 32)
    rim = brass(svg)
    window = "M32,6 L505,6 L505,27 L32,27 Z"
    outline = "M16,2 L520,2 Q534,2 534,16 Q534,30 520,30 L16,30 Q2,30 2,16 Q2,2 16,2 Z"
    svg.add(path(outline + " " + window, fill=rim, fill_rule="evenodd", filter=bevel(svg, "frame-bevel", depth=1.2)))
    for x in (16, 520):
        svg.add(circle(x, 16, 8, fill=ring_metal(svg, "cap", *BRASS), stroke="#4a3010", stroke_width=0.8))
        svg.add(path(star(x, 16, 4, 5, 1.6), fill="#fff2c0", opacity=0.85))
    svg.add(element("rect", x=32, y=6, width=473, height=4, fill="#ffffff", opacity=0.18))
    return svg


def slot_bar_background():
    svg = Svg(16, 90)
    svg.add(rounded_rect(2, 6, 12, 78, 6, fill="#1b0f06", filter=inset(svg, "tube-inset", blur=1.5, dy=1, opacity=0.9)))
    return svg


def slot_bar_frame():
    svg = Svg(16, 90)
    rim = brass(svg, "tube", vertical=False)
    outline = "M8,2 Q15,2 15,9 L15,81 Q15,88 8,88 Q1,88 1,81 L1,9 Q1,2 8,2 Z"
    window = "M4,9 L12,9 L12,79 L4,79 Z"
    svg.add(path(outline + " " + window, fill=rim, fill_rule="evenodd", filter=bevel(svg, "tube-bevel", depth=0.8)))
    svg.add(element("rect", x=5, y=10, width=2, height=68, fill="#ffffff", opacity=0.25))
    return svg


def memy_deco():
    """The memory preview's sheet: parchment in a walnut frame, over the middle of the room."""
    svg = Svg(520, 360)
    parts = [
        rounded_rect(8, 8, 504, 344, 18, fill="#2a180c"),
        walnut_band(svg, 8, 8, 504, 344, r=18, key="memo-wood"),
        parchment(svg, 26, 26, 468, 308, r=10, key="memo-paper"),
        brass_frame(svg, 22, 22, 476, 316, r=12, width=3),
    ]
    for cx, cy in ((26, 26), (494, 26), (26, 334), (494, 334)):
        parts.append(circle(cx, cy, 7, fill=ring_metal(svg, "corner", *BRASS), filter=bevel(svg, "corner-bevel", depth=1)))
    curls = brass(svg, "memo-curl", vertical=False)
    for d in (scroll(200, 318, 16, mirror=True), scroll(320, 318, 16)):
        parts.append(path(d, fill="none", stroke=curls, stroke_width=2.4, stroke_linecap="round"))
    svg.add(group(parts, filter=shadow(svg, "memo-shadow", dy=6, blur=8, opacity=0.7)))
    return svg


def memy_close_btn():
    def cross(_svg, cx, cy):
        ink = "#f3e2b5"
        return group([path(f"M{number(cx - 7)},{number(cy - 7)} L{number(cx + 7)},{number(cy + 7)} M{number(cx + 7)},"
                           f"{number(cy - 7)} L{number(cx - 7)},{number(cy + 7)}", stroke=ink, stroke_width=3.4,
                           stroke_linecap="round")])

    return button(18, [(0, "#8a2a1c"), (0.7, "#5a140c"), (1, "#300805")], cross, "close", LOOK)


def memy_txt():
    svg = Svg(300, 44)
    ink = linear(svg, "title-ink", [(0, "#5a3a1a"), (1, "#2a180a")])
    svg.add(element("text", x=150, y=32, text_anchor="middle", font_family="Vollkorn", font_style="italic",
                    font_weight="600", font_size=30, fill=ink) .replace("/>", ">Remember these</text>"))
    svg.add(path("M30,38 Q150,46 270,38", fill="none", stroke="#8a6a3a", stroke_width=1.2))
    return svg






PICTURES = {
    "panel_deco": panel_deco,
    "hint_btn": hint_btn,
    "pause_btn": lambda: small_button(pause_icon, "pause"),
    "music_on": lambda: small_button(lambda svg, cx, cy: note_icon(svg, cx, cy, False), "music-on"),
    "music_off": lambda: small_button(lambda svg, cx, cy: note_icon(svg, cx, cy, True), "music-off"),
    "gem_deco": gem_deco,
    "time_background": time_background,
    "time_frame": time_frame,
    "slot_time_bar_background": slot_bar_background,
    "slot_time_bar_frame": slot_bar_frame,
    "memy_deco": memy_deco,
    "memy_close_btn": memy_close_btn,
    "memy_txt": memy_txt,
    "blik": lambda: sparkle("#fff6c8", "#ffd860", "#fff2a0"),
    "Logo": lambda: title("Ashgrove", 58),
}


def cooldown():
    from cooldown import Cooldown

    return Cooldown(radius=38, shade="#120804", needle=BRASS[0], glint="#ffe6a0", sweep_frames=60, total_frames=104)


ORIGINS = {name: "center" for name in ("hint_btn", "pause_btn", "music_on", "music_off", "gem_deco", "memy_close_btn",
                                       "blik")}


# Pictures that the panel shows as buttons: each becomes a button symbol of an up and a pressed picture.
BUTTONS = ("hint_btn",)
