#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form1-image2.svg: a hand-coloured print, in the manner of the nineteenth
century, of a scene of slavery near a plantation house.

An overseer stands with his whip raised; an enslaved man who has been knocked to
the ground kneels on one knee, upright, and looks him in the face. The threat is
shown, not the blow. Behind them lie the cane field with other workers, the
sugar mill and the house of the hacienda.

The print is drawn as an engraving (ink outlines, hatching for the shadows,
ruled lines in the sky) over flat washes of colour laid by hand on cream paper.

Run from anywhere: python3 form1-image2.py  (writes the SVG beside itself).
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

W, H = 480, 350
rng = random.Random(1851)
blob = functools.partial(svgkit.blob, rng)   # the blobs of this picture draw on rng
INK = "#2a2018"
out = []


def add(s):
    out.append(s)


# The three layers of the print, painted in this order: colour, hatching, outlines.
colour, hatching, lines = [], [], []


def wash(d, col, op=1.0):
    colour.append(f'<path d="{d}" fill="{col}" opacity="{op}"/>')


def hatch(d, pat="hA", op=1.0):
    hatching.append(f'<path d="{d}" fill="url(#{pat})" opacity="{op}"/>')


def ink(d, w=0.8, fill="none", op=1.0):
    lines.append(f'<path d="{d}" stroke="{INK}" stroke-width="{w}" fill="{fill}" stroke-linecap="round" '
                 f'stroke-linejoin="round" opacity="{op}"/>')


def line(ps):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in ps)


defs = [
    hatch_pattern("hA", 45, 2.6, 0.55, INK),      # ordinary shadow
    hatch_pattern("hB", -40, 2.6, 0.55, INK),     # crossed over hA for deep shadow
    hatch_pattern("hF", 60, 3.4, 0.4, INK),       # faint shadow in the distance
    hatch_pattern("hV", 0, 2.4, 0.5, INK),        # vertical: walls in shade
    hatch_pattern("hH", 90, 2.8, 0.45, INK),      # horizontal: sky, water, ground
    f"""
<filter id="hand" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">
{displacement(0.05, 2, 4, 5, blur=0.7)}
{grain_mask("frayed", 0.4, 2, 9, "0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 -0.6 1.15")}
</filter>
<filter id="press" x="-2%" y="-2%" width="104%" height="104%">
{displacement(0.9, 1, 3, 0.9)}
{grain_mask("frayed", 1.2, 1, 14, "0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 -0.5 1.25")}
</filter>
<filter id="paper" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.6" numOctaves="4" seed="21" result="n"/>
  <feColorMatrix in="n" type="matrix" values="0 0 0 0 0.93  0 0 0 0 0.89  0 0 0 0 0.8  0.5 0 0 0 -0.1"/>
</filter>
<radialGradient id="age" cx="0.5" cy="0.5" r="0.75">
  <stop offset="0.6" stop-color="#fff" stop-opacity="0"/>
  <stop offset="1" stop-color="#c9a86a" stop-opacity="0.45"/>
</radialGradient>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#9db8cf"/>
  <stop offset="0.7" stop-color="#d6dfd8"/>
  <stop offset="1" stop-color="#efe3c2"/>
</linearGradient>
<mask id="sky-lines">
  <rect width="480" height="350" fill="#fff"/>
  <g fill="#000">CLOUDS</g>
</mask>
""",
]

# ---------------------------------------------------------------- sky and distance
clouds = [blob(120, 52, 70, 16, 12, 0.3), blob(160, 40, 40, 14, 9, 0.3), blob(360, 38, 80, 14, 12, 0.3),
          blob(400, 28, 40, 12, 9, 0.3), blob(280, 80, 50, 8, 9, 0.3)]
defs[-1] = defs[-1].replace("CLOUDS", "".join(f'<path d="{c}"/>' for c in clouds))
wash(f"M0,0 H{W} V175 H0Z", "url(#sky)")
# ruled lines of the engraved sky, closer together at the top, left open for the clouds
sky = [f'<path d="M0,{f(y)} H{W}" stroke="{INK}" stroke-width="{f(0.55 - y / 320)}" opacity="0.75"/>'
       for y in [4 + i * 2.7 + i * i * 0.02 for i in range(36)] if y < 130]
for c in clouds:  # the shaded underside of each cloud
    ink(c, 0.35, op=0.5)

# far mountains, pale blue, with faint hatching
m1 = [(0, 140), (40, 124), (80, 130), (130, 108), (170, 116), (215, 100), (260, 114), (300, 106), (350, 122),
      (400, 110), (440, 124), (480, 116), (480, 175), (0, 175)]
