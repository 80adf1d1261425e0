#!/usr/bin/env python3
"""Writes assets/pictures/*.json and assets/tables.json.

Run from the repository root: python3 tools/make_pictures.py
The written JSON files are what the game ships and reads; this script is how they were drawn.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from picturekit import (KAPPA, Pic, arc, band_below, circle, curve, ellipse, lines, mirror_x, poly, rect,  # noqa: E402
                        rrect, smooth, star_points)
from flag_pictures import FLAGS  # noqa: E402

# One friendly palette for the whole set.
RED, CHERRY, ORANGE, PEACH = "#F25C54", "#D7263D", "#FF9F43", "#FFC59E"
YELLOW, LEMON, GOLD = "#FFD23F", "#FFE985", "#FFB627"
GREEN, LEAF, DKGREEN, MINT = "#6BCB77", "#A8E07F", "#3FA34D", "#7CE0C3"
SKY, BLUE, NAVY, AQUA = "#74C0FC", "#3A86FF", "#3D5A80", "#5CE1E6"
PURPLE, LILAC, PINK, ROSE = "#9B72CF", "#CDB4F5", "#FF9EBB", "#FF5D8F"
BROWN, DKBROWN, TAN, CREAM = "#B07A4F", "#7A5230", "#E9BF8C", "#FFF3D6"
WHITE, GREY, DKGREY, INK = "#FFFFFF", "#C9CED8", "#8D95A6", "#3B3450"
# Reward colours: the special last colour of every palette.
R_GOLD, R_CANDY, R_GLOW, R_VIOLET = "#FFCF33", "#FF7AE6", "#41F2C8", "#8C5CFF"

W = 0.09   # outline width
D = 0.07   # detail line width


def flower_points(c, petals, r_in, r_out, start=90):
    """A scalloped flower outline: rounded petals between shallow valleys."""
    pts = []
    step = 360.0 / petals
    for i in range(petals):
        tip = start + i * step
        for da, r in ((-step / 2, r_in), (-step * 0.28, r_out * 0.9), (0, r_out), (step * 0.28, r_out * 0.9)):
            a = math.radians(tip + da)
            pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return pts


def mask_balloon():
    p = Pic("balloon")
    p.region("knot", poly([(0, -0.95), (-0.22, -1.3), (0.22, -1.3)]), RED)
    p.region("balloon", smooth([(0, 2.2), (1.35, 1.55), (1.45, 0.35), (0.75, -0.75), (0, -1.02),
                                 (-0.75, -0.75), (-1.45, 0.35), (-1.35, 1.55)]), RED)
    p.line("string", smooth([(0, -1.3), (0.3, -1.7), (-0.25, -2.0), (0.2, -2.35)], closed=False), D)
    p.deco("shine", ellipse((-0.7, 1.15), 0.18, 0.38, 25), fill="#FFFFFFAA")
    p.group(["balloon"], [RED, BLUE, YELLOW, R_CANDY])
    p.group(["knot"], [RED, PINK, R_GOLD])
    return p


def mask_sun():
    p = Pic("sun")
    p.region("rays", poly(star_points((0, 0), 2.3, 1.45, 12)), ORANGE)
    p.region("disc", circle((0, 0), 1.25), YELLOW)
    p.line("smile", arc((0, -0.05), 0.55, 200, 340), D)
    p.eye("eye-l", (-0.42, 0.3), 0.12)
    p.eye("eye-r", (0.42, 0.3), 0.12)
    p.cheek("cheek-l", (-0.75, -0.2))
    p.cheek("cheek-r", (0.75, -0.2))
    p.group(["disc"], [YELLOW, LEMON, ORANGE, R_GOLD])
    p.group(["rays"], [ORANGE, RED, YELLOW, R_CANDY])
    return p


def mask_apple():
    p = Pic("apple")
    p.region("stem", rrect((0.1, 1.55), 0.22, 0.9, 0.1, -12), DKBROWN)
    p.region("body", smooth([(0, 1.15), (0.8, 1.6), (1.75, 1.05), (1.85, -0.4), (1.0, -1.75),
                              (0, -1.6), (-1.0, -1.75), (-1.85, -0.4), (-1.75, 1.05), (-0.8, 1.6)]), RED)
    p.region("leaf", smooth([(0.25, 1.45), (0.85, 2.15), (1.55, 2.1), (0.95, 1.55)]), GREEN)
    p.deco("shine", ellipse((-1.05, 0.55), 0.2, 0.42, 20), fill="#FFFFFFAA")
    p.group(["body"], [RED, GREEN, YELLOW, R_GOLD])
    p.group(["leaf", "stem"], [GREEN, DKGREEN, BROWN, R_GLOW])
    return p


def mask_mushroom():
    p = Pic("mushroom")
    p.region("stem", smooth([(-0.55, 0.3), (0.55, 0.3), (0.7, -1.3), (0.45, -1.95), (-0.45, -1.95),
                              (-0.7, -1.3)]), CREAM)
    p.region("cap", curve((-2.2, 0.15), ((-2.2, 1.6), (-1.1, 2.2), (0, 2.2)), ((1.1, 2.2), (2.2, 1.6), (2.2, 0.15)),
                          ((1.5, -0.3), (-1.5, -0.3), (-2.2, 0.15)), closed=True), RED)
    for i, (x, y, r) in enumerate([(-1.2, 0.75, 0.3), (0.0, 1.5, 0.35), (1.15, 0.85, 0.28), (0.35, 0.45, 0.2),
                                   (-0.45, 1.55, 0.16)]):
        p.deco(f"spot{i}", circle((x, y), r), fill=WHITE)
    p.eye("eye-l", (-0.25, -0.65), 0.1)
    p.eye("eye-r", (0.25, -0.65), 0.1)
    p.group(["cap"], [RED, ORANGE, PURPLE, R_CANDY])
    p.group(["stem"], [CREAM, TAN, R_GOLD])
    return p


def mask_lollipop():
    p = Pic("lollipop")
    p.region("stick", rrect((0, -1.1), 0.32, 2.5, 0.12), WHITE)
    p.region("candy", circle((0, 1.0), 1.35), PINK)
    spiral = []
    for i in range(0, 46):
        a = math.radians(90 + i * 18)
        r = 0.06 + i * 0.024
        spiral.append((r * math.cos(a), 1.0 + r * math.sin(a)))
    p.line("swirl", smooth(spiral, closed=False), D)
    p.group(["candy"], [PINK, SKY, LEMON, R_CANDY])
    p.group(["stick"], [WHITE, GREY, R_GOLD])
    return p


def mask_fish():
    p = Pic("fish")
    p.region("tail", smooth([(1.0, 0.0), (2.2, 1.0), (2.0, 0.0), (2.2, -1.0)]), ORANGE)
    p.region("fin", smooth([(-0.6, 0.9), (0.0, 1.75), (0.75, 1.3), (0.6, 0.8)]), ORANGE)
    p.region("body", ellipse((-0.35, 0), 1.75, 1.2), YELLOW)
    p.line("gill", arc((-1.05, 0.0), 0.6, -55, 55), D, under="body")
    p.eye("eye", (-1.35, 0.25), 0.16)
    p.deco("bubble1", circle((-2.1, 1.1), 0.14), line=SKY)
    p.deco("bubble2", circle((-1.85, 1.65), 0.2), line=SKY)
    p.group(["body"], [YELLOW, SKY, PINK, R_GOLD])
    p.group(["tail", "fin"], [ORANGE, RED, PURPLE, R_CANDY])
    return p


def mask_cherries():
    p = Pic("cherries")
    p.region("leaf", smooth([(0.2, 1.85), (0.9, 2.3), (1.7, 2.05), (0.95, 1.6)]), GREEN)
    p.region("cherry-l", circle((-0.95, -1.0), 0.95), CHERRY)
    p.region("cherry-r", circle((1.0, -1.2), 0.95), CHERRY)
    p.line("stems", curve((-0.95, -0.05), ((-0.7, 0.9), (-0.3, 1.6), (0.2, 1.85)),
                          ((0.5, 1.2), (0.85, 0.4), (1.0, -0.25))), 0.08, under="leaf")
    p.deco("shine-l", ellipse((-1.35, -0.7), 0.14, 0.26, 25), fill="#FFFFFFAA")
    p.deco("shine-r", ellipse((0.6, -0.9), 0.14, 0.26, 25), fill="#FFFFFFAA")
    p.group(["cherry-l", "cherry-r"], [CHERRY, ROSE, PURPLE, R_CANDY])
    p.group(["leaf"], [GREEN, LEAF, R_GLOW])
    return p


def mask_tree():
    p = Pic("tree")
    p.region("trunk", curve((-0.35, 0.3), (0.35, 0.3), ((0.35, -1.0), (0.45, -1.6), (0.75, -2.0)),
                            (-0.75, -2.0), ((-0.45, -1.6), (-0.35, -1.0), (-0.35, 0.3)), closed=True), BROWN)
    p.region("crown", smooth([(0, 2.3), (0.9, 2.05), (1.55, 1.55), (1.95, 0.7), (1.55, -0.15), (0.8, -0.55),
                               (0, -0.35), (-0.8, -0.55), (-1.55, -0.15), (-1.95, 0.7), (-1.55, 1.55),
                               (-0.9, 2.05)]), GREEN)
    p.line("grass", lines([(-2.2, -2.0), (2.2, -2.0)]), D)
    for i, (x, y) in enumerate([(-0.9, 1.2), (0.5, 1.55), (1.1, 0.4), (-0.3, 0.3), (-1.2, 0.1)]):
        p.deco(f"apple{i}", circle((x, y), 0.17), fill=RED, line=INK, width=0.04)
    p.group(["crown"], [GREEN, DKGREEN, LEAF, R_GLOW])
    p.group(["trunk"], [BROWN, DKBROWN, R_GOLD])
    return p


def mask_icecream():
    p = Pic("ice-cream")
    p.region("cone", poly([(-1.15, 0.2), (1.15, 0.2), (0, -2.3)]), TAN)
    p.region("scoop", smooth([(0, 1.95), (0.9, 1.75), (1.4, 1.0), (1.35, 0.3), (0.7, 0.05), (0, 0.2),
                               (-0.7, 0.05), (-1.35, 0.3), (-1.4, 1.0), (-0.9, 1.75)]), PINK)
    p.region("cherry", circle((0.1, 2.1), 0.33), CHERRY)
    cone = p.region_shape["cone"]
    p.pattern("waffle", [lines([(x, 0.6), (x + 2.4, -1.8)]) for x in (-2.2, -1.6, -1.0, -0.4)] +
              [lines([(-x, 0.6), (-x - 2.4, -1.8)]) for x in (-2.2, -1.6, -1.0, -0.4)], cone, "#C9915B")
    p.deco("shine", ellipse((-0.65, 1.2), 0.14, 0.28, 30), fill="#FFFFFFAA")
    p.group(["scoop"], [PINK, MINT, CREAM, R_CANDY])
    p.group(["cone"], [TAN, BROWN, R_GOLD])
    p.group(["cherry"], [CHERRY, RED, R_VIOLET])
    return p


def mask_cloud():
    p = Pic("rain-cloud")
    p.region("cloud", smooth([(-0.3, 2.0), (0.6, 1.85), (1.1, 1.35), (1.85, 1.2), (2.25, 0.55), (1.85, -0.1),
                               (0.0, -0.2), (-1.85, -0.1), (-2.25, 0.55), (-1.8, 1.15), (-1.05, 1.2)]), GREY)

    def drop(x, y, s):
        return curve((x, y + 0.55 * s), ((x + 0.2 * s, y + 0.25 * s), (x + 0.35 * s, y + 0.05 * s), (x + 0.35 * s, y - 0.12 * s)),
                     ((x + 0.35 * s, y - 0.36 * s), (x + 0.18 * s, y - 0.5 * s), (x, y - 0.5 * s)),
                     ((x - 0.18 * s, y - 0.5 * s), (x - 0.35 * s, y - 0.36 * s), (x - 0.35 * s, y - 0.12 * s)),
                     ((x - 0.35 * s, y + 0.05 * s), (x - 0.2 * s, y + 0.25 * s), (x, y + 0.55 * s)), closed=True)
    p.region("drop1", drop(-1.1, -1.1, 1.0), SKY)
    p.region("drop2", drop(0.1, -1.6, 1.1), SKY)
    p.region("drop3", drop(1.2, -1.05, 0.95), SKY)
    p.eye("eye-l", (-0.45, 0.85), 0.1)
    p.eye("eye-r", (0.45, 0.85), 0.1)
    p.deco("mouth", arc((0, 0.75), 0.25, 200, 340), line=INK, width=0.06)
    p.group(["cloud"], [GREY, WHITE, LILAC, R_VIOLET])
    p.group(["drop1", "drop2", "drop3"], [SKY, BLUE, AQUA, R_GLOW])
    return p


def mask_cupcake():
    p = Pic("cupcake")
    p.region("wrapper", poly([(-1.55, 0.0), (1.55, 0.0), (1.1, -2.1), (-1.1, -2.1)]), SKY)
    p.region("frosting", smooth([(0, 1.6), (0.8, 1.45), (1.35, 0.95), (1.85, 0.35), (1.2, -0.1), (0, 0.0),
                                  (-1.2, -0.1), (-1.85, 0.35), (-1.35, 0.95), (-0.8, 1.45)]), PINK)
    p.region("cherry", circle((0.0, 1.95), 0.38), CHERRY)
    for i, x in enumerate([-0.75, 0.0, 0.75]):
        p.deco(f"pleat{i}", lines([(x * 1.2, -0.15), (x * 0.9, -1.95)]), line="#4C8FD6", width=0.05)
    for i, (x, y, a) in enumerate([(-0.9, 0.7, 30), (-0.2, 1.0, -20), (0.55, 0.75, 60), (1.05, 0.35, -40),
                                   (-0.5, 0.3, 80), (0.2, 0.4, 10)]):
        p.deco(f"sprinkle{i}", rrect((x, y), 0.24, 0.08, 0.04, a), fill=[YELLOW, WHITE, SKY, LEAF, PURPLE, YELLOW][i])
    p.group(["frosting"], [PINK, CREAM, LILAC, R_CANDY])
    p.group(["wrapper"], [SKY, MINT, YELLOW, R_GLOW])
    p.group(["cherry"], [CHERRY, RED, R_GOLD])
    return p


def mask_flower():
    p = Pic("daisy")
    p.line("stem", curve((0, 0.5), ((0.1, -0.5), (-0.1, -1.5), (0, -2.3))), 0.08, under="leaf")
    p.region("leaf", smooth([(0.0, -1.25), (0.7, -0.7), (1.5, -0.75), (0.8, -1.35)]), GREEN)
    p.region("petals", smooth(flower_points((0, 0.75), 8, 1.0, 1.65)), PINK)
    p.region("center", circle((0, 0.75), 0.62), YELLOW)
    p.eye("eye-l", (-0.2, 0.85), 0.08)
    p.eye("eye-r", (0.2, 0.85), 0.08)
    p.deco("smile", arc((0, 0.72), 0.2, 200, 340), line=INK, width=0.05)
    p.group(["petals"], [PINK, WHITE, LILAC, R_CANDY])
    p.group(["center"], [YELLOW, ORANGE, R_GOLD])
    p.group(["leaf"], [GREEN, LEAF, R_GLOW])
    return p


def mask_sailboat():
    p = Pic("sailboat")
    p.region("mast", rrect((0, 0.55), 0.18, 3.3, 0.06), BROWN)
    p.region("sail", curve((0.18, 2.1), ((0.9, 1.3), (1.5, 0.4), (1.7, -0.35)), (0.18, -0.35), closed=True), WHITE)
    p.region("flag", poly([(-0.09, 2.2), (-0.8, 1.95), (-0.09, 1.7)]), RED)
    p.region("hull", curve((-2.0, -0.55), (2.0, -0.55), ((1.6, -1.3), (1.2, -1.5), (0.9, -1.5)), (-0.9, -1.5),
                           ((-1.2, -1.5), (-1.6, -1.3), (-2.0, -0.55)), closed=True), RED)
    p.line("waves", smooth([(-2.3, -1.75), (-1.75, -1.55), (-1.15, -1.8), (-0.6, -1.58), (0.0, -1.8), (0.6, -1.58),
                            (1.15, -1.8), (1.75, -1.55), (2.3, -1.75)], closed=False), D)
    p.group(["hull"], [RED, BLUE, YELLOW, R_GOLD])
    p.group(["sail"], [WHITE, LEMON, SKY, R_GLOW])
    p.group(["mast", "flag"], [BROWN, ORANGE, R_CANDY])
    return p


# ---- main-mode pictures ----------------------------------------------------------------------

def smile(p, sid, c, r, width=D, under=None):
    p.line(sid, arc(c, r, 205, 335), width, under=under)


def squash(points, c, sx, sy):
    return [(c[0] + (x - c[0]) * sx, c[1] + (y - c[1]) * sy) for (x, y) in points]


def main_strawberry():
    p = Pic("strawberry")
    p.region("berry", smooth([(0, 1.2), (1.0, 1.45), (1.8, 0.9), (1.7, -0.3), (0.9, -1.5), (0, -2.15),
                               (-0.9, -1.5), (-1.7, -0.3), (-1.8, 0.9), (-1.0, 1.45)]), RED)
    p.region("leaves", poly(squash(star_points((0, 1.3), 1.25, 0.42, 6, -90), (0, 1.3), 1.0, 0.55)), GREEN)
    p.region("stem", rrect((0.08, 1.85), 0.26, 0.65, 0.12, -10), DKGREEN)
    smile(p, "smile", (0, -0.15), 0.42)
    p.eye("eye-l", (-0.42, 0.25), 0.12)
    p.eye("eye-r", (0.42, 0.25), 0.12)
    for i, (x, y) in enumerate([(-1.2, 0.6), (1.2, 0.6), (-0.9, -0.55), (0.95, -0.5), (0, -1.2), (-0.4, -0.9),
                                (0.45, -1.0), (-1.25, -0.05), (1.25, 0.0), (-0.5, -1.55)]):
        p.deco(f"seed{i}", ellipse((x, y), 0.06, 0.1, 0), fill=LEMON)
    p.cheek("cheek-l", (-0.85, -0.05))
    p.cheek("cheek-r", (0.85, -0.05))
    p.group(["berry"], [RED, CHERRY, PINK, R_CANDY])
    p.group(["leaves"], [GREEN, LEAF, R_GLOW])
    p.group(["stem"], [DKGREEN, BROWN, R_GOLD])
    return p


def main_pig():
    p = Pic("pig")
    p.region("ear-l", smooth([(-1.55, 0.9), (-2.05, 2.05), (-0.75, 1.55)]), PINK)
    p.region("ear-r", smooth([(1.55, 0.9), (2.05, 2.05), (0.75, 1.55)]), PINK)
    p.region("head", ellipse((0, -0.05), 2.05, 1.75), PEACH)
    p.region("snout", ellipse((0, -0.55), 0.85, 0.55), PINK)
    smile(p, "smile", (0, -0.75), 0.75, under="snout")
    p.deco("nostril-l", ellipse((-0.3, -0.55), 0.11, 0.2), fill="#D9707F")
    p.deco("nostril-r", ellipse((0.3, -0.55), 0.11, 0.2), fill="#D9707F")
    p.eye("eye-l", (-0.8, 0.55), 0.17)
    p.eye("eye-r", (0.8, 0.55), 0.17)
    p.cheek("cheek-l", (-1.35, -0.3), 0.28, 0.17)
    p.cheek("cheek-r", (1.35, -0.3), 0.28, 0.17)
    p.group(["head"], [PEACH, PINK, CREAM, R_CANDY])
    p.group(["ear-l", "ear-r"], [PINK, ROSE, PEACH, R_VIOLET])
    p.group(["snout"], [PINK, ROSE, R_GOLD])
    return p


def main_ladybug():
    p = Pic("ladybug")
    p.line("antennae", curve((-0.9, 2.25), ((-0.6, 1.9), (-0.35, 1.75), (-0.2, 1.65)), (0.0, 1.55), (0.2, 1.65),
                             ((0.35, 1.75), (0.6, 1.9), (0.9, 2.25))), D)
    p.region("head", circle((0, 1.15), 0.85), INK)
    p.region("wing-l", curve((0, 0.95), ((-1.1, 0.95), (-1.85, 0.1), (-1.85, -0.45)),
                             ((-1.85, -1.35), (-1.0, -2.1), (0, -2.1)), closed=True), RED)
    p.region("wing-r", curve((0, 0.95), ((1.1, 0.95), (1.85, 0.1), (1.85, -0.45)),
                             ((1.85, -1.35), (1.0, -2.1), (0, -2.1)), closed=True), RED)
    for i, (x, y, r) in enumerate([(-0.9, 0.05, 0.3), (-1.0, -1.05, 0.25), (-0.4, -0.55, 0.2),
                                   (0.9, 0.05, 0.3), (1.0, -1.05, 0.25), (0.4, -0.55, 0.2)]):
        p.region(f"spot{i}", circle((x, y), r), INK, outline=False)
    p.deco("eyewhite-l", circle((-0.35, 1.5), 0.17), fill=WHITE)
    p.deco("eyewhite-r", circle((0.35, 1.5), 0.17), fill=WHITE)
    p.deco("pupil-l", circle((-0.32, 1.47), 0.08), fill=INK)
    p.deco("pupil-r", circle((0.32, 1.47), 0.08), fill=INK)
    p.group(["wing-l", "wing-r"], [RED, ORANGE, YELLOW, R_CANDY])
    p.group(["head"], [INK, NAVY, R_VIOLET])
    p.group([f"spot{i}" for i in range(6)], [INK, DKBROWN, WHITE, R_GOLD])
    return p


def main_snail():
    p = Pic("snail")
    p.region("tip-l", circle((1.25, 1.55), 0.17), ORANGE)
    p.region("tip-r", circle((2.05, 1.35), 0.17), ORANGE)
    p.line("antennae", curve((1.25, 1.38), ((1.35, 1.0), (1.45, 0.7), (1.55, 0.5)),
                             ((1.7, 0.7), (1.85, 0.95), (2.0, 1.19))), D)
    p.region("body", smooth([(-2.25, -1.85), (-1.3, -1.45), (0.6, -1.35), (1.2, -0.9), (1.3, 0.1), (1.75, 0.55),
                              (2.2, 0.1), (2.15, -1.0), (1.75, -1.75), (0.5, -2.0), (-1.5, -2.0)]), PEACH)
    p.region("shell", circle((-0.35, -0.1), 1.5), PURPLE)
    spiral = []
    for i in range(0, 37):
        a = math.radians(-90 - i * 25)
        r = 1.2 - i * 0.03
        spiral.append((-0.35 + r * math.cos(a), -0.1 + r * math.sin(a)))
    p.line("spiral", smooth(spiral, closed=False), D)
    p.eye("eye", (1.72, 0.05), 0.1)
    smile(p, "smile", (1.78, -0.3), 0.2, width=0.06)
    p.group(["shell"], [PURPLE, ORANGE, SKY, R_GOLD])
    p.group(["body"], [PEACH, LEMON, GREEN, R_GLOW])
    p.group(["tip-l", "tip-r"], [ORANGE, PINK, R_CANDY])
    return p


def main_watermelon():
    p = Pic("watermelon")
    top = 0.9

    def slice_shape(r, y):
        return curve((-r, y), ((-r, y - r * 1.1), (-r * 0.55, y - r * 1.0), (0, y - r * 1.0)),
                     ((r * 0.55, y - r * 1.0), (r, y - r * 1.1), (r, y)), closed=True)
    p.region("rind", slice_shape(2.3, top), DKGREEN)
    p.region("pith", slice_shape(2.0, top + 0.002), "#E6F7C8")
    p.region("flesh", slice_shape(1.75, top + 0.004), RED)
    for i, (x, y) in enumerate([(-1.0, 0.25), (1.0, 0.25), (-0.5, -0.35), (0.5, -0.35), (0, 0.3)]):
        p.region(f"seed{i}", ellipse((x, y), 0.09, 0.16, 0), INK, outline=False)
    smile(p, "smile", (0, 0.15), 0.32)
    p.eye("eye-l", (-0.35, 0.55), 0.1)
    p.eye("eye-r", (0.35, 0.55), 0.1)
    p.group(["flesh"], [RED, PINK, ORANGE, R_CANDY])
    p.group(["pith"], ["#E6F7C8", WHITE, R_GOLD])
    p.group(["rind"], [DKGREEN, GREEN, R_GLOW])
    p.group([f"seed{i}" for i in range(5)], [INK, DKBROWN, R_VIOLET])
    return p


def main_cat():
    p = Pic("cat")
    p.region("tail", smooth([(1.0, -1.7), (1.9, -1.5), (2.25, -0.6), (2.1, 0.3), (1.85, 0.3), (1.9, -0.5),
                              (1.6, -1.2), (0.9, -1.3)]), ORANGE)
    p.region("body", ellipse((0, -1.15), 1.35, 1.05), ORANGE)
    p.region("ear-l", poly([(-1.35, 0.9), (-1.25, 2.25), (-0.35, 1.55)]), ORANGE)
    p.region("ear-r", poly([(1.35, 0.9), (1.25, 2.25), (0.35, 1.55)]), ORANGE)
    p.region("head", ellipse((0, 0.75), 1.45, 1.1), ORANGE)
    p.line("mouth", curve((-0.4, 0.35), ((-0.25, 0.2), (-0.05, 0.2), (0, 0.38)), ((0.05, 0.2), (0.25, 0.2), (0.4, 0.35))), D)
    p.deco("inner-l", poly([(-1.2, 1.75), (-1.15, 2.05), (-0.8, 1.78)]), fill=PINK)
    p.deco("inner-r", poly([(1.2, 1.75), (1.15, 2.05), (0.8, 1.78)]), fill=PINK)
    p.deco("nose", poly([(-0.14, 0.55), (0.14, 0.55), (0, 0.4)]), fill=ROSE)
    for i, (x0, y0, x1, y1) in enumerate([(-0.7, 0.5, -1.7, 0.65), (-0.7, 0.38, -1.7, 0.25), (0.7, 0.5, 1.7, 0.65),
                                          (0.7, 0.38, 1.7, 0.25)]):
        p.deco(f"whisker{i}", lines([(x0, y0), (x1, y1)]), line=INK, width=0.04)
    p.eye("eye-l", (-0.5, 0.85), 0.15)
    p.eye("eye-r", (0.5, 0.85), 0.15)
    p.deco("paw-l", ellipse((-0.5, -2.05), 0.35, 0.17), fill=CREAM, line=INK, width=0.06)
    p.deco("paw-r", ellipse((0.5, -2.05), 0.35, 0.17), fill=CREAM, line=INK, width=0.06)
    p.group(["head", "ear-l", "ear-r"], [ORANGE, GREY, CREAM, R_GOLD])
    p.group(["body"], [ORANGE, GREY, CREAM, R_CANDY])
    p.group(["tail"], [ORANGE, DKBROWN, GREY, R_VIOLET])
    return p


def main_duck():
    p = Pic("rubber-duck")
    p.region("body", smooth([(-2.0, -0.2), (-1.3, 0.25), (0.0, 0.0), (1.3, -0.1), (1.95, -0.65), (1.55, -1.6),
                              (0.0, -1.9), (-1.5, -1.6), (-2.2, -0.9), (-2.3, 0.1)]), YELLOW)
    p.region("head", circle((0.6, 0.95), 1.05), YELLOW)
    p.region("wing", smooth([(-1.1, -0.45), (-0.1, -0.35), (0.35, -0.8), (-0.4, -1.25), (-1.2, -1.0)]), GOLD)
    p.region("beak", smooth([(1.45, 1.0), (2.25, 0.95), (2.3, 0.6), (1.5, 0.45)]), ORANGE)
    p.region("water", band_below([(-2.45, -1.5), (-1.8, -1.35), (-1.1, -1.6), (-0.4, -1.35), (0.3, -1.6),
                                  (1.0, -1.35), (1.7, -1.6), (2.45, -1.4)], -2.3), SKY)
    p.eye("eye", (0.95, 1.3), 0.14)
    p.cheek("cheek", (1.0, 0.75), 0.2, 0.12)
    p.group(["body", "head"], [YELLOW, LEMON, PINK, R_GOLD])
    p.group(["wing"], [GOLD, ORANGE, R_CANDY])
    p.group(["beak"], [ORANGE, RED, R_VIOLET])
    p.group(["water"], [SKY, AQUA, BLUE, R_GLOW])
    return p


def main_rainbow():
    p = Pic("rainbow")
    c = (0, -0.7)

    def band(r):
        return curve((c[0] - r, c[1]), ((c[0] - r, c[1] + r * 1.33), (c[0] + r, c[1] + r * 1.33), (c[0] + r, c[1])),
                     closed=True)
    p.region("sun", circle((1.75, 1.85), 0.48), YELLOW)
    p.region("red", band(2.2), RED)
    p.region("orange", band(1.85), ORANGE)
    p.region("yellow", band(1.5), LEMON)
    p.region("green", band(1.15), GREEN)
    p.region("sky", band(0.8), SKY)
    p.region("clouds", smooth([(-2.3, -0.1), (-1.6, 0.2), (-0.9, -0.2), (-0.4, -0.45), (0.4, -0.45), (0.9, -0.2),
                                (1.6, 0.2), (2.3, -0.1), (2.45, -1.0), (1.9, -1.6), (0.0, -1.45), (-1.9, -1.6),
                                (-2.45, -1.0)]), WHITE)
    p.group(["red"], [RED, ROSE, R_CANDY])
    p.group(["orange"], [ORANGE, PEACH, R_GOLD])
    p.group(["yellow"], [LEMON, YELLOW, R_GOLD])
    p.group(["green"], [GREEN, MINT, R_GLOW])
    p.group(["sky"], [SKY, LILAC, R_VIOLET])
    p.group(["clouds"], [WHITE, CREAM, R_CANDY])
    p.group(["sun"], [YELLOW, ORANGE, R_GOLD])
    return p


def main_house():
    p = Pic("house")
    p.region("chimney", rect((1.15, 1.55), 0.5, 1.1), RED)
    p.region("walls", rect((0, -0.95), 3.4, 2.5), CREAM)
    p.region("roof", poly([(-2.25, 0.2), (2.25, 0.2), (0, 2.2)]), RED)
    p.region("door", rrect((-0.75, -1.45), 0.9, 1.5, 0.12), BROWN)
    p.region("window", rrect((0.85, -0.75), 1.0, 0.9, 0.08), SKY)
    p.region("attic", circle((0, 0.95), 0.35), SKY)
    p.deco("pane-v", lines([(0.85, -0.3), (0.85, -1.2)]), line=INK, width=0.05)
    p.deco("pane-h", lines([(0.35, -0.75), (1.35, -0.75)]), line=INK, width=0.05)
    p.deco("knob", circle((-0.45, -1.5), 0.07), fill=GOLD)
    p.deco("ground", lines([(-2.3, -2.2), (2.3, -2.2)]), line=GREEN, width=0.12)
    p.group(["walls"], [CREAM, YELLOW, PINK, R_GOLD])
    p.group(["roof"], [RED, BLUE, BROWN, R_CANDY])
    p.group(["chimney"], [RED, GREY, R_VIOLET])
    p.group(["door"], [BROWN, GREEN, BLUE, R_GOLD])
    p.group(["window", "attic"], [SKY, LEMON, R_GLOW])
    return p


def main_butterfly():
    p = Pic("butterfly")
    p.region("wing-ul", smooth([(0, 0.3), (-0.9, 2.05), (-2.1, 1.85), (-2.0, 0.6), (-1.0, 0.05)]), PURPLE)
    p.region("wing-ur", smooth([(0, 0.3), (0.9, 2.05), (2.1, 1.85), (2.0, 0.6), (1.0, 0.05)]), PURPLE)
    p.region("wing-ll", smooth([(0, -0.1), (-1.3, -0.25), (-1.7, -1.3), (-0.9, -1.85), (-0.2, -1.0)]), PINK)
    p.region("wing-lr", smooth([(0, -0.1), (1.3, -0.25), (1.7, -1.3), (0.9, -1.85), (0.2, -1.0)]), PINK)
    p.region("body", rrect((0, -0.2), 0.42, 2.9, 0.21), INK)
    p.line("antennae", curve((-0.75, 2.15), ((-0.5, 1.8), (-0.25, 1.45), (-0.08, 1.2)), (0.08, 1.2),
                             ((0.25, 1.45), (0.5, 1.8), (0.75, 2.15))), D)
    for i, (x, y, r, col) in enumerate([(-1.35, 1.2, 0.32, LEMON), (1.35, 1.2, 0.32, LEMON),
                                        (-0.95, -0.9, 0.22, WHITE), (0.95, -0.9, 0.22, WHITE),
                                        (-0.7, 0.65, 0.15, WHITE), (0.7, 0.65, 0.15, WHITE)]):
        p.deco(f"spot{i}", circle((x, y), r), fill=col)
    p.group(["wing-ul", "wing-ur"], [PURPLE, SKY, ORANGE, R_VIOLET])
    p.group(["wing-ll", "wing-lr"], [PINK, YELLOW, MINT, R_CANDY])
    p.group(["body"], [INK, BROWN, R_GOLD])
    return p


def main_tulip():
    p = Pic("tulip")
    p.line("stem", lines([(0, 1.0), (0, -0.9)]), 0.1, under="leaf-r")
    p.region("leaf-l", smooth([(-0.05, -0.9), (-0.85, -0.2), (-1.4, 0.75), (-0.7, 0.0), (-0.1, -0.5)]), GREEN)
    p.region("leaf-r", smooth([(0.05, -0.9), (0.85, -0.35), (1.35, 0.5), (0.65, -0.1), (0.1, -0.55)]), GREEN)
    p.region("pot", poly([(-1.2, -0.85), (1.2, -0.85), (0.9, -2.25), (-0.9, -2.25)]), ORANGE)
    p.region("rim", rrect((0, -0.8), 2.7, 0.5, 0.12), ORANGE)
    p.region("tulip", curve((-0.85, 2.15), (-0.45, 1.6), (0, 2.2), (0.45, 1.6), (0.85, 2.15),
                            ((0.95, 1.4), (0.7, 0.9), (0, 0.9)), ((-0.7, 0.9), (-0.95, 1.4), (-0.85, 2.15)),
                            closed=True), ROSE)
    p.deco("petal", lines([(0, 2.1), (0, 1.2)]), line="#C93A6A", width=0.05)
    p.group(["tulip"], [ROSE, YELLOW, PURPLE, R_CANDY])
    p.group(["leaf-l", "leaf-r"], [GREEN, DKGREEN, R_GLOW])
    p.group(["pot"], [ORANGE, SKY, BROWN, R_GOLD])
    p.group(["rim"], [ORANGE, SKY, BROWN, R_VIOLET])
    return p


def main_hot_air_balloon():
    p = Pic("hot-air-balloon")
    env = smooth([(0, 2.3), (1.3, 1.95), (1.75, 0.85), (1.2, -0.25), (0.5, -0.75), (-0.5, -0.75), (-1.2, -0.25),
                  (-1.75, 0.85), (-1.3, 1.95)])
    p.region("envelope", env, RED)
    p.region("stripe", curve((0, 2.3), ((0.75, 1.8), (0.85, 0.2), (0.4, -0.72)), (-0.4, -0.72),
                             ((-0.85, 0.2), (-0.75, 1.8), (0, 2.3)), closed=True), YELLOW)
    p.line("rope-l", lines([(-0.45, -0.75), (-0.5, -1.55)]), D)
    p.line("rope-r", lines([(0.45, -0.75), (0.5, -1.55)]), D)
    p.region("basket", rrect((0, -1.95), 1.15, 0.8, 0.12), BROWN)
    p.pattern("weave", [lines([(x, -1.5), (x, -2.4)]) for x in (-0.25, 0.0, 0.25)], p.region_shape["basket"], DKBROWN)
    for i, (x, y) in enumerate([(-1.9, -1.2), (1.95, -0.45), (-2.0, 1.7)]):
        p.deco(f"bird{i}", curve((x - 0.25, y + 0.08), ((x - 0.15, y + 0.15), (x - 0.05, y + 0.1), (x, y)),
                                 ((x + 0.05, y + 0.1), (x + 0.15, y + 0.15), (x + 0.25, y + 0.08))), line=INK, width=0.05)
    p.group(["envelope"], [RED, BLUE, PURPLE, R_CANDY])
    p.group(["stripe"], [YELLOW, WHITE, MINT, R_GOLD])
    p.group(["basket"], [BROWN, TAN, R_VIOLET])
    return p


def main_whale():
    p = Pic("whale")
    p.region("tail", smooth([(1.3, -0.2), (2.0, 0.9), (2.35, 1.3), (2.2, 0.5), (2.4, 0.0), (1.7, 0.2)]), BLUE)
    p.region("body", smooth([(-2.2, -0.2), (-1.6, 0.95), (-0.2, 1.2), (1.2, 0.55), (1.9, -0.2), (1.2, -1.1),
                              (-0.6, -1.25), (-1.9, -0.95)]), BLUE)
    p.region("belly", smooth([(-2.1, -0.55), (-0.5, -0.45), (1.2, -0.55), (1.2, -1.1), (-0.6, -1.25),
                               (-1.85, -0.95)]), SKY)
    p.region("fin", smooth([(-0.6, -0.6), (0.1, -0.75), (0.35, -1.3), (-0.3, -1.15)]), NAVY)
    p.region("spout", curve((-0.95, 1.25), ((-1.3, 1.7), (-1.7, 1.9), (-1.95, 1.75)),
                            ((-1.7, 2.25), (-1.2, 2.3), (-0.95, 1.95)),
                            ((-0.7, 2.3), (-0.2, 2.25), (0.05, 1.75)),
                            ((-0.2, 1.9), (-0.6, 1.7), (-0.95, 1.25)), closed=True), AQUA)
    smile(p, "smile", (-1.55, -0.05), 0.35, under="fin")
    p.eye("eye", (-1.2, 0.35), 0.14)
    p.cheek("cheek", (-0.85, -0.15), 0.2, 0.12)
    p.group(["body", "tail"], [BLUE, NAVY, PURPLE, R_VIOLET])
    p.group(["belly"], [SKY, WHITE, R_GLOW])
    p.group(["fin"], [NAVY, BLUE, R_GOLD])
    p.group(["spout"], [AQUA, SKY, R_CANDY])
    return p


def main_car():
    p = Pic("car")
    p.region("cabin", curve((-1.25, 0.2), ((-1.1, 1.0), (-0.8, 1.3), (-0.3, 1.3)), (0.55, 1.3),
                            ((0.95, 1.3), (1.2, 1.0), (1.45, 0.2)), closed=True), RED)
    p.region("body", rrect((0, -0.35), 4.4, 1.3, 0.45), RED)
    p.region("window-l", curve((-0.95, 0.35), ((-0.85, 0.85), (-0.65, 1.05), (-0.3, 1.05)), (0.05, 1.05),
                               (0.05, 0.35), closed=True), SKY)
    p.region("window-r", curve((0.3, 0.35), (0.3, 1.05), (0.55, 1.05), ((0.85, 1.05), (1.0, 0.85), (1.15, 0.35)),
                               closed=True), SKY)
    p.region("wheel-l", circle((-1.3, -1.05), 0.62), INK)
    p.region("wheel-r", circle((1.3, -1.05), 0.62), INK)
    for side, x in (("l", -1.3), ("r", 1.3)):
        p.deco(f"hub-{side}", circle((x, -1.05), 0.25), fill=GREY, line=WHITE, width=0.04)
    p.deco("light", ellipse((2.0, -0.15), 0.16, 0.12), fill=LEMON, line=INK, width=0.04)
    p.deco("handle", rrect((0.45, -0.1), 0.35, 0.08, 0.04), fill=INK)
    p.deco("road", lines([(-2.4, -1.75), (2.4, -1.75)]), line=DKGREY, width=0.08)
    p.group(["body", "cabin"], [RED, BLUE, YELLOW, R_CANDY])
    p.group(["window-l", "window-r"], [SKY, AQUA, R_GLOW])
    p.group(["wheel-l", "wheel-r"], [INK, DKGREY, R_GOLD])
    return p


def main_rocket():
    p = Pic("rocket")
    p.region("flame", smooth([(-0.45, -1.3), (0, -2.35), (0.45, -1.3)]), ORANGE)
    p.region("fin-l", poly([(-0.55, 0.05), (-1.45, -0.85), (-1.4, -1.6), (-0.55, -1.1)]), RED)
    p.region("fin-r", poly([(0.55, 0.05), (1.45, -0.85), (1.4, -1.6), (0.55, -1.1)]), RED)
    p.region("body", curve((0, 2.3), ((0.6, 1.7), (0.8, 0.9), (0.75, 0.0)), ((0.72, -0.8), (0.6, -1.35), (0.5, -1.45)),
                           (-0.5, -1.45), ((-0.6, -1.35), (-0.72, -0.8), (-0.75, 0.0)),
                           ((-0.8, 0.9), (-0.6, 1.7), (0, 2.3)), closed=True), WHITE)
    p.region("nose", curve((0, 2.3), ((0.35, 1.95), (0.55, 1.6), (0.65, 1.25)),
                           ((0.2, 1.1), (-0.2, 1.1), (-0.65, 1.25)), ((-0.55, 1.6), (-0.35, 1.95), (0, 2.3)),
                           closed=True), RED)
    p.region("window", circle((0, 0.45), 0.38), SKY)
    p.deco("ring", circle((0, 0.45), 0.38), line=GREY, width=0.1)
    for i, (x, y, r) in enumerate([(-1.7, 1.6, 0.2), (1.6, 1.9, 0.15), (1.85, 0.6, 0.12), (-1.9, 0.3, 0.13)]):
        p.deco(f"star{i}", poly(star_points((x, y), r, r * 0.45)), fill=YELLOW)
    p.group(["body"], [WHITE, LILAC, LEMON, R_GOLD])
    p.group(["nose", "fin-l", "fin-r"], [RED, BLUE, PURPLE, R_CANDY])
    p.group(["window"], [SKY, AQUA, R_GLOW])
    p.group(["flame"], [ORANGE, YELLOW, R_VIOLET])
    return p


def main_octopus():
    p = Pic("octopus")

    def tentacle(x0, bend):
        return smooth([(x0 - 0.3, 0.0), (x0 + 0.3, 0.0), (x0 + 0.35 + bend * 0.2, -1.0), (x0 + bend * 0.6 + 0.25, -1.85),
                       (x0 + bend * 0.9, -2.15), (x0 + bend * 0.35 - 0.05, -1.7), (x0 - 0.25, -1.0)])
    p.region("leg1", tentacle(-1.3, -1), PURPLE)
    p.region("leg2", tentacle(-0.45, -0.6), PURPLE)
    p.region("leg3", tentacle(0.45, 0.6), PURPLE)
    p.region("leg4", tentacle(1.3, 1), PURPLE)
    p.region("head", smooth([(0, 2.2), (1.3, 1.85), (1.8, 0.7), (1.55, -0.15), (0, -0.35), (-1.55, -0.15),
                              (-1.8, 0.7), (-1.3, 1.85)]), PURPLE)
    smile(p, "smile", (0, 0.45), 0.45)
    p.eye("eye-l", (-0.55, 0.85), 0.17)
    p.eye("eye-r", (0.55, 0.85), 0.17)
    p.cheek("cheek-l", (-1.05, 0.35))
    p.cheek("cheek-r", (1.05, 0.35))
    for i, (x, y, r) in enumerate([(-0.8, 1.6, 0.16), (0.35, 1.75, 0.12), (1.0, 1.4, 0.14)]):
        p.deco(f"spot{i}", circle((x, y), r), fill="#FFFFFF66")
    p.group(["head"], [PURPLE, ROSE, SKY, R_VIOLET])
    p.group(["leg1", "leg4"], [PURPLE, ROSE, SKY, R_CANDY])
    p.group(["leg2", "leg3"], [LILAC, PINK, AQUA, R_GLOW])
    return p


def main_frog():
    p = Pic("frog")
    p.region("bump-l", circle((-0.85, 1.2), 0.7), GREEN)
    p.region("bump-r", circle((0.85, 1.2), 0.7), GREEN)
    p.region("foot-l", smooth([(-1.45, -1.7), (-0.8, -1.75), (-0.5, -2.2), (-1.0, -2.3), (-1.7, -2.2)]), DKGREEN)
    p.region("foot-r", smooth([(1.45, -1.7), (0.8, -1.75), (0.5, -2.2), (1.0, -2.3), (1.7, -2.2)]), DKGREEN)
    p.region("body", ellipse((0, -1.05), 1.55, 1.05), GREEN)
    p.region("head", ellipse((0, 0.35), 1.85, 1.0), GREEN)
    p.region("belly", ellipse((0, -1.15), 0.9, 0.72), LEAF)
    p.line("mouth", smooth([(-1.0, 0.2), (-0.5, -0.15), (0.5, -0.15), (1.0, 0.2)], closed=False), D)
    p.deco("white-l", circle((-0.85, 1.3), 0.42), fill=WHITE)
    p.deco("white-r", circle((0.85, 1.3), 0.42), fill=WHITE)
    p.eye("eye-l", (-0.8, 1.25), 0.2)
    p.eye("eye-r", (0.8, 1.25), 0.2)
    p.cheek("cheek-l", (-1.3, 0.05))
    p.cheek("cheek-r", (1.3, 0.05))
    p.group(["head", "body", "bump-l", "bump-r"], [GREEN, MINT, YELLOW, R_GLOW])
    p.group(["belly"], [LEAF, LEMON, R_GOLD])
    p.group(["foot-l", "foot-r"], [DKGREEN, ORANGE, R_CANDY])
    return p


def main_turtle():
    p = Pic("turtle")
    p.region("leg-b", rrect((-1.1, -0.9), 0.6, 0.9, 0.25), LEAF)
    p.region("leg-f", rrect((1.0, -0.9), 0.6, 0.9, 0.25), LEAF)
    p.region("tail", poly([(-1.5, -0.35), (-2.2, -0.55), (-1.5, -0.7)]), LEAF)
    p.region("head", circle((1.75, 0.15), 0.55), LEAF)
    shell = curve((-1.8, -0.45), ((-1.8, 1.3), (1.6, 1.3), (1.6, -0.45)), closed=True)
    p.region("shell", shell, DKGREEN)
    p.region("band", rrect((-0.1, -0.55), 3.6, 0.32, 0.16), GOLD)
    p.pattern("plate", [poly([(-0.55, 0.7), (0.25, 0.7), (0.55, 0.15), (0.25, -0.35), (-0.55, -0.35), (-0.85, 0.15)]),
                        lines([(-0.85, 0.15), (-1.8, 0.15)]), lines([(0.55, 0.15), (1.6, 0.15)]),
                        lines([(-0.55, 0.7), (-0.9, 1.3)]), lines([(0.25, 0.7), (0.6, 1.3)])], shell, "#2C7A39")
    p.eye("eye", (1.95, 0.3), 0.11)
    smile(p, "smile", (1.9, 0.05), 0.2, width=0.06)
    p.deco("ground", lines([(-2.3, -1.4), (2.3, -1.4)]), line=TAN, width=0.1)
    p.group(["shell"], [DKGREEN, BROWN, BLUE, R_GLOW])
    p.group(["band"], [GOLD, ORANGE, R_GOLD])
    p.group(["head", "leg-b", "leg-f", "tail"], [LEAF, GREEN, LEMON, R_CANDY])
    return p


def main_umbrella():
    p = Pic("umbrella")
    p.line("handle", curve((0, 1.2), (0, -1.6), ((0, -2.05), (-0.65, -2.05), (-0.65, -1.6))), 0.12)
    p.region("tip", circle((0, 2.05), 0.17), YELLOW)
    xs = [-2.1, -1.05, 0.0, 1.05, 2.1]
    segs = [((-2.1, 0.9), (-1.3, 2.0), (0, 2.0)), ((1.3, 2.0), (2.1, 0.9), (2.1, 0.6))]
    for i in range(4, 0, -1):
        a, b = xs[i], xs[i - 1]
        segs.append(((a - 0.2, 0.95), (b + 0.2, 0.95), (b, 0.6)))
    p.region("canopy", curve((-2.1, 0.6), *segs, closed=True), BLUE)
    for i, x in enumerate([-1.05, 1.05]):
        p.line(f"rib{i}", curve((0, 1.95), ((x * 0.45, 1.6), (x * 0.9, 1.0), (x, 0.62))), D)

    def drop(x, y, s):
        return curve((x, y + 0.3 * s), ((x + 0.12 * s, y + 0.1 * s), (x + 0.2 * s, y), (x + 0.2 * s, y - 0.1 * s)),
                     ((x + 0.2 * s, y - 0.22 * s), (x + 0.1 * s, y - 0.3 * s), (x, y - 0.3 * s)),
                     ((x - 0.1 * s, y - 0.3 * s), (x - 0.2 * s, y - 0.22 * s), (x - 0.2 * s, y - 0.1 * s)),
                     ((x - 0.2 * s, y), (x - 0.12 * s, y + 0.1 * s), (x, y + 0.3 * s)), closed=True)
    p.region("drop1", drop(-1.6, -0.6, 1.3), SKY)
    p.region("drop2", drop(1.5, -0.35, 1.3), SKY)
    p.region("drop3", drop(1.0, -1.5, 1.3), SKY)
    p.region("drop4", drop(-1.3, -1.75, 1.3), SKY)
    p.group(["canopy"], [BLUE, RED, YELLOW, PURPLE, R_CANDY])
    p.group(["tip"], [YELLOW, ORANGE, R_GOLD])
    p.group(["drop1", "drop2", "drop3", "drop4"], [SKY, AQUA, R_GLOW])
    return p


def main_penguin():
    p = Pic("penguin")
    p.region("foot-l", ellipse((-0.6, -2.05), 0.5, 0.22), ORANGE)
    p.region("foot-r", ellipse((0.6, -2.05), 0.5, 0.22), ORANGE)
    p.region("flipper-l", ellipse((-1.35, -0.35), 0.38, 1.05, -25), NAVY)
    p.region("flipper-r", ellipse((1.35, -0.35), 0.38, 1.05, 25), NAVY)
    p.region("body", smooth([(0, 2.2), (1.0, 1.75), (1.4, 0.4), (1.45, -1.2), (0.8, -2.0), (-0.8, -2.0),
                              (-1.45, -1.2), (-1.4, 0.4), (-1.0, 1.75)]), NAVY)
    p.region("belly", smooth([(0, 1.15), (0.85, 1.45), (1.05, 0.3), (0.95, -1.2), (0, -1.85), (-0.95, -1.2),
                               (-1.05, 0.3), (-0.85, 1.45)]), WHITE)
    p.region("scarf", smooth([(-1.3, 0.45), (0, 0.3), (1.3, 0.45), (1.25, -0.05), (0, -0.15), (-1.25, -0.05)]), RED)
    p.region("beak", poly([(-0.3, 1.0), (0.3, 1.0), (0, 0.65)]), ORANGE)
    p.eye("eye-l", (-0.4, 1.35), 0.13)
    p.eye("eye-r", (0.4, 1.35), 0.13)
    p.cheek("cheek-l", (-0.65, 0.95), 0.17, 0.1)
    p.cheek("cheek-r", (0.65, 0.95), 0.17, 0.1)
    p.group(["body", "flipper-l", "flipper-r"], [NAVY, INK, PURPLE, R_VIOLET])
    p.group(["belly"], [WHITE, CREAM, R_GLOW])
    p.group(["scarf"], [RED, GREEN, YELLOW, R_CANDY])
    p.group(["beak", "foot-l", "foot-r"], [ORANGE, YELLOW, R_GOLD])
    return p


def main_sunflower():
    p = Pic("sunflower")
    p.line("stem", curve((0, 0.2), ((0.1, -0.8), (-0.1, -1.5), (0, -2.3))), 0.1, under="leaf-r")
    p.region("leaf-l", smooth([(0, -1.3), (-0.8, -0.9), (-1.6, -1.1), (-0.8, -1.55)]), GREEN)
    p.region("leaf-r", smooth([(0, -1.7), (0.8, -1.3), (1.6, -1.5), (0.8, -1.95)]), GREEN)
    p.region("petals", smooth(flower_points((0, 0.75), 14, 1.05, 1.6)), YELLOW)
    p.region("center", circle((0, 0.75), 0.85), BROWN)
    k = 0
    for ring, (r, n) in enumerate([(0.3, 6), (0.6, 12)]):
        for i in range(n):
            a = math.radians(i * 360 / n + ring * 15)
            p.deco(f"seed{k}", circle((r * math.cos(a), 0.75 + r * math.sin(a)), 0.06), fill=DKBROWN)
            k += 1
    p.group(["petals"], [YELLOW, ORANGE, GOLD, R_GOLD])
    p.group(["center"], [BROWN, DKBROWN, R_VIOLET])
    p.group(["leaf-l", "leaf-r"], [GREEN, DKGREEN, R_GLOW])
    return p


def main_bus():
    p = Pic("bus")
    p.region("body", rrect((0, 0.1), 4.5, 2.4, 0.35), YELLOW)
    for i, x in enumerate([-1.6, -0.65, 0.3]):
        p.region(f"window{i}", rrect((x, 0.65), 0.75, 0.75, 0.1), SKY)
    p.region("door", rrect((1.45, 0.05), 0.8, 1.7, 0.1), SKY)
    p.region("wheel-l", circle((-1.25, -1.15), 0.58), INK)
    p.region("wheel-r", circle((1.25, -1.15), 0.58), INK)
    p.deco("stripe", rect((-0.6, -0.35), 3.25, 0.18), fill=ORANGE)
    p.deco("door-line", lines([(1.45, 0.8), (1.45, -0.7)]), line=INK, width=0.05)
    for side, x in (("l", -1.25), ("r", 1.25)):
        p.deco(f"hub-{side}", circle((x, -1.15), 0.22), fill=GREY, line=WHITE, width=0.04)
    p.deco("light", circle((2.05, -0.55), 0.13), fill=LEMON, line=INK, width=0.04)
    p.deco("road", lines([(-2.4, -1.8), (2.4, -1.8)]), line=DKGREY, width=0.08)
    p.group(["body"], [YELLOW, RED, GREEN, R_GOLD])
    p.group(["window0", "window1", "window2"], [SKY, AQUA, R_GLOW])
    p.group(["door"], [SKY, WHITE, R_VIOLET])
    p.group(["wheel-l", "wheel-r"], [INK, DKGREY, R_CANDY])
    return p


def main_crab():
    p = Pic("crab")

    def legs(side):
        pts = [(0.9, -0.3), (1.9, -0.05), (2.05, -0.3), (1.58, -0.55), (2.1, -0.75), (2.15, -1.0), (1.5, -0.98),
               (1.85, -1.4), (1.7, -1.6), (0.9, -1.15)]
        return poly([(x * side, y) for (x, y) in pts])
    p.region("legs-l", legs(-1), RED)
    p.region("legs-r", legs(1), RED)
    p.line("arm-l", curve((-1.0, 0.2), ((-1.3, 0.7), (-1.45, 1.0), (-1.45, 1.2))), 0.1)
    p.line("arm-r", curve((1.0, 0.2), ((1.3, 0.7), (1.45, 1.0), (1.45, 1.2))), 0.1)

    def claw(side):
        s = side
        return curve((s * 1.45, 1.05), ((s * 0.85, 1.2), (s * 0.85, 2.0), (s * 1.35, 2.2)), (s * 1.5, 1.75),
                     (s * 1.85, 2.1), ((s * 2.2, 1.8), (s * 2.1, 1.1), (s * 1.45, 1.05)), closed=True)
    p.region("claw-l", claw(-1), RED)
    p.region("claw-r", claw(1), RED)
    p.region("body", ellipse((0, -0.45), 1.45, 1.05), ORANGE)
    for side in (-1, 1):
        p.deco(f"stalk{side}", lines([(side * 0.35, 0.45), (side * 0.45, 0.95)]), line=INK, width=0.07)
        p.deco(f"eyeball{side}", circle((side * 0.45, 1.05), 0.25), fill=WHITE, line=INK, width=0.06)
        p.deco(f"pupil{side}", circle((side * 0.42, 1.02), 0.11), fill=INK)
    p.deco("smile", arc((0, -0.35), 0.4, 205, 335), line=INK, width=0.06)
    p.cheek("cheek-l", (-0.8, -0.55))
    p.cheek("cheek-r", (0.8, -0.55))
    p.group(["body"], [ORANGE, RED, PINK, R_CANDY])
    p.group(["claw-l", "claw-r"], [RED, ORANGE, PURPLE, R_GOLD])
    p.group(["legs-l", "legs-r"], [RED, CHERRY, R_VIOLET])
    return p


def main_lighthouse():
    p = Pic("lighthouse")
    bottom, top, wb, wt = -1.55, 0.75, 0.8, 0.5

    def half_width(y):
        return wb + (wt - wb) * (y - bottom) / (top - bottom)

    def band(y0, y1):
        return poly([(-half_width(y0), y0), (half_width(y0), y0), (half_width(y1), y1), (-half_width(y1), y1)])
    p.deco("beam-l", poly([(-0.3, 1.35), (-2.3, 2.0), (-2.3, 0.8)]), fill="#FFE98566")
    p.deco("beam-r", poly([(0.3, 1.35), (2.3, 2.0), (2.3, 0.8)]), fill="#FFE98566")
    p.region("rocks", band_below([(-2.35, -1.8), (-1.4, -1.2), (-0.5, -1.35), (0.3, -1.2), (1.3, -1.35),
                                  (2.35, -1.7)], -2.35), DKGREY)
    p.region("tower", band(bottom, top), WHITE)
    # Stripes sit a hair inside the tower so its outline stays one stroke.
    inset = 0.012

    def stripe(y0, y1):
        return poly([(-half_width(y0) + inset, y0), (half_width(y0) - inset, y0), (half_width(y1) - inset, y1),
                     (-half_width(y1) + inset, y1)])
    p.region("stripe1", stripe(-1.0, -0.45), RED)
    p.region("stripe2", stripe(0.05, 0.55), RED)
    p.region("lamp", rrect((0, 1.2), 0.8, 0.54, 0.08), LEMON)
    p.region("gallery", rrect((0, 0.8), 1.45, 0.22, 0.08), NAVY)
    p.region("roof", curve((-0.65, 1.55), (0.65, 1.55), ((0.5, 1.9), (0.2, 2.2), (0, 2.25)),
                           ((-0.2, 2.2), (-0.5, 1.9), (-0.65, 1.55)), closed=True), RED)
    p.deco("door", rrect((0, -1.1), 0.36, 0.55, 0.15), fill=BROWN, line=INK, width=0.04)
    p.deco("window", circle((0, -0.2), 0.12), fill=SKY, line=INK, width=0.04)
    p.group(["tower"], [WHITE, CREAM, R_GOLD])
    p.group(["stripe1", "stripe2"], [RED, BLUE, GREEN, R_CANDY])
    p.group(["lamp"], [LEMON, YELLOW, R_GOLD])
    p.group(["roof", "gallery"], [RED, NAVY, R_VIOLET])
    p.group(["rocks"], [DKGREY, BROWN, R_GLOW])
    return p


def main_owl():
    p = Pic("owl")
    p.region("body", smooth([(0, 1.4), (1.05, 2.25), (1.45, 1.1), (1.6, -0.4), (1.1, -1.7), (0, -1.95),
                              (-1.1, -1.7), (-1.6, -0.4), (-1.45, 1.1), (-1.05, 2.25)]), BROWN)
    p.region("belly", ellipse((0, -0.6), 0.75, 1.0), CREAM)
    p.region("wing-l", smooth([(-1.15, 0.35), (-0.8, -0.5), (-0.95, -1.4), (-1.35, -0.7)]), DKBROWN)
    p.region("wing-r", smooth([(1.15, 0.35), (0.8, -0.5), (0.95, -1.4), (1.35, -0.7)]), DKBROWN)
    p.region("eye-l", circle((-0.55, 0.85), 0.5), LEMON)
    p.region("eye-r", circle((0.55, 0.85), 0.5), LEMON)
    p.region("beak", poly([(-0.2, 0.45), (0.2, 0.45), (0, 0.0)]), ORANGE)
    p.region("branch", rrect((0, -1.95), 4.6, 0.42, 0.2), BROWN)
    p.eye("pupil-l", (-0.5, 0.8), 0.22)
    p.eye("pupil-r", (0.5, 0.8), 0.22)
    for i, (x, y) in enumerate([(-0.4, -0.3), (0.4, -0.3), (0, -0.65), (-0.4, -1.0), (0.4, -1.0)]):
        p.deco(f"feather{i}", arc((x, y + 0.12), 0.16, 210, 330), line=TAN, width=0.05)
    for side in (-1, 1):
        p.deco(f"toes{side}", lines([(side * 0.55, -1.9), (side * 0.45, -1.65), (side * 0.35, -1.9)]), line=ORANGE,
               width=0.08)
    p.group(["body"], [BROWN, GREY, PURPLE, R_VIOLET])
    p.group(["belly"], [CREAM, TAN, R_GOLD])
    p.group(["wing-l", "wing-r"], [DKBROWN, BROWN, R_CANDY])
    p.group(["eye-l", "eye-r"], [LEMON, WHITE, R_GLOW])
    p.group(["beak"], [ORANGE, YELLOW, R_GOLD])
    p.group(["branch"], [BROWN, DKBROWN, R_GLOW])
    return p


def main_train():
    p = Pic("train")
    # The chimney and the cowcatcher reach into the boiler, which is drawn over them, so both stand on it.
    p.region("chimney", poly([(0.79, 0.2), (1.21, 0.2), (1.45, 1.35), (0.55, 1.35)]), INK)
    for i, (x, r) in enumerate([(-1.55, 0.55), (0.15, 0.5), (1.25, 0.5)]):
        p.region(f"wheel{i}", circle((x, -1.15), r), INK)
    p.region("cowcatcher", poly([(1.8, -0.5), (2.4, -1.4), (1.8, -1.4)]), GOLD)
    p.region("boiler", rrect((0.55, -0.25), 2.9, 1.2, 0.3), RED)
    p.region("cab", rect((-1.35, 0.15), 1.6, 1.9), BLUE)
    p.region("roof", rrect((-1.35, 1.35), 2.0, 0.32, 0.12), RED)
    p.region("window", rrect((-1.35, 0.65), 0.9, 0.75, 0.1), SKY)
    for i, (x, r) in enumerate([(-1.55, 0.55), (0.15, 0.5), (1.25, 0.5)]):
        p.deco(f"hub{i}", circle((x, -1.3), r * 0.3), fill=GREY, line=WHITE, width=0.04)
    p.deco("rod", lines([(0.15, -1.3), (1.25, -1.3)]), line=GREY, width=0.08)
    for i, (x, y, r) in enumerate([(1.25, 1.75, 0.22), (0.75, 2.05, 0.28), (0.05, 2.2, 0.22)]):
        p.deco(f"steam{i}", circle((x, y), r), fill="#FFFFFFEE", line=GREY, width=0.04)
    p.deco("rail", lines([(-2.4, -1.7), (2.4, -1.7)]), line=DKBROWN, width=0.1)
    p.group(["boiler", "cab"], [RED, BLUE, GREEN, R_CANDY])
    p.group(["roof", "chimney"], [RED, INK, R_VIOLET])
    p.group(["window"], [SKY, LEMON, R_GLOW])
    p.group([f"wheel{i}" for i in range(3)], [INK, DKGREY, R_GOLD])
    p.group(["cowcatcher"], [GOLD, ORANGE, R_GOLD])
    return p


def main_castle():
    p = Pic("castle")

    def crenellated(x0, x1, y0, y1, teeth):
        pts = [(x0, y0), (x1, y0), (x1, y1)]
        w = (x1 - x0) / (2 * teeth - 1)
        for i in range(2 * teeth - 1, 0, -1):
            xr = x0 + w * i
            xl = x0 + w * (i - 1)
            if i % 2 == 1:
                pts += [(xr, y1), (xl, y1)] if i != 2 * teeth - 1 else [(xl, y1)]
            else:
                pts += [(xr, y1 - 0.25), (xl, y1 - 0.25)]
        pts.append((x0, y1))
        return poly(pts[:-1] + [(x0, y1)])
    p.line("pole-l", lines([(-1.55, 1.3), (-1.55, 2.2)]), 0.06, under="roof-l")
    p.line("pole-r", lines([(1.55, 1.3), (1.55, 2.2)]), 0.06, under="roof-r")
    p.region("flag-l", poly([(-1.52, 2.2), (-0.95, 2.02), (-1.52, 1.85)]), RED)
    p.region("flag-r", poly([(1.58, 2.2), (2.15, 2.02), (1.58, 1.85)]), RED)
    # Tower tops meet the roofs at the height of the wall, so each outline stays one stroke.
    p.region("tower-l", rect((-1.55, -0.875), 1.0, 2.45), GREY)
    p.region("tower-r", rect((1.55, -0.875), 1.0, 2.45), GREY)
    p.region("roof-l", poly([(-2.2, 0.3), (-0.9, 0.3), (-1.55, 1.55)]), BLUE)
    p.region("roof-r", poly([(0.9, 0.3), (2.2, 0.3), (1.55, 1.55)]), BLUE)
    p.region("wall", crenellated(-1.15, 1.15, -2.1, 0.35, 4), GREY)
    p.region("gate", curve((-0.55, -1.95), (-0.55, -1.1), ((-0.55, -0.45), (0.55, -0.45), (0.55, -1.1)),
                           (0.55, -1.95), closed=True), BROWN)
    for i, (x, y) in enumerate([(-1.55, -0.4), (1.55, -0.4), (0, -0.15)]):
        p.deco(f"window{i}", curve((x - 0.15, y - 0.3), (x - 0.15, y + 0.05), ((x - 0.15, y + 0.25), (x + 0.15, y + 0.25),
                                   (x + 0.15, y + 0.05)), (x + 0.15, y - 0.3), closed=True), fill=INK)
    # Bricks stay on the wall either side of the gate (x -0.55 to 0.55), clear of its outline.
    p.pattern("bricks", [lines([(-1.05, y), (-0.72, y)]) for y in (-0.5, -1.3)] +
              [lines([(0.72, y), (1.05, y)]) for y in (-0.9, -1.6)], p.region_shape["wall"], DKGREY)
    p.group(["wall", "tower-l", "tower-r"], [GREY, CREAM, LILAC, R_VIOLET])
    p.group(["roof-l", "roof-r"], [BLUE, RED, PURPLE, R_CANDY])
    p.group(["gate"], [BROWN, DKBROWN, R_GOLD])
    p.group(["flag-l", "flag-r"], [RED, YELLOW, GREEN, R_GLOW])
    return p


def main_teddy():
    p = Pic("teddy-bear")
    p.region("ear-l", circle((-1.05, 1.9), 0.45), BROWN)
    p.region("ear-r", circle((1.05, 1.9), 0.45), BROWN)
    p.region("arm-l", ellipse((-1.3, -0.55), 0.42, 0.75, -35), BROWN)
    p.region("arm-r", ellipse((1.3, -0.55), 0.42, 0.75, 35), BROWN)
    p.region("foot-l", ellipse((-0.8, -2.0), 0.55, 0.38), BROWN)
    p.region("foot-r", ellipse((0.8, -2.0), 0.55, 0.38), BROWN)
    p.region("body", ellipse((0, -0.95), 1.3, 1.25), BROWN)
    p.region("belly", ellipse((0, -1.0), 0.75, 0.8), TAN)
    p.region("head", circle((0, 1.15), 1.15), BROWN)
    p.region("muzzle", ellipse((0, 0.75), 0.55, 0.42), TAN)
    p.deco("ear-in-l", circle((-1.05, 1.9), 0.22), fill=TAN)
    p.deco("ear-in-r", circle((1.05, 1.9), 0.22), fill=TAN)
    p.deco("nose", ellipse((0, 0.92), 0.2, 0.13), fill=INK)
    p.deco("mouth", curve((-0.22, 0.62), ((-0.1, 0.5), (0, 0.55), (0, 0.78)), ((0, 0.55), (0.1, 0.5), (0.22, 0.62))),
           line=INK, width=0.05)
    p.deco("pad-l", ellipse((-0.95, -2.08), 0.25, 0.17), fill=TAN)
    p.deco("pad-r", ellipse((0.95, -2.08), 0.25, 0.17), fill=TAN)
    p.eye("eye-l", (-0.45, 1.45), 0.13)
    p.eye("eye-r", (0.45, 1.45), 0.13)
    p.cheek("cheek-l", (-0.75, 0.9), 0.17, 0.1)
    p.cheek("cheek-r", (0.75, 0.9), 0.17, 0.1)
    p.group(["head", "ear-l", "ear-r", "body", "arm-l", "arm-r"], [BROWN, TAN, PINK, R_GOLD])
    p.group(["belly", "muzzle"], [TAN, CREAM, R_CANDY])
    p.group(["foot-l", "foot-r"], [BROWN, DKBROWN, R_VIOLET])
    return p


# ---- mega pictures: big scenes coloured part by part, each part in its one colour --------------

MW = 0.08  # outline width of the mega pictures, seen zoomed out at first
MEGA_SIZE = (9, 13)
CORAL, SAND, SEA, DEEP = "#FF7F6B", "#F3D9A4", "#8FD3F4", "#4A90C8"
# Light but not paper white, so colouring them shows.
CLOUD, BUBBLE, MILK = "#E2E9FA", "#DDF4FF", "#F6EEDF"


def blob(c, rx, ry, bumps=7, depth=0.18, start=0.0):
    """A soft rounded lump (cloud, crown, bush): an ellipse with gentle bumps."""
    pts = []
    for i in range(bumps * 2):
        a = math.radians(start + i * 180.0 / bumps)
        k = 1.0 + (depth if i % 2 == 0 else -depth * 0.3)
        pts.append((c[0] + rx * k * math.cos(a), c[1] + ry * k * math.sin(a)))
    return smooth(pts)


def picket_fence(p, sid, x0, x1, count, bottom, top, colour):
    step = (x1 - x0) / count
    p.region(sid + "-rail", rect(((x0 + x1) / 2, bottom + (top - bottom) * 0.45), x1 - x0, 0.22), colour, width=MW)
    names = [sid + "-rail"]
    for i in range(count):
        cx = x0 + step * (i + 0.5)
        w = step * 0.55
        name = f"{sid}{i}"
        p.region(name, poly([(cx - w / 2, bottom), (cx + w / 2, bottom), (cx + w / 2, top - w * 0.5), (cx, top),
                             (cx - w / 2, top - w * 0.5)]), colour, width=MW)
        names.append(name)
    return names


def five_petals(c, r):
    return poly(squash(flower_points(c, 5, r * 0.45, r), c, 1.0, 1.0))


def mega_garden():
    p = Pic("garden", MEGA_SIZE)
    p.region("sky", rect((0, 2.0), 9, 9), SKY, width=MW)
    p.region("sun", circle((2.7, 4.9), 0.95), YELLOW, width=MW)
    p.region("cloud-a", blob((-2.3, 5.0), 1.25, 0.6, 6, 0.2), CLOUD, width=MW)
    p.region("cloud-b", blob((0.5, 3.7), 0.95, 0.45, 5, 0.22, 20), CLOUD, width=MW)
    p.region("hills", band_below([(-4.5, -0.4), (-2.6, 0.9), (-0.6, 0.0), (1.6, 1.1), (4.5, -0.1)], -3.2), LEAF,
             width=MW)
    p.region("lawn", band_below([(-4.5, -1.9), (-1.5, -1.45), (1.5, -1.8), (4.5, -1.35)], -6.5), GREEN, width=MW)
    path = smooth([(-1.5, -6.5), (-0.6, -4.8), (-0.9, -3.2), (-0.25, -1.75), (0.25, -1.75), (0.1, -3.2),
                   (0.6, -4.8), (1.6, -6.5)], closed=False)
    path.segs.append(('L', (-1.5, -6.5)))
    path.closed = True
    p.region("path", path, TAN, width=MW)
    fence = picket_fence(p, "picket", -4.3, -1.4, 6, -2.7, -1.0, CREAM)
    p.region("trunk", rrect((2.9, -1.35), 0.62, 2.6, 0.12), BROWN, width=MW)
    p.region("crown", blob((2.9, 1.1), 1.55, 1.35, 8, 0.12), DKGREEN, width=MW)
    apples = []
    for i, c in enumerate([(2.2, 1.5), (3.5, 1.7), (2.7, 0.5), (3.7, 0.6), (2.0, 0.4)]):
        p.region(f"apple{i}", circle(c, 0.2), RED, width=MW)
        apples.append(f"apple{i}")
    heads, middles = [], []
    for i, (c, r) in enumerate([((-3.2, -4.1), 0.6), ((-1.9, -5.6), 0.5), ((2.4, -4.0), 0.62), ((3.5, -5.5), 0.5),
                                ((-3.6, -0.4), 0.42)]):
        p.deco(f"stem{i}", lines([(c[0], c[1] - r * 0.4), (c[0] + 0.05, c[1] - r * 2.2)]), line=DKGREEN, width=0.09)
        p.region(f"flower{i}", five_petals(c, r), PINK, width=MW)
        p.region(f"middle{i}", circle(c, r * 0.3), ORANGE, width=MW)
        heads.append(f"flower{i}")
        middles.append(f"middle{i}")
    p.region("wing-l", ellipse((-0.85, 1.95), 0.42, 0.3, 25), PURPLE, width=MW)
    p.region("wing-r", ellipse((-0.25, 1.95), 0.42, 0.3, -25), PURPLE, width=MW)
    p.deco("butterfly-body", ellipse((-0.55, 1.9), 0.07, 0.3), fill=INK)
    p.deco("sun-ray", lines([(1.4, 4.2), (1.1, 4.0)]), line=GOLD, width=0.08)
    for k, (a, b) in enumerate([((1.35, 5.6), (1.05, 5.8)), ((2.7, 6.2), (2.7, 6.45)), ((4.0, 5.6), (4.3, 5.8)),
                                ((4.0, 4.2), (4.3, 4.0)), ((2.7, 3.6), (2.7, 3.35))]):
        p.deco(f"sun-ray{k}", lines([a, b]), line=GOLD, width=0.08)
    p.eye("sun-eye-l", (2.4, 5.05), 0.09)
    p.eye("sun-eye-r", (3.0, 5.05), 0.09)
    p.deco("sun-smile", arc((2.7, 4.85), 0.32, 205, 335), line=INK, width=0.05)
    for k, (x, y) in enumerate([(-3.5, -3.0), (-0.6, -2.4), (1.2, -3.1), (3.9, -2.3), (-2.5, -6.0), (0.9, -5.9)]):
        p.deco(f"grass{k}", lines([(x - 0.12, y - 0.05), (x, y + 0.2), (x + 0.12, y - 0.05)]), line=DKGREEN,
               width=0.05)
    for part in (["sky"], ["sun"], ["cloud-a", "cloud-b"], ["hills"], ["lawn"], ["path"], fence, ["trunk"],
                 ["crown"], apples, heads, middles, ["wing-l", "wing-r"]):
        p.part(part)
    return p


def mega_seabed():
    p = Pic("seabed", MEGA_SIZE)
    p.region("water", rect((0, 0), 9, 13), SEA, width=MW)
    p.region("sand", band_below([(-4.5, -3.6), (-2.0, -3.1), (0.8, -3.7), (4.5, -3.0)], -6.5), SAND, width=MW)
    p.region("rock-a", blob((-3.0, -3.3), 1.3, 0.75, 5, 0.1, 10), GREY, width=MW)
    p.region("rock-b", blob((3.3, -3.1), 1.0, 0.9, 5, 0.12), GREY, width=MW)
    weeds = []
    for i, (x, h) in enumerate([(-3.7, 4.6), (-2.3, 3.6), (2.6, 4.2), (3.9, 3.0)]):
        base = -3.2
        pts = [(x - 0.22, base)]
        for k in range(1, 5):
            pts.append((x - 0.22 + (0.25 if k % 2 else -0.25), base + h * k / 4.5))
        top = [(x + 0.05, base + h)]
        right = [(x + 0.22 + (0.25 if k % 2 else -0.25), base + h * k / 4.5) for k in range(4, 0, -1)]
        p.region(f"weed{i}", smooth(pts + top + right + [(x + 0.22, base)]), DKGREEN, width=MW)
        weeds.append(f"weed{i}")
    coral = [(-0.9, -3.4), (-1.0, -2.4), (-1.7, -1.6), (-1.5, -1.35), (-0.85, -2.0), (-0.75, -1.0), (-0.45, -0.85),
             (-0.45, -1.9), (0.05, -1.45), (0.3, -1.6), (-0.2, -2.3), (-0.3, -3.4)]
    p.region("coral", smooth(coral, tension=0.6), CORAL, width=MW)
    p.region("chest", rrect((1.4, -4.4), 1.8, 1.0, 0.1), BROWN, width=MW)
    p.region("lid", curve((0.5, -3.9), (2.3, -3.9), ((2.3, -3.1), (0.5, -3.1), (0.5, -3.9)), closed=True), BROWN,
             width=MW)
    p.deco("lock", rrect((1.4, -3.95), 0.28, 0.34, 0.06), fill=GOLD)
    p.deco("band-l", lines([(0.85, -4.9), (0.85, -3.25)]), line=DKBROWN, width=0.07)
    p.deco("band-r", lines([(1.95, -4.9), (1.95, -3.25)]), line=DKBROWN, width=0.07)
    p.region("star", poly(star_points((-1.6, -5.2), 0.7, 0.3, 5, 100)), RED, width=MW)
    p.region("shell", curve((2.9, -5.9), (4.1, -5.9), ((4.2, -4.8), (2.8, -4.8), (2.9, -5.9)), closed=True), PEACH,
             width=MW)
    for k in range(3):
        p.deco(f"shell-rib{k}", lines([(3.5, -5.85), (3.1 + 0.4 * k, -5.15)]), line=BROWN, width=0.04)
    p.region("fish-a-tail", poly([(-0.9, 2.6), (-1.8, 3.3), (-1.8, 1.9)]), ORANGE, width=MW)
    p.region("fish-a", ellipse((0.2, 2.6), 1.25, 0.75), ORANGE, width=MW)
    p.eye("fish-a-eye", (0.95, 2.8), 0.13)
    p.deco("fish-a-stripe", arc((0.0, 2.6), 0.7, 60, 120), line=WHITE, width=0.12)
    p.deco("fish-a-stripe2", lines([(-0.15, 3.3), (-0.15, 1.9)]), line=WHITE, width=0.12)
    p.region("fish-b-tail", poly([(3.0, 0.6), (3.7, 1.1), (3.7, 0.1)]), YELLOW, width=MW)
    p.region("fish-b", ellipse((2.3, 0.6), 0.8, 0.45), YELLOW, width=MW)
    p.eye("fish-b-eye", (1.85, 0.72), 0.09)
    p.region("fish-c-tail", poly([(-2.6, -0.2), (-3.3, 0.25), (-3.3, -0.65)]), YELLOW, width=MW)
    p.region("fish-c", ellipse((-1.95, -0.2), 0.75, 0.42), YELLOW, width=MW)
    p.eye("fish-c-eye", (-1.5, -0.08), 0.09)
    p.region("bell", curve((-3.6, 4.3), (-1.6, 4.3), ((-1.6, 5.9), (-3.6, 5.9), (-3.6, 4.3)), closed=True), LILAC,
             width=MW)
    for k, x in enumerate([-3.3, -2.85, -2.35, -1.9]):
        p.deco(f"tentacle{k}", smooth([(x, 4.3), (x + 0.15, 3.8), (x - 0.1, 3.3), (x + 0.1, 2.9)], closed=False),
               line=PURPLE, width=0.07)
    p.eye("jelly-eye-l", (-2.95, 5.0), 0.08)
    p.eye("jelly-eye-r", (-2.25, 5.0), 0.08)
    bubbles = []
    for i, (c, r) in enumerate([((1.6, 4.0), 0.3), ((2.1, 4.9), 0.22), ((1.7, 5.6), 0.16), ((-0.9, 1.2), 0.2),
                                ((3.2, 2.7), 0.25), ((3.5, 3.5), 0.15)]):
        p.region(f"bubble{i}", circle(c, r), BUBBLE, width=MW)
        bubbles.append(f"bubble{i}")
    for part in (["water"], ["sand"], ["rock-a", "rock-b"], weeds, ["coral"], ["chest", "lid"], ["star"], ["shell"],
                 ["fish-a", "fish-a-tail"], ["fish-b", "fish-b-tail", "fish-c", "fish-c-tail"], ["bell"], bubbles):
        p.part(part)
    return p


def house(p, sid, x, width, height, walls, roof, ground=-3.0):
    p.region(sid + "-walls", rect((x, ground + height / 2), width, height), walls, width=MW)
    p.region(sid + "-roof", poly([(x - width / 2 - 0.3, ground + height), (x + width / 2 + 0.3, ground + height),
                                  (x, ground + height + width * 0.55)]), roof, width=MW)
    return sid + "-walls", sid + "-roof"


def mega_town():
    p = Pic("town", MEGA_SIZE)
    p.region("sky", rect((0, 2.0), 9, 9), SKY, width=MW)
    p.region("cloud-a", blob((-2.6, 5.2), 1.1, 0.5, 6, 0.22), CLOUD, width=MW)
    p.region("cloud-b", blob((2.3, 4.3), 1.3, 0.55, 6, 0.2, 15), CLOUD, width=MW)
    p.region("hills", band_below([(-4.5, 0.6), (-1.8, 1.8), (1.0, 0.9), (4.5, 2.0)], -3.0), LEAF, width=MW)
    wa, ra = house(p, "house-a", -2.9, 2.0, 2.3, PEACH, RED)
    wb, rb = house(p, "house-b", 0.0, 2.2, 3.4, LEMON, RED)
    wc, rc = house(p, "house-c", 2.95, 1.9, 2.0, LILAC, RED)
    windows = []
    for i, (x, y) in enumerate([(-3.35, -1.3), (-2.45, -1.3), (-0.55, -0.2), (0.55, -0.2), (-0.55, -1.5),
                                (2.55, -1.55), (3.35, -1.55), (0.0, 1.05)]):
        name = f"window{i}"
        p.region(name, rrect((x, y), 0.55, 0.6, 0.06) if i != 7 else circle((x, y), 0.35), SKY, width=MW)
        windows.append(name)
        if i != 7:
            p.deco(name + "-bar", lines([(x, y - 0.3), (x, y + 0.3)]), line=INK, width=0.04)
    doors = []
    for i, (x, w, h) in enumerate([(-2.9, 0.6, 1.05), (0.55, 0.65, 1.25), (2.95, 0.6, 0.95)]):
        name = f"door{i}"
        p.region(name, rrect((x, -3.0 + h / 2), w, h, 0.08), BROWN, width=MW)
        p.deco(name + "-knob", circle((x + w * 0.28, -3.0 + h * 0.45), 0.05), fill=GOLD)
        doors.append(name)
    p.region("chimney", rect((-2.35, 0.45), 0.35, 0.6), BROWN, width=MW)
    p.region("pavement", rect((0, -3.45), 9, 0.9), GREY, width=MW)
    p.region("road", rect((0, -5.2), 9, 2.6), DKGREY, width=MW)
    for k in range(5):
        p.deco(f"lane{k}", lines([(-4.0 + k * 2.0, -5.2), (-3.2 + k * 2.0, -5.2)]), line=WHITE, width=0.12)
    p.region("car-body", rrect((-1.2, -4.75), 2.4, 0.75, 0.25), BLUE, width=MW)
    p.region("car-top", curve((-2.0, -4.4), (-0.3, -4.4), ((-0.5, -3.7), (-1.8, -3.7), (-2.0, -4.4)), closed=True),
             BLUE, width=MW)
    p.deco("car-glass", curve((-1.8, -4.42), (-0.5, -4.42), ((-0.65, -3.88), (-1.65, -3.88), (-1.8, -4.42)),
                              closed=True), fill=WHITE)
    for k, x in enumerate([-1.9, -0.5]):
        p.deco(f"wheel{k}", circle((x, -5.15), 0.28), fill=INK)
        p.deco(f"hub{k}", circle((x, -5.15), 0.1), fill=GREY)
    p.region("tree-trunk", rect((4.0, -2.2), 0.3, 1.6), BROWN, width=MW)
    p.region("tree", blob((4.0, -0.8), 0.55, 0.95, 6, 0.1), GREEN, width=MW)
    p.region("sun", circle((-0.3, 5.6), 0.6), YELLOW, width=MW)
    p.region("grass", band_below([(-4.5, -6.25), (0, -6.05), (4.5, -6.25)], -6.5), GREEN, width=MW)
    for part in (["sky"], ["sun"], ["cloud-a", "cloud-b"], ["hills"], [wa], [wb], [wc], [ra, rb, rc],
                 windows, doors + ["tree-trunk", "chimney"], ["tree", "grass"], ["pavement"], ["road"],
                 ["car-body", "car-top"]):
        p.part(part)
    return p


def mega_farm():
    p = Pic("farm", MEGA_SIZE)
    p.region("sky", rect((0, 2.0), 9, 9), SKY, width=MW)
    p.region("sun", circle((-2.8, 4.9), 0.9), YELLOW, width=MW)
    p.region("cloud", blob((1.6, 5.1), 1.3, 0.55, 6, 0.2), CLOUD, width=MW)
    p.region("field", band_below([(-4.5, 0.2), (-1.0, 1.0), (2.2, 0.4), (4.5, 1.1)], -3.0), LEAF, width=MW)
    p.region("meadow", band_below([(-4.5, -2.2), (0.0, -1.8), (4.5, -2.3)], -6.5), GREEN, width=MW)
    p.region("silo", rrect((3.4, -0.7), 1.1, 3.4, 0.05), GREY, width=MW)
    p.region("silo-top", curve((2.85, 1.0), (3.95, 1.0), ((3.95, 1.75), (2.85, 1.75), (2.85, 1.0)), closed=True),
             RED, width=MW)
    p.region("barn", poly([(-2.3, -2.4), (1.9, -2.4), (1.9, 0.0), (-0.2, 1.5), (-2.3, 0.0)]), RED, width=MW)
    p.region("roof", poly([(-2.7, -0.05), (-0.2, 1.75), (2.3, -0.05), (2.0, -0.3), (-0.2, 1.3), (-2.4, -0.3)]),
             DKBROWN, width=MW)
    p.region("barn-door", rect((-0.2, -1.45), 1.5, 1.9), CREAM, width=MW)
    p.region("loft", circle((-0.2, 0.55), 0.38), CREAM, width=MW)
    p.deco("door-x1", lines([(-0.95, -2.4), (0.55, -0.5)]), line=RED, width=0.1)
    p.deco("door-x2", lines([(-0.95, -0.5), (0.55, -2.4)]), line=RED, width=0.1)
    p.region("hay", smooth([(-4.3, -2.6), (-4.2, -1.6), (-3.5, -1.1), (-2.8, -1.6), (-2.7, -2.6)]), GOLD, width=MW)
    for k in range(3):
        p.deco(f"straw{k}", lines([(-4.0 + k * 0.4, -2.4), (-3.8 + k * 0.35, -1.6)]), line=ORANGE, width=0.04)
    fence = picket_fence(p, "rail", 1.0, 4.4, 5, -3.4, -2.2, CREAM)
    p.region("pond", ellipse((-2.6, -5.0), 1.5, 0.6), BLUE, width=MW)
    p.region("cow", rrect((1.7, -4.6), 2.0, 1.1, 0.45), MILK, width=MW)
    p.region("cow-head", rrect((3.05, -4.0), 0.85, 0.8, 0.3), MILK, width=MW)
    for k, x in enumerate([1.0, 1.45, 2.05, 2.45]):
        p.deco(f"leg{k}", lines([(x, -5.1), (x, -5.7)]), line=INK, width=0.14)
    p.deco("spot-a", blob((1.3, -4.4), 0.35, 0.25, 5, 0.15), fill=INK)
    p.deco("spot-b", blob((2.1, -4.85), 0.3, 0.2, 5, 0.15, 30), fill=INK)
    p.deco("snout", ellipse((3.15, -4.25), 0.35, 0.2), fill=PINK)
    p.eye("cow-eye", (3.0, -3.85), 0.07)
    p.deco("horn", lines([(2.8, -3.6), (2.7, -3.35)]), line=TAN, width=0.07)
    p.region("duck", ellipse((-2.4, -4.75), 0.45, 0.28), LEMON, width=MW)
    p.region("duck-head", circle((-2.05, -4.35), 0.2), LEMON, width=MW)
    p.deco("beak", poly([(-1.88, -4.32), (-1.7, -4.4), (-1.88, -4.46)]), fill=ORANGE)
    p.eye("duck-eye", (-2.05, -4.3), 0.04)
    for part in (["sky"], ["sun"], ["cloud"], ["field"], ["meadow"], ["silo"], ["silo-top", "barn"], ["roof"],
                 ["barn-door", "loft"], ["hay"], fence, ["pond"], ["cow", "cow-head"], ["duck", "duck-head"]):
        p.part(part)
    return p


MEGA = [mega_garden, mega_seabed, mega_town, mega_farm]


MASK = [mask_balloon, mask_sun, mask_apple, mask_mushroom, mask_lollipop, mask_fish, mask_cherries,
        mask_tree, mask_icecream, mask_cloud, mask_cupcake, mask_flower, mask_sailboat]
MAIN = [main_strawberry, main_pig, main_ladybug, main_snail, main_watermelon, main_cat, main_duck, main_rainbow,
        main_house, main_butterfly, main_tulip, main_hot_air_balloon, main_whale, main_car, main_rocket,
        main_octopus, main_frog, main_turtle, main_umbrella, main_penguin, main_sunflower, main_bus, main_crab,
        main_lighthouse, main_owl, main_train, main_castle, main_teddy]


# ---- magic pictures ---------------------------------------------------------------------------
# A magic picture is a whole scene on a rounded card; the player reveals its colours with stamps.
CARD = 2.3        # half the card's side
CARD_R = 0.45     # its corner radius
# The magic scene's stamps colour a band about STAMP_BAND wide and lie about STAMP_ADVANCE apart
# along the marker's path; the count asks for COVER times the card's area, since a player's strokes
# overlap and run along the edges (a careful sweep reveals the whole card at about 1.25 times).
STAMP_BAND = 0.94
STAMP_ADVANCE = 0.33
COVER = 1.6
# The finished picture settles between the completion ribbon and the next button.
FINAL_POSITION = (0.0, -0.15)
FINAL_SCALE = 0.85


def card():
    return rrect((0, 0), 2 * CARD, 2 * CARD, CARD_R)


def ground(top, bottom=-CARD, r=CARD_R):
    """Land along the card's bottom: a smooth top edge through `top` (left to right, from x = -CARD to
    x = CARD) above the card's own rounded lower corners."""
    edge = smooth(top, closed=False)
    k = r * KAPPA
    edge.segs += [('L', (CARD, bottom + r)), ('C', (CARD, bottom + r - k), (CARD - r + k, bottom), (CARD - r, bottom)),
                  ('L', (-CARD + r, bottom)),
                  ('C', (-CARD + r - k, bottom), (-CARD, bottom + r - k), (-CARD, bottom + r))]
    edge.closed = True
    return edge


