#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form1-image3.svg: an old engraving of the Panama railway in its first
years: an early steam locomotive burning wood, its tender and a coach, passing
among palm trees, with workmen beside the track, and the railway's name
lettered beneath the picture.

Everything is drawn as a print in sepia ink on cream paper: outlines, hatching
for the shadows, ruled lines in the sky.

Run from anywhere: python3 form1-image3.py  (writes the SVG beside itself).
"""
import functools
import math
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
from svgkit import (bezier2, displacement, ell, f, grain_mask, hatch_pattern, poly, smooth,  # noqa: E402
                    svg_open, write_svg)

W, H = 333, 496
rng = random.Random(1855)
blob = functools.partial(svgkit.blob, rng)   # the blobs of this picture draw on rng
INK = "#3a2818"
PAPER = "#f2e8cf"
out = []
L = []  # everything drawn in ink, in order


def add(s):
    out.append(s)


def ink(d, w=0.7, fill="none", op=1.0):
    L.append(f'<path d="{d}" stroke="{INK}" stroke-width="{w}" fill="{fill}" stroke-linecap="round" '
             f'stroke-linejoin="round" opacity="{op}"/>')


def paper(d):
    """Covers what lies behind with the paper's colour (the engraver left it white)."""
    L.append(f'<path d="{d}" fill="{PAPER}"/>')


def hatch(d, pat="hA", op=1.0):
    L.append(f'<path d="{d}" fill="url(#{pat})" opacity="{op}"/>')


defs = "".join([
    hatch_pattern("hA", 45, 2.4, 0.55, INK), hatch_pattern("hB", -45, 2.4, 0.55, INK),
    hatch_pattern("hF", 60, 3.2, 0.4, INK), hatch_pattern("hH", 90, 2.2, 0.55, INK),
    hatch_pattern("hV", 0, 2.2, 0.55, INK), hatch_pattern("hD", 45, 1.6, 0.7, INK),
]) + f"""
<filter id="press" x="-2%" y="-2%" width="104%" height="104%">
{displacement(0.8, 1, 7, 0.9)}
{grain_mask("frayed", 1.3, 1, 17, "0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 -0.6 1.3")}
</filter>
<filter id="grain" x="0" y="0" width="100%" height="100%">
  <feTurbulence type="fractalNoise" baseFrequency="0.7" numOctaves="4" seed="31" result="n"/>
  <feColorMatrix in="n" type="matrix" values="0 0 0 0 0.9  0 0 0 0 0.84  0 0 0 0 0.72  0.6 0 0 0 -0.15"/>
</filter>
<radialGradient id="foxing" cx="0.5" cy="0.45" r="0.75">
  <stop offset="0.55" stop-color="#fff" stop-opacity="0"/>
  <stop offset="1" stop-color="#b9955a" stop-opacity="0.5"/>
</radialGradient>
"""

TOP, BOT = 10, 436   # the engraved picture lies between these lines; the lettering below
LEFT, RIGHT = 10, W - 10
RAIL = 384           # top of the rails

# ---------------------------------------------------------------- sky
clouds = [blob(90, 60, 50, 16, 10, 0.3), blob(240, 90, 60, 14, 10, 0.3), blob(200, 40, 30, 10, 8, 0.3)]
sky = []
y = TOP + 3.0
while y < 250:
    gap = 2.0 + (y - TOP) * 0.012
    sky.append(f"M{LEFT},{f(y)} H{RIGHT}")
    y += gap
L.append(f'<g id="sky" mask="url(#cloud-gaps)"><path d="{"".join(sky)}" stroke="{INK}" stroke-width="0.5" opacity="0.85"/></g>')
for c in clouds:
    ink(c, 0.4, op=0.6)
defs += ('<mask id="cloud-gaps"><rect width="100%" height="100%" fill="#fff"/>'
         + "".join(f'<path d="{c}" fill="#000"/>' for c in clouds)
         + '<path d="' + blob(70, 210, 80, 40, 10, 0.2) + '" fill="#000"/></mask>')

