#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form1-image4.svg: an illustration in the spirit of a colour photograph of
today's Panama railway: a passenger train (a diesel locomotive and four coaches)
running along an embankment by the water, with a container ship passing behind.

The train is built in three dimensions and projected with a simple camera that
stands on the slope a few metres above the line, so that its perspective is
right; the rest of the scene is painted with gradients and soft blurs.

Run from anywhere: python3 form1-image4.py  (writes the SVG beside itself).
"""
import functools
import math
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
from svgkit import Camera, bezier2, displacement, f, grey_grain, photo_finish, poly, svg_open, vignette, write_svg  # noqa: E402

W, H = 640, 406
rng = random.Random(2001)
blob = functools.partial(svgkit.blob, rng)   # the blobs of this picture draw on rng
out = []


def add(s):
    out.append(s)


# ---------------------------------------------------------------- camera
# The camera looks level; the horizon is at HY. It stands CAM_H metres above the rails.
F, CX, HY = 640.0, 320.0, 146.0
camera = Camera(F, CX, HY)
CAM_H = 6.5
THETA = math.radians(34)                       # the line runs away from us to the right
D = (math.cos(THETA), 0.0, math.sin(THETA))    # along the track
N = (math.sin(THETA), 0.0, -math.cos(THETA))   # across it, towards the camera
ORIGIN = (-14.0, -CAM_H, 34.0)                 # the nose of the locomotive, at rail level, on the centre line


def P(u, v, w=0.0):
    """The screen point of u metres along the train, v above the rails, w towards the camera."""
    return camera((ORIGIN[0] + u * D[0] + w * N[0], ORIGIN[1] + v, ORIGIN[2] + u * D[2] + w * N[2]))


def quad_side(u0, u1, v0, v1, w=1.5):
    return [P(u0, v0, w), P(u1, v0, w), P(u1, v1, w), P(u0, v1, w)]


def face(ps, fill, extra=""):
    add(svgkit.face(ps, fill, extra))


def grad(gid, p0, p1, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(p0[0])}" y1="{f(p0[1])}" '
            f'x2="{f(p1[0])}" y2="{f(p1[1])}">{s}</linearGradient>')


defs = []
defs.append(f"""
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#3f7fc4"/><stop offset="0.6" stop-color="#8fbce6"/><stop offset="1" stop-color="#d9e9f2"/>
</linearGradient>
<linearGradient id="water" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#9fbfc8"/><stop offset="0.25" stop-color="#5f93a6"/><stop offset="1" stop-color="#2f6478"/>
</linearGradient>
<linearGradient id="hills" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#7e9f8a"/><stop offset="1" stop-color="#9ab5a4"/>
</linearGradient>
<linearGradient id="grass" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#7a9a3c"/><stop offset="0.5" stop-color="#5d8530"/><stop offset="1" stop-color="#3f6a26"/>
</linearGradient>
<linearGradient id="window" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#9db8c8"/><stop offset="0.45" stop-color="#3e5566"/><stop offset="1" stop-color="#1e2a34"/>
</linearGradient>
{vignette(0.5, 0.5, 0.75, 0.6, 0.28)}
<filter id="haze" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="1.4"/></filter>
<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="6"/></filter>
<filter id="cloud" x="-30%" y="-30%" width="160%" height="160%">{displacement(0.025, 4, 5, 26, blur=3)}</filter>
<filter id="reflect" x="-10%" y="-10%" width="120%" height="140%">{displacement("0.01 0.4", 2, 8, 6, blur="0.8 1.6")}</filter>
<filter id="foliage" x="-10%" y="-10%" width="120%" height="120%">{displacement(0.18, 3, 12, 7, blur=0.4)}</filter>
<filter id="grain" x="0" y="0" width="100%" height="100%">{grey_grain(0.9, 3, 0.09)}</filter>
""")

body = []  # the scene, in painting order


# ---------------------------------------------------------------- sky, clouds, far shore
def sky_and_distance():
    add(f'<rect id="sky" width="{W}" height="{HY + 4}" fill="url(#sky)"/>')
    add('<g id="clouds" filter="url(#cloud)">')
    for cx, cy, rx, ry in [(110, 50, 70, 24), (160, 40, 50, 26), (420, 36, 90, 22), (500, 60, 60, 18),
                           (300, 95, 80, 10), (590, 100, 60, 9), (40, 110, 50, 8)]:
        add(f'<path d="{blob(cx, cy + ry * 0.4, rx, ry * 0.5, 10, 0.2)}" fill="#c9d6e2" opacity="0.9"/>')
        add(f'<path d="{blob(cx - 6, cy, rx * 0.85, ry * 0.8, 10, 0.3)}" fill="#fbfcfd" opacity="0.95"/>')
    add("</g>")
    # hills of the far shore, hazy
    far = [(0, 132), (50, 124), (90, 128), (140, 114), (190, 122), (240, 118), (300, 128), (360, 120), (420, 126),
           (480, 112), (540, 122), (600, 118), (640, 124), (640, 152), (0, 152)]
    add(f'<path d="{poly(far)}" fill="url(#hills)" filter="url(#haze)"/>')
    near = [(0, 142), (70, 136), (130, 140), (200, 134), (260, 142), (320, 146), (640, 148), (640, 154), (0, 154)]
    add(f'<path d="{poly(near)}" fill="#5f8a62" filter="url(#haze)" opacity="0.9"/>')


def water():
    add(f'<rect id="water" x="0" y="{HY + 1}" width="{W}" height="{H - HY}" fill="url(#water)"/>')
    # sky glints and ripples on the water, longer and farther apart near us
    add('<g id="ripples" opacity="0.32">')
    y = HY + 3
    while y < 300:
        gap = 1.2 + (y - HY) * 0.08
        for _ in range(int(6 + (y - HY) / 6)):
            x = rng.uniform(-20, W)
            L = rng.uniform(6, 30) * (1 + (y - HY) / 60)
            col = rng.choice(["#d8ecf4", "#a8cad8", "#2c5868"])
            add(f'<path d="M{f(x)},{f(y)} h{f(L)}" stroke="{col}" stroke-width="{f(0.5 + (y - HY) / 120)}"/>')
        y += gap
    add("</g>")


def ship():
    """A container ship heading right, far off: dark hull, red boot-topping, stacked boxes, white bridge at the stern."""
    x0, x1, wl = 330, 600, 156.5
    add('<g id="ship" filter="url(#haze)">')
    # reflection first
    add(f'<g filter="url(#reflect)" opacity="0.45"><path d="{poly([(x0 + 4, wl), (x1 - 10, wl), (x1 - 16, wl + 9), (x0 + 14, wl + 9)])}" fill="#2a3038"/></g>')
    hull = [(x0, wl - 11), (x1, wl - 12), (x1 - 8, wl), (x0 + 10, wl)]
    add(f'<path d="{poly(hull)}" fill="#2d3640"/>')
    add(f'<path d="{poly([(x0 + 6, wl - 3), (x1 - 5, wl - 3), (x1 - 8, wl), (x0 + 10, wl)])}" fill="#8e3a2e"/>')
    add(f'<path d="M{x0},{wl - 11} L{x1},{wl - 12}" stroke="#d9dde0" stroke-width="0.8"/>')
    # containers in stacks of colours, rows of boxes
    cols = ["#b9452f", "#2f5f8a", "#c9a23a", "#5a7a4a", "#d8d4cc", "#7a3a5a", "#3a8a8a", "#c86a2a"]
    x = x0 + 16
    while x < x1 - 60:
        for lvl in range(rng.randint(3, 5)):
            add(f'<rect x="{f(x)}" y="{f(wl - 15.5 - lvl * 4.3)}" width="11.5" height="4.1" fill="{rng.choice(cols)}"/>')
        add(f'<rect x="{f(x)}" y="{f(wl - 15.5 - 4 * 4.3)}" width="11.5" height="{f(5 * 4.3)}" fill="none" stroke="#1e252c" stroke-width="0.3" opacity="0.5"/>')
        x += 12.2
    # the bridge and funnel at the stern (right, as she steams right)
    bx = x1 - 52
    add(f'<rect x="{bx}" y="{wl - 44}" width="26" height="32" fill="#eef0f0"/>')
    add(f'<rect x="{bx + 18}" y="{wl - 44}" width="8" height="32" fill="#c8ccd0"/>')
    for k in range(6):
        add(f'<rect x="{bx + 2}" y="{wl - 41 + k * 5}" width="22" height="1.6" fill="#3a4a58"/>')
    add(f'<rect x="{bx - 4}" y="{wl - 46}" width="34" height="3" fill="#e6e8ea"/>')
    add(f'<rect x="{bx + 30}" y="{wl - 36}" width="9" height="24" fill="#2d3640"/>')
    add(f'<rect x="{bx + 30}" y="{wl - 36}" width="9" height="5" fill="#b9452f"/>')
    add(f'<path d="M{bx + 8},{wl - 46} v-8 M{bx + 4},{wl - 52} h9" stroke="#5a646e" stroke-width="0.8"/>')
    add("</g>")


# ---------------------------------------------------------------- the train
LOCO = 20.0
COACH = 24.5
GAP = 1.0
HALF = 1.55   # half the width of the cars


def car_box(u0, u1, v0, v1, side_fill, roof_fill, front_fill=None, rounded_roof=True):
    # the roof first (the camera is above it), then the side towards us, then the front if it shows
    roof = [P(u0, v1, HALF - 0.2), P(u1, v1, HALF - 0.2), P(u1, v1 + 0.25, 0), P(u1, v1, -HALF + 0.2),
            P(u0, v1, -HALF + 0.2), P(u0, v1 + 0.25, 0)]
    face(roof, roof_fill)
    face([P(u0, v1, HALF - 0.2), P(u1, v1, HALF - 0.2), P(u1, v1 - 0.25, HALF), P(u0, v1 - 0.25, HALF)], "#8a9098")
    face(quad_side(u0, u1, v0, v1 - 0.25), side_fill)
    if front_fill:
        face([P(u0, v0, HALF), P(u0, v0, -HALF), P(u0, v1 - 0.25, -HALF), P(u0, v1, -HALF + 0.2), P(u0, v1 + 0.25, 0),
              P(u0, v1, HALF - 0.2), P(u0, v1 - 0.25, HALF)], front_fill)


def bogie(uc, shade="#1c1e20"):
    """A two-axle truck under a car: its frame and wheels, in shadow."""
    face(quad_side(uc - 1.6, uc + 1.6, 0.25, 0.95, HALF - 0.15), shade)
    for du in (-0.95, 0.95):
        x, y = P(uc + du, 0.45, HALF - 0.1)
        x2, _ = P(uc + du + 0.45, 0.45, HALF - 0.1)
        r = abs(x2 - x)
        add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 0.9)}" ry="{f(r * 1.05)}" fill="#2a2c2e" stroke="#55585a" stroke-width="0.5"/>')


def coach(u0, k):
    u1 = u0 + COACH
    gid = f"coachside{k}"
    a, b = P(u0, 3.9, HALF), P(u0, 1.0, HALF)
    defs.append(grad(gid, a, b, [(0, "#e9edf0"), (0.5, "#c6ccd2"), (1, "#9aa2aa")]))
    # shadow under the car on the ballast
    face([P(u0, 0.0, HALF + 0.6), P(u1, 0.0, HALF + 0.6), P(u1, 0.0, -HALF), P(u0, 0.0, -HALF)], "#2e2a26", 'opacity="0.5"')
    bogie(u0 + 3.2)
    bogie(u1 - 3.2)
    face(quad_side(u0 + 0.3, u1 - 0.3, 0.8, 1.05, HALF - 0.1), "#2a2d30")  # underframe
    car_box(u0, u1, 1.0, 4.05, f"url(#{gid})", "#a9afb5")
    # a blue band below the windows and a thin one above
    face(quad_side(u0, u1, 1.75, 2.05), "#1f4f8a")
    face(quad_side(u0, u1, 3.3, 3.4), "#1f4f8a")
    # windows
    u = u0 + 2.2
    while u < u1 - 2.4:
        face(quad_side(u, u + 1.45, 2.3, 3.15), "url(#window)")
        face(quad_side(u, u + 1.45, 2.95, 3.15), "#c6d8e2", 'opacity="0.35"')
        u += 1.85
    # doors at each end
    for du in (0.6, COACH - 1.6):
        face(quad_side(u0 + du, u0 + du + 1.0, 1.1, 3.25), "#b4bbc2")
        face(quad_side(u0 + du + 0.2, u0 + du + 0.8, 2.4, 3.1), "url(#window)")
    # the gangway between this coach and the one ahead
    face([P(u0 - GAP, 1.2, 0.9), P(u0, 1.2, 0.9), P(u0, 3.7, 0.9), P(u0 - GAP, 3.7, 0.9)], "#2a2c2e")
    add(f'<path d="{poly(quad_side(u0, u1, 1.0, 4.05))}" fill="none" stroke="#5a6068" stroke-width="0.4"/>')


def locomotive():
    u0, u1 = 0.0, LOCO
    defs.append(grad("locoside", P(0, 4.0, HALF), P(0, 1.0, HALF), [(0, "#2c4a7a"), (0.6, "#1d3560"), (1, "#142848")]))
    face([P(u0, 0.0, HALF + 0.6), P(u1, 0.0, HALF + 0.6), P(u1, 0.0, -HALF), P(u0, 0.0, -HALF)], "#2e2a26", 'opacity="0.5"')
    bogie(3.6)
    bogie(u1 - 3.6)
    face(quad_side(6.0, 14.0, 0.55, 1.1, HALF - 0.25), "#222426")  # fuel tank
    # the long hood behind the cab: side, roof with its fans, and the cab with its windows
    car_box(1.6, u1, 1.1, 4.0, "url(#locoside)", "#5a6470")
    for uf in (8, 11, 14, 17):  # radiator fans on the roof
        x, y = P(uf, 4.12, 0)
        add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="5.5" ry="1.8" fill="#2a3038"/>')
    # the yellow stripe running along the side
    face(quad_side(1.6, u1, 1.5, 1.85), "#f2c230")
    face(quad_side(1.6, u1, 1.1, 1.25), "#b8b8b0")
    # the cab: the front of the hood, sloped windscreen and the side windows
    nose_top, cab_top = 2.7, 4.0
    front = [P(0, 1.1, HALF), P(0, 1.1, -HALF), P(0, nose_top, -HALF), P(0.9, 3.55, -HALF + 0.1),
             P(1.6, cab_top, -HALF + 0.2), P(1.6, cab_top + 0.22, 0), P(1.6, cab_top, HALF - 0.2), P(0.9, 3.55, HALF - 0.1),
             P(0, nose_top, HALF)]
    face(front, "#1a3058")
    face([P(0, 1.1, HALF), P(1.6, 1.1, HALF), P(1.6, cab_top - 0.25, HALF), P(0.9, 3.55, HALF - 0.1), P(0, nose_top, HALF)],
         "url(#locoside)")
    face([P(0.95, 2.85, HALF - 0.15), P(0.15, 2.85, -HALF + 0.2)], "none")
    # windscreen
    face([P(0.08, nose_top + 0.1, HALF - 0.3), P(0.08, nose_top + 0.1, -HALF + 0.3), P(0.85, 3.45, -HALF + 0.35),
          P(0.85, 3.45, HALF - 0.35)], "url(#window)")
    add(f'<path d="M{f(P(0.45, 3.05, 0)[0])},{f(P(0.45, 3.05, 0)[1] - 4)} v8" stroke="#1a3058" stroke-width="1.4"/>')
    # side window of the cab
    face(quad_side(1.1, 2.9, 2.7, 3.45, HALF), "url(#window)")
    face(quad_side(3.1, 3.8, 1.4, 3.6, HALF), "#16294a")   # the cab door
    # yellow chevrons on the nose
    for k in range(3):
        v = 1.35 + k * 0.42
        face([P(0, v, HALF), P(0, v + 0.2, HALF), P(0, v + 0.55, 0), P(0, v + 0.2, -HALF), P(0, v, -HALF), P(0, v + 0.35, 0)],
             "#f2c230")
    # headlights and number boards
    for w in (0.9, -0.9):
        x, y = P(0, 2.35, w)
        add(f'<circle cx="{f(x)}" cy="{f(y)}" r="2.6" fill="#fff8d8"/>')
        add(f'<circle cx="{f(x)}" cy="{f(y)}" r="6" fill="#fff2b0" opacity="0.35" filter="url(#haze)"/>')
    x, y = P(1.6, cab_top + 0.3, 0)
    add(f'<rect x="{f(x - 4)}" y="{f(y - 3)}" width="8" height="3" fill="#2a2a2a"/>')  # the horn
    # the pilot (a plough-shaped skirt) below the nose
    face(quad_side(0.1, u1 - 0.1, 0.7, 1.12, HALF - 0.1), "#1e2124")       # the underframe and its boxes
    face(quad_side(7.0, 13.0, 0.5, 1.0, HALF - 0.05), "#2a2e32")
    face([P(-0.15, 0.3, HALF - 0.1), P(-0.15, 0.3, -HALF + 0.1), P(0, 1.12, -HALF), P(0, 1.12, HALF)], "#25282b")
    face([P(-0.15, 0.3, HALF - 0.1), P(1.2, 0.3, HALF - 0.1), P(1.2, 1.12, HALF), P(0, 1.12, HALF)], "#1a1c1e")
    add(f'<path d="{poly(quad_side(1.6, u1, 1.1, 4.0))}" fill="none" stroke="#0e1a30" stroke-width="0.5"/>')


def embankment():
    # the bank the line runs on, its far side dropping to the water, its near side a slope of grass up to us
    far_edge = [P(-30, 0.0, -3.5), P(220, 0.0, -3.5), P(220, -2.2, -7.5), P(-30, -2.2, -7.5)]
    face(far_edge, "#7a6a58")
    ballast = [P(-30, 0.05, 3.6), P(220, 0.05, 3.6), P(220, 0.05, -3.5), P(-30, 0.05, -3.5)]
    face(ballast, "#8c8378")
    # the rails show ahead of the locomotive only
    for w in (0.75, -0.75):
        a, b = P(-30, 0.18, w), P(0, 0.18, w)
        add(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="#c8c4bc" stroke-width="1.2"/>')
    for k in range(-30, 0, 1):
        a, b = P(k, 0.12, 1.3), P(k, 0.12, -1.3)
        add(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="#5a4a3a" stroke-width="1.1"/>')


def near_slope():
    """The grass between us and the line, with bushes and a palm at the left."""
    edge = [P(u, 0.0, 3.6) for u in range(-30, 230, 10)]
    ps = edge + [(W + 10, H + 10), (-10, H + 10)]
    add(f'<path d="{poly(ps)}" fill="url(#grass)"/>')
    add(f'<path d="{poly([P(u, 0.0, 3.6) for u in range(-30, 230, 10)] + [P(220, -0.6, 6.5), P(-30, -0.6, 6.5)])}" '
        f'fill="#9a8a5a" opacity="0.55"/>')
    add('<g id="grass-blades" filter="url(#foliage)">')
    # patches of sun and shade on the slope
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(275, H)
        add(f'<path d="{blob(x, y, rng.uniform(40, 90), rng.uniform(8, 18), 9, 0.3)}" '
            f'fill="{rng.choice(["#9ab850", "#3f6a26"])}" opacity="0.25" filter="url(#soft)"/>')
    for _ in range(700):
        x = rng.uniform(-10, W + 10)
        y = rng.uniform(260, H + 5)
        ex = [p for p in edge if p[0] < x]
        edge_y = ex[-1][1] if ex else edge[0][1]
        if y < edge_y + 6:
            continue
        s = 0.6 + (y - 250) / 90
        col = rng.choice(["#7fa042", "#6a9236", "#4f7a2c", "#5a8a34", "#3f6a26"])
        add(f'<path d="M{f(x)},{f(y)} q{f(rng.uniform(-3, 3) * s)},{f(-5 * s)} {f(rng.uniform(-5, 5) * s)},{f(-(8 + rng.uniform(0, 6)) * s)}" '
            f'stroke="{col}" stroke-width="{f(0.8 * s)}" fill="none"/>')
    add("</g>")
    # bushes at the lower corners, shaded on the side away from the sun (the sun is high on the left)
    add('<g id="bushes" filter="url(#foliage)">')
    for cx, cy, rx, ry in [(20, 370, 70, 44), (80, 398, 60, 26), (600, 356, 80, 48), (530, 398, 70, 26), (640, 310, 34, 44),
                           (300, 300, 26, 10), (440, 282, 22, 8), (180, 316, 20, 8)]:
        for k in range(14):
            bx, by = cx + rng.uniform(-rx, rx) * 0.8, cy + rng.uniform(-ry, ry) * 0.7
            add(f'<path d="{blob(bx + 4, by + 4, rx * 0.35, ry * 0.4, 8, 0.3)}" fill="#2f5226"/>')
            add(f'<path d="{blob(bx, by, rx * 0.3, ry * 0.35, 8, 0.3)}" fill="{rng.choice(["#4f7d32", "#5d8d3a", "#6a9a40"])}"/>')
            add(f'<path d="{blob(bx - 4, by - 5, rx * 0.12, ry * 0.12, 7, 0.3)}" fill="#9cc060" opacity="0.8"/>')
    add("</g>")


def palm(x, base, top, lean):
    add('<g id="palm">')
    add(f'<path d="M{x - 5},{base} Q{x + lean * 0.4},{(base + top) / 2} {x + lean - 2},{top} L{x + lean + 2},{top} '
        f'Q{x + lean * 0.4 + 6},{(base + top) / 2} {x + 6},{base}Z" fill="#8a7a64"/>')
    add(f'<path d="M{x + 2},{base} Q{x + lean * 0.4 + 5},{(base + top) / 2} {x + lean + 1.5},{top}" stroke="#5a4c3c" stroke-width="3" fill="none"/>')
    tx, ty = x + lean, top
    for k in range(14):
        a = -math.pi * 1.05 + k * math.pi * 1.1 / 13
        L = rng.uniform(50, 70)
        ex, ey = tx + math.cos(a) * L, ty + math.sin(a) * L * 0.4 + L * (0.3 + 0.4 * abs(math.cos(a)))
        cx, cy = tx + math.cos(a) * L * 0.6, ty + math.sin(a) * L * 0.5 - 6
        leaf = []
        for j in range(1, 16):
            t = j / 16
            px, py = bezier2(t, (tx, ty), (cx, cy), (ex, ey))
            ln = (1 - t * 0.6) * 13
            leaf.append(f"M{f(px)},{f(py)} l{f(math.cos(a) * 3 - 3)},{f(ln)} M{f(px)},{f(py)} l{f(math.cos(a) * 3 + 3)},{f(ln * 0.85)}")
        col = rng.choice(["#3f6a2a", "#4f7a32", "#5a8a3a"])
        add(f'<path d="{"".join(leaf)}" stroke="{col}" stroke-width="1.6" fill="none"/>')
        add(f'<path d="M{f(tx)},{f(ty)} Q{f(cx)},{f(cy)} {f(ex)},{f(ey)}" stroke="#3a5a26" stroke-width="1.6" fill="none"/>')
    add("</g>")


# ---------------------------------------------------------------- assemble
add(svg_open(W, H))
defs_at = len(out)
sky_and_distance()
water()
ship()
add('<g id="train-and-bank">')
embankment()
# the coaches from the farthest to the nearest, then the locomotive in front
starts = [LOCO + GAP + k * (COACH + GAP) for k in range(4)]
for k, u0 in reversed(list(enumerate(starts))):
    coach(u0, k)
locomotive()
add("</g>")
near_slope()
# light and film: a warm tone, the vignette of the lens, a fine grain
add(photo_finish(W, H, 0.06))
add("</svg>")
out.insert(defs_at, "<defs>" + "".join(defs) + "</defs>")

write_svg(__file__, "\n".join(out) + "\n")
