"""A small anti-aliased rasteriser for the game's flat vector art: signed-distance shapes with a fill, a
darker outline and soft highlights, composed in layers and written as PNG. Plain Python, no image library.

Coordinates are pixels with the origin at the top left and y growing downwards, as in the written image."""

import math
import struct
import zlib


def hex_color(text, alpha=1.0):
    text = text.lstrip("#")
    r, g, b = (int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    a = int(text[6:8], 16) / 255.0 if len(text) == 8 else alpha
    return (r, g, b, a)


def shade(color, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) version of a colour."""
    r, g, b, a = color
    if factor <= 1.0:
        return (r * factor, g * factor, b * factor, a)
    t = factor - 1.0
    return (r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a)


def with_alpha(color, alpha):
    return (color[0], color[1], color[2], alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


# ---- signed distances (negative inside)

def sd_circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def sd_ellipse(cx, cy, rx, ry, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)

    def f(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        k = math.hypot(u / rx, v / ry)
        return (k - 1.0) * min(rx, ry)
    return f


def sd_box(cx, cy, hw, hh, radius=0.0, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)

    def f(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        qx, qy = abs(u) - hw + radius, abs(v) - hh + radius
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return f


def sd_capsule(ax, ay, bx, by, r):
    def f(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        h = max(0.0, min(1.0, (px * vx + py * vy) / max(vx * vx + vy * vy, 1e-9)))
        return math.hypot(px - vx * h, py - vy * h) - r
    return f


def sd_polygon(points):
    n = len(points)

    def f(x, y):
        d = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy = bx - ax, by - ay
            px, py = x - ax, y - ay
            h = max(0.0, min(1.0, (px * vx + py * vy) / max(vx * vx + vy * vy, 1e-9)))
            d = min(d, math.hypot(px - vx * h, py - vy * h))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / (by - ay):
                inside = not inside
        return -d if inside else d
    return f


def sd_superellipse(cx, cy, rx, ry, power=4.0):
    def f(x, y):
        u, v = abs(x - cx) / rx, abs(y - cy) / ry
        k = (u ** power + v ** power) ** (1.0 / power)
        return (k - 1.0) * min(rx, ry)
    return f


def smooth_union(k, *fns):
    def f(x, y):
        d = fns[0](x, y)
        for g in fns[1:]:
            e = g(x, y)
            h = max(0.0, min(1.0, 0.5 + 0.5 * (e - d) / k))
            d = e + (d - e) * h - k * h * (1.0 - h)
        return d
    return f


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


class Image:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def _over(self, i, color, coverage):
        a = color[3] * coverage
        if a <= 0.0:
            return
        p = self.px[i]
        out_a = a + p[3] * (1.0 - a)
        if out_a <= 0.0:
            return
        for c in range(3):
            p[c] = (color[c] * a + p[c] * p[3] * (1.0 - a)) / out_a
        p[3] = out_a

    def shape(self, sdf, fill, outline=None, width=0.0, bounds=None, clip=None):
        """Fills a shape and draws its outline inside its edge. `fill` may be a colour or a function of
        (x, y) giving one; `clip` a distance function the drawing stays inside."""
        x0, y0, x1, y1 = bounds or (0, 0, self.width, self.height)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.width, int(math.ceil(x1))), min(self.height, int(math.ceil(y1)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                cx, cy = x + 0.5, y + 0.5
                d = sdf(cx, cy)
                if d > 1.0:
                    continue
                cover = max(0.0, min(1.0, 0.5 - d))
                if clip is not None:
                    cover *= max(0.0, min(1.0, 0.5 - clip(cx, cy)))
                if cover <= 0.0:
                    continue
                color = fill(cx, cy) if callable(fill) else fill
                if outline is not None and width > 0.0:
                    inner = max(0.0, min(1.0, 0.5 - (d + width)))
                    color = mix(outline, color, inner)
                self._over(y * self.width + x, color, cover)

    def glow(self, cx, cy, radius, color):
        """A soft round light fading to nothing at `radius`."""
        for y in range(max(0, int(cy - radius)), min(self.height, int(cy + radius) + 1)):
            for x in range(max(0, int(cx - radius)), min(self.width, int(cx + radius) + 1)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / radius
                if d < 1.0:
                    self._over(y * self.width + x, color, (1.0 - d) ** 2)

    def gradient(self, top, bottom, stops=None):
        """Fills the whole image with a vertical gradient (a list of (t, colour) stops when given)."""
        stops = stops or [(0.0, top), (1.0, bottom)]
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            for k in range(len(stops) - 1):
                if stops[k][0] <= t <= stops[k + 1][0]:
                    span = stops[k + 1][0] - stops[k][0]
                    c = mix(stops[k][1], stops[k + 1][1], (t - stops[k][0]) / span if span else 0.0)
                    break
            for x in range(self.width):
                self.px[y * self.width + x] = list(c)

    def write(self, path):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                p = self.px[y * self.width + x]
                raw.extend(int(max(0.0, min(1.0, v)) * 255.0 + 0.5) for v in p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png)