def blob(c, rx, ry, bumps=5, depth=0.18, start=0):
    """A soft cloud or bush: an ellipse with `bumps` rounded bulges."""
    pts = []
    for i in range(bumps * 4):
        a = math.radians(start + i * 360.0 / (bumps * 4))
        k = 1.0 + depth * math.cos(i * math.pi / 2)
        pts.append((c[0] + rx * k * math.cos(a), c[1] + ry * k * math.sin(a)))
    return smooth(pts)


def as_magic(p):
    area = (2 * CARD) ** 2 - (4 - math.pi) * CARD_R ** 2
    p.magic(rrect((0, 0), 2 * CARD + 0.2, 2 * CARD + 0.2, CARD_R + 0.1),
            math.ceil(COVER * area / (STAMP_BAND * STAMP_ADVANCE)), FINAL_POSITION, FINAL_SCALE)
    return p


def magic_garden():
    p = Pic("magic-garden")
    p.region("sky", card(), "#BFE6FF")
    p.region("sun-rays", poly(star_points((1.35, 1.35), 0.78, 0.55, 10)), ORANGE)
    p.region("sun", circle((1.35, 1.35), 0.5), YELLOW)
    p.region("cloud", blob((-1.0, 1.45), 0.72, 0.36), WHITE)
    p.region("hill", ground([(-CARD, -0.2), (-1.2, 0.35), (0.2, -0.1), (1.4, 0.25), (CARD, -0.3)]), LEAF)
    p.region("meadow", ground([(-CARD, -1.05), (-0.6, -0.75), (0.8, -1.0), (CARD, -0.8)]), GREEN)
    p.region("trunk", rrect((-1.35, -0.45), 0.32, 1.1, 0.08), BROWN)
    p.region("crown", blob((-1.35, 0.45), 0.62, 0.62, 6, 0.1), DKGREEN)
    p.region("stem", rrect((0.75, -1.05), 0.12, 1.1, 0.06), DKGREEN)
    p.region("petals", smooth(flower_points((0.75, -0.35), 6, 0.22, 0.5)), PINK)
    p.region("heart", circle((0.75, -0.35), 0.2), YELLOW)
    p.region("bush", blob((1.75, -1.3), 0.45, 0.32, 4, 0.12), MINT)
    for i, (x, y) in enumerate([(-1.55, 0.55), (-1.1, 0.3), (-1.4, 0.8)]):
        p.deco(f"apple{i}", circle((x, y), 0.09), fill=RED)
    p.deco("bird", curve((-0.3, 1.9), ((-0.2, 2.0), (-0.1, 2.0), (0.0, 1.88)), ((0.1, 2.0), (0.2, 2.0), (0.3, 1.9))),
           line=INK, width=0.05)
    return as_magic(p)


