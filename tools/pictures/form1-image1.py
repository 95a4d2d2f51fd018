#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form1-image1.svg: a watercolour of the Chorographic Commission's camp
in a forest clearing at Yarumito: tents, a fire, baggage and men at work.

The picture is painted in layers of transparent washes (each layer blurred and
frayed at its edges by an SVG filter), over a pencil drawing and a grain of
paper, with the light coming from the upper left.

Run from anywhere: python3 form1-image1.py  (writes the SVG beside itself).
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import displacement, f, grain_mask, smooth, svg_open, write_svg  # noqa: E402

W, H = 537, 388
rng = random.Random(1850)
out = []


def add(s):
    out.append(s)


def pts(ps):
    return " ".join(f"{f(x)},{f(y)}" for x, y in ps)


def blob(cx, cy, rx, ry, n=9, jit=0.25, r=rng):
    """An irregular closed shape, smoothed through the midpoints of its corners.

    Unlike svgkit.blob, each corner moves along its own ray (one jitter for both axes)."""
    ps = []
    off = r.random() * math.tau
    for i in range(n):
        a = off + i * math.tau / n
        k = 1 + r.uniform(-jit, jit)
        ps.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth(ps)


def wobble(ps, amt=0.8, r=rng):
    return [(x + r.uniform(-amt, amt), y + r.uniform(-amt, amt)) for x, y in ps]


# ---------------------------------------------------------------- filters
def wash_filter(fid, seed, scale=6, freq=0.04, edge=0.35, grain=0.22):
    """A watercolour wash: frayed edges, a darker rim where the paint dried, granulation."""
    return f"""
<filter id="{fid}" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">
{displacement(freq, 3, seed, scale, blur=0.7)}
  <feGaussianBlur in="frayed" stdDeviation="2.2" result="spread"/>
  <feComposite in="frayed" in2="spread" operator="arithmetic" k2="{1 + edge}" k3="{-edge}" result="rimmed"/>
{grain_mask("rimmed", 0.7, 2, seed + 40, f"0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 {-2 * grain} {1 + grain * 0.6}")}
</filter>"""


defs = [
    wash_filter("w1", 3, scale=9, freq=0.02, edge=0.25),
    wash_filter("w2", 11, scale=6, freq=0.05, edge=0.4),
    wash_filter("w3", 23, scale=4, freq=0.08, edge=0.45),
    wash_filter("w4", 37, scale=2.5, freq=0.12, edge=0.3, grain=0.15),
    wash_filter("wf", 51, scale=1.4, freq=0.2, edge=0.2, grain=0.08),
    f"""
<filter id="pencil" x="-2%" y="-2%" width="104%" height="104%">{displacement(0.15, 2, 5, 1.6)}</filter>
<filter id="smoke" x="-30%" y="-30%" width="160%" height="160%">{displacement(0.03, 3, 8, 22, blur=6)}</filter>
<filter id="paper" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.55" numOctaves="4" seed="2" result="n"/>
  <feDiffuseLighting in="n" surfaceScale="1.6" lighting-color="#fff" result="lit">
    <feDistantLight azimuth="225" elevation="55"/>
  </feDiffuseLighting>
  <feColorMatrix in="lit" type="matrix" values="0.16 0 0 0 0.85  0 0.16 0 0 0.84  0 0 0.16 0 0.81  0 0 0 0 1"/>
</filter>
<filter id="edge" x="-10%" y="-10%" width="120%" height="120%">{displacement(0.06, 3, 12, 12, blur=0.8)}</filter>
<filter id="bloom" x="-50%" y="-50%" width="200%" height="200%">
  <feGaussianBlur stdDeviation="5"/>
</filter>
<radialGradient id="fireglow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffd27a" stop-opacity="0.75"/>
  <stop offset="1" stop-color="#ffb050" stop-opacity="0"/>
</radialGradient>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#7fa6c9"/>
  <stop offset="0.55" stop-color="#b9cfe0"/>
  <stop offset="1" stop-color="#f1e4c4"/>
</linearGradient>
<linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#b9b46a"/>
  <stop offset="0.5" stop-color="#b59a5c"/>
  <stop offset="1" stop-color="#8f7444"/>
</linearGradient>
""",
]


def layer(fid, body, blend="multiply", opacity=1.0, gid=None):
    ident = f' id="{gid}"' if gid else ""
    add(f'<g{ident} filter="url(#{fid})" style="mix-blend-mode:{blend}" opacity="{opacity}">')
    add(body)
    add("</g>")


# ---------------------------------------------------------------- figures
SKIN = ["#b07a52", "#8c5a3a", "#c49068", "#9b6844", "#7a4b30"]


def shade(col, k=0.7, tint=(0.0, 0.0, 0.06)):
    """The colour in shadow: darker, and a little cooler as in watercolour."""
    r, g, b = (int(col[i:i + 2], 16) / 255 for i in (1, 3, 5))
    r, g, b = (max(0, min(1, c * k + t)) for c, t in zip((r, g, b), tint))
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


INK = "#3e2e20"


