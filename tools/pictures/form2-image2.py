#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form2-image2.svg: the coat of arms of the United States of Colombia.

A red oval band carries the name of the country along its top and nine stars
along its bottom; inside it the condor with spread wings holds a laurel crown
and the ribbon with the motto, over the three-field shield and four national
flags crossed behind it.  The drawing is symmetric about the middle axis,
except for the condor's head, which looks to its right as in the arms."""
import math
import os
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, star, svg_open, write_svg  # noqa: E402

W, H = 478, 577
CX, CY = 239.0, 290.0
ORX, ORY = 232.0, 282.0     # outer edge of the band
IRX, IRY = 190.0, 240.0     # inner edge of the band
out = []


def add(s):
    out.append(s)


def mirror(group):
    """The same group, mirrored about the vertical axis of the arms."""
    return f'<g transform="translate({2 * CX:.0f},0) scale(-1,1)">{group}</g>'


# --- ellipse arc-length helpers (for the lettering and the stars) ---------
def ell_table(rx, ry, n=4000):
    """Cumulative arc length for t from -pi to pi."""
    ts, ss = [], []
    s = 0.0
    px, py = None, None
    for i in range(n + 1):
        t = -math.pi + 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        if px is not None:
            s += math.hypot(x - px, y - py)
        ts.append(t); ss.append(s)
        px, py = x, y
    return ts, ss


def t_at(ts, ss, s):
    lo, hi = 0, len(ss) - 1
    while hi - lo > 1:
        m = (lo + hi) // 2
        if ss[m] < s:
            lo = m
        else:
            hi = m
    k = (s - ss[lo]) / max(ss[hi] - ss[lo], 1e-9)
    return ts[lo] + k * (ts[hi] - ts[lo])


def s_at(ts, ss, t):
    i = int((t + math.pi) / (2 * math.pi) * (len(ts) - 1))
    return ss[max(0, min(i, len(ss) - 1))]


# ---------------------------------------------------------------- defs ----
add(f'''{svg_open(W, H)}
<!-- Escudo de los Estados Unidos de Colombia -->
<defs>
  <radialGradient id="field" cx="0.5" cy="0.45" r="0.6">
    <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#eef1f4"/>
  </radialGradient>
  <linearGradient id="band" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#d4202c"/><stop offset="1" stop-color="#b0141f"/>
  </linearGradient>
  <linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#fbe27a"/><stop offset="0.5" stop-color="#e0ac22"/><stop offset="1" stop-color="#b07c10"/>
  </linearGradient>
  <linearGradient id="goldV" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff0a0"/><stop offset="0.45" stop-color="#e8b52a"/><stop offset="1" stop-color="#a87412"/>
  </linearGradient>
  <linearGradient id="azure" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2f5cc0"/><stop offset="1" stop-color="#1a3a8c"/>
  </linearGradient>
  <linearGradient id="silver" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#e3e7ec"/><stop offset="1" stop-color="#c9ced6"/>
  </linearGradient>
  <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#4d86d0"/><stop offset="1" stop-color="#24539e"/>
  </linearGradient>
  <linearGradient id="land" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#5aa33c"/><stop offset="1" stop-color="#2f6d22"/>
  </linearGradient>
  <linearGradient id="plume" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3a3a40"/><stop offset="1" stop-color="#111114"/>
  </linearGradient>
  <radialGradient id="capRed" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#f04048"/><stop offset="1" stop-color="#a8101c"/>
  </radialGradient>
  <radialGradient id="pomeg" cx="0.35" cy="0.35" r="0.75">
    <stop offset="0" stop-color="#fff1a0"/><stop offset="0.55" stop-color="#e6ae26"/><stop offset="1" stop-color="#a8720e"/>
  </radialGradient>
  <linearGradient id="fold" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#000" stop-opacity="0.20"/>
    <stop offset="0.18" stop-color="#fff" stop-opacity="0.18"/>
    <stop offset="0.38" stop-color="#000" stop-opacity="0.18"/>
    <stop offset="0.6" stop-color="#fff" stop-opacity="0.16"/>
    <stop offset="0.8" stop-color="#000" stop-opacity="0.16"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0.10"/>
  </linearGradient>
  <filter id="soft" x="-10%" y="-10%" width="120%" height="120%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="2.2"/>
    <feOffset dx="1.5" dy="2.5" result="b"/>
    <feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
  <clipPath id="shieldClip"><path id="shieldPath" d="M148,212 H330 V385 C330,436 292,466 239,484 C186,466 148,436 148,385 Z"/></clipPath>
</defs>
<rect width="{W}" height="{H}" fill="#ffffff"/>
''')