def magic_ocean():
    p = Pic("magic-ocean")
    p.region("water", card(), "#4FA8E8")
    p.region("sand", ground([(-CARD, -1.4), (-0.9, -1.15), (0.6, -1.45), (CARD, -1.2)]), TAN)
    p.region("weed-l", smooth([(-1.75, -1.3), (-1.95, -0.6), (-1.6, 0.0), (-1.8, 0.6), (-1.55, 0.65),
                               (-1.35, 0.0), (-1.65, -0.6), (-1.5, -1.3)]), DKGREEN)
    p.region("weed-r", smooth([(1.55, -1.35), (1.35, -0.8), (1.7, -0.3), (1.5, 0.2), (1.75, 0.2),
                               (1.95, -0.3), (1.6, -0.8), (1.8, -1.35)]), GREEN)
    p.region("tail", smooth([(0.85, 0.15), (1.55, 0.75), (1.45, 0.15), (1.55, -0.45)]), ORANGE)
    p.region("fish", ellipse((0.05, 0.15), 0.95, 0.65), YELLOW)
    p.region("fin", smooth([(-0.15, 0.75), (0.25, 1.15), (0.55, 0.95), (0.45, 0.7)]), ORANGE)
    p.region("star", poly(star_points((-0.55, -1.6), 0.42, 0.2, 5, 100)), RED)
    p.region("shell", smooth([(0.85, -1.75), (0.95, -1.3), (1.25, -1.2), (1.5, -1.35), (1.55, -1.75)]), PINK)
    p.eye("eye", (-0.45, 0.3), 0.12)
    p.line("gill", arc((-0.2, 0.15), 0.4, -50, 50), D, under="fish")
    p.deco("stripe", arc((0.35, 0.15), 0.55, -55, 55), line=ORANGE, width=0.12)
    for i, (x, y, r) in enumerate([(-1.0, 0.75, 0.12), (-1.2, 1.15, 0.16), (-0.95, 1.6, 0.1), (1.0, 1.85, 0.12)]):
        p.deco(f"bubble{i}", circle((x, y), r), line=WHITE, width=0.05)
    return as_magic(p)