def figure(x, y, h, pose, shirt="#f3eee2", trousers="#ece5d4", skin="#a87450", hat="straw",
           ruana=None, coat=None, face=1, hatc="#dcc48c", load=None):
    """A man drawn from joint positions (pose: fractions of his height, y up negative; face: 1 looks right).

    Each part is painted in its colour with a cooler shadow on the side away from the light
    (the upper left), then outlined with a fine pencil line."""
    P = {k: (x + v[0] * h * face, y + v[1] * h) for k, v in pose.items()}
    sw = h * 0.085  # limb thickness
    o = []

    def seg(a, b, c):
        return f"M{f(P[a][0])},{f(P[a][1])} Q{f(P[b][0])},{f(P[b][1])} {f(P[c][0])},{f(P[c][1])}"

    def limb(a, b, c, col, w):
        d = seg(a, b, c)
        o.append(f'<path d="{d}" stroke="{INK}" stroke-width="{f(w + 1.0)}" fill="none" stroke-linecap="round" opacity="0.55"/>')
        o.append(f'<path d="{d}" stroke="{shade(col)}" stroke-width="{f(w)}" fill="none" stroke-linecap="round"/>')
        o.append(f'<path d="{d}" transform="translate({f(-w*0.18)},{f(-w*0.1)})" stroke="{col}" stroke-width="{f(w*0.6)}" '
                 f'fill="none" stroke-linecap="round"/>')

    def poly(ps, col):
        o.append(f'<polygon points="{pts(ps)}" fill="{shade(col)}" stroke="{INK}" stroke-width="0.6" stroke-opacity="0.6" '
                 f'stroke-linejoin="round"/>')
        cx = sum(p[0] for p in ps) / len(ps)
        lit = [(px - max(0, px - cx) * 0.55 - h * 0.01, py) for px, py in ps]  # the half towards the light
        o.append(f'<polygon points="{pts(lit)}" fill="{col}"/>')

    sl, sr, hl, hr = P["sh_l"], P["sh_r"], P["hip_l"], P["hip_r"]
    # the far arm behind the body
    back = "l" if face == 1 else "r"
    front = "r" if back == "l" else "l"
    # load carried on the back (a bundle hung from a strap over the forehead)
    if load:
        bx, by = P["neck"][0] - face * h * 0.14, P["neck"][1] + h * 0.13
        o.append(f'<rect x="{f(bx - h*0.12)}" y="{f(by - h*0.17)}" width="{f(h*0.24)}" height="{f(h*0.36)}" '
                 f'rx="{f(h*0.03)}" fill="{load}" stroke="{INK}" stroke-width="0.7"/>')
        o.append(f'<rect x="{f(bx + h*0.04)}" y="{f(by - h*0.17)}" width="{f(h*0.08)}" height="{f(h*0.36)}" fill="{shade(load)}"/>')
        o.append(f'<path d="M{f(bx - h*0.12)},{f(by)} h{f(h*0.24)} M{f(bx-h*0.12)},{f(by+h*0.1)} h{f(h*0.24)}" stroke="{INK}" stroke-width="0.6"/>')
        o.append(f'<path d="M{f(bx)},{f(by - h*0.17)} Q{f(bx + face*h*0.04)},{f(P["head"][1]-h*0.09)} '
                 f'{f(P["head"][0]+face*h*0.03)},{f(P["head"][1]-h*0.03)}" stroke="{INK}" stroke-width="0.9" fill="none"/>')
    limb(f"sh_{back}", f"el_{back}", f"ha_{back}", coat or shirt, sw)
    o.append(f'<circle cx="{f(P["ha_"+back][0])}" cy="{f(P["ha_"+back][1])}" r="{f(h*0.032)}" fill="{shade(skin, 0.85)}"/>')
    # legs: trousers, then bare feet
    for s in (back, front):
        limb(f"hip_{s}", f"kn_{s}", f"ft_{s}", trousers, sw * 1.2)
        fx, fy = P[f"ft_{s}"]
        o.append(f'<ellipse cx="{f(fx + face*h*0.03)}" cy="{f(fy)}" rx="{f(h*0.05)}" ry="{f(h*0.02)}" fill="{shade(skin,0.8)}"/>')
    # the body: a long coat for the gentlemen of the commission, a shirt for the others
    # left and right as seen on the page, whichever way he faces
    sl, sr = sorted([sl, sr])
    hl, hr = sorted([hl, hr])
    if coat:
        kl, kr = sorted([P["kn_l"], P["kn_r"]])
        low = max(kl[1], kr[1]) - h * 0.04
        if low < hl[1] + h * 0.12:  # seated: the skirts of the coat fall over the thighs
            low = hl[1] + h * 0.1
        c = [sl, sr, (hr[0] + h*0.02, hr[1]), (hr[0] + h*0.06, low), (hl[0] - h*0.06, low), (hl[0] - h*0.02, hl[1])]
        poly(c, coat)
        o.append(f'<path d="M{f(P["neck"][0])},{f(P["neck"][1])} l{f(face*h*0.03)},{f(h*0.1)}" stroke="#f3eee2" stroke-width="{f(h*0.03)}"/>')
    else:
        poly([sl, sr, (hr[0] + h*0.02, hr[1] + h*0.04), (hl[0] - h*0.02, hl[1] + h*0.04)], shirt)
    # ruana: a square of wool with the head through its middle
    if ruana:
        nx, ny = P["neck"]
        r = [(nx - h*0.05, ny), (nx + h*0.05, ny), (sr[0] + h*0.08, sr[1] + h*0.06),
             (hr[0] + h*0.13, hr[1] + h*0.01), (hl[0] - h*0.13, hl[1] + h*0.01), (sl[0] - h*0.08, sl[1] + h*0.06)]
        poly(r, ruana)
        o.append(f'<path d="M{f(hl[0]-h*0.08)},{f(hl[1]-h*0.07)} L{f(hr[0]+h*0.08)},{f(hr[1]-h*0.07)}" '
                 f'stroke="#2a3050" stroke-width="{f(h*0.02)}" opacity="0.7"/>')
    limb(f"sh_{front}", f"el_{front}", f"ha_{front}", coat or shirt, sw)
    o.append(f'<circle cx="{f(P["ha_"+front][0])}" cy="{f(P["ha_"+front][1])}" r="{f(h*0.033)}" fill="{skin}" '
             f'stroke="{INK}" stroke-width="0.4"/>')
    # neck and head
    hx, hy = P["head"]
    rr = h * 0.062
    o.append(f'<path d="M{f(P["neck"][0])},{f(P["neck"][1])} L{f(hx)},{f(hy)}" stroke="{skin}" stroke-width="{f(h*0.05)}"/>')
    o.append(f'<ellipse cx="{f(hx)}" cy="{f(hy)}" rx="{f(rr*0.85)}" ry="{f(rr)}" fill="{skin}" stroke="{INK}" stroke-width="0.5"/>')
    o.append(f'<path d="M{f(hx - face*rr*0.85)},{f(hy - rr*0.3)} a{f(rr*0.85)},{f(rr)} 0 0 0 {f(face*rr*1.2)},{f(rr*0.95)}" '
             f'fill="none" stroke="{shade(skin, 0.6)}" stroke-width="{f(rr*0.45)}" opacity="0.9"/>')  # hair, shadowed cheek
    o.append(f'<circle cx="{f(hx + face*rr*0.82)}" cy="{f(hy + rr*0.1)}" r="{f(rr*0.18)}" fill="{skin}"/>')  # nose
    if hat == "straw":
        o.append(f'<path d="M{f(hx-rr*0.95)},{f(hy-rr*0.5)} Q{f(hx-rr*0.85)},{f(hy-rr*2.1)} {f(hx)},{f(hy-rr*2)} '
                 f'Q{f(hx+rr*0.85)},{f(hy-rr*2.1)} {f(hx+rr*0.95)},{f(hy-rr*0.5)}Z" fill="{hatc}" stroke="{INK}" stroke-width="0.5"/>')
        o.append(f'<path d="M{f(hx-rr*0.92)},{f(hy-rr*0.85)} L{f(hx+rr*0.92)},{f(hy-rr*0.85)}" stroke="#3a2a1a" stroke-width="{f(rr*0.35)}"/>')
        o.append(f'<ellipse cx="{f(hx)}" cy="{f(hy - rr*0.5)}" rx="{f(rr*2.4)}" ry="{f(rr*0.5)}" fill="{hatc}" stroke="{INK}" stroke-width="0.5"/>')
        o.append(f'<ellipse cx="{f(hx+rr*0.6)}" cy="{f(hy - rr*0.4)}" rx="{f(rr*1.6)}" ry="{f(rr*0.3)}" fill="{shade(hatc, 0.8)}"/>')
    elif hat == "top":
        o.append(f'<ellipse cx="{f(hx)}" cy="{f(hy - rr*0.7)}" rx="{f(rr*1.6)}" ry="{f(rr*0.35)}" fill="#2b2520"/>')
        o.append(f'<path d="M{f(hx-rr*0.85)},{f(hy-rr*0.7)} L{f(hx-rr*0.95)},{f(hy-rr*2.6)} L{f(hx+rr*0.95)},{f(hy-rr*2.6)} '
                 f'L{f(hx+rr*0.85)},{f(hy-rr*0.7)}Z" fill="#2b2520"/>')
        o.append(f'<path d="M{f(hx-rr*0.6)},{f(hy-rr*2.4)} L{f(hx-rr*0.5)},{f(hy-rr*0.9)}" stroke="#6a625a" stroke-width="{f(rr*0.3)}"/>')
    return "\n".join(o)