# ---------------------------------------------------------- the band ----
add('<g id="band">')
add(f'<ellipse cx="{CX}" cy="{CY}" rx="{ORX}" ry="{ORY}" fill="url(#band)" stroke="#7c0a12" stroke-width="1.5"/>')
add(f'<ellipse cx="{CX}" cy="{CY}" rx="{ORX - 4}" ry="{ORY - 4}" fill="none" stroke="#e8b52a" stroke-width="2.2"/>')
add(f'<ellipse cx="{CX}" cy="{CY}" rx="{IRX}" ry="{IRY}" fill="url(#field)" stroke="#7c0a12" stroke-width="1.5"/>')
add(f'<ellipse cx="{CX}" cy="{CY}" rx="{IRX + 4}" ry="{IRY + 4}" fill="none" stroke="#e8b52a" stroke-width="2.2"/>')
add('</g>')

# the name of the country, letter by letter along the top of the band
TEXT = "ESTADOS UNIDOS DE COLOMBIA"
ADV = {"A": 722, "B": 667, "C": 722, "D": 722, "E": 667, "I": 389, "L": 667, "M": 944,
       "N": 722, "O": 778, "S": 556, "T": 667, "U": 722, " ": 250}
FS = 27.0
TRACK = 3.2
BRX, BRY = 201.0, 251.0           # baseline ellipse, so the capitals sit in the middle of the band
ts, ss = ell_table(BRX, BRY)
widths = [ADV[c] / 1000 * FS + TRACK for c in TEXT]
total = sum(widths) - TRACK
s_mid = s_at(ts, ss, -math.pi / 2)
s = s_mid - total / 2
add(f'<g id="name" font-family="Nimbus Roman" font-weight="bold" font-size="{FS}" fill="#f6d35a" stroke="#8a5a08" stroke-width="0.5" text-anchor="middle">')
for c, w in zip(TEXT, widths):
    sc = s + (w - TRACK) / 2
    t = t_at(ts, ss, sc)
    x, y = CX + BRX * math.cos(t), CY + BRY * math.sin(t)
    ang = math.degrees(math.atan2(BRY * math.cos(t), -BRX * math.sin(t)))
    if c != " ":
        add(f'<text transform="translate({x:.2f},{y:.2f}) rotate({ang:.2f})">{c}</text>')
    s += w
add('</g>')

# nine stars along the bottom of the band
mrx, mry = (ORX + IRX) / 2, (ORY + IRY) / 2
ts2, ss2 = ell_table(mrx, mry)
s_bot = s_at(ts2, ss2, math.pi / 2)
add('<g id="stars" fill="#ffffff" stroke="#8a0a14" stroke-width="0.6">')
for k in range(-4, 5):
    t = t_at(ts2, ss2, s_bot + k * 47.0)
    x, y = CX + mrx * math.cos(t), CY + mry * math.sin(t)
    ang = math.degrees(math.atan2(mry * math.cos(t), -mrx * math.sin(t)))
    add(f'<path d="{star(0, 0, 12.5)}" transform="translate({x:.2f},{y:.2f}) rotate({ang - 180:.2f})"/>')
add('</g>')


