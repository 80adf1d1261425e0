"""Building blocks for writing Tracetint pictures in Python.

A picture is built from shapes; regions are listed bottom to top. Outline strokes trace only
the visible part of a region's outline (the part not covered by regions above it), so the ink
never crosses a fill that lies on top. The JSON written by `Pic.save` is what the game reads.
"""

import json
import math
import os

KAPPA = 0.5522847
ROUND = 3


def rot(p, deg, about=(0.0, 0.0)):
    a = math.radians(deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


class Shape:
    """A path of ('L', end) and ('C', c1, c2, end) segments, plus the JSON it is written as."""

    def __init__(self, start, segs, closed, entry=None):
        self.start = start
        self.segs = segs
        self.closed = closed
        self.entry = entry

    def to_json(self):
        if self.entry is not None:
            return self.entry
        out = []
        for s in self.segs:
            if s[0] == 'L':
                out.append(pt(s[1]))
            else:
                out.append([pt(s[1]), pt(s[2]), pt(s[3])])
        return {"kind": "path", "start": pt(self.start), "segments": out, "closed": self.closed}

    def all_segs(self):
        segs = list(self.segs)
        end = segs[-1][-1] if segs else self.start
        if self.closed and dist(end, self.start) > 1e-6:
            segs.append(('L', self.start))
        return segs

    def flatten(self, n=24):
        pts = [self.start]
        p0 = self.start
        for s in self.all_segs():
            if s[0] == 'L':
                pts.append(s[1])
            else:
                for i in range(1, n + 1):
                    pts.append(bez(p0, s[1], s[2], s[3], i / n))
            p0 = s[-1]
        return pts

    def moved(self, dx, dy):
        return transformed(self, lambda p: (p[0] + dx, p[1] + dy))

    def mirrored(self, cx=0.0):
        return transformed(self, lambda p: (2 * cx - p[0], p[1]))


def transformed(shape, f):
    segs = [(s[0],) + tuple(f(p) for p in s[1:]) for s in shape.segs]
    return Shape(f(shape.start), segs, shape.closed)


def pt(p):
    return [round(p[0], ROUND) + 0.0, round(p[1], ROUND) + 0.0]


def bez(p0, c1, c2, p3, t):
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p3[0],
            u * u * u * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p3[1])


def split_bez(p0, c1, c2, p3, t):
    a, b, c = lerp(p0, c1, t), lerp(c1, c2, t), lerp(c2, p3, t)
    d, e = lerp(a, b, t), lerp(b, c, t)
    f = lerp(d, e, t)
    return (p0, a, d, f), (f, e, c, p3)


def sub_seg(p0, s, t0, t1):
    """The part of segment s (starting at p0) between parameters t0 and t1, as (start, seg)."""
    if s[0] == 'L':
        return lerp(p0, s[1], t0), ('L', lerp(p0, s[1], t1))
    c = (p0, s[1], s[2], s[3])
    if t1 < 1:
        c, _ = split_bez(*c, t1)
    if t0 > 0:
        _, c = split_bez(*c, t0 / t1)
    return c[0], ('C', c[1], c[2], c[3])


# ---- shapes -------------------------------------------------------------------------------

def circle(c, r, start=90):
    s = ellipse(c, r, r, 0, start)
    s.entry = {"kind": "circle", "center": pt(c), "radius": round(r, ROUND)}
    if start != 90:
        s.entry["start"] = start
    return s


def ellipse(c, rx, ry, rotation=0, start=90):
    def on(u):
        return rot((c[0] + u[0] * rx, c[1] + u[1] * ry), rotation, c)
    a = math.radians(start)
    f = (math.cos(a), math.sin(a))
    segs = []
    st = on(f)
    for _ in range(4):
        a2 = a + math.pi / 2
        t = (math.cos(a2), math.sin(a2))
        ft, tt = (-f[1], f[0]), (-t[1], t[0])
        segs.append(('C', on((f[0] + ft[0] * KAPPA, f[1] + ft[1] * KAPPA)),
                     on((t[0] - tt[0] * KAPPA, t[1] - tt[1] * KAPPA)), on(t)))
        a, f = a2, t
    entry = {"kind": "ellipse", "center": pt(c), "radii": [round(rx, ROUND), round(ry, ROUND)]}
    if rotation:
        entry["rotation"] = rotation
    if start != 90:
        entry["start"] = start
    return Shape(st, segs, True, entry)