STAND = dict(head=(0.02, -0.93), neck=(0.01, -0.85), sh_l=(-0.08, -0.81), sh_r=(0.1, -0.81),
             el_l=(-0.11, -0.64), el_r=(0.13, -0.64), ha_l=(-0.1, -0.49), ha_r=(0.14, -0.49),
             hip_l=(-0.05, -0.5), hip_r=(0.06, -0.5), kn_l=(-0.06, -0.26), kn_r=(0.07, -0.26),
             ft_l=(-0.07, 0), ft_r=(0.08, 0))


def pose(**kw):
    p = dict(STAND)
    p.update(kw)
    return p


# ---------------------------------------------------------------- scene
add(svg_open(W, H))
add("<defs>" + "".join(defs) + "</defs>")

# paper
add('<rect id="paper" width="100%" height="100%" fill="#f4ecd8"/>')

# sky: a graded wash with a few soft clouds left in the white of the paper
layer("w1", f'<rect x="-10" y="-10" width="{W+20}" height="250" fill="url(#sky)" opacity="0.85"/>', gid="sky")
clouds = "".join(f'<path d="{blob(cx, cy, rx, ry, 10, 0.3)}" fill="#fbf6ea"/>'
                 for cx, cy, rx, ry in [(140, 40, 60, 14), (190, 55, 45, 10), (330, 30, 70, 13), (420, 62, 50, 9)])
cloud_shadow = "".join(f'<path d="{blob(cx + 6, cy + ry * 0.6, rx * 0.8, ry * 0.45, 9, 0.3)}" fill="#8d9bb0"/>'
                       for cx, cy, rx, ry in [(140, 40, 60, 14), (190, 55, 45, 10), (330, 30, 70, 13), (420, 62, 50, 9)])
layer("w1", clouds, blend="normal", opacity=0.75, gid="clouds")
layer("w1", cloud_shadow, opacity=0.35, gid="cloud-shadows")

# far mountains: two cool washes, the farther paler
m1 = [(-10, 150), (30, 128), (70, 136), (120, 104), (160, 112), (205, 92), (250, 106), (300, 96), (345, 118),
      (395, 100), (440, 120), (490, 108), (550, 126), (550, 220), (-10, 220)]
m2 = [(-10, 170), (50, 150), (100, 160), (150, 138), (210, 152), (260, 140), (320, 156), (380, 136), (430, 150),
      (480, 142), (550, 156), (550, 230), (-10, 230)]
layer("w1", f'<polygon points="{pts(m1)}" fill="#9fb0c4" opacity="0.7"/>'
            f'<polygon points="{pts(m2)}" fill="#7f9a8c" opacity="0.75"/>', gid="mountains")

# distant forest line behind the clearing
fl = "".join(f'<path d="{blob(x, 186 + rng.uniform(-8, 4), rng.uniform(14, 24), rng.uniform(10, 22), 8, 0.3)}" '
             f'fill="{rng.choice(["#86a363", "#6f9158", "#9bb06c", "#7a9a5a"])}" opacity="0.8"/>' for x in range(-10, 560, 17))
layer("w2", fl + '<rect x="-10" y="190" width="560" height="24" fill="#7b9a5a" opacity="0.8"/>', gid="far-forest")
fl2 = "".join(f'<path d="{blob(x, 200 + rng.uniform(-3, 3), rng.uniform(8, 14), rng.uniform(5, 9), 7, 0.3)}" '
              f'fill="#4f7242" opacity="0.6"/>' for x in range(-10, 560, 13))
layer("w3", fl2, gid="forest-edge")