# ---------------------------------------------------------------- distant hills and the forest behind the line
hill = [(LEFT, 262), (60, 236), (110, 244), (170, 222), (230, 240), (280, 232), (RIGHT, 246), (RIGHT, 300), (LEFT, 300)]
paper(poly(hill))
hatch(poly(hill), "hF", 0.7)
ink(smooth(hill[:7], closed=False), 0.6)
# the forest: rounded crowns shaded on their right
for k in range(26):
    x = LEFT + k * 12.5 + rng.uniform(-4, 4)
    y = 276 + rng.uniform(-10, 8)
    d = blob(x, y, rng.uniform(12, 18), rng.uniform(10, 14), 9, 0.3)
    paper(d)
    hatch(d, "hA", 0.8)
    hatch(blob(x + 5, y + 4, 9, 8, 8, 0.3), "hB", 0.8)
    ink(d, 0.5)
paper(f"M{LEFT},290 H{RIGHT} V360 H{LEFT}Z")
hatch(f"M{LEFT},290 H{RIGHT} V360 H{LEFT}Z", "hA", 0.9)
hatch(f"M{LEFT},300 H{RIGHT} V360 H{LEFT}Z", "hB", 0.8)


# ---------------------------------------------------------------- palms
def palm(x, base, tx, ty, n=13, span=1.0, seed=0):
    """A coconut palm: a curved ringed trunk and a crown of drooping feathery fronds."""
    r = random.Random(seed)
    mx, my = (x + tx) / 2 + (ty - base) * 0.08, (base + ty) / 2
    trunk_l = smooth([(x - 5, base), (mx - 4, my), (tx - 2.5, ty)], closed=False)
    trunk_r = smooth([(tx + 2.5, ty), (mx + 4, my), (x + 5, base)], closed=False)
    body = trunk_l + " L" + trunk_r[1:] + "Z"
    paper(body)
    hatch(smooth([(x + 1, base), (mx + 0.5, my), (tx + 0.5, ty), (tx + 2.5, ty), (mx + 4, my), (x + 5, base)]), "hV")
    ink(trunk_l, 0.8)
    ink(trunk_r, 0.8)
    for k in range(1, 30):  # rings
        t = k / 30
        cx, cy = bezier2(t, (x, base), (mx, my), (tx, ty))
        w = 5 - 2.5 * t
        ink(f"M{f(cx - w)},{f(cy)} q{f(w)},{f(1.5)} {f(2 * w)},0", 0.4)
    for k in range(n):
        a = -math.pi * 1.08 + k * math.pi * 1.16 / (n - 1) + r.uniform(-0.06, 0.06)
        Lf = r.uniform(46, 60) * span
        droop = 0.35 + 0.5 * abs(math.cos(a))  # the longer the reach, the lower the tip hangs
        ex, ey = tx + math.cos(a) * Lf, ty + math.sin(a) * Lf * 0.45 + Lf * droop
        cx, cy = tx + math.cos(a) * Lf * 0.6, ty + math.sin(a) * Lf * 0.5 - 4
        leaf = []
        for j in range(1, 18):
            t = j / 18
            px, py = bezier2(t, (tx, ty), (cx, cy), (ex, ey))
            ln = (1 - t * 0.6) * 12 * span
            dx = math.cos(a) * 4
            leaf.append(f"M{f(px)},{f(py)} q{f(dx * 0.3 - 1)},{f(ln * 0.5)} {f(dx - 3)},{f(ln)} "
                        f"M{f(px)},{f(py)} q{f(dx * 0.3 + 1)},{f(ln * 0.5)} {f(dx + 3)},{f(ln * 0.85)}")
        ink("".join(leaf), 0.42)
        ink(f"M{f(tx)},{f(ty)} Q{f(cx)},{f(cy)} {f(ex)},{f(ey)}", 0.8)
    # coconuts under the crown
    for dx in (-3, 2, 6):
        d = ell(tx + dx, ty + 4, 2.5)
        paper(d)
        hatch(d, "hD")
        ink(d, 0.5)


palm(40, 400, 66, 70, seed=1, span=1.1)
palm(300, 392, 268, 110, seed=2, span=1.0)
palm(150, 300, 132, 176, n=11, seed=3, span=0.7)
palm(214, 296, 226, 196, n=11, seed=4, span=0.6)

