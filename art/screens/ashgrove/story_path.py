#!/usr/bin/python3
"""The path of Ashgrove's story map: fifty stops winding over the estate in five rows, each row running the other
way from the one above, joined by loops at the ends. It prints the path for story_map.svg and the places of the
level buttons for the map's layout; run it again only if the path is to change.

Places are in map units: the map is shown 84 units above the stage, so a stop at map row y shows at y - 84.
"""
import math

STAGE_TOP = 84
BUTTON = 56
ROWS = 5
PER_ROW = 10
LEFT, RIGHT = 86, 938
ROW_Y = [STAGE_TOP + y for y in (92, 196, 300, 404, 508)]


def stops():
    points = []
    for row in range(ROWS):
        for k in range(PER_ROW):
            t = k / (PER_ROW - 1)
            x = LEFT + (RIGHT - LEFT) * t
            if row % 2:
                x = RIGHT - (RIGHT - LEFT) * t
            # The path rises and falls a little, as a garden walk would.
            y = ROW_Y[row] + 12 * math.sin(t * math.pi * 3 + row)
            points.append((round(x), round(y)))
    return points


def path(points):
    """A smooth curve through every stop (Catmull-Rom turned into cubic Béziers), with a loop out beyond the end
    of each row before the next row begins."""
    d = [f"M{points[0][0]} {points[0][1]}"]
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        if (i + 1) % PER_ROW == 0:
            # The turn at the end of a row bulges outwards.
            out = 70 if p1[0] > 500 else -70
            c1 = (p1[0] + out, p1[1] + 10)
            c2 = (p2[0] + out, p2[1] - 10)
        else:
            c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
            c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{c1[0]:.0f} {c1[1]:.0f} {c2[0]:.0f} {c2[1]:.0f} {p2[0]} {p2[1]}")
    return " ".join(d)


if __name__ == "__main__":
    points = stops()
    print(path(points))
    for level, (x, y) in enumerate(points):
        print(level, x - BUTTON // 2, y - BUTTON // 2)