# clearing: the ground, lighter in the middle where the sun falls
ground = (f'<path d="M-10,205 Q120,198 270,204 T550,202 L550,400 L-10,400Z" fill="url(#ground)" opacity="0.85"/>'
          f'<path d="{blob(290, 292, 200, 62, 14, 0.2)}" fill="#efe0ae" opacity="0.75"/>'
          + "".join(f'<path d="{blob(x, y, rx, ry, 10, 0.3)}" fill="{c}" opacity="0.45"/>' for x, y, rx, ry, c in
                    [(60, 360, 120, 30, "#6f7a3a"), (470, 370, 140, 26, "#6f7a3a"), (300, 380, 160, 16, "#8a6a3e"),
                     (420, 225, 90, 10, "#8ea05a"), (120, 228, 80, 10, "#8ea05a")]))
layer("w1", ground, gid="ground")
# strokes of the dry brush across the ground, and a few tufts of grass near the edges
strokes = []
for _ in range(70):
    gx, gy = rng.uniform(-20, W), rng.uniform(212, H)
    L = rng.uniform(10, 40) * (0.5 + (gy - 200) / 200)
    strokes.append(f'<path d="M{f(gx)},{f(gy)} q{f(L/2)},{f(rng.uniform(-2, 2))} {f(L)},{f(rng.uniform(-1, 1))}" '
                   f'stroke="{rng.choice(["#9a8450", "#8c8a4a", "#a8925c"])}" stroke-width="{f(rng.uniform(0.8, 2))}" '
                   f'fill="none" opacity="0.5" stroke-linecap="round"/>')
for _ in range(90):
    gx = rng.choice([rng.uniform(0, 150), rng.uniform(380, W), rng.uniform(0, W)])
    gy = rng.uniform(330, H) if rng.random() < 0.6 else rng.uniform(212, H)
    s = 0.5 + (gy - 200) / 160
    col = rng.choice(["#5f7434", "#71803e", "#546a30"])
    for k in range(4):
        a = rng.uniform(-0.8, 0.8)
        strokes.append(f'<path d="M{f(gx + k)},{f(gy)} q{f(a*2*s)},{f(-4*s)} {f(a*5*s)},{f(-6*s - rng.uniform(0, 3))}" '
                       f'stroke="{col}" stroke-width="{f(0.6*s)}" fill="none"/>')
layer("w4", "".join(strokes), gid="grass")


# ---- trees framing the clearing
def tree(cx, base, height, spread, greens, seed=0):
    """A broad forest tree: a trunk that forks into branches, each carrying a clump of leaves."""
    r = random.Random(seed)
    trunk, shade_, mid, light_ = [], [], [], []
    fork = (cx + r.uniform(-4, 4), base - height * 0.45)
    trunk.append(f'<path d="M{f(cx - 7)},{f(base)} Q{f(cx - 4)},{f(base - height*0.25)} {f(fork[0] - 3)},{f(fork[1])} '
                 f'L{f(fork[0] + 3)},{f(fork[1])} Q{f(cx + 4)},{f(base - height*0.25)} {f(cx + 9)},{f(base)}Z" fill="#6e5238"/>')
    trunk.append(f'<path d="M{f(cx + 2)},{f(base)} Q{f(cx + 4)},{f(base - height*0.25)} {f(fork[0] + 2)},{f(fork[1])}" '
                 f'stroke="#3c2a1c" stroke-width="3" fill="none" opacity="0.6"/>')
    for k in range(6):
        a = -math.pi / 2 + (k - 2.5) * 0.42 + r.uniform(-0.1, 0.1)
        L = height * r.uniform(0.3, 0.5)
        ex, ey = fork[0] + math.cos(a) * L * spread / 60, fork[1] + math.sin(a) * L
        trunk.append(f'<path d="M{f(fork[0])},{f(fork[1])} Q{f((fork[0]+ex)/2)},{f(fork[1] - L*0.3)} {f(ex)},{f(ey)}" '
                     f'stroke="#5e4530" stroke-width="{f(r.uniform(2, 3.5))}" fill="none" stroke-linecap="round"/>')
        for j in range(7):
            bx, by = ex + r.uniform(-22, 22) * spread / 60, ey + r.uniform(-14, 10)
            rx, ry = r.uniform(10, 18), r.uniform(7, 12)
            shade_.append(f'<path d="{blob(bx + 4, by + 4, rx, ry, 8, 0.35, r)}" fill="{greens[2]}"/>')
            mid.append(f'<path d="{blob(bx, by, rx * 0.9, ry * 0.85, 8, 0.35, r)}" fill="{r.choice(greens[:2])}" opacity="0.8"/>')
            if r.random() < 0.45:
                light_.append(f'<path d="{blob(bx - 4, by - 4, rx * 0.45, ry * 0.35, 7, 0.35, r)}" fill="{greens[3]}"/>')
    return "".join(trunk), "".join(shade_), "".join(mid), "".join(light_)


greens_l = ["#4f7d3f", "#3f6b3a", "#24452a", "#8fb060"]
greens_r = ["#5a8444", "#46733d", "#2a4b2e", "#97b565"]
parts = [[], [], [], []]
for cx, base, hgt, spr, sd, gr in [(100, 222, 160, 46, 2, greens_l), (470, 220, 150, 44, 5, greens_r),
                                   (28, 262, 240, 64, 1, greens_l), (512, 258, 236, 64, 4, greens_r)]:
    for i, p in enumerate(tree(cx, base, hgt, spr, gr, seed=sd)):
        parts[i].append(p)
# nearer trees last, so that they lie over the farther ones
for i, (fid, gid) in enumerate([("w3", "tree-trunks"), ("w2", "tree-shade"), ("w2", "tree-leaves"), ("w4", "tree-light")]):
    pass
layer("w3", "".join(parts[0][:2]), gid="far-tree-trunks")
layer("w2", "".join(parts[1][:2]) + "".join(parts[2][:2]), gid="far-tree-leaves")
layer("w4", "".join(parts[3][:2]), blend="normal", opacity=0.4, gid="far-tree-light")
layer("w3", "".join(parts[0][2:]), gid="tree-trunks")
layer("w2", "".join(parts[1][2:]) + "".join(parts[2][2:]), gid="tree-leaves")
layer("w4", "".join(parts[3][2:]), blend="normal", opacity=0.4, gid="tree-light")