# ---------------------------------------------------------- the flags ----
def flag_poly(base, top, fly_dir, length, wave, phase, v0, v1, hoist, n=24):
    """Polygon of the part v0..v1 of a waving flag whose hoist runs along the
    staff from `top` (v=0) downwards, and whose fly points along fly_dir."""
    (bx, by), (tx, ty) = base, top
    sx, sy = bx - tx, by - ty
    L = math.hypot(sx, sy)
    sx, sy = sx / L, sy / L               # down the staff
    fx, fy = fly_dir

    def P(u, v):
        # point of the cloth: along the staff by v*hoist, along the fly by u*length,
        # the fly droops a little and waves across its length
        d = v * hoist + u * u * 10 + wave * math.sin(phase + u * 5.2) * u
        return (tx + sx * d + fx * u * length, ty + sy * d + fy * u * length)

    pts = [P(i / n, v0) for i in range(n + 1)] + [P(1 - i / n, v1) for i in range(n + 1)]
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"


def flag(base, top, fly_dir, length, wave, phase, hoist):
    g = []
    # staff, then the three bands of the cloth, then the folds
    g.append(f'<line x1="{f(base[0])}" y1="{f(base[1])}" x2="{f(top[0])}" y2="{f(top[1])}" stroke="#6b4519" stroke-width="4.2" stroke-linecap="round"/>')
    g.append(f'<line x1="{f(base[0])}" y1="{f(base[1])}" x2="{f(top[0])}" y2="{f(top[1])}" stroke="#a9773a" stroke-width="1.5" stroke-linecap="round"/>')
    for v0, v1, col in ((0, 0.5, "#fcd116"), (0.5, 0.75, "#1f4aa8"), (0.75, 1.0, "#ce1126")):
        g.append(f'<path d="{flag_poly(base, top, fly_dir, length, wave, phase, v0, v1, hoist)}" fill="{col}"/>')
    g.append(f'<path d="{flag_poly(base, top, fly_dir, length, wave, phase, 0, 1, hoist)}" fill="url(#fold)" stroke="#5a3a10" stroke-width="0.6"/>')
    # spear head
    tx, ty = top
    bx, by = base
    L = math.hypot(tx - bx, ty - by)
    ux, uy = (tx - bx) / L, (ty - by) / L
    px, py = -uy, ux
    tip = (tx + ux * 22, ty + uy * 22)
    g.append(f'<path d="M{f(tx + px * 2.5)},{f(ty + py * 2.5)} Q{f(tx + ux * 8 + px * 7)},{f(ty + uy * 8 + py * 7)} {f(tip[0])},{f(tip[1])} Q{f(tx + ux * 8 - px * 7)},{f(ty + uy * 8 - py * 7)} {f(tx - px * 2.5)},{f(ty - py * 2.5)} Z" fill="url(#gold)" stroke="#7a5208" stroke-width="0.7"/>')
    g.append(f'<ellipse cx="{f(tx)}" cy="{f(ty)}" rx="4.2" ry="2.6" transform="rotate({math.degrees(math.atan2(uy, ux)) + 90:.1f} {f(tx)} {f(ty)})" fill="url(#gold)" stroke="#7a5208" stroke-width="0.6"/>')
    return "".join(g)


left_flags = (flag((268, 500), (124, 178), (-0.985, 0.17), 60, 5, 0.4, 62)
              + flag((262, 506), (96, 262), (-0.99, 0.12), 44, 4, 1.6, 56))
add('<g id="flags" filter="url(#soft)">')
add(left_flags)
add(mirror(left_flags))
add('</g>')

# ---------------------------------------------------------- the shield ----
add('<g id="shield" filter="url(#soft)">')
add('<g clip-path="url(#shieldClip)">')
# chief: azure with the pomegranate between two cornucopias
add('<rect x="140" y="205" width="200" height="92" fill="url(#azure)"/>')
# fess: silver with the liberty cap on a lance
add('<rect x="140" y="297" width="200" height="84" fill="url(#silver)"/>')
# base: the isthmus between two seas
add('<rect x="140" y="381" width="200" height="110" fill="url(#sea)"/>')
add('<path d="M140,381 H340 V391 C300,386 280,396 262,390 C250,396 228,396 216,390 C198,396 178,386 140,391 Z" fill="#9ec4ec" opacity="0.6"/>')
# silver waves of the two seas
waves = []
for row, y in enumerate(range(404, 484, 13)):
    for x0 in (150 + (row % 2) * 7,):
        x = x0
        while x < 330:
            waves.append(f"M{x},{y} q3.5,-4 7,0 q3.5,4 7,0")
            x += 14
