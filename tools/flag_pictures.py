"""The flag levels: real national flags in their official proportions and colours.

Each flag is drawn on its field: the border is the first stroke, then the lines between stripes and
the outlines of crosses, discs and stars. Every part of the flag is a colour group whose palette
offers the flag's own colours, the part's true colour first. make_pictures.py writes them.
"""

import math

from picturekit import Pic, circle, clipped, lines, poly, rect, star_points, visible_pieces

# The widest flag fits the picture with a margin.
WIDTH = 4.6
LINE = 0.08
# Inner radius of a regular five-pointed star, as a share of its outer radius.
STAR_INNER = 0.381966


class Flag:
    """A flag of length WIDTH (or `length`) and height length * ratio, centred on the picture; x and
    y given in shares of the length and height from the top left corner of the hoist."""

    def __init__(self, name, ratio, length=WIDTH):
        self.pic = Pic(name)
        self.length = length
        self.height = length * ratio
        self.colours = []

    def at(self, x, y):
        return (-self.length / 2 + x * self.length, self.height / 2 - y * self.height)

    def box(self, x0, y0, x1, y1):
        """A rectangle between two corners given in shares of the flag."""
        (ax, ay), (bx, by) = self.at(x0, y0), self.at(x1, y1)
        return rect(((ax + bx) / 2, (ay + by) / 2), abs(bx - ax), abs(by - ay))

    def part(self, name, shape, colour):
        if colour not in self.colours:
            self.colours.append(colour)
        self.pic.region(name, shape, colour, outline=False)

    def border(self):
        self.pic.line("border", rect((0, 0), self.length, self.height), LINE)

    def line(self, name, shape):
        self.pic.line(name, shape, LINE)

    def trace(self, region):
        """The whole outline of a part as the next stroke."""
        self.pic.trace(region, LINE)

    def across(self, name, y, x0=0.0, x1=1.0):
        self.line(name, lines([self.at(x0, y), self.at(x1, y)]))

    def down(self, name, x, y0=0.0, y1=1.0):
        self.line(name, lines([self.at(x, y0), self.at(x, y1)]))

    def groups(self, *parts):
        """One colour group per entry: (regions, colour); its palette is the flag's colours with the
        group's own colour first."""
        for regions, colour in parts:
            self.pic.group(regions, [colour] + [c for c in self.colours if c != colour])

    def cross(self, name, left, right, top, bottom, colour):
        """A cross reaching the edges of the flag: its vertical bar between `left` and `right` and its
        horizontal bar between `top` and `bottom`, in shares of the flag."""
        pts = [(left, 0), (right, 0), (right, top), (1, top), (1, bottom), (right, bottom), (right, 1),
               (left, 1), (left, bottom), (0, bottom), (0, top), (left, top)]
        shape = poly([self.at(x, y) for (x, y) in pts])
        self.part(name, shape, colour)
        self.trace(name)


def star(c, r, start=90):
    return poly(star_points(c, r, r * STAR_INNER, 5, start))


def emblem_flag(name, ratio, field, emblem, colour, shape_on, length=WIDTH):
    """One emblem on a plain field; `shape_on` draws the emblem's shape on the flag."""
    f = Flag(name, ratio, length)
    f.part("field", f.box(0, 0, 1, 1), field)
    f.part(emblem, shape_on(f), colour)
    f.border()
    f.trace(emblem)
    f.groups((["field"], field), ([emblem], colour))
    return f.pic


def vertical_tricolour(name, ratio, colours):
    f = Flag(name, ratio)
    for i, colour in enumerate(colours):
        f.part(f"band{i + 1}", f.box(i / 3, 0, (i + 1) / 3, 1), colour)
    f.border()
    f.down("seam1", 1 / 3)
    f.down("seam2", 2 / 3)
    f.groups(*[([f"band{i + 1}"], c) for i, c in enumerate(colours)])
    return f.pic