def magic_space():
    p = Pic("magic-space")
    p.region("night", card(), NAVY)
    p.region("moon", circle((-1.4, 1.4), 0.5), LEMON)
    p.region("ring-back", ellipse((1.05, 1.05), 0.95, 0.28, -15), GOLD)
    p.region("planet", circle((1.05, 1.05), 0.6), PURPLE)
    p.region("ring-front", curve((0.12, 1.05), ((0.2, 0.75), (1.2, 0.55), (1.95, 0.8)),
                                 ((1.95, 0.9), (1.9, 0.95), (1.85, 0.95)),
                                 ((1.2, 0.75), (0.35, 0.92), (0.27, 1.15)), closed=True), GOLD)
    p.region("flame", smooth([(-0.35, -1.2), (0.0, -2.05), (0.35, -1.2)]), ORANGE)
    p.region("fin-l", poly([(-0.42, -0.35), (-0.9, -1.25), (-0.42, -1.05)]), RED)
    p.region("fin-r", poly([(0.42, -0.35), (0.9, -1.25), (0.42, -1.05)]), RED)
    p.region("rocket", smooth([(0.0, 1.05), (0.4, 0.45), (0.45, -0.5), (0.35, -1.2), (-0.35, -1.2),
                               (-0.45, -0.5), (-0.4, 0.45)]), WHITE)
    p.region("window", circle((0.0, 0.0), 0.24), SKY)
    p.region("nose", curve((-0.3, 0.62), ((-0.2, 0.85), (-0.1, 1.0), (0.0, 1.05)), ((0.1, 1.0), (0.2, 0.85), (0.3, 0.62)),
                           ((0.1, 0.55), (-0.1, 0.55), (-0.3, 0.62)), closed=True), RED)
    for i, (x, y, r) in enumerate([(-0.6, 1.9, 0.14), (0.2, 1.75, 0.1), (-1.8, 0.3, 0.12), (1.8, -0.3, 0.15),
                                   (-1.3, -1.5, 0.1), (1.4, -1.7, 0.12), (-0.2, 2.0, 0.07)]):
        p.deco(f"star{i}", poly(star_points((x, y), r, r * 0.45, 5)), fill=YELLOW)
    p.deco("crater1", circle((-1.55, 1.5), 0.1), fill=GOLD)
    p.deco("crater2", circle((-1.25, 1.2), 0.07), fill=GOLD)
    return as_magic(p)