add(f'<path d="{" ".join(waves)}" fill="none" stroke="#e8f2ff" stroke-width="1.3" opacity="0.85"/>')
add('<path d="M206,381 C220,392 232,404 234,424 C236,446 222,468 214,492 H264 C256,468 242,446 244,424 C246,404 258,392 272,381 Z" fill="url(#land)" stroke="#24521a" stroke-width="0.8"/>')
add('<path d="M214,384 C226,394 234,406 237,424 M240,440 C236,456 232,470 228,490" fill="none" stroke="#9ad46c" stroke-width="1.4" opacity="0.8"/>')


def ship(x, y, s, flip):
    tr = f'translate({x},{y}) scale({-s if flip else s},{s})'
    return (f'<g transform="{tr}">'
            '<path d="M-16,0 H16 L11,7 H-12 Z" fill="#1a1a1a"/>'
            '<line x1="0" y1="0" x2="0" y2="-26" stroke="#3a2a18" stroke-width="1.3"/>'
            '<line x1="-8" y1="0" x2="-8" y2="-18" stroke="#3a2a18" stroke-width="1.1"/>'
            '<path d="M1,-24 C8,-20 10,-12 10,-4 H1 Z" fill="#ffffff" stroke="#777" stroke-width="0.5"/>'
            '<path d="M-1,-24 C-5,-18 -6,-10 -6,-4 H-1 Z" fill="#f4f4f4" stroke="#777" stroke-width="0.5"/>'
            '<path d="M-8,-17 C-12,-13 -13,-7 -13,-3 H-8 Z" fill="#f4f4f4" stroke="#777" stroke-width="0.5"/>'
            '<path d="M0,-26 l7,2 l-7,2 Z" fill="#ce1126"/>'
            '</g>')


add(ship(185, 424, 1.0, False))
add(ship(294, 424, 1.0, True))

# the pomegranate
add('<g id="granada">')
add('<path d="M239,226 C236,218 232,214 228,212" fill="none" stroke="#3f7a26" stroke-width="2"/>')
add('<path d="M236,222 C226,214 216,216 212,222 C220,226 230,226 236,222 Z" fill="#4e9a30" stroke="#2d5c1a" stroke-width="0.7"/>')
add('<path d="M242,222 C252,212 262,214 266,220 C258,226 248,226 242,222 Z" fill="#4e9a30" stroke="#2d5c1a" stroke-width="0.7"/>')
add('<circle cx="239" cy="252" r="23" fill="url(#pomeg)" stroke="#7a5208" stroke-width="1"/>')
add('<path d="M231,231 L234,224 L237,230 L239,222 L241,230 L244,224 L247,231 Z" fill="url(#gold)" stroke="#7a5208" stroke-width="0.8"/>')
add('<path d="M239,236 C247,244 249,256 239,270 C229,256 231,244 239,236 Z" fill="#9a1020" stroke="#6a0a12" stroke-width="0.8"/>')
seeds = []
for i, (dx, dy) in enumerate(((0, 242), (-3, 248), (3, 248), (0, 254), (-4, 256), (4, 256), (-2, 262), (2, 262), (0, 266))):
    seeds.append(f'<circle cx="{239 + dx}" cy="{dy}" r="1.9" fill="#e8303c"/>')
add("".join(seeds))
add('<ellipse cx="230" cy="243" rx="6" ry="4" fill="#fff" opacity="0.35" transform="rotate(-30 230 243)"/>')
add('</g>')


