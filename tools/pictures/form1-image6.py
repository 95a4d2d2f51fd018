#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form1-image6.svg: an illustration in the spirit of a colour photograph of a
station of today's Panama railway: a platform under its canopy beside a
passenger coach, travellers with their luggage, a conductor at the coach door
and a welcome sign hanging from the canopy.

The scene is drawn in one-point perspective towards the far end of the platform.

Run from anywhere: python3 form1-image6.py  (writes the SVG beside itself).
"""
import os
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
from svgkit import f, grey_grain, photo_finish, poly, svg_open, vignette, write_svg  # noqa: E402

W, H = 198, 208
VX, VY = 112.0, 98.0   # vanishing point, at the eye's height
out = []


def add(s):
    out.append(s)


def toward(p, t):
    """The point a fraction t of the way from p to the vanishing point."""
    return (p[0] + (VX - p[0]) * t, p[1] + (VY - p[1]) * t)


def depth_t(d):
    """How far along towards the vanishing point a thing d metres away lies (1 at infinity)."""
    return d / (d + 6.0)


def face(ps, fill, extra=""):
    add(svgkit.face(ps, fill, extra))


add(svg_open(W, H))
add(f"""<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5a95d0"/><stop offset="1" stop-color="#cfe3ee"/></linearGradient>
<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b9b4aa"/><stop offset="1" stop-color="#d9d4ca"/></linearGradient>
<linearGradient id="coach" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#eef1f3"/><stop offset="0.55" stop-color="#c8ced4"/><stop offset="1" stop-color="#98a0a8"/></linearGradient>
<linearGradient id="window" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a9c4d2"/><stop offset="0.5" stop-color="#3e5566"/><stop offset="1" stop-color="#1e2a34"/></linearGradient>
<linearGradient id="canopy" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6f7a80"/><stop offset="1" stop-color="#9aa4a8"/></linearGradient>
{vignette(0.5, 0.5, 0.75, 0.6, 0.25)}
<filter id="soft" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="0.8"/></filter>
<filter id="grain" x="0" y="0" width="100%" height="100%">{grey_grain(1.1, 6, 0.07)}</filter>
</defs>""")

# ---------------------------------------------------------------- sky and the far end of the station
add(f'<rect width="{W}" height="{VY + 6}" fill="url(#sky)"/>')
add('<g id="far-end" filter="url(#soft)">')
add(f'<path d="M60,{VY + 2} Q90,{VY - 14} 120,{VY - 8} T190,{VY - 4} L190,{VY + 4} L60,{VY + 4}Z" fill="#6f9a64"/>')
for x, h_ in [(100, 26), (128, 20)]:  # two palms beyond the platform
    add(f'<path d="M{x},{VY} l1,-{h_}" stroke="#7a6a54" stroke-width="1.4"/>')
    for dx, dy in [(-9, 3), (9, 3), (-6, -3), (7, -4), (0, -6), (-10, 6), (10, 6)]:
        add(f'<path d="M{x + 1},{VY - h_} q{dx * 0.5},{dy - 3} {dx},{dy}" stroke="#3f7a3a" stroke-width="1.6" fill="none"/>')
add("</g>")

# ---------------------------------------------------------------- the station building along the right side
wall = [(W, 14), toward((W, 14), 0.86), toward((W, 176), 0.86), (W, 176)]
face(wall, "#efe3c8")
for d in (2.0, 5.0, 9.0, 15.0, 26.0):  # tall windows and doors, darker the deeper they lie
    t0, t1 = depth_t(d), depth_t(d + 1.6)
    a, b = toward((W, 70), t0), toward((W, 70), t1)
    c, e = toward((W, 168), t1), toward((W, 168), t0)
    face([a, b, c, e], "#5a4a3e")
    face([a, b, toward((W, 80), t1), toward((W, 80), t0)], "#8fa8b8", 'opacity="0.6"')
face([(W, 150), toward((W, 150), 0.86), toward((W, 176), 0.86), (W, 176)], "#c9b48e")   # the skirting of the wall

# ---------------------------------------------------------------- the platform floor and the canopy over it
floor = [(34, H), toward((34, H), 0.9), toward((W, H), 0.9), (W, H), (W, 176), toward((W, 176), 0.86)]
face([(30, H), toward((30, H), 0.92), toward((W + 40, H), 0.92), (W + 40, H)], "url(#floor)")
for d in (1.0, 2.5, 4.5, 7.0, 10.0, 14.0, 20.0, 30.0):  # joints of the paving
    t = depth_t(d)
    a, b = toward((30, H), t), toward((W + 40, H), t)
    add(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="#9a958c" stroke-width="0.5"/>')
a, b = toward((46, H), 0.0), toward((46, H), 0.92)
c, e = toward((40, H), 0.92), toward((40, H), 0.0)
face([a, b, c, e], "#f2c230")   # the yellow safety line along the edge
face([(30, H), toward((30, H), 0.92), toward((26, H), 0.92), (20, H)], "#8a857c")   # the platform's edge
canopy = [(44, 0), (W, 0), (W, 14), toward((W, 14), 0.86), toward((44, 0), 0.86)]
face(canopy, "url(#canopy)")
for d in (1.5, 4.0, 8.0, 14.0, 24.0):  # its beams
    t = depth_t(d)
    a, b = toward((44, 0), t), toward((W, 0), t)
    add(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="#4e585e" stroke-width="{f(2.2 * (1 - t) + 0.4)}"/>')
for d in (3.0, 9.0, 20.0):  # the columns along the platform, in green paint
    t = depth_t(d)
    top, bot = toward((150, 0), t), toward((150, H), t)
    add(f'<path d="M{f(top[0])},{f(top[1])} L{f(bot[0])},{f(bot[1])}" stroke="#2f6a4a" stroke-width="{f(5 * (1 - t) + 0.6)}"/>')
# lamps under the canopy
for d in (2.0, 6.0, 13.0):
    t = depth_t(d)
    x, y = toward((110, 10), t)
    add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(5 * (1 - t) + 1)}" ry="{f(1.6 * (1 - t) + 0.5)}" fill="#fff6d8"/>')

# ---------------------------------------------------------------- the coach along the left side
near_top, near_bot = (0, 20), (0, 186)
far_t = 0.8
face([near_top, toward(near_top, far_t), toward(near_bot, far_t), near_bot], "url(#coach)")
face([toward((0, 20), 0), toward((0, 20), far_t), toward((0, 4), far_t), (0, 4)], "#a9b0b6")        # the edge of the roof
face([toward((0, 128), 0), toward((0, 128), far_t), toward((0, 138), far_t), toward((0, 138), 0)], "#1f4f8a")  # blue band
face([toward((0, 150), 0), toward((0, 150), far_t), toward((0, 153), far_t), toward((0, 153), 0)], "#1f4f8a")
for d0 in (0.0, 1.9, 3.8, 9.5, 11.4, 13.3, 15.2, 17.1, 19.0):  # the windows along the coach
    t0, t1 = depth_t(d0 + 0.2), depth_t(d0 + 1.6)
    face([toward((0, 60), t0), toward((0, 60), t1), toward((0, 118), t1), toward((0, 118), t0)], "url(#window)")
# the open door, the conductor's step, and the coach's underframe in shadow
t0, t1 = depth_t(5.9), depth_t(7.2)
face([toward((0, 44), t0), toward((0, 44), t1), toward((0, 182), t1), toward((0, 182), t0)], "#3a4248")
face([toward((0, 50), t0), toward((0, 50), t1), toward((0, 120), t1), toward((0, 120), t0)], "#c8b48a", 'opacity="0.5"')
face([toward((0, 186), 0), toward((0, 186), far_t), toward((0, 196), far_t), toward((0, 196), 0)], "#2a2e32")


# ---------------------------------------------------------------- people
def person(x, y, h, top, legs, skin, face_dir=1, hair="#2a1e16", cap=None, bag=None, dress=False, arm_out=0.0):
    """A traveller of height h standing with his feet at (x, y), seen from the front or three-quarters."""
    s = h / 100.0
    o = []
    # legs (trousers), or the hem of a dress
    if dress:
        o.append(f'<path d="M{f(x - 9 * s)},{f(y - 56 * s)} L{f(x + 9 * s)},{f(y - 56 * s)} L{f(x + 12 * s)},{f(y - 22 * s)} L{f(x - 12 * s)},{f(y - 22 * s)}Z" fill="{top}"/>')
        o.append(f'<path d="M{f(x - 5 * s)},{f(y - 22 * s)} L{f(x - 5 * s)},{f(y - 2 * s)} M{f(x + 5 * s)},{f(y - 22 * s)} L{f(x + 5 * s)},{f(y - 2 * s)}" stroke="{skin}" stroke-width="{f(5 * s)}"/>')
    else:
        o.append(f'<path d="M{f(x - 9 * s)},{f(y - 50 * s)} L{f(x + 9 * s)},{f(y - 50 * s)} L{f(x + 9 * s)},{f(y - 2 * s)} L{f(x + 2 * s)},{f(y - 2 * s)} '
                 f'L{f(x)},{f(y - 38 * s)} L{f(x - 2 * s)},{f(y - 2 * s)} L{f(x - 9 * s)},{f(y - 2 * s)}Z" fill="{legs}"/>')
        o.append(f'<path d="M{f(x + 2 * s)},{f(y - 46 * s)} L{f(x + 9 * s)},{f(y - 50 * s)} L{f(x + 9 * s)},{f(y - 2 * s)} L{f(x + 3 * s)},{f(y - 2 * s)}Z" fill="#000" opacity="0.18"/>')
    o.append(f'<ellipse cx="{f(x - 6 * s)}" cy="{f(y - 1.5 * s)}" rx="{f(5 * s)}" ry="{f(2.2 * s)}" fill="#2a2420"/>')
    o.append(f'<ellipse cx="{f(x + 6 * s)}" cy="{f(y - 1.5 * s)}" rx="{f(5 * s)}" ry="{f(2.2 * s)}" fill="#2a2420"/>')
    # body and arms
    if not dress:
        o.append(f'<path d="M{f(x - 12 * s)},{f(y - 82 * s)} Q{f(x)},{f(y - 86 * s)} {f(x + 12 * s)},{f(y - 82 * s)} L{f(x + 10 * s)},{f(y - 48 * s)} L{f(x - 10 * s)},{f(y - 48 * s)}Z" fill="{top}"/>')
    else:
        o.append(f'<path d="M{f(x - 11 * s)},{f(y - 82 * s)} Q{f(x)},{f(y - 86 * s)} {f(x + 11 * s)},{f(y - 82 * s)} L{f(x + 9 * s)},{f(y - 56 * s)} L{f(x - 9 * s)},{f(y - 56 * s)}Z" fill="{top}"/>')
    o.append(f'<path d="M{f(x + 3 * s)},{f(y - 84 * s)} Q{f(x + 12 * s)},{f(y - 82 * s)} {f(x + 11 * s)},{f(y - 48 * s)} L{f(x + 6 * s)},{f(y - 48 * s)}Z" fill="#000" opacity="0.15"/>')
    o.append(f'<path d="M{f(x - 12 * s)},{f(y - 80 * s)} L{f(x - 15 * s - arm_out * s)},{f(y - 52 * s)}" stroke="{top}" stroke-width="{f(6 * s)}" stroke-linecap="round"/>')
    o.append(f'<path d="M{f(x + 12 * s)},{f(y - 80 * s)} L{f(x + 15 * s)},{f(y - 52 * s)}" stroke="{top}" stroke-width="{f(6 * s)}" stroke-linecap="round"/>')
    o.append(f'<circle cx="{f(x - 15 * s - arm_out * s)}" cy="{f(y - 50 * s)}" r="{f(3 * s)}" fill="{skin}"/>')
    o.append(f'<circle cx="{f(x + 15 * s)}" cy="{f(y - 50 * s)}" r="{f(3 * s)}" fill="{skin}"/>')
    # head
    o.append(f'<path d="M{f(x - 2.5 * s)},{f(y - 88 * s)} h{f(5 * s)} v{f(5 * s)} h{f(-5 * s)}Z" fill="{skin}"/>')
    o.append(f'<ellipse cx="{f(x + face_dir * 1 * s)}" cy="{f(y - 94 * s)}" rx="{f(6.2 * s)}" ry="{f(7.4 * s)}" fill="{skin}"/>')
    o.append(f'<path d="M{f(x - 6.4 * s)},{f(y - 94 * s)} Q{f(x - 6 * s)},{f(y - 103 * s)} {f(x + face_dir * s)},{f(y - 102 * s)} '
             f'Q{f(x + 7 * s)},{f(y - 102 * s)} {f(x + 6.6 * s)},{f(y - 95 * s)} Q{f(x)},{f(y - 99 * s)} {f(x - 6.4 * s)},{f(y - 94 * s)}Z" fill="{hair}"/>')
    if cap:
        o.append(f'<path d="M{f(x - 7 * s)},{f(y - 97 * s)} L{f(x - 6 * s)},{f(y - 104 * s)} L{f(x + 7 * s)},{f(y - 104 * s)} L{f(x + 8 * s)},{f(y - 97 * s)}Z" fill="{cap}"/>')
        o.append(f'<path d="M{f(x - 8 * s)},{f(y - 97 * s)} h{f(17 * s)}" stroke="#111" stroke-width="{f(1.6 * s)}"/>')
    if bag == "suitcase":
        bx = x + 22 * s
        o.append(f'<path d="M{f(x + 15 * s)},{f(y - 50 * s)} L{f(bx)},{f(y - 40 * s)}" stroke="#333" stroke-width="{f(1.6 * s)}"/>')
        o.append(f'<rect x="{f(bx - 7 * s)}" y="{f(y - 40 * s)}" width="{f(15 * s)}" height="{f(36 * s)}" rx="{f(2 * s)}" fill="#b8322a"/>')
        o.append(f'<rect x="{f(bx + 3 * s)}" y="{f(y - 40 * s)}" width="{f(5 * s)}" height="{f(36 * s)}" fill="#000" opacity="0.2"/>')
        o.append(f'<circle cx="{f(bx - 4 * s)}" cy="{f(y - 2 * s)}" r="{f(2 * s)}" fill="#222"/><circle cx="{f(bx + 5 * s)}" cy="{f(y - 2 * s)}" r="{f(2 * s)}" fill="#222"/>')
    elif bag == "backpack":
        o.append(f'<path d="M{f(x - 14 * s)},{f(y - 82 * s)} L{f(x - 20 * s)},{f(y - 80 * s)} L{f(x - 20 * s)},{f(y - 52 * s)} L{f(x - 12 * s)},{f(y - 52 * s)}Z" fill="#2f6a3a"/>')
        o.append(f'<path d="M{f(x - 9 * s)},{f(y - 84 * s)} L{f(x - 5 * s)},{f(y - 60 * s)}" stroke="#1e4a28" stroke-width="{f(2.2 * s)}"/>')
    elif bag == "shoulder":
        o.append(f'<path d="M{f(x + 8 * s)},{f(y - 84 * s)} L{f(x - 10 * s)},{f(y - 56 * s)}" stroke="#5a3a22" stroke-width="{f(1.6 * s)}"/>')
        o.append(f'<rect x="{f(x - 16 * s)}" y="{f(y - 60 * s)}" width="{f(11 * s)}" height="{f(9 * s)}" rx="{f(1.5 * s)}" fill="#8a5a32"/>')
    # a soft shadow on the floor
    out.append(f'<ellipse cx="{f(x + 6 * s)}" cy="{f(y)}" rx="{f(16 * s)}" ry="{f(3 * s)}" fill="#000" opacity="0.18"/>')
    out.append("".join(o))


add('<g id="travellers">')
person(88, 118, 24, "#e8d44a", "#3a4a6a", "#8a5a3a")                      # far along: a woman in yellow
person(99, 120, 16, "#d84a3a", "#2a3a5a", "#c49a72")                      # and her child
person(116, 136, 38, "#f4f4f0", "#4a5a7a", "#6a4a32", bag="backpack")      # a young man with a backpack
person(58, 180, 58, "#1e3a6a", "#1e3a6a", "#a87a52", cap="#1e3a6a")        # the conductor at the coach door
person(150, 204, 84, "#2f8a9a", "#c9b89a", "#c49068", hair="#3a2a1e", dress=True, bag="suitcase", face_dir=-1)
person(84, 196, 62, "#e8e4da", "#6a5a4a", "#7a4e32", bag="shoulder")      # a man in a white guayabera
add("</g>")

# ---------------------------------------------------------------- the welcome sign, hanging from the canopy
sx, sy, sw, sh = 98, 26, 92, 20
add('<g id="welcome-sign">')
t = depth_t(3.0)
a = toward((110, 0), t)
add(f'<path d="M{sx + 12},{f(a[1])} V{sy} M{sx + sw - 12},{f(a[1])} V{sy}" stroke="#444" stroke-width="0.8"/>')
add(f'<rect x="{sx}" y="{sy}" width="{sw}" height="{sh}" rx="1.5" fill="#1f6a4a" stroke="#f4f4ee" stroke-width="1.2"/>')
add(f'<text x="{sx + sw / 2}" y="{sy + 14.2}" text-anchor="middle" font-family="DejaVu Sans, Liberation Sans, sans-serif" '
    f'font-weight="bold" font-size="11.5" fill="#ffffff" letter-spacing="0.3">BIENVENIDOS</text>')
add("</g>")

add(photo_finish(W, H, 0.05))
add("</svg>")

write_svg(__file__, "\n".join(out) + "\n")