def magic_cake():
    p = Pic("magic-cake")
    p.region("wall", card(), "#FFE1EC")
    p.region("table", ground([(-CARD, -1.35), (0.0, -1.3), (CARD, -1.35)]), TAN)
    p.region("plate", ellipse((0, -1.3), 1.75, 0.28), WHITE)
    p.region("base", rrect((0, -0.75), 2.7, 1.1, 0.15), BROWN)
    p.region("icing", smooth([(-1.35, -0.2), (-0.9, -0.55), (-0.45, -0.2), (0.0, -0.55), (0.45, -0.2),
                              (0.9, -0.55), (1.35, -0.2), (1.35, 0.05), (-1.35, 0.05)]), ROSE)
    p.region("top", rrect((0, 0.45), 1.8, 0.8, 0.12), CREAM)
    p.region("drip", smooth([(-0.9, 0.75), (-0.55, 0.5), (-0.2, 0.75), (0.2, 0.5), (0.55, 0.75),
                             (0.9, 0.5), (0.9, 0.85), (-0.9, 0.85)]), LILAC)
    for i, (x, colour) in enumerate([(-0.5, SKY), (0.0, MINT), (0.5, YELLOW)]):
        p.region(f"candle{i}", rrect((x, 1.2), 0.18, 0.7, 0.05), colour)
        p.region(f"flame{i}", smooth([(x, 1.92), (x + 0.13, 1.65), (x, 1.55), (x - 0.13, 1.65)]), ORANGE)
    for i in range(5):
        x = -1.7 + i * 0.85
        p.deco(f"flag{i}", poly([(x - 0.25, 2.05), (x + 0.25, 2.05), (x, 1.65)]),
               fill=[RED, YELLOW, SKY, GREEN, PURPLE][i])
    p.deco("garland", curve((-2.1, 2.1), ((-0.7, 1.95), (0.7, 1.95), (2.1, 2.1))), line=INK, width=0.04)
    for i, (x, y) in enumerate([(-0.9, -0.8), (-0.3, -0.95), (0.4, -0.75), (1.0, -0.95)]):
        p.deco(f"sprinkle{i}", rrect((x, y), 0.22, 0.07, 0.03, 30 * (i % 2 * 2 - 1)), fill=[YELLOW, MINT, SKY, WHITE][i])
    return as_magic(p)