def horizontal_bands(name, ratio, bands):
    """Stripes from top to bottom; bands are (share of the height, colour)."""
    f = Flag(name, ratio)
    y = 0.0
    parts = []
    for i, (share, colour) in enumerate(bands):
        f.part(f"band{i + 1}", f.box(0, y, 1, y + share), colour)
        parts.append(([f"band{i + 1}"], colour))
        y += share
    f.border()
    y = 0.0
    for i, (share, _) in enumerate(bands[:-1]):
        y += share
        f.across(f"seam{i + 1}", y)
    # Stripes of one colour form one group.
    merged = {}
    for regions, colour in parts:
        merged.setdefault(colour, []).extend(regions)
    f.groups(*[(regions, colour) for colour, regions in merged.items()])
    return f.pic


def nordic(name, ratio, field, crosses, across_shares, down_shares):
    """A Nordic cross: `across_shares` are the widths along the length (hoist, cross, fly) and
    `down_shares` the heights (top, cross, bottom), both in the flag's own units. A bordered cross
    gives two crosses, the wide one first."""
    f = Flag(name, ratio)
    f.part("field", f.box(0, 0, 1, 1), field)
    f.border()
    total_x, total_y = sum(across_shares), sum(down_shares)
    n = len(crosses)
    for k, colour in enumerate(crosses):
        # Bordered crosses shrink by one unit on each side per layer.
        left = (across_shares[0] + k) / total_x
        right = (total_x - across_shares[-1] - k) / total_x
        top = (down_shares[0] + k) / total_y
        bottom = (total_y - down_shares[-1] - k) / total_y
        f.cross("cross" if n == 1 else f"cross{k + 1}", left, right, top, bottom, colour)
    names = ["cross"] if n == 1 else [f"cross{k + 1}" for k in range(n)]
    f.groups((["field"], field), *[([r], c) for r, c in zip(names, crosses)])
    return f.pic


def flag_france():
    return vertical_tricolour("flag-france", 2 / 3, ["#0055A4", "#FFFFFF", "#EF4135"])


def flag_japan():
    # The disc is three fifths of the height across, in the centre.
    return emblem_flag("flag-japan", 2 / 3, "#FFFFFF", "disc", "#BC002D", lambda f: circle((0, 0), f.height * 0.3))


def flag_germany():
    return horizontal_bands("flag-germany", 3 / 5, [(1 / 3, "#000000"), (1 / 3, "#DD0000"), (1 / 3, "#FFCE00")])


def flag_sweden():
    return nordic("flag-sweden", 10 / 16, "#006AA7", ["#FECC02"], [5, 2, 9], [4, 2, 4])


def flag_italy():
    return vertical_tricolour("flag-italy", 2 / 3, ["#009246", "#FFFFFF", "#CE2B37"])


def flag_switzerland():
    def cross(f):
        # On a field of 32 units the arms are 6 wide and 7 long, around a centre square of 6.
        a, b = 3 * f.length / 32, 10 * f.length / 32
        return poly([(-a, b), (a, b), (a, a), (b, a), (b, -a), (a, -a), (a, -b), (-a, -b), (-a, -a), (-b, -a),
                     (-b, a), (-a, a)])
    return emblem_flag("flag-switzerland", 1.0, "#DA291C", "cross", "#FFFFFF", cross, length=WIDTH * 0.8)


def flag_ukraine():
    return horizontal_bands("flag-ukraine", 2 / 3, [(1 / 2, "#0057B7"), (1 / 2, "#FFD700")])


def flag_bangladesh():
    # The disc's radius is a fifth of the length; its centre sits at nine twentieths of the length.
    return emblem_flag("flag-bangladesh", 3 / 5, "#006A4E", "disc", "#F42A41",
                       lambda f: circle(f.at(9 / 20, 1 / 2), f.length / 5))


def flag_denmark():
    return nordic("flag-denmark", 28 / 37, "#C8102E", ["#FFFFFF"], [12, 4, 21], [12, 4, 12])


def flag_thailand():
    red, white, blue = "#A51931", "#FFFFFF", "#2D2A4A"
    return horizontal_bands("flag-thailand", 2 / 3,
                            [(1 / 6, red), (1 / 6, white), (2 / 6, blue), (1 / 6, white), (1 / 6, red)])