L.append('<g id="train-and-track" transform="translate(0,-34)">')
# ---------------------------------------------------------------- smoke of the locomotive, rolling back over the train
for cx, cy, rx, ry in [(280, 232, 22, 14), (250, 218, 26, 16), (214, 210, 30, 16), (176, 214, 30, 14), (140, 222, 28, 12)]:
    d = blob(cx, cy, rx, ry, 11, 0.22)
    paper(d)
    hatch(blob(cx + rx * 0.2, cy + ry * 0.35, rx * 0.75, ry * 0.5, 9, 0.2), "hF", 0.9)
    ink(d, 0.55)

# ---------------------------------------------------------------- the embankment and the track
bank = f"M{LEFT},{RAIL + 4} H{RIGHT} V{BOT} H{LEFT}Z"
paper(bank)
ink(f"M{LEFT},{RAIL + 10} H{RIGHT}", 0.6)
for k in range(60):  # rough ground below the ballast
    x = rng.uniform(LEFT, RIGHT - 20)
    y = rng.uniform(RAIL + 14, BOT - 4)
    ink(f"M{f(x)},{f(y)} q{f(6)},{f(-1)} {f(rng.uniform(8, 20))},0", 0.45, op=0.8)
hatch(f"M{LEFT},{RAIL + 4} H{RIGHT} V{RAIL + 12} H{LEFT}Z", "hD")   # the ballast in the train's shadow
for x in range(LEFT, RIGHT, 7):  # ends of the sleepers
    ink(f"M{x},{RAIL + 4} l-2,5", 0.8)
ink(f"M{LEFT},{RAIL} H{RIGHT}", 1.6)
ink(f"M{LEFT},{RAIL + 3} H{RIGHT}", 0.8)


# ---------------------------------------------------------------- the train
def wheel(cx, cy, r, spokes=12):
    d = ell(cx, cy, r)
    paper(d)
    ink(d, 1.4)
    ink(ell(cx, cy, r * 0.84), 0.6)
    for k in range(spokes):
        a = k * math.tau / spokes
        ink(f"M{f(cx + math.cos(a) * r * 0.18)},{f(cy + math.sin(a) * r * 0.18)} "
            f"L{f(cx + math.cos(a) * r * 0.84)},{f(cy + math.sin(a) * r * 0.84)}", 0.9)
    hub = ell(cx, cy, r * 0.2)
    hatch(hub, "hD")
    ink(hub, 0.7)
    # the lower rim in shadow
    hatch(f"M{f(cx - r)},{f(cy)} A{f(r)},{f(r)} 0 0 0 {f(cx + r)},{f(cy)} A{f(r * 0.84)},{f(r * 0.84)} 0 0 1 {f(cx - r * 0.84)},{f(cy)}Z",
          "hD")


def cylinder_shading(x0, x1, ytop, ybot):
    """Horizontal lines closing up towards the underside: the roundness of the boiler."""
    h = ybot - ytop
    for k in range(14):
        t = (k / 14) ** 0.6
        y = ytop + h * (0.45 + 0.55 * t)
        ink(f"M{f(x0)},{f(y)} H{f(x1)}", 0.55)


# the coach, running off the left edge: a wooden carriage with a raised roof and many windows
cx0, cx1 = LEFT - 20, 84
paper(poly([(cx0, 300), (cx1, 300), (cx1, 362), (cx0, 362)]))
ink(poly([(cx0, 300), (cx1, 300), (cx1, 362), (cx0, 362)]), 0.9)
paper(smooth([(cx0, 300), (cx0, 290), (cx1 - 6, 288), (cx1 + 4, 300)]))
ink(f"M{cx0},{300} Q{cx0},{289} {cx1 - 10},{289} Q{cx1 + 4},{290} {cx1 + 4},{300}Z", 0.9)
hatch(f"M{cx0},{292} H{cx1} V300 H{cx0}Z", "hH")
for x in range(cx0 + 4, cx1 - 8, 15):
    win = poly([(x, 308), (x + 9, 308), (x + 9, 326), (x, 326)])
    hatch(win, "hD")
    ink(win, 0.6)
