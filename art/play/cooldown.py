"""The hint cooldown of each game: a shade over the hint button that a needle sweeps away as the cooldown runs,
then a glint that circles the rim when the hint is ready again. The panels' code drives it as a clip: it tweens the
frames of the sweep over the cooldown, and lets the flourish play by itself.
"""
import math

from svgkit import Svg, circle, group, glow, number, path, radial, star


class Cooldown:
    """One game's cooldown: the face radius of its hint button, its colours, and the frames of its clip."""

    def __init__(self, radius, shade, needle, glint, sweep_frames, total_frames):
        self.radius = radius
        self.shade = shade
        self.needle = needle
        self.glint = glint
        self.sweep_frames = sweep_frames
        self.total_frames = total_frames

    def cover(self):
        size = 2 * self.radius + 4
        svg = Svg(size, size)
        c = size / 2
        fill = radial(svg, "shade", [(0, self.shade, 0.45), (0.85, self.shade, 0.62), (1, self.shade, 0.75)])
        svg.add(circle(c, c, self.radius, fill=fill))
        return svg

    def needle_picture(self):
        """Pointing up from its pivot at (6, length)."""
        length = self.radius - 4
        svg = Svg(12, length + 6)
        svg.add(group([
            path(f"M6,0 L8.5,{number(length - 6)} L6,{number(length + 4)} L3.5,{number(length - 6)} Z", fill=self.needle),
            circle(6, length, 3.2, fill=self.needle),
        ], filter=glow(svg, "needle-glow", self.glint, blur=1.5, opacity=0.8)))
        return svg

    def glint_picture(self):
        svg = Svg(26, 26)
        light = radial(svg, "glint", [(0, "#ffffff"), (0.4, self.glint, 0.8), (1, self.glint, 0)])
        svg.add(circle(13, 13, 12, fill=light))
        svg.add(path(star(13, 13, 4, 12, 1.8), fill="#ffffff"))
        return svg

    def pictures(self):
        return {"hint_cd_cover": self.cover, "hint_cd_needle": self.needle_picture, "hint_cd_glint": self.glint_picture}

    def origins(self):
        length = self.radius - 4
        return {"hint_cd_cover": "center", "hint_cd_needle": (6, length), "hint_cd_glint": "center"}

    def clip(self, name="hint_UNACTIVE_btn", frame_rate=30):
        """The clip: the sweep (shade and needle, the shade clearing behind the needle in steps), then the
        flourish (the glint running once round the rim, growing and fading), then an empty ready frame."""
        frames = []
        for k in range(self.sweep_frames):
            turn = 360 * k / max(self.sweep_frames - 1, 1)
            frames.append([("hint_cd_cover", "shade", 0, 0, 0, 1 - 0.6 * k / self.sweep_frames, 1),
                           ("hint_cd_needle", "needle", 0, 0, turn, 1, 1)])
        flourish = self.total_frames - self.sweep_frames - 1
        for k in range(flourish):
            share = (k + 1) / max(flourish, 1)
            angle = math.radians(-90 + 360 * share)
            x = (self.radius - 2) * math.cos(angle)
            y = (self.radius - 2) * math.sin(angle)
            scale = 0.6 + 0.6 * math.sin(math.pi * share)
            frames.append([("hint_cd_glint", "glint", x, y, 0, 1 - share * 0.7, scale)])
        if self.total_frames > self.sweep_frames:
            frames.append([])
        lines = [f'  <clip name="{name}" frameRate="{frame_rate}">']
        for index, places in enumerate(frames):
            label = ' label="ready"' if index == len(frames) - 1 and not places else ""
            inner = "".join(
                f'<place symbol="{symbol}" name="{part}" x="{number(x)}" y="{number(y)}" rotation="{number(turn)}" '
                f'alpha="{number(alpha)}" scaleX="{number(scale)}" scaleY="{number(scale)}"/>'
                for symbol, part, x, y, turn, alpha, scale in places)
            lines.append(f"    <frame{label}>{inner}</frame>")
        lines.append("  </clip>")
        return "\n".join(lines)