def rrect(c, w, h, r=0.0, rotation=0):
    hx, hy = w / 2, h / 2
    r = min(r, hx, hy)
    k = r * KAPPA

    def P(x, y):
        return rot((c[0] + x, c[1] + y), rotation, c)
    segs = []
    start = P(-hx + r, hy)

    def corner(f, cp, t):
        if r <= 0:
            return
        fv = ((cp[0] - f[0]), (cp[1] - f[1]))
        tv = ((cp[0] - t[0]), (cp[1] - t[1]))
        fl, tl = math.hypot(*fv), math.hypot(*tv)
        segs.append(('C', P(f[0] + fv[0] / fl * k, f[1] + fv[1] / fl * k),
                     P(t[0] + tv[0] / tl * k, t[1] + tv[1] / tl * k), P(*t)))
    segs.append(('L', P(hx - r, hy)))
    corner((hx - r, hy), (hx, hy), (hx, hy - r))
    segs.append(('L', P(hx, -hy + r)))
    corner((hx, -hy + r), (hx, -hy), (hx - r, -hy))
    segs.append(('L', P(-hx + r, -hy)))
    corner((-hx + r, -hy), (-hx, -hy), (-hx, -hy + r))
    segs.append(('L', P(-hx, hy - r)))
    corner((-hx, hy - r), (-hx, hy), (-hx + r, hy))
    if r > 0:
        entry = {"kind": "rounded-rectangle", "center": pt(c), "size": [round(w, ROUND), round(h, ROUND)],
                "radius": round(r, ROUND)}
    else:
        entry = {"kind": "rectangle", "center": pt(c), "size": [round(w, ROUND), round(h, ROUND)]}
    if rotation:
        entry["rotation"] = rotation
    return Shape(start, segs, True, entry)


def rect(c, w, h, rotation=0):
    return rrect(c, w, h, 0.0, rotation)


def poly(points):
    points = [tuple(p) for p in points]
    return Shape(points[0], [('L', p) for p in points[1:]], True,
                 {"kind": "polygon", "points": [pt(p) for p in points]})


def lines(points, closed=False):
    points = [tuple(p) for p in points]
    return Shape(points[0], [('L', p) for p in points[1:]], closed)