def magic_rainbow():
    p = Pic("magic-rainbow")
    p.region("sky", card(), "#D2F0FF")
    colours = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    for i, colour in enumerate(colours):
        r = 2.05 - i * 0.27
        p.region(f"band{i}", curve((-r, -0.4), ((-r, -0.4 + r * 1.33), (r, -0.4 + r * 1.33), (r, -0.4)), closed=True),
                 colour)
    r = 2.05 - len(colours) * 0.27
    p.region("inner", curve((-r, -0.4), ((-r, -0.4 + r * 1.33), (r, -0.4 + r * 1.33), (r, -0.4)), closed=True),
             "#D2F0FF")
    p.region("cloud-l", blob((-1.55, -0.45), 0.6, 0.35, 5, 0.16), WHITE)
    p.region("cloud-r", blob((1.55, -0.45), 0.6, 0.35, 5, 0.16, 20), WHITE)
    p.region("hills", ground([(-CARD, -1.3), (-1.0, -0.95), (0.3, -1.35), (1.4, -1.0), (CARD, -1.2)]), GREEN)
    p.region("sun", circle((1.65, 1.7), 0.38), YELLOW)
    for i, (x, colour) in enumerate([(-1.2, PINK), (-0.3, YELLOW), (0.7, WHITE), (1.6, LILAC)]):
        p.deco(f"flower{i}", smooth(flower_points((x, -1.75 + 0.1 * (i % 2)), 5, 0.07, 0.16)), fill=colour)
        p.deco(f"flower{i}-heart", circle((x, -1.75 + 0.1 * (i % 2)), 0.06), fill=GOLD)
    return as_magic(p)


