#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form1-image5.svg: an illustration in the spirit of a colour photograph taken
from a coach of today's Panama railway, looking forward along the train as it
curves onto a steel truss bridge over the water.

The line, the cars ahead and the bridge are built in three dimensions and
projected from the eye of a traveller at a window on the right side of the
train. Our coach still stands on the short stone abutment where the land ends;
just ahead of it the bridge begins, and the coaches and the locomotive run
inside its trusses over wide water. The open deck shows the water beneath it,
and the piers, pairs of round columns, stand in the water out to the far shore.
A fisherman's canoe lies out on the water. The window's frame, its lowered pane
and its sill, frame the view.

Run from anywhere: python3 form1-image5.py  (writes the SVG beside itself).
"""
import functools
import math
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
from svgkit import Camera, displacement, f, grey_grain, photo_finish, poly, svg_open, vignette, write_svg  # noqa: E402

W, H = 499, 331
rng = random.Random(2002)
blob = functools.partial(svgkit.blob, rng)   # the blobs of this picture draw on rng
out = []
defs = []


def add(s):
    out.append(s)


# ---------------------------------------------------------------- the line and the camera
R = 90.0         # radius of the curve to the right before the bridge
S_BRIDGE = 30.0  # where the curve ends and the straight bridge begins
BRIDGE_LEN = 190.0
HALF = 1.55
TRUSS_W, TRUSS_H, PANEL = 3.6, 8.0, 10.0


def centre(s):
    """Position (x, z) and heading of the track centre s metres ahead of the traveller."""
    if s <= 0:
        return (0.0, s, 0.0)
    sc = min(s, S_BRIDGE)
    phi = sc / R
    x, z = R * (1 - math.cos(phi)), R * math.sin(phi)
    if s > S_BRIDGE:
        x += (s - S_BRIDGE) * math.sin(phi)
        z += (s - S_BRIDGE) * math.cos(phi)
    return (x, z, phi)


def world(s, v, w):
    """The point s metres along the line, v above the rails, w to the right of its centre."""
    x, z, phi = centre(s)
    return (x + w * math.cos(phi), v, z - w * math.sin(phi))


# the traveller's eye: at the open window on the right side of our coach, looking ahead
# and a little to the right, along the curve
EYE = (HALF + 0.25, 3.0, -3.0)
YAW = math.radians(24)
F, CX, HY = 380.0, 250.0, 118.0
proj = Camera(F, CX, HY, EYE, YAW)


def P(s, v, w):
    return proj(world(s, v, w))


def depth(s, w=0.0):
    return proj.depth(world(s, 0, w))


def face(ps, fill, extra=""):
    add(svgkit.face(ps, fill, extra))


def strip(s0, s1, v0, v1, w, n=None):
    """A vertical band along the line (on a curve it is made of short straight pieces)."""
    n = n or max(2, int((s1 - s0) / 2))
    top = [P(s0 + (s1 - s0) * k / n, v1, w) for k in range(n + 1)]
    bot = [P(s0 + (s1 - s0) * k / n, v0, w) for k in range(n + 1)]
    return top + bot[::-1]


def flat(s0, s1, v, w0, w1, n=None):
    n = n or max(2, int((s1 - s0) / 2))
    a = [P(s0 + (s1 - s0) * k / n, v, w0) for k in range(n + 1)]
    b = [P(s0 + (s1 - s0) * k / n, v, w1) for k in range(n + 1)]
    return a + b[::-1]


def seg(p, q, col, w, extra=""):
    add(f'<path d="M{f(p[0])},{f(p[1])} L{f(q[0])},{f(q[1])}" stroke="{col}" stroke-width="{f(w)}" {extra}/>')


defs.append(f"""
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#4a86c6"/><stop offset="0.7" stop-color="#a6cbe8"/><stop offset="1" stop-color="#e0ecf0"/>
</linearGradient>
<linearGradient id="water" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8fb4be"/><stop offset="0.3" stop-color="#4f8798"/><stop offset="1" stop-color="#245468"/>
</linearGradient>
<linearGradient id="column" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#8d887e"/><stop offset="0.45" stop-color="#c9c3b5"/><stop offset="1" stop-color="#a29c8f"/>
</linearGradient>
<linearGradient id="window" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#a9c4d2"/><stop offset="0.5" stop-color="#3e5566"/><stop offset="1" stop-color="#1e2a34"/>
</linearGradient>
{vignette(0.55, 0.45, 0.8, 0.55, 0.32)}
<filter id="haze" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="1.2"/></filter>
<filter id="motion" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="2.2 0.6"/></filter>
<filter id="cloud" x="-30%" y="-30%" width="160%" height="160%">{displacement(0.03, 4, 6, 22, blur=2.5)}</filter>
<filter id="foliage" x="-10%" y="-10%" width="120%" height="120%">{displacement(0.2, 3, 13, 6, blur=0.4)}</filter>
<filter id="grain" x="0" y="0" width="100%" height="100%">{grey_grain(0.9, 4, 0.08)}</filter>
""")

add(svg_open(W, H))
defs_at = len(out)

# ---------------------------------------------------------------- sky and the far shore
add(f'<rect width="{W}" height="{HY + 10}" fill="url(#sky)"/>')
add('<g id="clouds" filter="url(#cloud)">')
for cx, cy, rx, ry in [(120, 40, 70, 20), (330, 26, 90, 18), (440, 70, 50, 12), (230, 92, 60, 8), (40, 96, 40, 8)]:
    add(f'<path d="{blob(cx, cy + ry * 0.4, rx, ry * 0.5, 10, 0.2)}" fill="#c8d6e2"/>')
    add(f'<path d="{blob(cx - 5, cy, rx * 0.85, ry * 0.8, 10, 0.3)}" fill="#fbfcfd"/>')
add("</g>")
far = [(0, 122), (60, 112), (120, 118), (190, 104), (250, 110), (320, 100), (380, 110), (440, 104), (499, 112),
       (499, 132), (0, 132)]
add(f'<path d="{poly(far)}" fill="#86a892" filter="url(#haze)"/>')
# the water, with its ripples
add(f'<rect y="{HY}" width="{W}" height="{H - HY}" fill="url(#water)"/>')
add('<g id="ripples" opacity="0.35">')
y = HY + 2
while y < H:
    for _ in range(int(5 + (y - HY) / 5)):
        x = rng.uniform(-20, W)
        L = rng.uniform(5, 26) * (1 + (y - HY) / 50)
        add(f'<path d="M{f(x)},{f(y)} h{f(L)}" stroke="{rng.choice(["#d8ecf4", "#a8cad8", "#23505f"])}" '
            f'stroke-width="{f(0.5 + (y - HY) / 110)}"/>')
    y += 1.2 + (y - HY) * 0.07
add("</g>")
# a dugout canoe with a fisherman out on the water, and its wake
bx, by = 392.0, 172.0
add(f'<path d="M{f(bx - 30)},{f(by + 1)} q18,3 40,0 M{f(bx - 24)},{f(by + 4)} q14,2 30,0" stroke="#e6f2f6" '
    f'stroke-width="1" fill="none" opacity="0.8"/>')
add(f'<path d="M{f(bx - 14)},{f(by - 2)} L{f(bx + 14)},{f(by - 3)} Q{f(bx + 10)},{f(by + 2)} {f(bx + 4)},{f(by + 2)} '
    f'L{f(bx - 9)},{f(by + 2)} Q{f(bx - 13)},{f(by + 1)} {f(bx - 14)},{f(by - 2)}Z" fill="#5a3a24"/>')
add(f'<path d="M{f(bx - 14)},{f(by - 2)} L{f(bx + 14)},{f(by - 3)}" stroke="#8a6040" stroke-width="0.8"/>')
add(f'<path d="M{f(bx + 2)},{f(by - 3)} L{f(bx + 3.5)},{f(by - 9)} L{f(bx + 6)},{f(by - 9)} L{f(bx + 6.5)},{f(by - 3)}Z" fill="#e8e2d0"/>')
add(f'<circle cx="{f(bx + 4.6)}" cy="{f(by - 10.6)}" r="1.8" fill="#6b4a32"/>')
add(f'<path d="M{f(bx + 1.5)},{f(by - 12)} h6.2 M{f(bx + 2.8)},{f(by - 12.2)} q1.8,-2.2 3.6,0" stroke="#d8c890" stroke-width="1.2" fill="#d8c890"/>')
add(f'<path d="M{f(bx + 6)},{f(by - 7)} L{f(bx + 14)},{f(by + 3)}" stroke="#7a5a3a" stroke-width="0.9"/>')
# the forest of the far bank where the bridge lands
fx, fy = P(S_BRIDGE + BRIDGE_LEN, 0, 0)
add('<g id="far-bank" filter="url(#foliage)">')
for k in range(40):
    x = rng.uniform(fx - 120, W + 20)
    y = fy - rng.uniform(0, 10) + (x - fx) * 0.03
    add(f'<path d="{blob(x, y, rng.uniform(8, 16), rng.uniform(5, 9), 8, 0.3)}" fill="{rng.choice(["#4f7a46", "#5e8a50", "#3f6a3c"])}"/>')
add(f'<path d="M{f(fx - 130)},{f(fy + 4)} L{W + 10},{f(fy + 2)} L{W + 10},{f(fy + 10)} L{f(fx - 130)},{f(fy + 8)}Z" fill="#5a7a48"/>')
add("</g>")

# ---------------------------------------------------------------- the bridge over the water
# The bridge begins a few metres ahead of our coach, at the stone abutment where the
# land ends; from there the deck runs on the trusses over the open water, carried by
# piers that stand in it.  Its deck is open: between the ties and the floor beams the
# water shows through.
S_ABUT = 8.0                      # where the abutment ends and the first span begins
END = S_BRIDGE + BRIDGE_LEN       # where the bridge lands on the far shore
SPAN = 30.0                       # pier to pier
WATER = -9.0                      # the water's surface, below the rails
STEEL, STEEL_DARK, STEEL_LIGHT = "#6d7b7e", "#465356", "#93a2a4"
STONE, STONE_DARK = "#a8a08e", "#7e7666"


def along(s0, s1, v, w, n=24):
    return [P(s0 + (s1 - s0) * k / n, v, w) for k in range(n + 1)]


def line(ps, col, w, extra=""):
    add(f'<path d="M{" L".join(f"{f(x)},{f(y)}" for x, y in ps)}" stroke="{col}" stroke-width="{f(w)}" '
        f'fill="none" {extra}/>')


def pier(s):
    """A pier in the water under the bridge: two round columns of concrete under the
    trusses, joined by a cap beam under the deck, each with its reflection and the
    ripples the current makes at its foot."""
    for w in (-TRUSS_W, TRUSS_W):
        top, foot = P(s, -2.2, w), P(s, WATER, w)
        r = 0.85 * F / depth(s, w)
        bottom = 2 * foot[1] - top[1] * 0.35 - foot[1] * 0.65   # the reflection, a third as long
        add(f'<rect x="{f(foot[0] - r)}" y="{f(foot[1])}" width="{f(2 * r)}" height="{f(bottom - foot[1])}" '
            f'fill="#163846" opacity="0.5"/>')
        add(f'<rect x="{f(top[0] - r)}" y="{f(top[1])}" width="{f(2 * r)}" height="{f(foot[1] - top[1])}" '
            f'fill="url(#column)"/>')
        add(f'<path d="{svgkit.ell(foot[0], foot[1], r * 1.5, max(0.8, r * 0.3))}" fill="none" '
            f'stroke="#e6f2f6" stroke-width="{f(max(0.7, r * 0.25))}" opacity="0.85"/>')
    hw = TRUSS_W + 0.9
    face([P(s - 0.9, -1.3, -hw), P(s - 0.9, -1.3, hw), P(s - 0.9, -2.4, hw), P(s - 0.9, -2.4, -hw)], "#9c968a")
    face([P(s - 0.9, -1.3, hw), P(s + 0.9, -1.3, hw), P(s + 0.9, -2.4, hw), P(s - 0.9, -2.4, hw)], "#c2bcae")


# the piers, the farthest first
for sp in sorted((S_ABUT + k * SPAN for k in range(1, int((END - S_ABUT) / SPAN) + 1)), reverse=True):
    pier(sp)

# the lower bracing between the bottom chords, seen through the open deck
panels = [S_ABUT + k * PANEL for k in range(int((END - S_ABUT) / PANEL) + 1)]
for a, b in zip(panels, panels[1:]):
    wd = max(0.4, 14 / depth(a))
    seg(P(a, -1.2, -TRUSS_W), P(b, -1.2, TRUSS_W), STEEL_DARK, wd)
    seg(P(a, -1.2, TRUSS_W), P(b, -1.2, -TRUSS_W), STEEL_DARK, wd)


def truss(w, near):
    """One side of the through truss: chords, posts and crossed diagonals, with the
    inclined end post rising from the abutment."""
    col = STEEL if near else STEEL_DARK
    top = panels[1:-1]
    for a, b in zip(top, top[1:]):
        wd = max(0.6, 26 / depth(a, w))
        seg(P(a, TRUSS_H, w), P(b, TRUSS_H, w), col, wd * 1.4)            # top chord
        seg(P(a, -0.6, w), P(a, TRUSS_H, w), col, wd)                     # post
        seg(P(a, -0.6, w), P(b, TRUSS_H, w), col, wd * 0.8)               # diagonals
        seg(P(a, TRUSS_H, w), P(b, -0.6, w), col, wd * 0.55)
    wd = max(0.6, 26 / depth(top[-1], w))
    seg(P(top[-1], -0.6, w), P(top[-1], TRUSS_H, w), col, wd)
    for a, b in zip(panels, panels[1:]):                                  # bottom chord: a deep girder
        face([P(a, -0.3, w), P(b, -0.3, w), P(b, -1.4, w), P(a, -1.4, w)], col)
        if near:
            seg(P(a, -0.3, w), P(b, -0.3, w), STEEL_LIGHT, max(0.5, 14 / depth(a, w)))
    for a, b in ((panels[0], panels[1]), (panels[-1], panels[-2])):      # the end posts
        seg(P(a, -0.6, w), P(b, TRUSS_H, w), col, max(0.8, 34 / depth(a, w)) * 1.4)


truss(-TRUSS_W, near=False)
# floor beams across the deck at every panel, and the stringers under the rails
for a in panels:
    face([P(a, -0.4, -TRUSS_W), P(a, -0.4, TRUSS_W), P(a, -0.85, TRUSS_W), P(a, -0.85, -TRUSS_W)], STEEL_DARK)
    seg(P(a, -0.4, -TRUSS_W), P(a, -0.4, TRUSS_W), STEEL, max(0.4, 10 / depth(a)))
for w in (0.9, -0.9):
    face(strip(S_ABUT, END, -1.0, -0.15, w, 40), "#3a4446")
# the top bracing between the two trusses
for a, b in zip(panels[1:-1], panels[2:-1]):
    seg(P(a, TRUSS_H, -TRUSS_W), P(a, TRUSS_H, TRUSS_W), STEEL_DARK, max(0.5, 18 / depth(a)))
    seg(P(a, TRUSS_H, -TRUSS_W), P(b, TRUSS_H, TRUSS_W), STEEL_DARK, max(0.4, 10 / depth(a)))

# the portal bracing over the entrance
p1 = panels[1]
seg(P(p1, TRUSS_H - 1.6, -TRUSS_W), P(p1, TRUSS_H - 1.6, TRUSS_W), STEEL, 2.2)
for k in range(4):
    seg(P(p1, TRUSS_H - 1.6, -TRUSS_W + k * 1.8), P(p1, TRUSS_H, -TRUSS_W + (k + 1) * 1.8), STEEL, 1.2)

# ---------------------------------------------------------------- the abutment near us, where the land ends
# its top: the ballast of the line and a strip of grass out to its rough stone edge,
# which widens back towards the shore behind us
edge = [(S_ABUT, 4.3), (6.0, 4.6), (3.5, 5.0), (0.5, 5.5), (-3.0, 6.0)]
top = [P(S_ABUT, -0.5, -3.0)] + [P(s, -0.5, w) for s, w in edge] + [P(-3.0, -0.5, -3.0)]
face(top, "#6f8f40")
add('<g id="abutment-edge" filter="url(#foliage)">')
for k in range(34):
    t = rng.uniform(0, len(edge) - 1.001)
    i = int(t)
    s = edge[i][0] + (edge[i + 1][0] - edge[i][0]) * (t - i)
    w = edge[i][1] + (edge[i + 1][1] - edge[i][1]) * (t - i) - rng.uniform(0, 0.6)
    x, y = P(s, -0.5, w)
    sc = 60 / max(depth(s, w), 4)
    add(f'<path d="{blob(x, y - sc * 0.2, sc * 0.9, sc * 0.5, 7, 0.3)}" '
        f'fill="{rng.choice(["#9a917f", "#b1a894", "#857c6b"])}"/>')
for k in range(10):
    s, w = rng.uniform(-2, S_ABUT - 1), rng.uniform(3.0, 4.6)
    x, y = P(s, -0.5, w)
    sc = 50 / max(depth(s, w), 4)
    add(f'<path d="{blob(x, y - sc * 0.4, sc * 1.2, sc * 0.6, 8, 0.3)}" '
        f'fill="{rng.choice(["#5a8a3a", "#6a9a44", "#4f7d32"])}"/>')
add("</g>")
# the bridge seat: the dressed stone top of the abutment wall, where the trusses rest
face([P(S_ABUT - 1.8, -0.45, 2.4), P(S_ABUT, -0.45, 2.4), P(S_ABUT, -0.45, 4.4), P(S_ABUT - 1.8, -0.45, 4.5)], STONE)
seg(P(S_ABUT - 1.8, -0.45, 2.4), P(S_ABUT - 1.8, -0.45, 4.5), STONE_DARK, 1.0)
face([P(S_ABUT - 0.9, -0.45, 3.1), P(S_ABUT, -0.45, 3.1), P(S_ABUT, -0.45, 4.1), P(S_ABUT - 0.9, -0.45, 4.1)], STEEL_DARK)
face(flat(-3, S_ABUT, -0.3, -2.4, 2.4, 6), "#6d6760")      # the ballast up to the bridge
face(strip(-3, S_ABUT, -0.5, -0.3, 2.4, 6), "#5f5a54")
# the ties and the rails, on the abutment and on across the bridge
for k in range(int((60 - 1) / 0.75)):
    s = 1 + k * 0.75
    seg(P(s, 0.05, 1.3), P(s, 0.05, -1.3), "#4e4236", max(0.5, 12 / depth(s)))
for w in (0.72, -0.72):
    pts = [P(s, 0.17, w) for s in range(-2, int(END), 3)]
    line(pts, "#c9c6c0", 1)


# ---------------------------------------------------------------- the cars ahead: two coaches and the locomotive
def car(s0, s1, side_col, band, roof, loco=False):
    n = max(3, int((s1 - s0) / 3))
    face(flat(s0, s1, 4.05, -HALF + 0.2, HALF - 0.2, n), roof)  # roof
    face(strip(s0, s1, 1.0, 4.0, HALF, n), side_col)
    face(strip(s0, s1, 0.2, 1.0, HALF - 0.2, n), "#1e2124")                             # running gear in shadow
    face(strip(s0, s1, 1.75, 2.05, HALF, n), band)
    if loco:
        face(strip(s0, s1, 1.35, 1.6, HALF, n), "#f2c230")
        face([P(s1, 1.0, HALF), P(s1, 1.0, -HALF), P(s1, 3.9, -HALF), P(s1, 3.9, HALF)], "#16294a")
        return
    u = s0 + 2.2
    while u < s1 - 2.4:
        face(strip(u, u + 1.45, 2.3, 3.15, HALF, 1), "url(#window)")
        u += 1.85
    # the rear end of the car, seen across the gap
    face([P(s0, 1.0, HALF), P(s0, 1.0, -HALF), P(s0, 4.0, -HALF), P(s0, 4.05, HALF - 0.2), P(s0, 4.0, HALF)], "#9aa2aa")
    face([P(s0, 1.2, 0.9), P(s0, 1.2, -0.9), P(s0, 3.7, -0.9), P(s0, 3.7, 0.9)], "#2a2c2e")


# the piers, the deck and the far truss lie behind the train; the near truss is drawn after it
car(54.2, 74.2, "#1d3560", "#1d3560", "#4a5560", loco=True)
car(29.3, 53.8, "#c6ccd2", "#1f4f8a", "#9aa2aa")
car(4.4, 28.9, "#c9cfd5", "#1f4f8a", "#9aa2aa")
truss(TRUSS_W, near=True)

# ---------------------------------------------------------------- our own coach, running away along the left edge
# its side is a wall from behind us to its front end 4 m ahead; the traveller leans out beside it
side = [proj((HALF, 4.0, 4.0)), proj((HALF, 4.0, 0.35)), proj((HALF, 0.9, 0.35)), proj((HALF, 0.9, 4.0))]
add('<g id="our-coach" filter="url(#motion)">')
face(side, "#b8c0c8")
band = [proj((HALF, 2.05, 4.0)), proj((HALF, 2.05, 0.35)), proj((HALF, 1.75, 0.35)), proj((HALF, 1.75, 4.0))]
face(band, "#1f4f8a")
win = [proj((HALF, 3.15, 3.4)), proj((HALF, 3.15, 0.35)), proj((HALF, 2.3, 0.35)), proj((HALF, 2.3, 3.4))]
face(win, "url(#window)")
add("</g>")
# the frame of the open window: its rear post at the left, the top rail, and the
# sill with the lowered pane, close before the eye and out of focus
POST, RAIL, SILL, ROUND = 34, 9, 30, 16
frame = (f"M0,0 H{W} V{RAIL} H{POST + ROUND} Q{POST},{RAIL} {POST},{RAIL + ROUND} "
         f"V{H - SILL - ROUND} Q{POST},{H - SILL} {POST + ROUND},{H - SILL} H{W} V{H} H0Z")
add('<g id="window-frame" filter="url(#haze)">')
add(f'<path d="{frame}" fill="#cfc8b8"/>')
add(f'<path d="M{POST + ROUND},{RAIL} Q{POST},{RAIL} {POST},{RAIL + ROUND} V{H - SILL - ROUND} '
    f'Q{POST},{H - SILL} {POST + ROUND},{H - SILL} H{W}" fill="none" stroke="#2b2d2e" stroke-width="4"/>')
add(f'<rect x="0" y="0" width="{POST - 10}" height="{H}" fill="#b7af9e"/>')
add(f'<path d="M{POST + 4},{H - SILL - 7} H{W} V{H - SILL - 2} H{POST + 4}Z" fill="#9fb6c2" opacity="0.55"/>')
add(f'<path d="M{POST + 4},{H - SILL - 7} H{W}" stroke="#eef6fa" stroke-width="1.2" opacity="0.8"/>')
add(f'<rect x="0" y="{H - SILL + 8}" width="{W}" height="{SILL - 8}" fill="#b3ab99"/>')
add("</g>")

# light and film
add(photo_finish(W, H, 0.05))
add("</svg>")
out.insert(defs_at, "<defs>" + "".join(defs) + "</defs>")

write_svg(__file__, "\n".join(out) + "\n")