wash(poly(m1), "#a6b2c2", 0.9)
hatch(poly(m1), "hF", 0.6)
ink(line(m1[:-2]), 0.5, op=0.7)
m2 = [(0, 160), (60, 146), (110, 152), (170, 138), (230, 150), (290, 142), (360, 152), (420, 140), (480, 150),
      (480, 180), (0, 180)]
wash(poly(m2), "#8da58e", 0.9)
hatch(poly(m2), "hA", 0.35)
ink(line(m2[:-2]), 0.55, op=0.8)

# trees behind the house
for x, y, rx, ry in [(300, 124, 26, 16), (330, 118, 22, 16), (392, 118, 26, 18), (430, 124, 24, 15), (460, 132, 22, 14)]:
    d = blob(x, y, rx, ry, 10, 0.25)
    wash(d, "#5f7d4a")
    hatch(blob(x + 6, y + 5, rx * 0.8, ry * 0.7, 9, 0.25), "hA", 0.8)
    ink(d, 0.6)

# ---------------------------------------------------------------- the house of the hacienda
# two storeys of whitewashed walls, a roof of red tiles, a wooden gallery above and arches below
front = [(270, 134), (446, 134), (446, 194), (270, 194)]
side = [(446, 134), (468, 128), (468, 188), (446, 194)]
roof = [(262, 136), (300, 112), (424, 112), (454, 136)]
roof_side = [(424, 112), (454, 136), (476, 129), (446, 108)]
wash(poly(front), "#f3ead4")
wash(poly(side), "#e6dcc2")
hatch(poly(side), "hV", 0.9)
wash(poly(roof), "#b8583c")
wash(poly(roof_side), "#9a4630")
hatch(poly(roof_side), "hA", 0.9)
ink(poly(front), 0.8)
ink(poly(side), 0.8)
ink(poly(roof), 0.8)
ink(poly(roof_side), 0.8)
for i in range(1, 6):  # rows of tiles
    y = 112 + i * 4
    x0 = 300 - (y - 112) * 38 / 24
    x1 = 424 + (y - 112) * 30 / 24
    ink(f"M{f(x0)},{f(y)} H{f(x1)}", 0.4, op=0.8)
for x in range(300, 430, 5):  # the ridges of the tiles, running down the slope
    ink(f"M{x},112 L{f(x - (x - 362) * 0.25)},136", 0.3, op=0.6)
hatch(poly([(262, 136), (454, 136), (452, 141), (266, 141)]), "hA", 1)  # the shadow under the eaves
# upper gallery: posts, a rail with balusters, doors in the shade behind
hatch(poly([(272, 141), (444, 141), (444, 162), (272, 162)]), "hH", 0.55)
for x in range(286, 444, 26):
    wash(poly([(x, 144), (x + 12, 144), (x + 12, 162), (x, 162)]), "#5a4030")
    hatch(poly([(x, 144), (x + 12, 144), (x + 12, 162), (x, 162)]), "hB", 0.8)
    ink(poly([(x, 144), (x + 12, 144), (x + 12, 162), (x, 162)]), 0.5)
wash(poly([(270, 154), (446, 154), (446, 157), (270, 157)]), "#7a5236")
ink(f"M270,154 H446 M270,157 H446 M270,163 H446", 0.6)
for x in range(272, 446, 4):
    ink(f"M{x},157 V163", 0.5)
for x in range(272, 450, 29):
    wash(poly([(x, 141), (x + 3, 141), (x + 3, 163), (x, 163)]), "#6b4a30")
    ink(poly([(x, 141), (x + 3, 141), (x + 3, 163), (x, 163)]), 0.4)
# ground floor: an arcade of round arches, dark inside
for i in range(6):
    x = 278 + i * 28
    arch = f"M{x},194 V176 A10,10 0 0 1 {x + 20},176 V194Z"
    wash(arch, "#4a3a2e", 0.85)
    hatch(arch, "hA")
    hatch(arch, "hB", 0.7)
    ink(arch, 0.6)
ink("M270,168 H446", 0.5)
# side wall: a small window
wash(poly([(452, 150), (460, 148), (460, 160), (452, 162)]), "#3a2e26")
ink(poly([(452, 150), (460, 148), (460, 160), (452, 162)]), 0.5)