# the cornucopias (left one with gold coins, right one with fruit)
def horn():
    return ('<path d="M158,226 C150,250 166,276 196,280 C202,270 206,262 208,254 C188,256 172,246 158,226 Z" fill="url(#goldV)" stroke="#7a5208" stroke-width="1"/>'
            '<path d="M166,244 C170,252 176,258 186,262" fill="none" stroke="#8a5c0a" stroke-width="0.9"/>'
            '<path d="M162,236 C168,246 178,252 190,256" fill="none" stroke="#fff3b0" stroke-width="0.9" opacity="0.7"/>'
            '<path d="M174,262 C180,268 186,270 194,272" fill="none" stroke="#8a5c0a" stroke-width="0.9"/>'
            '<ellipse cx="202" cy="267" rx="5.5" ry="13" transform="rotate(28 202 267)" fill="#8a5c0a" stroke="#7a5208" stroke-width="1"/>')


add(horn())
coins = ''.join(f'<circle cx="{x}" cy="{y}" r="3.6" fill="url(#gold)" stroke="#7a5208" stroke-width="0.6"/>'
                for x, y in ((206, 262), (210, 270), (205, 276), (212, 280), (207, 287), (214, 289)))
add(coins)
add(mirror(horn()))
fruit = ('<circle cx="273" cy="262" r="5" fill="#e8402a"/><circle cx="268" cy="272" r="4.5" fill="#f2a022"/>'
         '<circle cx="276" cy="278" r="4" fill="#7cc23e"/><circle cx="266" cy="284" r="3.6" fill="#c81c3a"/>'
         '<path d="M272,257 c2,-5 6,-6 9,-5 c-2,3 -5,5 -9,5 Z" fill="#3f8a26"/>')
add(fruit)
# the liberty cap on its lance
add('<g id="gorro">')
add('<line x1="239" y1="372" x2="239" y2="318" stroke="#6b4519" stroke-width="3"/>')
add('<path d="M236,320 L239,304 L242,320 Z" fill="url(#gold)" stroke="#7a5208" stroke-width="0.6"/>')
add('<path d="M224,352 C222,334 230,320 244,318 C256,316 262,326 258,334 C256,330 252,328 250,330 C254,338 256,346 256,352 Z" fill="url(#capRed)" stroke="#6a0a12" stroke-width="1"/>')
add('<path d="M222,350 C232,356 248,356 258,350 L258,356 C248,362 232,362 222,356 Z" fill="#b8141f" stroke="#6a0a12" stroke-width="0.8"/>')
add('<path d="M230,334 C234,328 240,324 246,323" fill="none" stroke="#ff8a8a" stroke-width="1.4" opacity="0.7"/>')
add('</g>')
add('</g>')  # clip
# divisions and the gold border of the shield
add('<line x1="148" y1="297" x2="330" y2="297" stroke="#7a5208" stroke-width="1.4"/>')
add('<line x1="148" y1="381" x2="330" y2="381" stroke="#7a5208" stroke-width="1.4"/>')
add('<use href="#shieldPath" fill="none" stroke="url(#gold)" stroke-width="6"/>')
add('<use href="#shieldPath" fill="none" stroke="#7a5208" stroke-width="0.8"/>')
add('</g>')

# ---------------------------------------------------------- the condor ----
def feather(x, y, ang, length, width, fill, curve=0.12):
    """A long feather from (x, y) pointing at angle `ang` (degrees)."""
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    ex, ey = x + ux * length, y + uy * length
    c = curve * length
    return (f'<path d="M{f(x + px * width * 0.5)},{f(y + py * width * 0.5)} '
            f'C{f(x + ux * length * 0.5 + px * (width + c))},{f(y + uy * length * 0.5 + py * (width + c))} '
            f'{f(ex + px * width * 0.5 - ux * 6)},{f(ey + py * width * 0.5 - uy * 6)} {f(ex + px * c * 0.3)},{f(ey + py * c * 0.3)} '
            f'C{f(ex - px * width * 0.4 - ux * 8)},{f(ey - py * width * 0.4 - uy * 8)} '
            f'{f(x + ux * length * 0.5 - px * (width - c))},{f(y + uy * length * 0.5 - py * (width - c))} '
            f'{f(x - px * width * 0.5)},{f(y - py * width * 0.5)} Z" fill="{fill}" stroke="#000" stroke-width="0.6"/>'
            f'<path d="M{f(x)},{f(y)} Q{f(x + ux * length * 0.5 + px * c * 0.6)},{f(y + uy * length * 0.5 + py * c * 0.6)} '
            f'{f(ex - ux * 8 + px * c * 0.3)},{f(ey - uy * 8 + py * c * 0.3)}" fill="none" stroke="#6a6a72" stroke-width="0.7"/>')