def magic_castle():
    p = Pic("magic-castle")
    p.region("sky", card(), PEACH)
    p.region("sun", circle((-1.3, 1.2), 0.55), GOLD)
    p.region("hill", ground([(-CARD, -0.9), (-1.0, -0.55), (0.0, -0.45), (1.0, -0.55), (CARD, -0.9)]), GREEN)
    p.region("tower-l", rect((-1.05, -0.15), 0.7, 1.9), LILAC)
    p.region("tower-r", rect((1.05, -0.15), 0.7, 1.9), LILAC)
    p.region("wall", rect((0, -0.45), 1.4, 1.3), "#E6DAF7")
    p.region("keep", rect((0, 0.5), 0.8, 1.1), LILAC)
    p.region("roof-l", poly([(-1.5, 0.8), (-0.6, 0.8), (-1.05, 1.7)]), PURPLE)
    p.region("roof-r", poly([(0.6, 0.8), (1.5, 0.8), (1.05, 1.7)]), PURPLE)
    p.region("roof-m", poly([(-0.5, 1.05), (0.5, 1.05), (0.0, 2.0)]), ROSE)
    p.region("door", curve((-0.3, -1.1), (-0.3, -0.6), ((-0.3, -0.35), (0.3, -0.35), (0.3, -0.6)), (0.3, -1.1),
                           closed=True), BROWN)
    p.region("flag", poly([(0.02, 2.0), (0.02, 2.22), (0.45, 2.11)]), RED)
    p.region("path", poly([(-0.3, -1.1), (0.3, -1.1), (0.55, -2.3), (-0.55, -2.3)]), CREAM)
    for i, (x, y) in enumerate([(-1.05, 0.2), (1.05, 0.2), (0.0, 0.55)]):
        p.deco(f"window{i}", curve((x - 0.12, y - 0.2), (x - 0.12, y + 0.05), ((x - 0.12, y + 0.2), (x + 0.12, y + 0.2),
                                   (x + 0.12, y + 0.05)), (x + 0.12, y - 0.2), closed=True), fill=NAVY)
    p.deco("cloud", blob((1.3, 1.75), 0.45, 0.22, 4, 0.15), fill=WHITE)
    return as_magic(p)