# the sugar mill: a thatched shed and its brick chimney, smoking lightly
shed = [(206, 170), (262, 170), (262, 196), (206, 196)]
shed_roof = [(198, 172), (220, 154), (250, 154), (270, 172)]
wash(poly(shed), "#e6dac0")
wash(poly([(218, 178), (236, 178), (236, 196), (218, 196)]), "#3e3028")
hatch(poly(shed), "hV", 0.4)
wash(poly(shed_roof), "#c8a868")
hatch(poly([(235, 154), (250, 154), (270, 172), (240, 172)]), "hA", 0.8)
for k in range(14):
    x = 200 + k * 5
    ink(f"M{f(222 + k * 2)},{154} L{f(x)},{172}", 0.35, op=0.8)
ink(poly(shed), 0.7)
ink(poly(shed_roof), 0.7)
chim = [(240, 112), (248, 112), (250, 156), (238, 156)]
wash(poly(chim), "#a35a3e")
hatch(poly([(245, 112), (248, 112), (250, 156), (245, 156)]), "hA")
ink(poly(chim), 0.7)
for y in range(116, 156, 4):
    ink(f"M{f(240 - (y - 112) * 0.045)},{y} H{f(248 + (y - 112) * 0.045)}", 0.3, op=0.7)
smoke = smooth([(244, 110), (236, 96), (246, 84), (232, 70), (244, 58), (226, 44)], closed=False)
colour.append(f'<path d="{smoke}" stroke="#b8b2a6" stroke-width="9" fill="none" stroke-linecap="round" opacity="0.6"/>')
ink(smoke, 0.35, op=0.5)


# ---------------------------------------------------------------- palms
def royal_palm(x, base, top, lean, scale=1.0, seed=0):
    r = random.Random(seed)
    tx = x + lean
    trunk = [(x - 3.5 * scale, base), (tx - 2 * scale, top), (tx + 2 * scale, top), (x + 3.5 * scale, base)]
    wash(poly(trunk), "#b9b0a0")
    hatch(poly([(x + 0.5 * scale, base), (tx, top), (tx + 2 * scale, top), (x + 3.5 * scale, base)]), "hA")
    ink(f"M{f(trunk[0][0])},{f(trunk[0][1])} L{f(trunk[1][0])},{f(trunk[1][1])} "
        f"M{f(trunk[2][0])},{f(trunk[2][1])} L{f(trunk[3][0])},{f(trunk[3][1])}", 0.6)
    for k in range(int((base - top) / 5)):  # rings of the trunk
        t = k * 5 / (base - top)
        cx, cy = x + (tx - x) * t, base - (base - top) * t
        ink(f"M{f(cx - 3 * scale)},{f(cy)} q{f(3 * scale)},{f(1.2)} {f(6 * scale)},0", 0.3, op=0.7)
    # green crownshaft, then the fronds arching out and down
    wash(poly([(tx - 2.6 * scale, top), (tx + 2.6 * scale, top), (tx + 2 * scale, top - 16 * scale), (tx - 2 * scale, top - 16 * scale)]),
         "#7a9a50")
    ink(poly([(tx - 2.6 * scale, top), (tx + 2.6 * scale, top), (tx + 2 * scale, top - 16 * scale), (tx - 2 * scale, top - 16 * scale)]), 0.5)
    cx, cy = tx, top - 16 * scale
    for k in range(11):
        a = math.pi + k * math.pi / 10 + r.uniform(-0.08, 0.08)
        L = r.uniform(34, 44) * scale
        ex, ey = cx + math.cos(a) * L, cy + math.sin(a) * L * 0.35 + L * 0.45
        mx, my = cx + math.cos(a) * L * 0.55, cy + math.sin(a) * L * 0.35 - 8 * scale
        rach = f"M{f(cx)},{f(cy)} Q{f(mx)},{f(my)} {f(ex)},{f(ey)}"
        leaf = []
        for j in range(1, 12):  # the leaflets hang from the rachis
            t = j / 12
            px, py = bezier2(t, (cx, cy), (mx, my), (ex, ey))
            ln = (1 - t * 0.6) * 9 * scale
            leaf.append(f"M{f(px)},{f(py)} l{f(-2 * scale)},{f(ln)} M{f(px)},{f(py)} l{f(2 * scale)},{f(ln)}")
        colour.append(f'<path d="{"".join(leaf)}" stroke="#5d8040" stroke-width="{f(2.2 * scale)}" fill="none" opacity="0.8"/>')
        ink("".join(leaf), 0.35, op=0.8)
        ink(rach, 0.7)


royal_palm(226, 198, 66, -3, 0.8, 1)
royal_palm(470, 196, 76, 4, 0.8, 2)
royal_palm(262, 200, 92, 2, 0.7, 3)