def yarumo(cx, base, height, seed=0):
    """A yarumo: a slim pale trunk with candelabra branches ending in rosettes of silvery hand-shaped leaves."""
    r = random.Random(seed)
    trunk = [f'<path d="M{f(cx)},{f(base)} Q{f(cx+3)},{f(base-height*0.5)} {f(cx+1)},{f(base-height*0.72)}" '
             f'stroke="#d7d0bc" stroke-width="3.4" fill="none"/>'
             f'<path d="M{f(cx+1.2)},{f(base)} Q{f(cx+4.2)},{f(base-height*0.5)} {f(cx+2.2)},{f(base-height*0.72)}" '
             f'stroke="#8d8674" stroke-width="1.2" fill="none"/>']
    leaves, shade_ = [], []
    top = (cx + 1, base - height * 0.72)
    for dx, dy in [(-24, -20), (22, -16), (-4, -30), (34, 2), (-34, 4)]:
        ex, ey = top[0] + dx, top[1] + dy
        trunk.append(f'<path d="M{f(top[0])},{f(top[1])} Q{f(top[0]+dx*0.2)},{f(ey)} {f(ex)},{f(ey)}" '
                     f'stroke="#c9c2ae" stroke-width="1.8" fill="none"/>')
        for j in range(7):  # the rosette of leaves, drooping like umbrellas
            a = -math.pi / 2 + (j - 3) * 0.5
            lx, ly = ex + math.cos(a) * 9, ey + math.sin(a) * 4 + 6
            shade_.append(f'<path d="{blob(lx + 1.5, ly + 2.5, 6.5, 2.6, 6, 0.4, r)}" fill="#4e6b4c"/>')
            leaves.append(f'<path d="{blob(lx, ly, 7, 3.4, 7, 0.4, r)}" fill="{r.choice(["#a3b59c", "#8fa588", "#b6c4ae"])}"/>')
    return "".join(trunk), "".join(shade_), "".join(leaves)


# palms and yarumos at the back of the clearing
def palm(cx, base, height, lean, seed):
    r = random.Random(seed)
    tx, ty = cx + lean, base - height
    s = (f'<path d="M{f(cx)},{f(base)} Q{f(cx+lean*0.2)},{f(base-height*0.6)} {f(tx)},{f(ty)}" stroke="#9a8a6c" '
         f'stroke-width="2.6" fill="none"/>')
    for k in range(11):
        a = math.pi * 1.05 + k * math.pi / 10 + r.uniform(-0.1, 0.1)
        L = r.uniform(20, 28)
        ex, ey = tx + math.cos(a) * L, ty + math.sin(a) * L * 0.45 + 12
        mx, my = tx + math.cos(a) * L * 0.55, ty - 5 + math.sin(a) * 4
        s += (f'<path d="M{f(tx)},{f(ty)} Q{f(mx)},{f(my)} {f(ex)},{f(ey)}" stroke="{r.choice(["#4f7a3c", "#5f8a48", "#446c36"])}" '
              f'stroke-width="2.6" fill="none" stroke-linecap="round" stroke-dasharray="2.4 0.9"/>')
    return s


layer("w3", palm(205, 206, 92, -6, 1) + palm(232, 206, 70, 8, 2) + palm(336, 204, 84, -4, 3), gid="palms")
yt, ys, yl = [], [], []
for cx, base, hgt, sd in [(150, 210, 112, 7), (420, 208, 118, 8), (384, 206, 80, 9)]:
    a, b, c = yarumo(cx, base, hgt, sd)
    yt.append(a); ys.append(b); yl.append(c)
layer("w4", "".join(yt), gid="yarumo-trunks")
layer("w3", "".join(ys), opacity=0.7, gid="yarumo-shade")
layer("w3", "".join(yl), blend="normal", opacity=0.9, gid="yarumo-leaves")

# ---- the camp
# cast shadows on the ground (light from the upper left)
sh = ("".join(f'<path d="{blob(x, y, rx, ry, 10, 0.15)}" fill="#6b5a3a"/>'
              for x, y, rx, ry in [(266, 284, 84, 10), (432, 262, 48, 8), (96, 352, 44, 7), (206, 337, 30, 5),
                                   (480, 302, 40, 6), (530, 372, 30, 5), (365, 300, 18, 4), (432, 320, 24, 4),
                                   (268, 336, 22, 4), (62, 232, 40, 6), (480, 228, 40, 6)]))
layer("w2", sh, opacity=0.5, gid="shadows")

# the thatched shelter behind the tents, with a hammock slung in its shade
ramada = ('<polygon points="300,196 360,190 394,222 318,231" fill="#c09858"/>'
          '<polygon points="318,231 394,222 394,227 318,236" fill="#6d5430"/>'
          '<polygon points="322,236 392,228 392,262 322,266" fill="#3d3424" opacity="0.35"/>'
          '<path d="M322,234 L322,266 M390,226 L390,258 M306,202 L306,250" stroke="#5a3f24" stroke-width="2.4"/>')
layer("w3", ramada, gid="ramada")
thatch = "".join(f'<path d="M{f(300+i*4.6)},{f(196-i*0.45)} l{f(18+rng.uniform(-3,3))},{f(35)}" '
                 f'stroke="#7a5a2e" stroke-width="0.7"/>' for i in range(14))
layer("w4", thatch + '<path d="M322,242 Q352,260 390,238" stroke="#c8553a" stroke-width="3.2" fill="none"/>'
      '<path d="M322,244 Q352,262 390,240" stroke="#e8c050" stroke-width="0.8" fill="none"/>', gid="thatch")