def wing():
    g = []
    # primaries: the long fingered feathers, fanned from the hand of the wing
    prim = ((156, 90, 166, 70), (158, 97, 157, 74), (161, 104, 148, 77), (165, 111, 139, 78),
            (170, 118, 130, 77), (176, 125, 121, 74), (182, 131, 113, 70))
    for x, y, ang, ln in prim:
        g.append(feather(x, y, ang, ln, 11, "url(#plume)"))
    # secondaries along the trailing edge, each a little shorter towards the body
    for k in range(7):
        x, y = 184 + k * 6.0, 136 + k * 8.0
        g.append(feather(x, y, 112 - k * 3, 60 - k * 3, 13, "#1d1d22" if k % 2 else "#26262c", 0.05))
    # the arm of the wing with its coverts, over the bases of the flight feathers
    g.append('<path d="M232,170 C222,140 204,108 178,84 C168,76 158,74 150,80 C148,92 152,106 162,118 '
             'C178,136 196,162 214,192 C222,190 228,182 232,170 Z" fill="url(#plume)" stroke="#000" stroke-width="0.8"/>')
    # the pale band of the greater coverts, as the Andean condor has it
    g.append('<path d="M160,106 C176,122 196,148 214,180 C210,186 207,189 204,191 C188,164 170,140 154,120 Z" fill="#b9b6ae" stroke="#2a2a2a" stroke-width="0.6"/>')
    for k in range(6):
        x, y = 160 + k * 9, 112 + k * 13
        g.append(f'<path d="M{x},{y} c-3,5 -4,9 -3,13" stroke="#8a8780" stroke-width="0.9" fill="none"/>')
    # rows of small coverts near the leading edge
    for row in range(2):
        for k in range(6):
            x, y = 170 + k * 10 - row * 4, 92 + k * 13 + row * 12
            g.append(f'<path d="M{x},{y} q-6,3 -5,10" stroke="#5a5a62" stroke-width="0.8" fill="none"/>')
    g.append('<path d="M226,150 C214,124 196,100 176,86 C166,80 158,80 154,84" fill="none" stroke="#8d8d96" stroke-width="1.8"/>')
    return "".join(g)


add('<g id="condor" filter="url(#soft)" transform="translate(239,228) scale(0.9) translate(-239,-228)">')
add(wing())
add(mirror(wing()))
# body and legs
add('<path d="M218,168 C208,190 210,210 222,224 L256,224 C268,210 270,190 260,168 Z" fill="url(#plume)" stroke="#000" stroke-width="0.8"/>')
add('<path d="M226,186 q13,8 26,0 M224,200 q15,8 30,0" stroke="#55555c" stroke-width="0.9" fill="none"/>')
talon = ('<path d="M226,212 C222,216 221,220 222,224" stroke="#5c5c5c" stroke-width="5" fill="none" stroke-linecap="round"/>'
         '<path d="M214,222 c2,-4 7,-5 10,-2 M219,227 c2,-4 7,-4 9,-1 M225,228 c1,-3 5,-3 6,0" stroke="#2a2a2a" stroke-width="2" fill="none" stroke-linecap="round"/>')