# ---------------------------------------------------------------- the cane field and the workers in it
field = [(0, 168), (60, 160), (140, 166), (210, 170), (226, 204), (0, 218)]
wash(poly(field), "#8fa04a")
wash(poly([(0, 196), (228, 200), (230, 206), (0, 220)]), "#c2b068")
hatch(poly([(0, 175), (214, 178), (224, 200), (0, 206)]), "hA", 0.55)
for k in range(260):  # the stalks of the cane, and their long arching leaves
    x = rng.uniform(-4, 222)
    top = 160 + rng.uniform(-6, 12) + x * 0.03
    y0 = min(206, top + rng.uniform(30, 44))
    ink(f"M{f(x)},{f(y0)} q{f(rng.uniform(-1.5, 1.5))},{f((top - y0) / 2)} {f(rng.uniform(-2, 2))},{f(top - y0)}", 0.4, op=0.7)
    for j in range(2):
        a = rng.choice([-1, 1]) * rng.uniform(0.5, 1)
        yy = top + rng.uniform(0, 10)
        leaf = f"M{f(x)},{f(yy)} q{f(6 * a)},{f(-5)} {f(13 * a)},{f(rng.uniform(0, 5))}"
        colour.append(f'<path d="{leaf}" stroke="{rng.choice(["#6f8a3a", "#83a048", "#5e7a34"])}" stroke-width="1.6" fill="none"/>')
        ink(leaf, 0.35, op=0.75)
# cut cane lying in a pile, its ends towards us
for x, y in [(70, 214), (150, 210)]:
    wash(f"M{x},{y} q14,-7 28,0 q-14,3 -28,0z", "#c7b060")
    for j in range(7):
        ink(f"M{x + 3 + j * 3.2},{y - 1.5} m-1,0 a1,1 0 1 0 2,0 a1,1 0 1 0 -2,0", 0.35)
    ink(f"M{x},{y} q14,-7 28,0 M{x + 14},{y - 4} v4", 0.5)


def small_worker(x, y, s, bend, arm, skin="#5e3d28", cloth="#ece4cf", scarf=None):
    """A small figure in the field, cutting or carrying cane."""
    hx, hy = x + bend * 6 * s, y - 24 * s + abs(bend) * 4 * s
    body = [(x - 2.5 * s, y - 11 * s), (x + 2.5 * s, y - 11 * s), (hx + 2.5 * s, hy + 4 * s), (hx - 2.5 * s, hy + 4 * s)]
    legs = f"M{f(x - 1.5 * s)},{f(y - 11 * s)} L{f(x - 3 * s)},{f(y)} M{f(x + 1.5 * s)},{f(y - 11 * s)} L{f(x + 3 * s)},{f(y)}"
    colour.append(f'<path d="{legs}" stroke="#bfb498" stroke-width="{f(2.6 * s)}"/>')
    wash(poly(body), cloth)
    ink(poly(body), 0.45)
    ink(legs, 0.4)
    arm_d = f"M{f(hx)},{f(hy + 5 * s)} L{f(hx + arm[0] * s)},{f(hy + arm[1] * s)}"
    colour.append(f'<path d="{arm_d}" stroke="{skin}" stroke-width="{f(1.8 * s)}" stroke-linecap="round"/>')
    ink(arm_d, 0.35)
    head = ell(hx, hy, 2.4 * s, 2.6 * s)
    wash(head, skin)
    ink(head, 0.45)
    if scarf:
        wash(f"M{f(hx - 2.6 * s)},{f(hy - 0.6 * s)} a{f(2.6 * s)},{f(2.6 * s)} 0 0 1 {f(5.2 * s)},0Z", scarf)
    return hx + arm[0] * s, hy + arm[1] * s


ex, ey = small_worker(60, 210, 1.0, 0.8, (8, 6))
ink(f"M{f(ex)},{f(ey)} l6,4", 0.8)  # machete
small_worker(104, 206, 0.95, 0.2, (5, -6), scarf="#b84a32")
ex, ey = small_worker(178, 204, 0.9, 0.9, (7, 7), cloth="#d8cfb4")
ink(f"M{f(ex)},{f(ey)} l5,4", 0.8)
# a woman with her child, watching from beside the mill
small_worker(256, 208, 1.25, 0.0, (5, 2), cloth="#4d6a8a", scarf="#e8e0c8")
wash("M248,208 l2,-16 l12,0 l2,16z", "#4d6a8a")
ink("M248,208 l2,-16 M264,208 l-2,-16", 0.45)
small_worker(268, 208, 0.7, 0.0, (-3, 2))