# the big tent: a ridge tent of white canvas, its front flaps tied open on the dark inside
tent = ('<polygon points="168,282 218,212 300,205 340,274" fill="#f8f3e6"/>'
        '<polygon points="218,212 300,205 340,274 252,283" fill="#bcc0c6"/>'      # the roof side away from the light
        '<polygon points="168,282 218,212 252,283" fill="#f8f3e6"/>'              # the front, in the sun
        '<polygon points="196,283 218,216 240,283" fill="#3a3226"/>'              # the opening
        '<polygon points="168,282 218,212 196,283" fill="#efe6cf"/>'              # the flap folded back
        '<polygon points="218,216 240,283 250,283 222,214" fill="#dcd2bb"/>'
        '<path d="M228,211 L266,278 M242,210 L282,277 M256,208 L298,276 M270,207 L312,275 M284,206 L326,274" '
        'stroke="#a4a8ae" stroke-width="0.6"/>')                                    # the seams of the canvas
add(f'<g id="tent" filter="url(#wf)">{tent}</g>')
# the small tent at the right
tent2 = ('<polygon points="384,262 410,222 452,220 472,258" fill="#f8f3e6"/>'
         '<polygon points="410,222 452,220 472,258 424,263" fill="#bfc2c4"/>'
         '<polygon points="394,262 410,225 420,262" fill="#463a2a"/>')
add(f'<g id="tent2" filter="url(#wf)">{tent2}</g>')

# baggage: leather trunks, a crate, rolled bedding and baskets
bag = []
for x, y, w_, h_, col in [(44, 324, 44, 26, "#7a4a2a"), (118, 300, 28, 16, "#8b5a32"), (126, 288, 22, 13, "#5f3c22"),
                          (352, 282, 26, 16, "#7b5030"), (372, 288, 18, 12, "#a07a48"), (150, 268, 18, 12, "#6a4428")]:
    bag.append(f'<rect x="{x}" y="{y}" width="{w_}" height="{h_}" fill="{col}" stroke="{INK}" stroke-width="0.6"/>')
    bag.append(f'<rect x="{x}" y="{y}" width="{w_}" height="{f(h_*0.28)}" fill="{shade(col, 1.25)}"/>')  # the lit lid
    bag.append(f'<rect x="{f(x + w_*0.75)}" y="{y}" width="{f(w_*0.25)}" height="{h_}" fill="{shade(col, 0.6)}"/>')
    bag.append(f'<path d="M{f(x + w_*0.25)},{y} v{h_} M{f(x + w_*0.55)},{y} v{h_}" stroke="#d9b070" stroke-width="0.8"/>')
bag.append(f'<path d="{blob(104, 318, 14, 8, 8, 0.12)}" fill="#c9b388" stroke="{INK}" stroke-width="0.5"/>')  # bedding rolls
bag.append(f'<path d="{blob(108, 322, 5, 7, 8, 0.1)}" fill="#a38a5c"/>')
bag.append('<path d="M97,313 l14,10 M101,311 l12,9" stroke="#6a4a2a" stroke-width="0.9"/>')
bag.append('<path d="M326,300 q11,-16 24,0 z" fill="#b07c40" stroke="#5a3a1a" stroke-width="0.5"/>')  # a basket of provisions
bag.append('<path d="M329,296 h19 M331,292 h15" stroke="#7a5226" stroke-width="0.6"/>')
bag.append('<ellipse cx="338" cy="285" rx="5" ry="3.5" fill="#6e8a38"/><ellipse cx="344" cy="287" rx="4" ry="3" fill="#d0a030"/>')
bag.append('<path d="M142,320 q6,-12 16,-4 q6,2 4,8 z" fill="#7a5230" stroke="#3a2616" stroke-width="0.5"/>')  # a saddle
add(f'<g id="baggage" filter="url(#wf)">{"".join(bag)}</g>')

# the fire: stones, logs, flames, a pot hanging from a tripod of poles, and its smoke
add('<g id="fire-glow" style="mix-blend-mode:screen" opacity="0.8">'
    '<ellipse cx="296" cy="318" rx="40" ry="16" fill="url(#fireglow)"/></g>')
fire = ('<path d="M274,324 l24,-6 M282,318 l26,6 M288,326 l20,-10" stroke="#4a2e1a" stroke-width="3.5" stroke-linecap="round"/>'
        + "".join(f'<ellipse cx="{x}" cy="{y}" rx="4.5" ry="2.8" fill="#8d8472" stroke="{INK}" stroke-width="0.4"/>'
                  for x, y in [(272, 326), (280, 329), (291, 330), (302, 329), (312, 326), (316, 322)]))
add(f'<g id="fire-wood" filter="url(#wf)">{fire}</g>')
flames = ('<path d="M285,320 q-2,-12 6,-20 q0,8 5,10 q2,-10 8,-14 q-2,10 4,14 q3,4 -1,10z" fill="#f09a2a"/>'
          '<path d="M291,320 q0,-8 5,-12 q1,6 4,8 q2,-4 4,-6 q0,6 0,10z" fill="#fce27a"/>')
layer("w4", flames, blend="normal", gid="flames")
smoke = ('<path d="M298,272 C292,240 312,220 302,190 C294,160 322,140 342,112 C352,98 372,92 384,70" stroke="#a8a8a8" '
         'stroke-width="24" fill="none" stroke-linecap="round" opacity="0.4"/>')
add(f'<g id="smoke" filter="url(#smoke)" style="mix-blend-mode:multiply">{smoke}</g>')
tripod = ('<path d="M278,330 L298,270 M318,330 L298,270 M294,332 L298,270" stroke="#4e3420" stroke-width="1.7"/>'
          '<path d="M298,270 L298,292" stroke="#2a2a2a" stroke-width="0.8"/>'
          '<path d="M289,292 h18 q0,12 -9,12 q-9,0 -9,-12z" fill="#2e2a26"/>'
          '<path d="M291,294 q2,7 6,8" stroke="#8a847a" stroke-width="1" fill="none"/>')
add(f'<g id="tripod" filter="url(#wf)">{tripod}</g>')

