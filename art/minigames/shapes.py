"""Outlines and faceting shared by the mini-game pictures: polygons in stage units about a centre, and the SVG
pieces that shade them as cut stones and bevelled tiles."""

import math


def fmt(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def regular(n, radius, cx, cy, turn=0.0):
    """A regular polygon with its first corner straight up, turned by `turn` of a corner."""
    return [(cx + radius * math.sin(2 * math.pi * (i + turn) / n), cy - radius * math.cos(2 * math.pi * (i + turn) / n))
            for i in range(n)]


def scaled(points, k, cx, cy):
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in points]


def lobed(n, radius, depth, cx, cy, steps=12):
    """A round outline of `n` lobes (scallops), `depth` deep."""
    points = []
    for i in range(n * steps):
        t = 2 * math.pi * i / (n * steps)
        r = radius - depth * (1 - abs(math.cos(n * t / 2)))
        points.append((cx + r * math.sin(t), cy - r * math.cos(t)))
    return points


def star(n, outer, inner, cx, cy):
    points = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        t = math.pi * i / n
        points.append((cx + r * math.sin(t), cy - r * math.cos(t)))
    return points


def teardrop(height, width, cx, cy, n=28):
    """A pear drop, point up."""
    points = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = width * math.sin(t) * math.sin(t / 2) ** 0.9
        y = -height * math.cos(t)
        points.append((cx + x, cy + y + height * 0.08))
    return points


def rounded_triangle(radius, bulge, cx, cy, n=10):
    """A trillion: a triangle whose sides bow outward by `bulge`."""
    corners = regular(3, radius, cx, cy)
    points = []
    for i in range(3):
        (x0, y0), (x1, y1) = corners[i], corners[(i + 1) % 3]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        nx, ny = mx - cx, my - cy
        length = math.hypot(nx, ny)
        for j in range(n):
            s = j / n
            lift = bulge * math.sin(math.pi * s)
            points.append((x0 + (x1 - x0) * s + nx / length * lift, y0 + (y1 - y0) * s + ny / length * lift))
    return points


def cut_rectangle(w, h, cut, cx, cy):
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    return [(x0 + cut, y0), (x1 - cut, y0), (x1, y0 + cut), (x1, y1 - cut), (x1 - cut, y1), (x0 + cut, y1),
            (x0, y1 - cut), (x0, y0 + cut)]


def facets(outer, inner, light=(-0.6, -0.8), strength=0.42):
    """Quads between an outline and its table, lit from `light`: bright facets face it, dark ones turn away."""
    cx = sum(x for x, _ in outer) / len(outer)
    cy = sum(y for _, y in outer) / len(outer)
    parts = []
    for i in range(len(outer)):
        j = (i + 1) % len(outer)
        quad = [outer[i], outer[j], inner[j], inner[i]]
        mx = (outer[i][0] + outer[j][0]) / 2 - cx
        my = (outer[i][1] + outer[j][1]) / 2 - cy
        length = math.hypot(mx, my) or 1
        facing = (mx * light[0] + my * light[1]) / length
        colour = "#ffffff" if facing > 0 else "#000000"
        opacity = abs(facing) * strength * (1 if facing > 0 else 0.8)
        parts.append(f'<polygon points="{fmt(quad)}" fill="{colour}" fill-opacity="{opacity:.3f}"/>')
        # A star facet on each quad, so the crown does not read as flat bands.
        tip = ((outer[i][0] + outer[j][0] + inner[i][0] + inner[j][0]) / 4,
               (outer[i][1] + outer[j][1] + inner[i][1] + inner[j][1]) / 4)
        parts.append(f'<polygon points="{fmt([outer[i], tip, inner[i]])}" fill="#ffffff" fill-opacity="0.08"/>')
    return "\n".join(parts)


def sparkle(x, y, size, opacity=0.95):
    arms = star(4, size, size * 0.18, x, y)
    return (f'<polygon points="{fmt(arms)}" fill="#ffffff" fill-opacity="{opacity}"/>'
            f'<circle cx="{x}" cy="{y}" r="{size * 0.22:.2f}" fill="#ffffff"/>')


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>\n{defs}\n</defs>\n{body}\n</svg>\n')