# ---------------------------------------------------------------- the ground
ground = [(0, 214), (232, 204), (480, 194), (480, 350), (0, 350)]
wash(poly(ground), "#d4bd8a")
wash(poly([(0, 300), (140, 290), (330, 296), (480, 286), (480, 350), (0, 350)]), "#b99a64", 0.7)
# the dusty track to the house
wash(poly([(250, 200), (300, 198), (360, 350), (140, 350)]), "#e6d3a4", 0.8)
for k in range(80):  # strokes of the burin across the ground, denser towards the front
    y = 210 + (k / 80) ** 0.8 * 140
    x = rng.uniform(-20, W)
    L = 10 + (y - 200) * 0.3
    ink(f"M{f(x)},{f(y)} q{f(L / 2)},{f(-1)} {f(L)},0", 0.4, op=0.55)
for k in range(40):  # tufts of grass
    x, y = rng.uniform(0, W), rng.uniform(230, 345)
    if 150 < x < 350 and y > 240:
        continue
    s = 0.6 + (y - 220) / 150
    d = "".join(f"M{f(x + j * 1.5)},{f(y)} q{f(rng.uniform(-2, 2) * s)},{f(-3 * s)} {f(rng.uniform(-4, 4) * s)},{f(-6 * s)}"
                for j in range(5))
    colour.append(f'<path d="{d}" stroke="#7a8a40" stroke-width="{f(1.4 * s)}" fill="none"/>')
    ink(d, 0.4)
# stones
for x, y, rx in [(84, 316, 7), (420, 326, 9), (446, 300, 5), (120, 268, 4), (380, 262, 4)]:
    d = blob(x, y, rx, rx * 0.55, 8, 0.2)
    wash(d, "#a59a88")
    hatch(blob(x + rx * 0.3, y + rx * 0.15, rx * 0.6, rx * 0.35, 7, 0.2), "hA")
    ink(d, 0.6)
# cast shadows of the two men, falling to the right
wash(blob(238, 332, 48, 6, 10, 0.12), "#8a7450", 0.6)
hatch(blob(238, 332, 48, 6, 10, 0.12), "hH")
wash(blob(352, 334, 42, 5, 10, 0.12), "#8a7450", 0.6)
hatch(blob(352, 334, 42, 5, 10, 0.12), "hH")