def flag_vietnam():
    # The star's points lie on a circle whose radius is a fifth of the length.
    return emblem_flag("flag-vietnam", 2 / 3, "#DA251D", "star", "#FFFF00", lambda f: star((0, 0), f.length / 5))


def flag_czechia():
    white, red, blue = "#FFFFFF", "#D7141A", "#11457E"
    f = Flag("flag-czechia", 2 / 3)
    f.part("white", f.box(0, 0, 1, 1 / 2), white)
    f.part("red", f.box(0, 1 / 2, 1, 1), red)
    # The wedge reaches half the length.
    wedge = poly([f.at(0, 0), f.at(1 / 2, 1 / 2), f.at(0, 1)])
    f.part("wedge", wedge, blue)
    f.border()
    f.across("seam", 1 / 2, 1 / 2, 1)
    f.line("wedge-edge", lines([f.at(0, 0), f.at(1 / 2, 1 / 2), f.at(0, 1)]))
    f.groups((["wedge"], blue), (["white"], white), (["red"], red))
    return f.pic


def flag_finland():
    return nordic("flag-finland", 11 / 18, "#FFFFFF", ["#002F6C"], [5, 3, 10], [4, 3, 4])


def flag_laos():
    red, blue, white = "#CE1126", "#002868", "#FFFFFF"
    f = Flag("flag-laos", 2 / 3)
    f.part("red", f.box(0, 0, 1, 1), red)
    f.part("blue", f.box(0, 1 / 4, 1, 3 / 4), blue)
    # The moon is four fifths of the blue band across.
    moon = circle((0, 0), f.height / 2 * 0.8 / 2)
    f.part("moon", moon, white)
    f.border()
    f.across("seam1", 1 / 4)
    f.across("seam2", 3 / 4)
    f.trace("moon")
    f.groups((["red"], red), (["blue"], blue), (["moon"], white))
    return f.pic


def flag_norway():
    return nordic("flag-norway", 16 / 22, "#BA0C2F", ["#FFFFFF", "#00205B"], [6, 4, 12], [6, 4, 6])


def flag_turkey():
    red, white = "#E30A17", "#FFFFFF"
    f = Flag("flag-turkey", 2 / 3)
    g = f.height
    hoist = -f.length / 2
    # In shares of the height: the outer circle's centre half of it from the hoist, its diameter a
    # half; the inner circle's centre a sixteenth further out, its diameter 0.4; the star's circle a
    # quarter across, starting a third beyond the inner circle's near edge, one point to the hoist.
    outer = circle((hoist + g / 2, 0), g / 4)
    inner_centre = hoist + g / 2 + g / 16
    inner = circle((inner_centre, 0), g / 5)
    star_centre = inner_centre - g / 5 + g / 3 + g / 8
    emblem = star((star_centre, 0), g / 8, start=180)
    f.part("field", f.box(0, 0, 1, 1), red)
    f.part("moon", outer, white)
    f.part("hollow", inner, red)
    f.part("star", emblem, white)
    f.border()
    for k, piece in enumerate(visible_pieces(outer, [inner.flatten(24)])):
        f.line(f"moon-edge{k + 1}", piece)
    for k, piece in enumerate(clipped(inner, outer)):
        f.line(f"hollow-edge{k + 1}", piece)
    f.trace("star")
    f.groups((["field", "hollow"], red), (["moon", "star"], white))
    return f.pic


# Flag order: the six flags open from the start (0, 1, 2, 4, 6 and 9) are the simplest.
FLAGS = [flag_france, flag_japan, flag_germany, flag_sweden, flag_italy, flag_switzerland, flag_ukraine,
         flag_bangladesh, flag_denmark, flag_thailand, flag_vietnam, flag_czechia, flag_finland, flag_laos,
         flag_norway, flag_turkey]

assert len(FLAGS) == 16 and math.isclose(STAR_INNER, math.sin(math.radians(18)) / math.sin(math.radians(54)),
                                         rel_tol=1e-5)