hatch(poly([(cx0, 332), (cx1, 332), (cx1, 362), (cx0, 362)]), "hV", 0.6)
ink(f"M{cx0},{332} H{cx1}", 0.6)
hatch(poly([(cx0, 354), (cx1, 354), (cx1, 362), (cx0, 362)]), "hD")
ink(f"M{cx1},{306} h6 v48 h-6", 0.7)  # the end platform's rail
for x in (20, 60):
    wheel(x, 372, 11, 8)
hatch(poly([(cx0, 362), (cx1, 362), (cx1, 368), (cx0, 368)]), "hD")
ink(f"M84,364 H100", 1.4)  # coupling

# the tender, stacked high with firewood
paper(poly([(98, 318), (152, 318), (152, 360), (98, 360)]))
hatch(poly([(98, 340), (152, 340), (152, 360), (98, 360)]), "hV")
ink(poly([(98, 318), (152, 318), (152, 360), (98, 360)]), 0.9)
ink("M98,324 H152 M98,340 H152", 0.6)
for k in range(16):  # the logs, ends towards us
    x, y = 102 + (k % 8) * 6.3, 312 - (k // 8) * 5.5
    d = ell(x, y, 3, 2.6)
    paper(d)
    ink(d, 0.55)
    ink(ell(x, y, 1.5, 1.2), 0.35)
for x in (112, 138):
    wheel(x, 372, 11, 8)
hatch(poly([(98, 360), (152, 360), (152, 366), (98, 366)]), "hD")

# the locomotive: cab, boiler, domes, the great funnel chimney, headlamp and cowcatcher
# frame and running board
paper(poly([(150, 340), (302, 340), (302, 350), (150, 350)]))
hatch(poly([(150, 340), (302, 340), (302, 350), (150, 350)]), "hH")
ink(poly([(150, 340), (302, 340), (302, 350), (150, 350)]), 0.8)
# boiler
boiler = poly([(176, 302), (288, 302), (288, 338), (176, 338)])
paper(boiler)
cylinder_shading(176, 288, 302, 338)
ink(boiler, 1.0)
for x in (196, 218, 254, 274):  # bands round the boiler
    ink(f"M{x},302 V338", 1.0)
    ink(f"M{x + 2},302 V338", 0.4)
# smokebox at the front
smk = poly([(284, 298), (300, 298), (300, 342), (284, 342)])
paper(smk)
hatch(smk, "hA")
hatch(smk, "hB", 0.6)
ink(smk, 1.0)
# the funnel chimney, wide at the top to catch the sparks of the wood fire
stack = poly([(286, 298), (298, 298), (300, 278), (310, 254), (274, 254), (284, 278)])
paper(stack)
hatch(poly([(292, 298), (298, 298), (300, 278), (310, 254), (294, 254), (292, 278)]), "hV")
ink(stack, 1.0)
ink("M272,254 H312 M272,250 H312 M272,250 V254 M312,250 V254", 1.0)
ink("M284,278 H300", 0.7)
# steam dome and sand box, the bell between them
for cx, top, w_ in [(236, 288, 9), (262, 292, 7)]:
    d = f"M{cx - w_},302 L{cx - w_},{top + 4} Q{cx},{top - 3} {cx + w_},{top + 4} L{cx + w_},302Z"
    paper(d)
    hatch(f"M{cx + 1},302 L{cx + 1},{top} Q{cx + w_},{top} {cx + w_},{top + 4} L{cx + w_},302Z", "hV")
    ink(d, 0.9)
ink("M248,302 V294 M244,294 q4,-8 8,0 z", 0.8)
hatch("M244,294 q4,-8 8,0 z", "hD")
# headlamp: a large box lantern on the smokebox
lamp = poly([(292, 284), (312, 284), (312, 298), (292, 298)])
paper(lamp)
ink(lamp, 0.9)
ink("M294,280 H310 L312,284 H292Z", 0.8)
ink("M306,286 V296", 0.6)
hatch(poly([(292, 286), (304, 286), (304, 296), (292, 296)]), "hF")
# the cab: wooden, with a window and a curved roof
cab = poly([(146, 272), (184, 272), (184, 342), (146, 342)])
paper(cab)
hatch(poly([(172, 272), (184, 272), (184, 342), (172, 342)]), "hV")
ink(cab, 1.0)
win = poly([(152, 282), (170, 282), (170, 304), (152, 304)])
hatch(win, "hD")
ink(win, 0.7)
ink("M140,272 Q165,262 190,272 Z", 1.0)
hatch("M140,272 Q165,262 190,272 Z", "hH")
for y in range(310, 342, 6):  # boards of the cab
    ink(f"M146,{y} H184", 0.35)
# the engine driver leaning out of his window
d = ell(160, 292, 5, 5.5)
paper(d)
ink(d, 0.6)
ink("M152,287 Q160,281 168,287 L166,289 L154,289Z", 0.7)
hatch("M152,287 Q160,281 168,287 L166,289 L154,289Z", "hD")
# cylinder and its steam chest below the smokebox
cyl = poly([(262, 342), (292, 342), (292, 358), (262, 358)])
paper(cyl)
hatch(cyl, "hH")
ink(cyl, 0.9)
# wheels: a leading truck of four small wheels and two pairs of tall drivers
for x in (272, 296):
    wheel(x, 372, 12, 10)
for x in (192, 238):
    wheel(x, 360, 24, 14)
# the rods: piston rod from the cylinder, coupling rod joining the drivers
ink("M262,351 L238,366", 2.2)
ink("M192,366 L238,366", 2.6)
for x in (192, 238):
    ink(ell(x, 366, 1.8), 0.8, fill=INK)
# the cowcatcher: a pointed frame of bars before the front wheels
cow = poly([(300, 352), (306, 352), (326, 382), (300, 382)])
paper(cow)
ink(cow, 1.0)
for k in range(1, 6):
    ink(f"M{300 + k * 1.5},352 L{300 + k * 5},382", 0.7)
ink("M300,360 H311 M300,370 H318", 0.6)
# a plume of white steam from the cylinder cock, drifting low
for cx, cy, rx, ry in [(292, 376, 9, 5), (306, 372, 7, 4)]:
    d = blob(cx, cy, rx, ry, 8, 0.25)
    paper(d)
    ink(d, 0.4, op=0.8)

L.append("</g>")
# the bank in front of the line, falling towards us
bank2 = f"M{LEFT},{RAIL - 24} H{RIGHT} V{BOT} H{LEFT}Z"
paper(bank2)
ink(f"M{LEFT},{RAIL - 24} H{RIGHT}", 0.6)
for k in range(70):
    x = rng.uniform(LEFT - 10, RIGHT - 10)
    y = rng.uniform(RAIL - 20, BOT - 3)
    ink(f"M{f(x)},{f(y)} q6,-1 {f(rng.uniform(8, 24))},0", 0.45, op=0.85)
hatch(f"M{LEFT},{BOT - 16} H{RIGHT} V{BOT} H{LEFT}Z", "hA", 0.8)
hatch(f"M{LEFT},{RAIL - 24} H{RIGHT} V{RAIL - 16} H{LEFT}Z", "hH", 0.8)

# ---------------------------------------------------------------- workmen beside the track
STAND = dict(head=(0.01, -0.93), neck=(0.0, -0.85), sh_l=(-0.1, -0.81), sh_r=(0.1, -0.81),
             el_l=(-0.13, -0.64), el_r=(0.13, -0.64), ha_l=(-0.12, -0.49), ha_r=(0.13, -0.49),
             hip_l=(-0.06, -0.5), hip_r=(0.06, -0.5), kn_l=(-0.07, -0.26), kn_r=(0.07, -0.26),
             ft_l=(-0.08, 0), ft_r=(0.08, 0))


def limb(a, b, c, w):
    d = f"M{f(a[0])},{f(a[1])} Q{f(b[0])},{f(b[1])} {f(c[0])},{f(c[1])}"
    L.append(f'<path d="{d}" stroke="{INK}" stroke-width="{f(w + 1.4)}" fill="none" stroke-linecap="round"/>')
    L.append(f'<path d="{d}" stroke="{PAPER}" stroke-width="{f(w)}" fill="none" stroke-linecap="round"/>')
    L.append(f'<path d="{d}" transform="translate({f(w * 0.3)},0)" stroke="url(#hA)" stroke-width="{f(w * 0.4)}" fill="none"/>')


def man(x, y, h, tool=None, coat=False, **pose):
    """A workman in shirt, trousers and straw hat, drawn in line; pose moves his joints (fractions of his height)."""
    p = dict(STAND)
    p.update(pose)
    P = {k: (x + v[0] * h, y + v[1] * h) for k, v in p.items()}
    w = h * 0.085
    limb(P["sh_l"], P["el_l"], P["ha_l"], w * 0.9)
    for s_ in "lr":
        limb(P["hip_" + s_], P["kn_" + s_], P["ft_" + s_], w * 1.15)
        fx, fy = P["ft_" + s_]
        d = ell(fx + h * 0.02, fy - h * 0.01, h * 0.045, h * 0.018)
        L.append(f'<path d="{d}" fill="{INK}"/>')
    body = poly([P["sh_l"], P["sh_r"], (P["hip_r"][0] + h * 0.02, P["hip_r"][1] + h * 0.03),
                 (P["hip_l"][0] - h * 0.02, P["hip_l"][1] + h * 0.03)])
    paper(body)
    hatch(body, "hA" if not coat else "hD")
    if not coat:
        paper(poly([P["sh_l"], ((P["sh_l"][0] + P["sh_r"][0]) / 2, P["sh_l"][1]),
                    ((P["hip_l"][0] + P["hip_r"][0]) / 2, P["hip_l"][1] + h * 0.03), (P["hip_l"][0] - h * 0.02, P["hip_l"][1] + h * 0.03)]))
    ink(body, 0.7)
    ink(f"M{f(P['hip_l'][0] - h * 0.02)},{f(P['hip_l'][1])} H{f(P['hip_r'][0] + h * 0.02)}", 1.1)
    limb(P["sh_r"], P["el_r"], P["ha_r"], w * 0.9)
    hx, hy = P["head"]
    r = h * 0.062
    d = ell(hx, hy, r * 0.85, r)
    paper(d)
    hatch(d, "hA")
    ink(d, 0.6)
    brim = ell(hx, hy - r * 0.6, r * 2.3, r * 0.45)
    crown = (f"M{f(hx - r * 0.95)},{f(hy - r * 0.6)} Q{f(hx - r)},{f(hy - r * 2.1)} {f(hx)},{f(hy - r * 2)} "
             f"Q{f(hx + r)},{f(hy - r * 2.1)} {f(hx + r * 0.95)},{f(hy - r * 0.6)}Z")
    for d in (brim, crown):
        paper(d)
        ink(d, 0.7)
    hatch(crown, "hF")
    ink(f"M{f(hx - r * 0.95)},{f(hy - r * 0.85)} H{f(hx + r * 0.95)}", 1.2)
    ax, ay = P["ha_r"]
    if tool == "shovel":
        ink(f"M{f(ax - 2)},{f(ay - h * 0.2)} L{f(ax + h * 0.08)},{f(y - h * 0.1)}", 1.4)
        blade = poly([(ax + h * 0.04, y - h * 0.12), (ax + h * 0.13, y - h * 0.1), (ax + h * 0.13, y + h * 0.01), (ax + h * 0.03, y)])
        paper(blade)
        hatch(blade, "hD")
        ink(blade, 0.7)
    elif tool == "pick":
        bx, by = P["ha_l"]
        ink(f"M{f(bx)},{f(by)} L{f(ax + h * 0.22)},{f(ay - h * 0.3)}", 1.5)
        ink(f"M{f(ax + h * 0.06)},{f(ay - h * 0.42)} Q{f(ax + h * 0.24)},{f(ay - h * 0.36)} {f(ax + h * 0.34)},{f(ay - h * 0.18)}", 2)
    elif tool == "flag":
        ink(f"M{f(ax)},{f(ay + h * 0.12)} L{f(ax)},{f(ay - h * 0.4)}", 1.1)
        d = poly([(ax, ay - h * 0.4), (ax + h * 0.22, ay - h * 0.36), (ax + h * 0.21, ay - h * 0.22), (ax, ay - h * 0.26)])
        paper(d)
        hatch(d, "hB")
        ink(d, 0.6)
    elif tool == "rail":  # two men carry a length of rail between them
        pass
    hatch(f"M{f(x - h * 0.06)},{f(y + 1)} q{f(h * 0.2)},-3 {f(h * 0.45)},0 q-{f(h * 0.2)},3 -{f(h * 0.45)},0z", "hD")


# a man with a shovel, one with a pick, the foreman pointing along the line, a signalman with his flag
man(36, 420, 62, tool="shovel", el_r=(0.12, -0.7), ha_r=(0.06, -0.58), el_l=(0.0, -0.62), ha_l=(0.06, -0.56))
man(86, 426, 66, tool="pick", head=(0.05, -0.9), neck=(0.03, -0.83), el_l=(0.02, -0.7), ha_l=(0.12, -0.72),
    el_r=(0.2, -0.72), ha_r=(0.26, -0.8), kn_l=(-0.1, -0.25), ft_l=(-0.16, 0), kn_r=(0.1, -0.26), ft_r=(0.14, 0))
man(146, 418, 60, coat=True, el_r=(0.24, -0.76), ha_r=(0.38, -0.8))
man(236, 424, 62, tool="flag", el_r=(0.18, -0.66), ha_r=(0.2, -0.78))
man(296, 428, 64, tool="shovel", el_r=(0.1, -0.7), ha_r=(0.02, -0.6), kn_l=(-0.1, -0.26), ft_l=(-0.14, 0))
# tufts and plants on the bank
for k in range(24):
    x, y = rng.uniform(LEFT + 4, RIGHT - 4), rng.uniform(RAIL - 10, BOT - 2)
    ink("".join(f"M{f(x + j * 1.3)},{f(y)} q{f(rng.uniform(-2, 2))},-3 {f(rng.uniform(-4, 4))},-6" for j in range(5)), 0.5)

# ---------------------------------------------------------------- frame and lettering
ink(f"M{LEFT},{TOP} H{RIGHT} V{BOT} H{LEFT}Z", 1.2)

add(svg_open(W, H))
add(f"<defs>{defs}<clipPath id='plate'><rect x='{LEFT}' y='{TOP}' width='{RIGHT - LEFT}' height='{BOT - TOP}'/></clipPath></defs>")
add(f'<rect id="paper" width="100%" height="100%" fill="{PAPER}"/>')
frame = L.pop()
add(f'<g id="engraving" filter="url(#press)"><g clip-path="url(#plate)">{"".join(L)}</g>{frame}')
add(f'<path d="M{LEFT - 3},{TOP - 3} H{RIGHT + 3} V{BOT + 3} H{LEFT - 3}Z" stroke="{INK}" stroke-width="0.5" fill="none"/>')
add(f'<text x="{W / 2}" y="{BOT + 34}" text-anchor="middle" font-family="C059, Century Schoolbook, DejaVu Serif, serif" '
    f'font-size="20" letter-spacing="1.5" fill="{INK}">FERROCARRIL DE PANAMÁ</text>')
add(f'<path d="M{W / 2 - 60},{BOT + 44} H{W / 2 + 60}" stroke="{INK}" stroke-width="0.6"/>'
    f'<path d="M{W / 2 - 36},{BOT + 47} H{W / 2 + 36}" stroke="{INK}" stroke-width="0.4"/>')
add("</g>")
add('<rect id="grain" width="100%" height="100%" filter="url(#grain)" style="mix-blend-mode:multiply" opacity="0.5"/>')
add('<rect id="foxing" width="100%" height="100%" fill="url(#foxing)" style="mix-blend-mode:multiply"/>')
add("</svg>")

write_svg(__file__, "\n".join(out) + "\n")