# ---------------------------------------------------------------- the two men
def limb(ps, col, w, shadow_side=1, pat="hA"):
    """An arm or a leg through the joints ps: ink outline, colour, and hatching along its shaded side."""
    d = smooth(ps, closed=False)
    lines.append(f'<path d="{d}" stroke="{INK}" stroke-width="{f(w + 1.6)}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    lines.append(f'<path d="{d}" stroke="{col}" stroke-width="{f(w)}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    lines.append(f'<path d="{d}" transform="translate({f(shadow_side * w * 0.28)},{f(w * 0.1)})" stroke="url(#{pat})" '
                 f'stroke-width="{f(w * 0.5)}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')


def shape(d, col, shade_d=None, pat="hA", w=0.8):
    lines.append(f'<path d="{d}" fill="{col}" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>')
    if shade_d:
        lines.append(f'<path d="{shade_d}" fill="url(#{pat})"/>')


def profile_head(cx, cy, s, face, skin, tilt=0.0):
    """A head seen from the side, looking towards face (1 right, -1 left), s = half its height."""
    P = [(0, -10), (6.5, -7), (8.4, -3), (8.2, -1.2), (10.6, 2.2), (8.4, 3.4), (9.0, 4.8), (8.2, 5.8),
         (8.7, 6.8), (7.6, 9.2), (3, 10.4), (-1, 8.6), (-5.5, 6.5), (-8.4, -1), (-6, -8.2)]
    c, sn = math.cos(tilt), math.sin(tilt)
    Q = [(cx + face * (x * c - y * sn * face) * s / 10, cy + (y * c + x * sn * face) * s / 10) for x, y in P]
    d = smooth(Q)
    lines.append(f'<path d="{d}" fill="{skin}" stroke="{INK}" stroke-width="0.8"/>')

    def at(x, y):
        return (cx + face * (x * c - y * sn * face) * s / 10, cy + (y * c + x * sn * face) * s / 10)
    return at


def hair_cap(at, col, pts_):
    return smooth([at(*p) for p in pts_])


def small(at, ps):
    return smooth([at(*p) for p in ps], closed=False)


# -- the enslaved man, on one knee, upright, looking at the overseer (facing right)
lines.append('<g id="kneeling-man" transform="translate(26,0)">')
SK = "#5a3a26"
SK_LIT = "#7b5238"
# far arm, behind the body, its hand resting on his thigh
limb([(172, 236), (166, 256), (170, 274)], "#4a2f1f", 7.5)
# the kneeling leg: thigh down to the knee on the ground, shin and foot behind
limb([(160, 278), (157, 302), (156, 324)], "#b3a782", 12, pat="hB")
limb([(156, 325), (140, 327), (126, 327)], SK, 7.5)
shape(smooth([(128, 322), (120, 324), (118, 330), (130, 331)]), SK)
# the front leg: thigh forward, shin straight down, foot flat
limb([(168, 276), (192, 270), (208, 270)], "#c2b690", 13)
limb([(209, 274), (209, 286), (209, 296)], "#c2b690", 12.5)
limb([(209, 297), (209, 310), (208, 322)], SK, 8)
shape(smooth([(203, 320), (214, 321), (224, 327), (222, 331), (202, 331)]), SK,
      smooth([(210, 322), (218, 324), (222, 330), (210, 331)]))
ink("M202,297 q7,3 14,0", 0.7)  # the rolled hem of his trousers below the knee
# the body: a shirt of undyed cotton, open at the neck, sleeves rolled
torso = smooth([(160, 230), (174, 228), (182, 236), (186, 250), (183, 266), (180, 282), (166, 284), (152, 282),
                (153, 262), (152, 244)])
torso_shade = smooth([(176, 232), (182, 238), (186, 252), (183, 268), (180, 282), (172, 283), (176, 262)])
shape(torso, "#ebe2cb", torso_shade)
ink("M176,230 q-2,8 3,14", 0.6)   # opening of the shirt, skin showing
lines.append('<path d="M174,229 q-1,7 4,14 l4,-6 q-2,-6 -3,-9z" fill="#5a3a26"/>')
ink("M156,246 q6,10 4,22 M163,252 q4,10 2,22", 0.4, op=0.8)  # folds
ink("M152,279 q14,4 28,1", 0.9)  # the cord that belts his trousers
# neck and head, the chin level, the eyes on the overseer's face
lines.append(f'<path d="M165,232 L171,220 L180,222 L178,233Z" fill="{SK}" stroke="{INK}" stroke-width="0.7"/>')
at = profile_head(176, 215, 11, 1, SK, tilt=-0.12)
lines.append(f'<path d="{hair_cap(at, "#1e1612", [(-7, -1), (-6.5, -8.6), (0, -10.6), (6.6, -7.4), (5.2, -5), (0, -6), (-3, -3), (-4.5, 1)])}" '
             f'fill="#1e1612"/>')
lines.append(f'<path d="{small(at, [(-1, -8.5), (2, -9), (5, -7)])}" stroke="#3e2e24" stroke-width="0.6" fill="none" stroke-dasharray="0.8 0.9"/>')
ex, ey = at(5.4, -1.6)
lines.append(f'<ellipse cx="{f(ex)}" cy="{f(ey)}" rx="1.3" ry="0.8" fill="#f3ecdc"/>'
             f'<circle cx="{f(ex + 0.4)}" cy="{f(ey)}" r="0.6" fill="{INK}"/>')
ink(small(at, [(3.6, -3.6), (5.6, -4.2), (7.6, -3.4)]), 0.8)   # brow
ink(small(at, [(7.2, 5.6), (8.2, 5.8)]), 0.6)                   # the closed mouth
ink(small(at, [(-1.6, -0.6), (-0.4, 0.4), (-1.4, 2.6)]), 0.6)  # ear
ink(small(at, [(2.5, 7.5), (5.6, 6.8)]), 0.4, op=0.6)           # line of the jaw
lines.append(f'<path d="{small(at, [(1, 0), (5, 3.5), (6, 8.6), (2, 9.6)])}" fill="url(#hA)" opacity="0.6"/>')
# near arm, the forearm resting on his raised knee
limb([(164, 236), (174, 256), (190, 264)], "#ebe2cb", 9)
limb([(184, 262), (194, 265), (201, 266)], SK, 6.5)
shape(smooth([(198, 262), (206, 262), (208, 268), (200, 270)]), SK)
lines.append(f'<path d="M176,248 l-4,10" stroke="{INK}" stroke-width="0.5"/>')
# his hat, knocked to the ground, and the hoe he had been working with
shape(smooth([(88, 326), (96, 318), (112, 316), (120, 322), (114, 330), (94, 331)]), "#d8c07a",
      smooth([(104, 322), (116, 322), (114, 330), (100, 330)]))
shape(smooth([(96, 322), (102, 312), (110, 312), (114, 320)]), "#c9ae66")
ink("M98,320 q8,-4 15,0", 0.8)
ink("M24,336 L112,308", 1.8)
lines.append('<path d="M24,336 L112,308" stroke="#8a6a42" stroke-width="1.1"/>')
shape("M106,302 l14,-4 l4,10 l-12,6z", "#6e6a64", "M114,300 l6,-2 l4,10 l-6,3z")

lines.append("</g>")
# -- the overseer, standing, his whip raised behind him (facing left)
lines.append('<g id="overseer" transform="translate(-12,0)">')
CLOTH = "#e3d6b4"
# back leg and its boot
shape(smooth([(324, 250), (344, 248), (348, 276), (351, 302), (336, 304), (332, 280), (326, 262)]), CLOTH,
      smooth([(338, 250), (344, 248), (348, 276), (351, 302), (344, 303), (342, 276)]))
shape(smooth([(332, 286), (346, 286), (350, 326), (352, 332), (332, 333), (336, 324), (336, 300)]), "#4a3022",
      smooth([(342, 288), (348, 290), (350, 326), (344, 330)]))
# far arm, the hand set on his hip
limb([(312, 206), (300, 226), (312, 244)], "#6b4a30", 9, shadow_side=-1)
shape(smooth([(309, 240), (316, 238), (318, 246), (311, 248)]), "#d2a47c")
# the body: white shirt, short brown jacket open in front, a sash at the waist
jacket = smooth([(308, 202), (340, 200), (346, 216), (344, 240), (340, 256), (312, 258), (306, 240), (304, 218)])
shape(jacket, "#6b4a30", smooth([(330, 204), (342, 204), (346, 218), (344, 240), (340, 256), (330, 256)]))
shape(smooth([(310, 204), (320, 202), (322, 240), (316, 250), (308, 244), (306, 220)]), "#f1ebdc")
shape(poly([(306, 244), (342, 246), (341, 254), (306, 252)]), "#9c2f26", poly([(330, 245), (342, 246), (341, 254), (330, 253)]))
lines.append(f'<path d="M312,204 l10,-2 l-4,8z" fill="#233040" stroke="{INK}" stroke-width="0.5"/>')  # neckerchief
ink("M322,206 L324,238", 0.5)
for y in (214, 224, 234):  # buttons of the jacket
    lines.append(f'<circle cx="326" cy="{y}" r="0.9" fill="#c8a850" stroke="{INK}" stroke-width="0.3"/>')
# front leg and its boot, stepping towards the kneeling man
shape(smooth([(306, 248), (326, 252), (320, 268), (312, 288), (308, 304), (292, 302), (296, 280), (302, 262)]), CLOTH,
      smooth([(318, 254), (326, 252), (320, 268), (312, 288), (308, 304), (302, 302), (308, 280)]))
ink("M318,256 q-4,14 -9,26", 0.5, op=0.7)
shape(smooth([(296, 284), (310, 288), (304, 322), (300, 330), (280, 332), (282, 326), (294, 322), (294, 300)]), "#4a3022",
      smooth([(304, 290), (310, 290), (304, 324), (298, 330), (298, 300)]))
ink("M282,330 L300,331", 1.2)
# neck and head, looking down at the man, stern, moustached, under a broad felt hat
lines.append(f'<path d="M318,202 L316,190 L326,188 L330,202Z" fill="#d2a47c" stroke="{INK}" stroke-width="0.7"/>')
at2 = profile_head(322, 182, 11, -1, "#d8ab84", tilt=0.18)
lines.append(f'<path d="{hair_cap(at2, "#3a2a1e", [(-8.2, -1), (-5, 3), (-3, 7), (-6.4, 6.2), (-8.6, 2)])}" fill="#3a2a1e"/>')
lines.append(f'<path d="{small(at2, [(6.8, 4.2), (8.6, 4.4), (7.8, 5.8), (5.4, 5.2)])}" fill="#3a2a1e"/>')  # moustache
lines.append(f'<path d="{small(at2, [(2, 7), (5, 9), (7.6, 9.4), (3, 10.6), (-2, 9)])}" fill="#3a2a1e" opacity="0.8"/>')  # beard
ex, ey = at2(5.4, -1.4)
lines.append(f'<circle cx="{f(ex)}" cy="{f(ey)}" r="0.8" fill="{INK}"/>')
ink(small(at2, [(3.0, -3.0), (5.6, -2.6), (8.0, -3.8)]), 1.0)  # a frowning brow
ink(small(at2, [(-1.4, -0.4), (-0.2, 0.6), (-1.2, 2.6)]), 0.6)
lines.append(f'<path d="{small(at2, [(-8, -3), (-4, 1), (-2, 8), (-7, 6)])}" fill="url(#hA)" opacity="0.7"/>')
hx, hy = at2(0, -7.5)
brim = smooth([(hx - 24, hy + 2), (hx - 10, hy - 2), (hx + 14, hy - 3), (hx + 22, hy + 1), (hx + 8, hy + 4), (hx - 12, hy + 5)])
crown = smooth([(hx - 10, hy + 1), (hx - 9, hy - 12), (hx, hy - 15), (hx + 9, hy - 12), (hx + 10, hy + 1)])
shape(crown, "#3b3129", smooth([(hx + 2, hy - 13), (hx + 9, hy - 12), (hx + 10, hy + 1), (hx + 3, hy + 1)]), pat="hB")
shape(brim, "#3b3129")
lines.append(f'<path d="M{f(hx - 10)},{f(hy - 1)} Q{f(hx)},{f(hy - 3)} {f(hx + 10)},{f(hy - 1)}" stroke="#8a6a3a" stroke-width="1.6" fill="none"/>')
# the raised arm: the whip held high and drawn back; its lash curls in the air behind him
limb([(334, 206), (356, 192), (352, 164)], "#6b4a30", 9, shadow_side=1)
shape(smooth([(347, 160), (356, 158), (358, 167), (350, 169)]), "#d8ab84")
ink("M352,163 L343,134", 2.4)
lines.append('<path d="M352,163 L343,134" stroke="#7a5232" stroke-width="1.3"/>')
lash = smooth([(343, 134), (352, 108), (384, 94), (412, 104), (426, 128), (430, 150)], closed=False)
ink(lash, 1.3)
ink("M430,150 q1,4 -1,7", 0.6)
lines.append("</g>")

# ---------------------------------------------------------------- a plant framing the left edge
for k in range(6):  # the broad leaves of a plantain
    a = -math.pi / 2 - 0.9 + k * 0.32
    bx, by = 14, 300
    L = rng.uniform(56, 76)
    ex, ey = bx + math.cos(a) * L, by + math.sin(a) * L
    nx, ny = -math.sin(a), math.cos(a)
    leaf = (f"M{bx},{by} Q{f(bx + math.cos(a) * L * 0.5 + nx * 14)},{f(by + math.sin(a) * L * 0.5 + ny * 14)} {f(ex)},{f(ey)} "
            f"Q{f(bx + math.cos(a) * L * 0.5 - nx * 12)},{f(by + math.sin(a) * L * 0.5 - ny * 12)} {bx},{by}Z")
    lines.append(f'<path d="{leaf}" fill="#6f9448" stroke="{INK}" stroke-width="0.7"/>')
    lines.append(f'<path d="M{bx},{by} Q{f(bx + math.cos(a) * L * 0.5 - nx * 12)},{f(by + math.sin(a) * L * 0.5 - ny * 12)} '
                 f'{f(ex)},{f(ey)} Q{f(bx + math.cos(a) * L * 0.55)},{f(by + math.sin(a) * L * 0.55)} {bx},{by}Z" fill="url(#hA)"/>')
    ink(f"M{bx},{by} L{f(ex)},{f(ey)}", 0.6)
lines.append(f'<path d="M8,350 L12,300 L20,300 L22,350Z" fill="#8a9a5a" stroke="{INK}" stroke-width="0.7"/>')
lines.append('<path d="M16,350 L18,300 L20,300 L22,350Z" fill="url(#hA)"/>')

# ---------------------------------------------------------------- assemble
add(svg_open(W, H))
add("<defs>" + "".join(defs) + "</defs>")
add('<rect id="paper" width="100%" height="100%" fill="#efe6cf"/>')
add(f'<g id="colour" filter="url(#hand)" opacity="0.82">{"".join(colour)}</g>')
add(f'<g id="engraving" filter="url(#press)">')
add(f'<g id="sky-rules" mask="url(#sky-lines)">{"".join(sky)}</g>')
add(f'<g id="hatching">{"".join(hatching)}</g>')
add(f'<g id="lines">{"".join(lines)}</g>')
add("</g>")
add('<rect id="grain" width="100%" height="100%" filter="url(#paper)" style="mix-blend-mode:multiply" opacity="0.5"/>')
add('<rect id="age" width="100%" height="100%" fill="url(#age)" style="mix-blend-mode:multiply"/>')
add(f'<rect id="plate-line" x="4.5" y="4.5" width="{W - 9}" height="{H - 9}" fill="none" stroke="{INK}" stroke-width="1"/>')
add("</svg>")

write_svg(__file__, "\n".join(out) + "\n")