MAGIC = [magic_garden, magic_ocean, magic_space, magic_cake, magic_rainbow, magic_castle]


def save_all(makers, folder):
    """Saves the picture each maker draws; their names in order."""
    names = []
    for make in makers:
        picture = make()
        picture.save(folder)
        names.append(picture.name)
    return names


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(root, "pictures")
    os.makedirs(folder, exist_ok=True)
    mask_names = save_all(MASK, folder)
    # Main levels grow slowly in detail: fewest strokes and groups first.
    detail = []
    for i, f in enumerate(MAIN):
        picture = f()
        doc = picture.save(folder)
        detail.append((len(doc["strokes"]) + len(doc["groups"]), i, picture.name))
    main_names = list(mask_names) + [name for (_, _, name) in sorted(detail)]
    mega_names = save_all(MEGA, folder)
    magic_names = save_all(MAGIC, folder)
    flag_names = save_all(FLAGS, folder)
    with open(os.path.join(root, "tables.json"), "w") as out:
        out.write("{\n")
        out.write('  "mask": ' + json.dumps(mask_names) + ",\n")
        out.write('  "main": ' + json.dumps(main_names) + ",\n")
        out.write('  "mega": ' + json.dumps(mega_names) + ",\n")
        out.write('  "magic": ' + json.dumps(magic_names) + ",\n")
        out.write('  "flag": ' + json.dumps(flag_names) + "\n")
        out.write("}\n")


if __name__ == "__main__":
    main()