# a mule with its pack saddle, tied to the big tree on the right
mule = ('<g transform="translate(452,296) scale(0.95)">'
        '<path d="M8,-28 L6,0 M46,-30 L48,0" stroke="#3e3026" stroke-width="4" stroke-linecap="round"/>'  # far legs
        '<path d="M62,-44 q8,8 4,26" stroke="#3e2e22" stroke-width="2.4" fill="none"/>'  # tail
        '<path d="M2,-34 q-2,-16 14,-18 q22,-4 38,0 q10,3 10,14 q0,10 -8,12 q-20,5 -42,3 q-10,-1 -12,-11z" fill="#6e5a48" '
        'stroke="#3a2a1e" stroke-width="0.6"/>'
        '<path d="M8,-26 q24,4 48,-2 q6,-2 8,-10 q-4,10 -20,11 q-20,2 -36,1z" fill="#4e3e30"/>'  # belly in shadow
        '<path d="M14,-28 L15,0 M54,-30 L55,0" stroke="#5a483a" stroke-width="4.2" stroke-linecap="round"/>'  # near legs
        '<path d="M4,1 h5 M13,1 h5 M45,1 h5 M53,1 h5" stroke="#1e1812" stroke-width="2"/>'  # hooves
        '<path d="M6,-36 L16,-50 Q6,-58 -6,-62 L-12,-54 Q-2,-50 6,-36z" fill="#66523f" stroke="#3a2a1e" stroke-width="0.6"/>'  # neck
        '<path d="M-4,-65 q-12,2 -20,13 q-2,5 2,6 q7,0 11,-4 q7,-6 11,-8z" fill="#5e4a3a" stroke="#3a2a1e" stroke-width="0.6"/>'  # head
        '<path d="M-22,-48 q2,2 6,1" stroke="#2a2018" stroke-width="0.8" fill="none"/>'
        '<path d="M-6,-64 l2,-15 l3,4z M-10,-63 l-1,-15 l3,3z" fill="#4a3a2e" stroke="#2a1e16" stroke-width="0.4"/>'  # ears
        '<circle cx="-11" cy="-59" r="1" fill="#111"/>'
        '<path d="M14,-52 q16,-8 32,0 l0,14 q-16,-6 -32,0z" fill="#8b6b44" stroke="#3a2a1e" stroke-width="0.5"/>'  # pack saddle
        '<rect x="14" y="-68" width="15" height="17" fill="#b89a64" stroke="#3a2a1e" stroke-width="0.5"/>'
        '<rect x="30" y="-66" width="17" height="15" fill="#9a7a48" stroke="#3a2a1e" stroke-width="0.5"/>'
        '<rect x="24" y="-68" width="5" height="17" fill="#7a5e38"/><rect x="42" y="-66" width="5" height="15" fill="#6a4e2e"/>'
        '<path d="M14,-60 h33" stroke="#5a4026" stroke-width="0.8"/>'
        '<path d="M-14,-52 Q20,-70 62,-78" stroke="#7a6a4a" stroke-width="0.7" fill="none"/>'  # the halter rope to the tree
        '</g>')
add(f'<g id="mule" filter="url(#wf)">{mule}</g>')

# ---- the men at work
figs = []


def put(*a, **k):
    figs.append(figure(*a, **k))


# a gentleman of the commission writing in his notebook by the tent
put(158, 284, 56, pose(el_l=(0.1, -0.68), ha_l=(0.18, -0.7), el_r=(0.14, -0.64), ha_r=(0.22, -0.66)),
    coat="#3e3a30", trousers="#cfc6b0", skin="#d0a884", hat="straw", hatc="#ece0b4", face=1)
figs.append('<rect x="166" y="242" width="9" height="7" fill="#f6f1e4" stroke="#3e2e20" stroke-width="0.4" transform="rotate(-12 170 246)"/>')
# the man with the mallet, kneeling to drive in a peg of the tent
put(368, 302, 60, pose(hip_l=(-0.02, -0.36), hip_r=(0.04, -0.37), kn_l=(0.16, -0.32), ft_l=(0.18, 0),
                       kn_r=(-0.1, -0.03), ft_r=(-0.32, -0.02), sh_l=(0.1, -0.7), sh_r=(0.2, -0.68), neck=(0.18, -0.73),
                       head=(0.25, -0.8), el_l=(0.24, -0.9), ha_l=(0.3, -1.0), el_r=(0.32, -0.52), ha_r=(0.38, -0.36)),
    shirt="#f2ecdc", trousers="#d8cdb2", skin=SKIN[3], hat="straw", face=-1)
figs.append('<path d="M350,242 L355,254" stroke="#5a3a20" stroke-width="1.4"/>'
            '<rect x="343" y="236" width="11" height="7" fill="#7a5430" stroke="#3e2e20" stroke-width="0.4" transform="rotate(-25 348 239)"/>'
            '<path d="M345,302 L344,282" stroke="#6a4a2a" stroke-width="1.8"/>')
# a man in a ruana bringing firewood on his shoulder
figs.append('<path d="M372,279 L428,274 M374,283 L426,279 M376,275 L422,270" stroke="#6a4a2a" stroke-width="3.2" stroke-linecap="round"/>'
            '<path d="M372,279 L428,274" stroke="#9a7a52" stroke-width="1" />')
put(402, 338, 72, pose(head=(0.03, -0.93), el_l=(-0.02, -0.76), ha_l=(0.08, -0.84), el_r=(0.15, -0.62), ha_r=(0.12, -0.5),
                       kn_l=(0.1, -0.26), ft_l=(0.15, 0), kn_r=(-0.08, -0.25), ft_r=(-0.14, 0)),
    shirt="#eee7d4", trousers="#e2d8c2", skin=SKIN[0], hat="straw", ruana="#a8402c", face=-1)
# the surveyor at his instrument on a tripod, looking through it
put(184, 340, 80, pose(head=(0.08, -0.9), neck=(0.05, -0.83), sh_l=(-0.04, -0.8), sh_r=(0.1, -0.79),
                       el_l=(0.12, -0.72), el_r=(0.2, -0.7), ha_l=(0.22, -0.83), ha_r=(0.26, -0.8),
                       kn_l=(-0.09, -0.26), ft_l=(-0.14, 0)),
    coat="#5a4a38", trousers="#ccc3ae", skin="#c89a72", hat="straw", hatc="#e0cf9a", face=1)
