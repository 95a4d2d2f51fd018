#!/usr/bin/env python3
"""Writes form1-image5.svg: an illustration in the spirit of a colour photograph taken
from a coach of today's Panama railway, looking forward along the train as it
curves onto a steel truss bridge over the water.

The line, the cars ahead and the bridge are built in three dimensions and
projected from the eye of a traveller at a window on the right side of the
train. The embankment narrows to a stone abutment where the bridge begins; the
locomotive and the first coach already run inside the trusses, over the
water. The window's frame, its lowered pane and its sill, frame the view.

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
# the forest of the far bank where the bridge lands
fx, fy = P(S_BRIDGE + BRIDGE_LEN, 0, 0)
add('<g id="far-bank" filter="url(#foliage)">')
for k in range(40):
    x = rng.uniform(fx - 120, W + 20)
    y = fy - rng.uniform(0, 10) + (x - fx) * 0.03
    add(f'<path d="{blob(x, y, rng.uniform(8, 16), rng.uniform(5, 9), 8, 0.3)}" fill="{rng.choice(["#4f7a46", "#5e8a50", "#3f6a3c"])}"/>')
add(f'<path d="M{f(fx - 130)},{f(fy + 4)} L{W + 10},{f(fy + 2)} L{W + 10},{f(fy + 10)} L{f(fx - 130)},{f(fy + 8)}Z" fill="#5a7a48"/>')
add("</g>")

# ---------------------------------------------------------------- the embankment, ending in the bridge's abutment
S_END = S_BRIDGE - 4.0   # where the embankment ends against the abutment
n_b = 24


def along(s0, s1, v, w, n=n_b):
    return [P(s0 + (s1 - s0) * k / n, v, w) for k in range(n + 1)]


# the slope towards us, pitched with stones, from the shoulder down to the water
top_edge, foot = along(-1, S_END, -0.5, 2.9), along(-1, S_END, -10.0, 9.0)
face(top_edge + foot[::-1], "#857c6c")
for t in (0.2, 0.42, 0.66):
    course = along(-1, S_END, -0.5 - 9.5 * t, 2.9 + 6.1 * t)
    add(f'<path d="M{" L".join(f"{f(x)},{f(y)}" for x, y in course)}" stroke="#6a6256" stroke-width="1" fill="none"/>')
add(f'<path d="M{" L".join(f"{f(x)},{f(y)}" for x, y in foot)}" stroke="#d8ecf4" stroke-width="1.2" fill="none" opacity="0.7"/>')
face(flat(-1, S_END, -0.45, 2.1, 2.9, n_b), "#6f8f40")        # a narrow grassy shoulder
face(flat(-1, S_BRIDGE, 0.0, -2.1, 2.1, n_b), "#6e6a66")      # the ballast
add('<g id="shoulder-grass" filter="url(#foliage)">')
for k in range(26):
    s = rng.uniform(2, S_END - 1)
    x, y = P(s, -0.4, 2.7)
    sc = 40 / max(depth(s, 2.7), 6)
    add(f'<path d="{blob(x, y - sc * 0.5, sc * 1.6, sc * 0.8, 8, 0.3)}" fill="{rng.choice(["#5a8a3a", "#6a9a44", "#4f7d32"])}"/>')
add("</g>")
# the abutment: a block of dressed stone under the end of the bridge
face(strip(S_END - 1, S_BRIDGE + 1.5, -10.0, -0.3, 4.6, 4), "#a39886")
face([P(S_END - 1, -0.3, 4.6), P(S_END - 1, -10.0, 4.6), P(S_END - 1, -10.0, 9.0), P(S_END - 1, -0.5, 2.9)], "#938a78")
for v in (-2.5, -5.0, -7.5):
    seg(P(S_END - 1, v, 4.6), P(S_BRIDGE + 1.5, v, 4.6), "#7e7464", 0.8)
# the rails ahead, curving onto the bridge, and the sleepers up to it
end = S_BRIDGE + BRIDGE_LEN
for w in (0.72, -0.72):
    pts = [P(s, 0.17, w) for s in range(-2, int(end), 3)]
    add(f'<path d="M{" L".join(f"{f(x)},{f(y)}" for x, y in pts)}" stroke="#c9c6c0" stroke-width="1" fill="none"/>')
for s in range(1, int(S_BRIDGE), 1):
    seg(P(s, 0.1, 1.25), P(s, 0.1, -1.25), "#4e4236", max(0.5, 16 / depth(s)))

# ---------------------------------------------------------------- the bridge
STEEL, STEEL_DARK = "#6d7b7e", "#465356"


def truss(w, near):
    """One side of the through truss: chords, posts and crossed diagonals."""
    ss = [S_BRIDGE + k * PANEL for k in range(int(BRIDGE_LEN / PANEL) + 1)]
    col = STEEL if near else STEEL_DARK
    for a, b in zip(ss, ss[1:]):
        wd = max(0.6, 26 / depth(a, w))
        seg(P(a, TRUSS_H, w), P(b, TRUSS_H, w), col, wd * 1.3)            # top chord
        seg(P(a, -0.6, w), P(b, -0.6, w), col, wd * 1.5)                  # bottom chord
        seg(P(a, -0.6, w), P(a, TRUSS_H, w), col, wd)                     # post
        seg(P(a, -0.6, w), P(b, TRUSS_H, w), col, wd * 0.8)               # diagonals
        seg(P(a, TRUSS_H, w), P(b, -0.6, w), col, wd * 0.55)
    wd = max(0.6, 26 / depth(ss[-1], w))
    seg(P(ss[-1], -0.6, w), P(ss[-1], TRUSS_H, w), col, wd)
    # the inclined end post at the entrance
    seg(P(S_END, -0.6, w), P(S_BRIDGE, TRUSS_H, w), col, max(0.8, 30 / depth(S_BRIDGE, w)) * 1.4)
    seg(P(S_END, -0.6, w), P(S_BRIDGE, -0.6, w), col, max(0.8, 30 / depth(S_BRIDGE, w)) * 1.4)


# deck and piers
face(flat(S_END, end, -0.5, -TRUSS_W, TRUSS_W, 30), "#3e4446")
face(strip(S_END, end, -1.6, -0.5, TRUSS_W, 30), "#2e3436")
for k in range(30, int(BRIDGE_LEN) + 1, 40):
    s = S_BRIDGE + k
    a, b = P(s, -1.6, TRUSS_W + 0.5), P(s, -10.0, TRUSS_W + 0.5)
    c = P(s, -10.0, -TRUSS_W - 0.5)
    wd = abs(b[0] - c[0])
    add(f'<path d="{poly([(a[0], a[1]), (b[0], b[1]), (b[0] - wd * 0.7, b[1]), (a[0] - wd * 0.7, a[1])])}" fill="#8a857c"/>')
    add(f'<path d="M{f(b[0] - wd * 0.7)},{f(b[1])} h{f(wd * 0.7)}" stroke="#d8ecf4" stroke-width="1" opacity="0.6"/>')
truss(-TRUSS_W, near=False)
# the top bracing between the two trusses
for k in range(0, int(BRIDGE_LEN) + 1, int(PANEL)):
    s = S_BRIDGE + k
    seg(P(s, TRUSS_H, -TRUSS_W), P(s, TRUSS_H, TRUSS_W), STEEL_DARK, max(0.5, 18 / depth(s)))
    if k + PANEL <= BRIDGE_LEN:
        seg(P(s, TRUSS_H, -TRUSS_W), P(s + PANEL, TRUSS_H, TRUSS_W), STEEL_DARK, max(0.4, 10 / depth(s)))
# portal frame over the entrance
seg(P(S_BRIDGE, TRUSS_H - 1.6, -TRUSS_W), P(S_BRIDGE, TRUSS_H - 1.6, TRUSS_W), STEEL, 2.2)
for k in range(4):
    seg(P(S_BRIDGE, TRUSS_H - 1.6, -TRUSS_W + k * 1.8), P(S_BRIDGE, TRUSS_H, -TRUSS_W + (k + 1) * 1.8), STEEL, 1.2)


# ---------------------------------------------------------------- the cars ahead: two coaches and the locomotive
def car(s0, s1, side_col, band, roof, loco=False):
    n = max(3, int((s1 - s0) / 3))
    face(flat(s0, s1, 4.05, -HALF + 0.2, HALF - 0.2, n), roof)                         # roof (seen from a little below? no: level)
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


# far truss, deck and piers are behind the train; the near truss is drawn after it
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