def smooth(points, closed=True, tension=1.0):
    """A curve through every point (Catmull-Rom turned into cubic segments)."""
    p = [tuple(q) for q in points]
    n = len(p)
    segs = []
    count = n if closed else n - 1
    for i in range(count):
        p0 = p[(i - 1) % n] if closed or i > 0 else p[0]
        p1 = p[i]
        p2 = p[(i + 1) % n]
        p3 = p[(i + 2) % n] if closed or i + 2 < n else p[n - 1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        segs.append(('C', c1, c2, p2))
    return Shape(p[0], segs, closed)


def band_below(top, bottom):
    """A smooth top edge through `top` (left to right) over a straight bottom at y = `bottom`."""
    edge = smooth(top, closed=False)
    edge.segs += [('L', (top[-1][0], bottom)), ('L', (top[0][0], bottom))]
    edge.closed = True
    return edge


def curve(start, *segs, closed=False):
    """A path written by hand: each item is an end point (line) or three points (cubic)."""
    out = []
    for s in segs:
        if isinstance(s[0], (int, float)):
            out.append(('L', tuple(s)))
        else:
            out.append(('C', tuple(s[0]), tuple(s[1]), tuple(s[2])))
    return Shape(tuple(start), out, closed)


def arc(c, r, a0, a1, n=None):
    """An open arc from angle a0 to a1 (degrees, counter-clockwise when a1 > a0)."""
    span = a1 - a0
    n = n or max(1, int(math.ceil(abs(span) / 90.0)))
    segs = []
    step = math.radians(span / n)
    k = 4.0 / 3.0 * math.tan(step / 4.0)
    a = math.radians(a0)
    start = (c[0] + r * math.cos(a), c[1] + r * math.sin(a))
    for _ in range(n):
        b = a + step
        p0 = (c[0] + r * math.cos(a), c[1] + r * math.sin(a))
        p3 = (c[0] + r * math.cos(b), c[1] + r * math.sin(b))
        c1 = (p0[0] - k * r * math.sin(a), p0[1] + k * r * math.cos(a))
        c2 = (p3[0] + k * r * math.sin(b), p3[1] - k * r * math.cos(b))
        segs.append(('C', c1, c2, p3))
        a = b
    return Shape(start, segs, False)


def mirror_x(half):
    """Points of a right half (top to bottom, x >= 0) completed with the mirrored left half."""
    left = [(-x, y) for (x, y) in reversed(half) if abs(x) > 1e-9]
    return list(half) + left


def star_points(c, r_out, r_in, n=5, start=90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180.0 / n)
        pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return pts


# ---- visibility ---------------------------------------------------------------------------

def inside(poly_pts, p):
    x, y = p
    c = False
    n = len(poly_pts)
    for i in range(n):
        x1, y1 = poly_pts[i]
        x2, y2 = poly_pts[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            xi = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if xi > x:
                c = not c
    return c


def visible_pieces(shape, covers, min_length=0.06, within=None):
    """The parts of `shape` not inside any of the `covers` polygons (and, given `within`, inside
    that polygon), as open Shapes."""
    segs = shape.all_segs()

    def hidden(p):
        return any(inside(c, p) for c in covers) or (within is not None and not inside(within, p))
    # Sample every segment; record the visibility of each sample and refine the changes.
    samples = []  # (segment index, t, visible)
    p0 = shape.start
    starts = []
    for i, s in enumerate(segs):
        starts.append(p0)
        n = 60 if s[0] == 'C' else max(4, int(dist(p0, s[1]) / 0.02))
        point = (lambda t, p0=p0, s=s: bez(p0, s[1], s[2], s[3], t) if s[0] == 'C' else lerp(p0, s[1], t))
        prev = None
        for j in range(n + 1):
            if i > 0 and j == 0:
                continue
            t = j / n
            v = not hidden(point(t))
            if prev is not None and v != prev[2]:
                lo, hi = prev[1], t
                for _ in range(30):
                    mid = (lo + hi) / 2
                    if (not hidden(point(mid))) == prev[2]:
                        lo = mid
                    else:
                        hi = mid
                samples.append((i, lo, prev[2]))
                samples.append((i, hi, v))
            samples.append((i, t, v))
            prev = (i, t, v)
        p0 = s[-1]
    if all(v for _, _, v in samples):
        return [shape]
    # Runs of visible samples.
    runs = []
    cur = None
    for (i, t, v) in samples:
        if v:
            if cur is None:
                cur = [(i, t), (i, t)]
            cur[1] = (i, t)
        elif cur is not None:
            runs.append(cur)
            cur = None
    if cur is not None:
        runs.append(cur)
    if shape.closed and len(runs) > 1 and samples[0][2] and samples[-1][2]:
        first = runs.pop(0)
        runs[-1] = [runs[-1][0], (first[1][0] + len(segs), first[1][1])]
    pieces = []
    for (a, b) in runs:
        piece = extract(segs, starts, a, b)
        if piece and length(piece) >= min_length:
            pieces.append(piece)
    return pieces


def extract(segs, starts, a, b):
    n = len(segs)
    (i0, t0), (i1, t1) = a, b
    out = []
    start = None
    i = i0
    while True:
        k = i % n
        lo = t0 if i == i0 else 0.0
        hi = t1 if i == i1 else 1.0
        if hi > lo + 1e-6:
            s0, seg = sub_seg(starts[k], segs[k], lo, hi)
            if start is None:
                start = s0
            out.append(seg)
        if i == i1:
            break
        i += 1
    if start is None:
        return None
    return Shape(start, out, False)


def clipped(shape, region):
    """The parts of a line that lie inside `region` (a Shape): pattern lines on a fill."""
    return visible_pieces(shape, [], within=region.flatten(24))


def length(shape):
    pts = shape.flatten(16)
    return sum(dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1))


# ---- pictures -----------------------------------------------------------------------------

class Pic:
    def __init__(self, name, size=(5, 5)):
        self.name = name
        self.size = size
        self.shapes = {}
        self.regions = []   # (name, shape id, colour), bottom to top
        self.region_shape = {}
        self.groups = []
        self.parts = []     # mega pictures: regions coloured together in their one colour
        self.stroke_plan = []
        self.decos = []
        self.magic_setup = None

    def _shape(self, sid, shape):
        if sid in self.shapes:
            raise ValueError(f"{self.name}: shape {sid} twice")
        self.shapes[sid] = shape
        return sid

    def region(self, name, shape, colour, outline=True, width=0.09):
        """A coloured region; by default its visible outline is traced as the next stroke(s)."""
        self._shape(name, shape)
        self.regions.append((name, name, colour))
        self.region_shape[name] = shape
        if outline:
            self.stroke_plan.append(('outline', name, width))
        return name

    def outline(self, name, width=0.09):
        """Traces a region's visible outline later in the drawing order than its creation."""
        self.stroke_plan.append(('outline', name, width))

    def line(self, sid, shape, width=0.07, under=None):
        """A detail stroke; `under` hides the parts covered by regions above that region."""
        self._shape(sid, shape)
        self.stroke_plan.append(('line', sid, width, under))

    def trace(self, sid, width=0.07):
        """Traces a shape already in the picture, whole, as the next stroke."""
        self.stroke_plan.append(('line', sid, width, None))

    def group(self, regions, palette):
        self.groups.append((list(regions), list(palette)))

    def part(self, regions):
        """A part of a mega picture; its colour is its regions' colour, which they must share."""
        colours = {c for (n, _, c) in self.regions if n in regions}
        if len(colours) != 1:
            raise ValueError(f"{self.name}: part {regions} has the colours {sorted(colours)}")
        self.parts.append((list(regions), colours.pop()))

    def deco(self, sid, shape, fill=None, line=None, width=None):
        self._shape(sid, shape)
        d = {"shape": sid}
        if fill:
            d["fill"] = fill
        if line:
            d["line"] = line
            d["width"] = width if width is not None else 0.05
        self.decos.append(d)

    def pattern(self, sid, shapes, region, colour, width=0.05):
        """Decoration lines kept inside a region's shape (stripes, waffle, planks)."""
        k = 0
        for shape in shapes:
            for piece in clipped(shape, region):
                self.deco(f"{sid}{k}", piece, line=colour, width=width)
                k += 1

    def eye(self, sid, c, r, look=(0.0, 0.0)):
        """A friendly cartoon eye: dark pupil with a white shine."""
        self.deco(sid, circle(c, r), fill="#3B3450")
        self.deco(sid + "-shine", circle((c[0] - r * 0.35 + look[0], c[1] + r * 0.35 + look[1]), r * 0.38),
                  fill="#FFFFFF")

    def cheek(self, sid, c, rx=0.22, ry=0.14):
        self.deco(sid, ellipse(c, rx, ry), fill="#FF8FAB99")

    def magic(self, area, check_count, final_position, final_scale):
        """Makes this a magic picture: revealed whole while the marker is held inside the closed
        shape `area` (not drawn), confirmable after `check_count` stamps, then gliding to
        `final_position` at `final_scale`."""
        self._shape("area", area)
        self.magic_setup = {"area": "area", "checkCount": int(check_count), "finalPosition": pt(final_position),
                            "finalScale": final_scale}

    def _covers_above(self, region_index):
        return [self.region_shape[n].flatten(24) for (n, _, _) in self.regions[region_index + 1:]]

    def strokes(self):
        out = []
        order = [n for (n, _, _) in self.regions]
        for plan in self.stroke_plan:
            if plan[0] == 'outline':
                _, name, width = plan
                covers = self._covers_above(order.index(name))
                pieces = visible_pieces(self.region_shape[name], covers)
                base = name
            else:
                _, sid, width, under = plan
                covers = self._covers_above(order.index(under)) if under else []
                pieces = visible_pieces(self.shapes[sid], covers)
                base = sid
            if len(pieces) == 1 and pieces[0] is self.shapes[base]:
                out.append({"shape": base, "width": width})
                continue
            for k, piece in enumerate(pieces):
                sid = f"{base}-line" if len(pieces) == 1 else f"{base}-line{k + 1}"
                self.shapes[sid] = piece
                out.append({"shape": sid, "width": width})
        return out

    def to_json(self):
        strokes = self.strokes()
        doc = {
            "size": list(self.size),
            "shapes": {k: v.to_json() for k, v in self.shapes.items()},
            "strokes": strokes,
            "regions": [{"name": n, "shape": s, "color": c} for (n, s, c) in self.regions],
        }
        if self.parts:
            doc["parts"] = [{"regions": r, "color": c} for (r, c) in self.parts]
        elif self.groups or not self.magic_setup:
            doc["groups"] = [{"regions": r, "palette": p} for (r, p) in self.groups]
        if self.decos:
            doc["decorations"] = self.decos
        if self.magic_setup:
            doc["magic"] = self.magic_setup
        return doc

    def save(self, folder):
        doc = self.to_json()
        with open(os.path.join(folder, self.name + ".json"), "w") as f:
            f.write(dumps(doc) + "\n")
        return doc


def dumps(doc):
    """Compact JSON: one line per shape, stroke, region and group, so diffs stay readable."""
    lines = ["{"]
    lines.append(f'  "size": {json.dumps(doc["size"])},')
    lines.append('  "shapes": {')
    items = list(doc["shapes"].items())
    for i, (k, v) in enumerate(items):
        lines.append(f'    {json.dumps(k)}: {json.dumps(v)}' + ("," if i + 1 < len(items) else ""))
    lines.append("  },")
    keys = [k for k in ("strokes", "regions", "groups", "parts", "decorations", "magic") if k in doc]
    for ki, key in enumerate(keys):
        comma = "," if ki + 1 < len(keys) else ""
        if isinstance(doc[key], dict):
            lines.append(f'  "{key}": {json.dumps(doc[key])}{comma}')
            continue
        lines.append(f'  "{key}": [')
        for i, item in enumerate(doc[key]):
            lines.append("    " + json.dumps(item) + ("," if i + 1 < len(doc[key]) else ""))
        lines.append("  ]" + comma)
    lines.append("}")
    return "\n".join(lines)