figs.append('<path d="M212,340 L206,286 M206,286 L196,340 M206,286 L222,338" stroke="#4a3422" stroke-width="1.5"/>'
            '<rect x="198" y="273" width="20" height="8" rx="2" fill="#b08a3a" stroke="#3e2e20" stroke-width="0.5"/>'
            '<rect x="216" y="274" width="7" height="5" fill="#6a5020"/><circle cx="208" cy="283" r="2.5" fill="#8a6a2a"/>')
# a man crouching at the fire, fanning it with a fan of palm
put(262, 336, 66, pose(hip_l=(-0.06, -0.2), hip_r=(0.0, -0.2), kn_l=(0.14, -0.36), kn_r=(0.2, -0.33),
                       ft_l=(0.02, 0), ft_r=(0.1, 0), sh_l=(0.02, -0.68), sh_r=(0.16, -0.66), neck=(0.12, -0.72),
                       head=(0.2, -0.79), el_l=(0.22, -0.5), el_r=(0.3, -0.52), ha_l=(0.36, -0.42), ha_r=(0.4, -0.52)),
    shirt="#efe8d6", trousers="#e8e0cc", skin=SKIN[1], hat="straw", face=1)
figs.append('<path d="M288,302 l8,-8 l4,6z" fill="#c8a860" stroke="#5a4020" stroke-width="0.4"/>')
# the draughtsman of the commission, seated on a trunk, drawing on a board on his knees
put(66, 334, 82, pose(hip_l=(-0.04, -0.2), hip_r=(0.05, -0.2), kn_l=(0.22, -0.24), kn_r=(0.3, -0.22),
                      ft_l=(0.24, 0.15), ft_r=(0.34, 0.17), sh_l=(-0.04, -0.56), sh_r=(0.1, -0.55),
                      neck=(0.04, -0.6), head=(0.08, -0.68), el_l=(0.1, -0.36), el_r=(0.24, -0.4),
                      ha_l=(0.25, -0.36), ha_r=(0.32, -0.42)),
    coat="#2f3a4c", trousers="#d9d2bf", skin="#caa07c", hat="top", face=1)
figs.append('<polygon points="78,306 104,296 112,306 88,316" fill="#f7f3e6" stroke="#3e2e20" stroke-width="0.5"/>'
            '<polygon points="78,306 88,316 88,318 78,308" fill="#6b4a2a"/>'
            '<path d="M86,304 q6,-4 12,-2 q4,2 8,0" stroke="#7a6a58" stroke-width="0.5" fill="none"/>')  # his sketch
# a cargo-bearer coming in from the right under a load, leaning forward on his staff
put(506, 384, 92, pose(head=(0.09, -0.88), neck=(0.05, -0.8), sh_l=(-0.04, -0.78), sh_r=(0.1, -0.77),
                       el_l=(0.0, -0.6), ha_l=(0.08, -0.5), el_r=(0.18, -0.62), ha_r=(0.24, -0.56),
                       kn_l=(-0.05, -0.25), ft_l=(-0.12, 0), kn_r=(0.14, -0.27), ft_r=(0.18, 0)),
    shirt="#e9e2cf", trousers="#ddd3bc", skin=SKIN[4], hat="straw", face=-1, load="#a27c4c")
figs.append('<path d="M484,332 L472,386" stroke="#5a3a20" stroke-width="1.8"/>')
add(f'<g id="figures" filter="url(#wf)">{"".join(figs)}</g>')

# tent ropes and pegs
ropes = ('<path d="M218,212 L150,292 M300,205 L352,294 M168,282 L160,294 M340,274 L346,282 '
         'M410,222 L376,272 M452,220 L488,262" stroke="#7a6a50" stroke-width="0.6"/>'
         '<path d="M218,212 L218,283 M300,205 L300,278" stroke="#6a5234" stroke-width="1.1"/>'
         '<polygon points="168,282 218,212 300,205 340,274" fill="none" stroke="#6a5a46" stroke-width="0.6"/>'
         '<polygon points="384,262 410,222 452,220 472,258" fill="none" stroke="#6a5a46" stroke-width="0.6"/>'
         '<polygon points="300,196 360,190 394,222 318,231" fill="none" stroke="#5a4630" stroke-width="0.6"/>')
add(f'<g id="pencil" filter="url(#pencil)" opacity="0.8">{ropes}</g>')

# foreground plants at the lower corners, framing the scene
fg = []
for x0, y0, side in [(0, H, 1), (W, H, -1)]:
    for k in range(9):
        a = -math.pi / 2 + side * (0.2 + k * 0.13)
        L = rng.uniform(40, 70)
        ex, ey = x0 + math.cos(a) * L, y0 + math.sin(a) * L
        fg.append(f'<path d="M{x0},{y0} Q{f(x0 + math.cos(a) * L * 0.4 + side * 10)},{f(y0 + math.sin(a) * L * 0.8)} {f(ex)},{f(ey)}" '
                  f'stroke="{rng.choice(["#3f6a34", "#56803e", "#2f5a2e"])}" stroke-width="{f(rng.uniform(3, 5))}" '
                  f'fill="none" stroke-linecap="round" stroke-dasharray="4 1"/>')
layer("w3", "".join(fg), gid="foreground-plants")

# the fire's warm light on those nearest to it
add('<g id="fire-bloom" filter="url(#bloom)" style="mix-blend-mode:screen" opacity="0.45">'
    '<ellipse cx="292" cy="312" rx="20" ry="11" fill="#ffcf70"/></g>')

# the edge of the painted area, where the washes stop short of the sheet's border
add(f'<path id="unpainted-edge" fill="#f4ecd8" fill-rule="evenodd" filter="url(#edge)" '
    f'd="M-30,-30 H{W+30} V{H+30} H-30Z M7,6 H{W-7} V{H-6} H7Z"/>')
# grain of the paper over everything
add('<rect id="grain" width="100%" height="100%" fill="#fff" filter="url(#paper)" style="mix-blend-mode:multiply"/>')
add("</svg>")

write_svg(__file__, "\n".join(out) + "\n")