add(talon)
add(mirror(talon))
# the white ruff at the base of the neck
ruff = ['<path d="M212,166 C214,150 228,144 239,144 C250,144 264,150 266,166 C256,176 222,176 212,166 Z" fill="#f7f5ef" stroke="#8a877e" stroke-width="0.8"/>']
for k in range(7):
    x = 218 + k * 7
    ruff.append(f'<path d="M{x},{160 + abs(k - 3)} q3,6 7,7" stroke="#bdb8ac" stroke-width="0.8" fill="none"/>')
add("".join(ruff))
# neck and head in profile, looking to its right: bare dark skin, comb, hooked ivory beak
add('<path d="M246,150 C248,134 244,120 236,110 C228,102 214,100 206,106 C202,110 202,116 206,118 '
    'C214,118 220,122 224,130 C226,138 228,146 230,152 Z" fill="#4e3c3a" stroke="#1c1210" stroke-width="0.9"/>')
add('<path d="M236,112 C232,106 226,104 220,104" fill="none" stroke="#7a6260" stroke-width="1.4"/>')
add('<path d="M208,104 C208,94 216,88 224,92 C228,94 228,100 224,104 C218,102 212,102 208,104 Z" fill="#7c3430" stroke="#341210" stroke-width="0.7"/>')
add('<path d="M206,106 C198,104 190,108 188,116 C188,120 190,122 192,122 C193,118 196,116 200,117 C203,118 205,119 207,118 Z" fill="#e6d7ae" stroke="#3e2e10" stroke-width="0.8"/>')
add('<path d="M190,116 C189,119 190,122 192,122 C192,119 193,117 195,116 Z" fill="#3a2a14"/>')
add('<circle cx="215" cy="110" r="2.3" fill="#d8b060" stroke="#2a1a08" stroke-width="0.5"/><circle cx="215.3" cy="110" r="1.1" fill="#000"/>')
add('<path d="M222,124 c4,3 6,8 6,14" stroke="#6e5654" stroke-width="0.8" fill="none"/>')
# the laurel crown hanging from the beak
wx, wy, wr = 193, 138, 14
leaves = [f'<circle cx="{wx}" cy="{wy}" r="{wr}" fill="none" stroke="#2f6a1e" stroke-width="1.8"/>']
for k in range(16):
    a = math.radians(-80 + k * 22.5)
    x, y = wx + wr * math.cos(a), wy + wr * math.sin(a)
    side = 1 if k % 2 else -1
    leaves.append(f'<ellipse cx="{x + side * 3 * math.cos(a):.1f}" cy="{y + side * 3 * math.sin(a):.1f}" rx="5.2" ry="2.2" '
                  f'transform="rotate({math.degrees(a) + 90 + side * 35:.1f} {x + side * 3 * math.cos(a):.1f} {y + side * 3 * math.sin(a):.1f})" '
                  'fill="#3f8f2c" stroke="#1f4f14" stroke-width="0.5"/>')
leaves.append(f'<circle cx="{wx + 2}" cy="{wy + 15}" r="2.2" fill="#c81c2a"/><circle cx="{wx - 3}" cy="{wy + 14}" r="2" fill="#c81c2a"/>')
add("".join(leaves))
add('</g>')

# ------------------------------------------------------- motto ribbon ----
add('<g id="lema" filter="url(#soft)">')
rib_l = ('<path d="M150,214 C160,206 170,206 178,210 L172,226 C166,222 158,222 150,226 L156,220 Z" fill="#c8961c" stroke="#6a4808" stroke-width="0.8"/>'
         '<path d="M172,204 C196,190 220,196 239,196 L239,216 C220,216 196,210 172,222 Z" fill="url(#goldV)" stroke="#6a4808" stroke-width="0.8"/>')
add(rib_l)
add(mirror(rib_l))
add('<text x="239" y="211.5" font-family="Nimbus Roman" font-weight="bold" font-size="11.5" fill="#2a1a04" text-anchor="middle" letter-spacing="0.6">LIBERTAD Y ORDEN</text>')
add('</g>')

add('</svg>')
write_svg(__file__, "\n".join(out))
