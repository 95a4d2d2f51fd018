#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form2-image5.svg: a colour photograph of the brick front of the
Iglesia de San Francisco in Cali, with its Mudéjar bell tower, seen across
the paved square with flagpoles and passers-by, under a tropical sky with
the western mountains behind.

The buildings are drawn in elevation (a straight-on view), the square in
perspective towards a horizon at HZ, on which the eyes of every standing
adult lie, whatever their distance."""
import math
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import displacement, f, film_grain, speckle, svg_open, vignette, write_svg  # noqa: E402

W, H = 1024, 663
HZ = 455.0            # horizon, at eye height
VX = 512.0            # vanishing point of the square
FH = 208.0            # (focal length x eye height): y = HZ + FH / depth
rnd = random.Random(1757)
o = []


def add(s):
    o.append(s)


# ================================================================ defs ====
add(f'''{svg_open(W, H)}
<!-- Fotografía en color: Iglesia de San Francisco y su torre mudéjar, Cali -->
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3f76bc"/><stop offset="0.55" stop-color="#7ea9d6"/><stop offset="1" stop-color="#cddfee"/>
  </linearGradient>
  <linearGradient id="hills" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7f9cab"/><stop offset="1" stop-color="#98afb4"/>
  </linearGradient>
  <linearGradient id="hills2" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#5f8a74"/><stop offset="1" stop-color="#7a9a84"/>
  </linearGradient>
  <!-- exposed brick in running bond -->
  <pattern id="brick" width="12" height="6" patternUnits="userSpaceOnUse">
    <rect width="12" height="6" fill="#c89c80"/>
    <rect x="0.4" y="0.4" width="11.2" height="2.3" fill="#b25a3a"/>
    <rect x="-5.6" y="3.4" width="11.2" height="2.3" fill="#a65236"/>
    <rect x="6.4" y="3.4" width="11.2" height="2.3" fill="#bc6644"/>
  </pattern>
  <pattern id="brickShade" width="12" height="6" patternUnits="userSpaceOnUse">
    <rect width="12" height="6" fill="#a87a62"/>
    <rect x="0.4" y="0.4" width="11.2" height="2.3" fill="#86402a"/>
    <rect x="-5.6" y="3.4" width="11.2" height="2.3" fill="#7c3a26"/>
    <rect x="6.4" y="3.4" width="11.2" height="2.3" fill="#8e4630"/>
  </pattern>
  <!-- the lattice of rhombuses (sebka) in brick relief on the tower -->
  <pattern id="sebka" width="18" height="24" patternUnits="userSpaceOnUse">
    <rect width="18" height="24" fill="url(#brick)"/>
    <path d="M0,12 L9,0 L18,12 L9,24 Z" fill="none" stroke="#7a3420" stroke-width="3"/>
    <path d="M0,11 L9,-1 L18,11" fill="none" stroke="#e6b08e" stroke-width="1.1"/>
  </pattern>
  <pattern id="tiles" width="8" height="6" patternUnits="userSpaceOnUse">
    <rect width="8" height="6" fill="#a0462a"/><path d="M0,5.5 H8" stroke="#6a2a16" stroke-width="1"/><path d="M4,0 V6" stroke="#c2603c" stroke-width="2.4"/>
  </pattern>
  <linearGradient id="stone" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#efe6d2"/><stop offset="1" stop-color="#d2c5a8"/>
  </linearGradient>
  <linearGradient id="door" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#5a3418"/><stop offset="0.5" stop-color="#7a4a24"/><stop offset="1" stop-color="#4a2a12"/>
  </linearGradient>
  <linearGradient id="whitewall" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#fbf8f0"/><stop offset="1" stop-color="#e4ddd0"/>
  </linearGradient>
  <linearGradient id="pole" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="#d8dce0"/><stop offset="1" stop-color="#8a9096"/>
  </linearGradient>
  <linearGradient id="haze" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff" stop-opacity="0.18"/>
  </linearGradient>
  {vignette(0.5, 0.5, 0.75, 0.6, 0.3)}
  <filter id="b1"><feGaussianBlur stdDeviation="1"/></filter>
  <filter id="b2" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2"/></filter>
  <filter id="b4" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>
  <filter id="cloud" x="-30%" y="-50%" width="160%" height="200%">{displacement("0.012 0.03", 4, 21, 22, blur=3.5)}</filter>
  <filter id="foliage" x="-10%" y="-10%" width="120%" height="120%">{displacement(0.09, 3, 8, 14)}</filter>
  <!-- weathering of the brick: irregular darker and lighter patches -->
  <filter id="weather" x="0" y="0" width="100%" height="100%">
{speckle("0.02 0.05", 4, 3, "0 0 0 0 0.3  0 0 0 0 0.18  0 0 0 0 0.12  0.9 0 0 0 -0.33", result="stain")}
{speckle(0.05, 2, 13, "0 0 0 0 0.95  0 0 0 0 0.85  0 0 0 0 0.75  0.35 0 0 0 -0.19", result="bloom")}
    <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="stain"/><feMergeNode in="bloom"/></feMerge>
  </filter>
  <filter id="photo" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
{film_grain("SourceGraphic", 0.9, 6, 0.1)}
    <feColorMatrix in="overlaid" type="saturate" values="0.8" result="calm"/>
    <feComponentTransfer in="calm"><feFuncR type="linear" slope="1.04" intercept="-0.01"/><feFuncG type="linear" slope="1.02" intercept="-0.01"/><feFuncB type="linear" slope="0.98"/></feComponentTransfer>
  </filter>
</defs>
<g filter="url(#photo)">
''')

# ================================================================ sky ====
add('<g id="sky">')
add(f'<rect width="{W}" height="{HZ + 20}" fill="url(#sky)"/>')
def cloud(cx, cy, wdt, hgt, n):
    """A cumulus: a heap of puffs on a flat base, grey underneath, bright on top."""
    puffs = []
    for k in range(n):
        t = k / max(1, n - 1)
        x = cx - wdt / 2 + wdt * t + rnd.uniform(-8, 8)
        r = hgt * (0.35 + 0.65 * math.sin(math.pi * t)) * rnd.uniform(0.7, 1.0)
        puffs.append((x, cy - r * 0.5, r))
    g = ['<g filter="url(#cloud)">']
    g.append(f'<ellipse cx="{cx}" cy="{cy + hgt * 0.1:.1f}" rx="{wdt * 0.55:.1f}" ry="{hgt * 0.3:.1f}" fill="#a9b8cc"/>')
    for x, y, r in puffs:
        g.append(f'<circle cx="{f(x)}" cy="{f(y + r * 0.15)}" r="{f(r)}" fill="#c3cedd"/>')
    for x, y, r in puffs:
        g.append(f'<circle cx="{f(x - r * 0.12)}" cy="{f(y - r * 0.12)}" r="{f(r * 0.85)}" fill="#ffffff"/>')
    g.append('</g>')
    return "".join(g)


add('<g opacity="0.92">')
add(cloud(170, 100, 260, 46, 8))
add(cloud(640, 62, 220, 34, 7))
add(cloud(905, 140, 260, 50, 8))
add(cloud(470, 160, 170, 26, 6))
add('</g>')
add('<g opacity="0.5">' + cloud(330, 40, 150, 18, 5) + cloud(820, 40, 120, 16, 4) + '</g>')
add('</g>')

# ============================================================ mountains ===
add('<g id="mountains">')
add('<path d="M0,360 C60,330 120,300 190,310 C250,318 300,280 360,292 C420,304 470,330 540,318 C620,304 700,290 780,308 '
    'C860,326 940,300 1024,316 V480 H0 Z" fill="url(#hills)"/>')
add('<path d="M0,400 C80,382 150,372 230,386 C300,398 360,380 440,392 C560,410 680,388 800,398 C900,406 960,392 1024,400 V480 H0 Z" fill="url(#hills2)" opacity="0.9"/>')
# three crosses on the far hill, as seen from Cali
for x in (318, 330, 342):
    add(f'<path d="M{x},282 v-12 M{x - 3},274 h6" stroke="#e8eef0" stroke-width="1.2"/>')
add('<rect y="280" width="1024" height="200" fill="url(#haze)"/>')
add('</g>')

# =========================================================== the house ===
# a whitewashed colonial house with a tiled roof and a wooden balcony, on the left
add('<g id="house">')
add('<path d="M-10,292 L190,292 L206,312 L-10,312 Z" fill="url(#tiles)"/>')
add('<rect x="-10" y="310" width="210" height="4" fill="#5a2a16" opacity="0.6"/>')
add('<rect x="-10" y="312" width="206" height="162" fill="url(#whitewall)"/>')
add('<rect x="-10" y="312" width="206" height="14" fill="#000" opacity="0.12" filter="url(#b2)"/>')
add('<rect x="-10" y="452" width="206" height="22" fill="#7a5a3a" opacity="0.35"/>')
for x in (14, 86, 150):
    add(f'<rect x="{x}" y="336" width="30" height="44" fill="#3a2414"/><rect x="{x + 2}" y="338" width="12" height="40" fill="#6a4424"/><rect x="{x + 16}" y="338" width="12" height="40" fill="#5a3a1e"/>')
add('<rect x="4" y="378" width="176" height="6" fill="#5a3418"/>')
for x in range(8, 180, 7):
    add(f'<rect x="{x}" y="384" width="2.4" height="18" fill="#4a2a12"/>')
add('<rect x="4" y="400" width="176" height="4" fill="#5a3418"/>')
add('<rect x="4" y="404" width="176" height="8" fill="#000" opacity="0.15" filter="url(#b2)"/>')
add('<path d="M40,474 V430 C40,418 66,418 66,430 V474 Z" fill="#4a2a14"/><path d="M120,474 V430 C120,418 146,418 146,430 V474 Z" fill="#4a2a14"/>')
add('</g>')

# ============================================================ the church ===
add('<g id="church" filter="url(#weather)">')
CL, CR = 250.0, 650.0          # the façade
ML, MR = 360.0, 540.0          # its raised middle part
CB = 472.0                     # the foot of the walls
# roof of the nave glimpsed behind the pediment
add(f'<path d="M{ML - 20},222 L450,150 L{MR + 20},222 Z" fill="#7a3a22"/>')
# walls: the lit façade in brick, with weathering
fac = (f"M{CL},{CB} V214 H{ML} V206 L450,118 L{MR},206 V214 H{CR} V{CB} Z")
add(f'<path d="{fac}" fill="url(#brick)"/>')
# pilasters, lit on their left, shaded on their right
for x in (CL, ML - 14, MR, CR - 14):
    add(f'<rect x="{x}" y="214" width="14" height="{CB - 214}" fill="url(#brick)"/>')
    add(f'<rect x="{x + 10}" y="214" width="4" height="{CB - 214}" fill="#5a2414" opacity="0.35"/>')
    add(f'<rect x="{x}" y="214" width="2" height="{CB - 214}" fill="#ffd8b8" opacity="0.35"/>')
# plinth, cornices and pediment in pale stone
add(f'<rect x="{CL - 4}" y="{CB - 16}" width="{CR - CL + 8}" height="16" fill="url(#stone)"/>')
add(f'<rect x="{CL - 6}" y="326" width="{CR - CL + 12}" height="10" fill="url(#stone)"/>')
add(f'<rect x="{CL - 6}" y="336" width="{CR - CL + 12}" height="4" fill="#5a2414" opacity="0.4"/>')
add(f'<rect x="{CL - 8}" y="206" width="{CR - CL + 16}" height="10" fill="url(#stone)"/>')
add(f'<rect x="{CL - 8}" y="216" width="{CR - CL + 16}" height="4" fill="#5a2414" opacity="0.4"/>')
add(f'<path d="M{ML - 8},208 L450,112 L{MR + 8},208 L{MR - 4},208 L450,124 L{ML + 4},208 Z" fill="url(#stone)"/>')
add(f'<path d="M{ML + 4},208 L450,124 L{MR - 4},208" fill="none" stroke="#5a2414" stroke-width="2" opacity="0.4"/>')
# oculus in the pediment
add('<circle cx="450" cy="172" r="17" fill="url(#stone)"/><circle cx="450" cy="172" r="12" fill="#2a1a14"/>')
add('<path d="M438,172 H462 M450,160 V184" stroke="#8a7a60" stroke-width="1.5"/>')
# the cross over the apex and the pinnacles on the corners
add('<path d="M450,112 V78 M440,90 H460" stroke="#2a2a2a" stroke-width="3.2"/>')
add('<rect x="446" y="106" width="8" height="8" fill="url(#stone)"/>')
for x in (CL + 7, ML - 7, MR + 7, CR - 7):
    add(f'<rect x="{x - 8}" y="192" width="16" height="14" fill="url(#stone)"/><path d="M{x - 6},192 L{x},166 L{x + 6},192 Z" fill="url(#stone)"/>'
        f'<path d="M{x},166 L{x + 6},192 H{x + 2} Z" fill="#8a7a60" opacity="0.5"/><circle cx="{x}" cy="164" r="3" fill="#efe6d2"/>')
# the main portal: round arch in a stone frame with columns and a small pediment
add('<path d="M414,456 V388 A36,36 0 0 1 486,388 V456 Z" fill="url(#stone)"/>')
add('<path d="M424,456 V390 A26,26 0 0 1 476,390 V456 Z" fill="url(#door)"/>')
add('<path d="M450,366 V456" stroke="#2a160a" stroke-width="1.5"/>')
for yy in (396, 420, 444):
    add(f'<rect x="428" y="{yy}" width="18" height="18" fill="none" stroke="#3a2010" stroke-width="1.2"/><rect x="454" y="{yy}" width="18" height="18" fill="none" stroke="#3a2010" stroke-width="1.2"/>')
add('<rect x="400" y="352" width="14" height="104" fill="url(#stone)"/><rect x="486" y="352" width="14" height="104" fill="url(#stone)"/>')
add('<rect x="410" y="352" width="4" height="104" fill="#7a6a50" opacity="0.4"/><rect x="496" y="352" width="4" height="104" fill="#7a6a50" opacity="0.4"/>')
add('<rect x="394" y="344" width="112" height="10" fill="url(#stone)"/><path d="M398,344 L450,326 L502,344 Z" fill="url(#stone)"/>')
add('<path d="M404,344 L450,330 L496,344" stroke="#8a7a60" stroke-width="1.2" fill="none"/>')
add('<rect x="394" y="354" width="112" height="4" fill="#5a2414" opacity="0.35"/>')
# the choir window above, and two niches with statues
add('<path d="M430,304 V262 A20,20 0 0 1 470,262 V304 Z" fill="url(#stone)"/><path d="M437,300 V264 A13,13 0 0 1 463,264 V300 Z" fill="#2a2a34"/>')
add('<path d="M450,252 V300 M437,278 H463" stroke="#8a8a90" stroke-width="1"/>')
for x in (392, 508):
    add(f'<path d="M{x - 12},314 V262 A12,12 0 0 1 {x + 12},262 V314 Z" fill="#5a2a1a"/>')
    add(f'<path d="M{x - 5},312 V280 C{x - 5},272 {x + 5},272 {x + 5},280 V312 Z" fill="#d8ccb0"/><circle cx="{x}" cy="270" r="4.5" fill="#d8ccb0"/>')
    add(f'<rect x="{x - 14}" y="312" width="28" height="5" fill="url(#stone)"/>')
# side doors and windows of the outer parts of the front
for cx in (300, 600):
    add(f'<path d="M{cx - 22},456 V404 A22,22 0 0 1 {cx + 22},404 V456 Z" fill="url(#stone)"/>')
    add(f'<path d="M{cx - 15},456 V406 A15,15 0 0 1 {cx + 15},406 V456 Z" fill="url(#door)"/>')
    add(f'<path d="M{cx},391 V456" stroke="#2a160a" stroke-width="1.2"/>')
    add(f'<path d="M{cx - 14},300 V266 A14,14 0 0 1 {cx + 14},266 V300 Z" fill="url(#stone)"/><path d="M{cx - 9},298 V267 A9,9 0 0 1 {cx + 9},267 V298 Z" fill="#2a2a34"/>')
# the shadows that the cornices and the portal throw down the wall
add(f'<rect x="{CL}" y="340" width="{CR - CL}" height="6" fill="#3a1408" opacity="0.25" filter="url(#b2)"/>')
add('<path d="M500,356 L512,362 V456 H500 Z" fill="#3a1408" opacity="0.3" filter="url(#b2)"/>')
add('</g>')

# ============================================== chapel wall and the tower ===
add('<g id="chapel">')
add(f'<rect x="650" y="300" width="62" height="{CB - 300}" fill="url(#brickShade)" filter="url(#weather)"/>')
add('<path d="M646,300 L681,282 L716,300 Z" fill="url(#tiles)"/>')
add('<rect x="650" y="300" width="62" height="6" fill="#3a1408" opacity="0.35"/>')
add('<path d="M664,472 V410 A17,17 0 0 1 698,410 V472 Z" fill="#e2d6bc"/><path d="M669,472 V412 A12,12 0 0 1 693,412 V472 Z" fill="#3a2214"/>')
add('<circle cx="681" cy="352" r="9" fill="#e2d6bc"/><circle cx="681" cy="352" r="6" fill="#2a1a14"/>')
add('</g>')

TL, TR = 712.0, 806.0          # the tower
add('<g id="torre" filter="url(#weather)">')
# plain base with a small door
add(f'<rect x="{TL}" y="350" width="{TR - TL}" height="{CB - 350}" fill="url(#brick)"/>')
add(f'<path d="M744,472 V428 A15,15 0 0 1 774,428 V472 Z" fill="#3a2214"/><path d="M740,472 V428 A19,19 0 0 1 778,428 V472 H774 V428 A15,15 0 0 0 744,428 V472 Z" fill="#7a3420"/>')
# brick bands that divide the storeys, each with its shadow
def band(y, h=7):
    return (f'<rect x="{TL - 4}" y="{y}" width="{TR - TL + 8}" height="{h}" fill="#b25a3a"/>'
            f'<rect x="{TL - 4}" y="{y}" width="{TR - TL + 8}" height="1.5" fill="#f0b896" opacity="0.7"/>'
            f'<rect x="{TL - 2}" y="{y + h}" width="{TR - TL + 4}" height="3" fill="#3a1408" opacity="0.4"/>')
# second storey: the rhombus lattice in a frame
add(f'<rect x="{TL}" y="268" width="{TR - TL}" height="82" fill="url(#brick)"/>')
add(f'<rect x="{TL + 8}" y="276" width="{TR - TL - 16}" height="66" fill="url(#sebka)"/>')
add(f'<rect x="{TL + 8}" y="276" width="{TR - TL - 16}" height="66" fill="none" stroke="#7a3420" stroke-width="2.5"/>')
add(band(343))
# third storey: three blind lobed arches
add(f'<rect x="{TL}" y="208" width="{TR - TL}" height="60" fill="url(#brick)"/>')
for k in range(3):
    x0 = TL + 10 + k * 26
    add(f'<path d="M{x0},262 V232 C{x0},222 {x0 + 4},218 {x0 + 9},218 C{x0 + 9},214 {x0 + 13},212 {x0 + 18},218 C{x0 + 22},218 {x0 + 22},222 {x0 + 22},232 V262 Z" fill="#6e2c18"/>')
    add(f'<path d="M{x0 + 2},262 V233 C{x0 + 2},224 {x0 + 5},221 {x0 + 9},221" stroke="#e6a886" stroke-width="1" fill="none" opacity="0.7"/>')
add(band(262))
# a row of saw-tooth bricks under the bells
teeth = "".join(f'<path d="M{TL + 2 + k * 8},208 l4,-8 l4,8 Z" fill="#8a3a22"/>' for k in range(12))
add(f'<rect x="{TL - 2}" y="196" width="{TR - TL + 4}" height="12" fill="#c0603f"/>' + teeth)
add(band(189))
# the bell storey: two round-arched openings with their bells
add(f'<rect x="{TL}" y="116" width="{TR - TL}" height="74" fill="url(#brick)"/>')
for x0 in (TL + 10, TL + 52):
    add(f'<path d="M{x0},184 V140 A16,16 0 0 1 {x0 + 32},140 V184 Z" fill="#7a3420"/>')
    add(f'<path d="M{x0 + 4},184 V142 A12,12 0 0 1 {x0 + 28},142 V184 Z" fill="#1e1410"/>')
    add(f'<path d="M{x0 + 7},164 C{x0 + 7},150 {x0 + 11},146 {x0 + 16},146 C{x0 + 21},146 {x0 + 25},150 {x0 + 25},164 L{x0 + 27},168 H{x0 + 5} Z" fill="#8a6a2a"/>')
    add(f'<path d="M{x0 + 10},162 C{x0 + 10},152 {x0 + 12},149 {x0 + 15},148" stroke="#d8b868" stroke-width="1.5" fill="none"/>')
    add(f'<rect x="{x0 + 15}" y="140" width="2" height="7" fill="#3a2a1a"/>')
add(band(110, 8))
# merlons at the corners and the tiled pyramid cap with its cross
for x in (TL - 2, TR - 12):
    add(f'<rect x="{x}" y="92" width="14" height="18" fill="url(#brick)"/><path d="M{x},92 L{x + 7},80 L{x + 14},92 Z" fill="#b25a3a"/>')
add(f'<path d="M{TL + 14},110 L759,58 L{TR - 14},110 Z" fill="url(#tiles)"/>')
add(f'<path d="M759,58 L{TR - 14},110 H772 Z" fill="#3a1408" opacity="0.3"/>')
add('<path d="M759,58 V34 M751,42 H767" stroke="#2a2a2a" stroke-width="2.5"/><circle cx="759" cy="58" r="3" fill="#c89a3a"/>')
# the shaded right side of the tower reads as depth
add(f'<rect x="{TR - 6}" y="116" width="6" height="{CB - 116}" fill="#3a1408" opacity="0.35"/>')
add('</g>')

# =================================================================== trees ===
def tree(cx, cy, r, dark, light, trunk_x, trunk_top, base):
    """A broad tropical tree: trunk and boughs, then many clusters of leaves,
    darker underneath and on the right, lit on the upper left."""
    g = [f'<path d="M{trunk_x - 7},{base} C{trunk_x - 4},{base - 40} {trunk_x - 9},{trunk_top + 30} {trunk_x - 2},{trunk_top} '
         f'H{trunk_x + 6} C{trunk_x + 4},{trunk_top + 40} {trunk_x + 9},{base - 40} {trunk_x + 9},{base} Z" fill="#4a3424"/>',
         f'<path d="M{trunk_x},{trunk_top + 20} C{trunk_x - 20},{trunk_top} {trunk_x - 40},{trunk_top - 10} {trunk_x - 60},{trunk_top - 30} '
         f'M{trunk_x + 2},{trunk_top + 10} C{trunk_x + 20},{trunk_top - 10} {trunk_x + 40},{trunk_top - 20} {trunk_x + 56},{trunk_top - 40}" stroke="#4a3424" stroke-width="5" fill="none"/>',
         f'<path d="M{trunk_x + 3},{base} C{trunk_x + 5},{base - 40} {trunk_x + 2},{trunk_top + 40} {trunk_x + 6},{trunk_top}" stroke="#2a1c12" stroke-width="4" fill="none" opacity="0.6"/>']
    blobs = []
    for _ in range(int(r * 1.3)):
        a = rnd.uniform(0, 2 * math.pi)
        d = math.sqrt(rnd.uniform(0, 1)) * r
        x, y = cx + d * math.cos(a), cy + d * math.sin(a) * 0.72
        blobs.append((x, y, rnd.uniform(r * 0.1, r * 0.2)))
    blobs.sort(key=lambda b: b[1])
    g.append('<g filter="url(#foliage)">')
    g.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.95:.0f}" ry="{r * 0.68:.0f}" fill="{dark}"/>')
    for x, y, rr in blobs:
        lit = ((cx - x) + (cy - y)) / (2 * r)        # -1 .. 1, positive on the upper left
        g.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rr)}" fill="{dark}"/>')
        if lit > -0.3:
            g.append(f'<circle cx="{f(x - rr * 0.3)}" cy="{f(y - rr * 0.3)}" r="{f(rr * 0.7)}" fill="{light}" opacity="{min(0.95, 0.45 + lit):.2f}"/>')
        if lit > 0.25:
            g.append(f'<circle cx="{f(x - rr * 0.45)}" cy="{f(y - rr * 0.45)}" r="{f(rr * 0.35)}" fill="#9cc25a" opacity="0.7"/>')
    g.append('</g>')
    return "".join(g)


def palm(x, base, top, lean):
    g = [f'<path d="M{x - 4},{base} C{x - 3},{(base + top) / 2} {x + lean - 3},{top + 40} {x + lean - 2},{top} H{x + lean + 2} '
         f'C{x + lean + 3},{top + 40} {x + 3},{(base + top) / 2} {x + 4},{base} Z" fill="#8a7a66"/>']
    for k in range(9):
        a = math.radians(-170 + k * 20 + rnd.uniform(-6, 6))
        ln = rnd.uniform(44, 60)
        ex, ey = x + lean + ln * math.cos(a), top + ln * math.sin(a) * 0.6 + 18
        mx, my = x + lean + ln * 0.5 * math.cos(a), top + ln * 0.5 * math.sin(a) - 8
        g.append(f'<path d="M{x + lean},{top} Q{f(mx)},{f(my)} {f(ex)},{f(ey)}" stroke="#3e6a2a" stroke-width="5" fill="none" stroke-linecap="round"/>')
        g.append(f'<path d="M{x + lean},{top} Q{f(mx)},{f(my - 2)} {f(ex)},{f(ey)}" stroke="#6a9a3a" stroke-width="1.5" fill="none"/>')
    return "".join(g)


add('<g id="trees">')
add(palm(880, 476, 200, -10))
add(tree(935, 300, 110, "#2f5a22", "#5d8f36", 930, 330, 478))
add(tree(226, 330, 70, "#2e5520", "#5a8a32", 226, 360, 476))
add(palm(990, 476, 236, 6))
add('</g>')

# ============================================================ the square ===
add('<g id="square">')
add(f'<rect y="{CB}" width="{W}" height="{H - CB}" fill="#b8ab98"/>')
# paving stones in perspective, in rows that come nearer and larger
depths = []
z = 12.0
while z > 0.9:
    depths.append(z)
    z /= 1.09
depths.append(0.8)
cols = [k * 0.5 for k in range(-80, 81)]
for i in range(len(depths) - 1):
    z0, z1 = depths[i], depths[i + 1]
    y0, y1 = HZ + FH / z0, HZ + FH / z1
    if y1 < CB:
        continue
    y0 = max(y0, CB)
    for j in range(len(cols) - 1):
        def X(c, y):
            return VX + c * 230 * (y - HZ) / FH
        xa0, xb0, xa1, xb1 = X(cols[j], y0), X(cols[j + 1], y0), X(cols[j], y1), X(cols[j + 1], y1)
        if max(xb0, xb1) < -10 or min(xa0, xa1) > W + 10:
            continue
        # a darker path of stones leads to the church door
        tone = rnd.uniform(-10, 10)
        c0 = cols[j] + 0.25
        if abs(c0) < 1.3:
            base = (150, 98, 76)          # the path of brick-red stones to the door
        elif i % 6 == 0 or (j % 8 == 0):
            base = (150, 144, 134)        # bands of grey stone
        else:
            base = (190, 150, 118)
        r, g_, b = (max(0, min(255, int(c + tone))) for c in base)
        if c0 < -1.3 or c0 > 1.3:
            pass
        add(f'<path d="M{f(xa0)},{f(y0)} L{f(xb0)},{f(y0)} L{f(xb1)},{f(y1)} L{f(xa1)},{f(y1)} Z" fill="rgb({r},{g_},{b})" stroke="#8a7e6e" stroke-width="{0.4 + (y1 - HZ) / 260:.2f}"/>')
# a curb along the foot of the buildings
add(f'<rect y="{CB - 2}" width="{W}" height="5" fill="#d8d0c0"/><rect y="{CB + 3}" width="{W}" height="3" fill="#6a5e50" opacity="0.5"/>')
# the sunlight falls from the upper left; the buildings' shade lies on the far edge
add(f'<rect y="{CB}" width="{W}" height="14" fill="#3a2a1a" opacity="0.12" filter="url(#b2)"/>')
add('</g>')


# =========================================================== flagpoles ===
def flagpole(x, base, top, phase):
    h = base - top
    wdt = max(2.0, h * 0.012)
    g = [f'<ellipse cx="{x + 14}" cy="{base + 2}" rx="{h * 0.09:.1f}" ry="{h * 0.012:.1f}" fill="#2a2016" opacity="0.35" filter="url(#b1)"/>',
         f'<rect x="{x - h * 0.03:.1f}" y="{base - h * 0.03:.1f}" width="{h * 0.06:.1f}" height="{h * 0.03:.1f}" fill="#cfc8ba"/>',
         f'<rect x="{x - wdt / 2:.1f}" y="{top}" width="{wdt:.1f}" height="{h:.1f}" fill="url(#pole)"/>',
         f'<circle cx="{x}" cy="{top - 3}" r="{wdt * 1.3:.1f}" fill="#d8b040"/>']
    # the national flag, flying to the right in the breeze
    fl, fh = h * 0.2, h * 0.13
    n = 18

    def P(u, v):
        wave = math.sin(phase + u * 5.0) * fh * 0.12 * u
        return (x + u * fl, top + 2 + v * fh + wave + u * fh * 0.08)

    for v0, v1, col in ((0, 0.5, "#fcd116"), (0.5, 0.75, "#003893"), (0.75, 1.0, "#ce1126")):
        pts = [P(i / n, v0) for i in range(n + 1)] + [P(1 - i / n, v1) for i in range(n + 1)]
        g.append('<path d="M' + " L".join(f"{f(a)},{f(b)}" for a, b in pts) + f' Z" fill="{col}"/>')
    # light and shade of the folds
    for i in range(n):
        u0, u1 = i / n, (i + 1) / n
        s = math.cos(phase + (u0 + u1) * 2.5)
        col = "#ffffff" if s > 0 else "#000000"
        pts = [P(u0, 0), P(u1, 0), P(u1, 1), P(u0, 1)]
        g.append('<path d="M' + " L".join(f"{f(a)},{f(b)}" for a, b in pts) + f' Z" fill="{col}" opacity="{abs(s) * 0.16:.2f}"/>')
    return "".join(g)


def lamp(x, foot):
    h = (foot - HZ) * 1.07 * 2.3
    s = h / 230.0
    return (f'<ellipse cx="{x + 16 * s:.1f}" cy="{foot:.1f}" rx="{18 * s:.1f}" ry="{3 * s:.1f}" fill="#2a2016" opacity="0.35"/>'
            f'<g transform="translate({x},{foot}) scale({s:.3f})">'
            '<path d="M-9,0 H9 L6,-16 H-6 Z" fill="#1e1e1e"/><rect x="-3" y="-190" width="6" height="176" fill="#222"/>'
            '<rect x="-1.5" y="-188" width="1.5" height="172" fill="#6a6a6a"/>'
            '<path d="M-12,-192 H12 L8,-200 H-8 Z" fill="#1e1e1e"/>'
            '<path d="M-10,-200 L-13,-226 H13 L10,-200 Z" fill="#f2ecd8" stroke="#1e1e1e" stroke-width="2.5"/>'
            '<path d="M-16,-226 H16 L0,-238 Z" fill="#1e1e1e"/><circle cx="0" cy="-240" r="3" fill="#1e1e1e"/>'
            '</g>')


add('<g id="lamps">')
add(lamp(372, 520))
add(lamp(700, 516))
add(lamp(905, 560))
add('</g>')

add('<g id="flagpoles">')
add(flagpole(70, 560, 172, 0.0))
add(flagpole(150, 542, 194, 1.1))
add(flagpole(222, 530, 210, 2.0))
add('</g>')


# ======================================================== passers-by ====
def person(x, foot, kind, shirt, legs, skin, hair, step, facing=1, extra=""):
    """A standing or walking adult whose eyes lie on the horizon.
    Drawn at 170 units tall, feet at 0; step in -1..1 swings legs and arms."""
    h = (foot - HZ) * 1.07
    s = h / 170.0
    g = [f'<ellipse cx="{x + 24 * s:.1f}" cy="{foot:.1f}" rx="{34 * s:.1f}" ry="{5 * s:.1f}" fill="#2a2016" opacity="0.35" filter="url(#b1)"/>',
         f'<g transform="translate({x:.1f},{foot:.1f}) scale({s * facing:.3f},{s:.3f})">']
    a = 10 * step
    shade = '#000'
    # legs: the far one first, a little darker
    if kind == "woman":
        g.append(f'<path d="M2,-84 C3,-60 {4 + a:.1f},-30 {5 + a:.1f},-7 H{10 + a:.1f} C{10 + a:.1f},-30 9,-60 9,-84 Z" fill="{skin}"/>')
        g.append(f'<path d="M2,-84 C3,-60 {4 + a:.1f},-30 {5 + a:.1f},-7 H{10 + a:.1f} C{10 + a:.1f},-30 9,-60 9,-84 Z" fill="{shade}" opacity="0.2"/>')
        g.append(f'<path d="M-9,-84 C-9,-60 {-8 - a:.1f},-30 {-7 - a:.1f},-7 H{-2 - a:.1f} C{-2 - a:.1f},-30 -2,-60 -2,-84 Z" fill="{skin}"/>')
        g.append(f'<path d="M{5 + a:.1f},-7 h8 c2,0 3,4 2,6 h-11 Z" fill="#2a2420"/><path d="M{-8 - a:.1f},-7 h8 c2,0 3,4 2,6 h-11 Z" fill="#3a2a24"/>')
        # skirt, flared, with a fold
        g.append(f'<path d="M-14,-100 C-18,-86 -21,-72 -23,-60 C-8,-55 8,-55 23,-60 C21,-72 18,-86 14,-100 Z" fill="{legs}"/>')
        g.append('<path d="M4,-98 C8,-84 12,-70 16,-58 L23,-60 C21,-72 18,-86 14,-100 Z" fill="#000" opacity="0.18"/>')
        g.append('<path d="M-6,-96 C-8,-82 -10,-70 -11,-58" stroke="#fff" stroke-width="1.2" opacity="0.2" fill="none"/>')
    else:
        g.append(f'<path d="M1,-92 C2,-64 {3 + a:.1f},-34 {4 + a:.1f},-7 H{12 + a:.1f} C{12 + a:.1f},-34 12,-64 13,-92 Z" fill="{legs}"/>')
        g.append(f'<path d="M1,-92 C2,-64 {3 + a:.1f},-34 {4 + a:.1f},-7 H{12 + a:.1f} C{12 + a:.1f},-34 12,-64 13,-92 Z" fill="{shade}" opacity="0.22"/>')
        g.append(f'<path d="M-13,-92 C-13,-64 {-11 - a:.1f},-34 {-10 - a:.1f},-7 H{-2 - a:.1f} C{-2 - a:.1f},-34 -1,-64 1,-92 Z" fill="{legs}"/>')
        g.append(f'<path d="M-11,-88 C-11,-60 {-9 - a:.1f},-34 {-8 - a:.1f},-10" stroke="#fff" stroke-width="1.5" opacity="0.15" fill="none"/>')
        g.append(f'<path d="M{3 + a:.1f},-7 h10 c3,0 5,4 4,7 h-14 Z" fill="#201a16"/><path d="M{-11 - a:.1f},-7 h10 c3,0 5,4 4,7 h-14 Z" fill="#2a221c"/>')
        g.append('<rect x="-14" y="-96" width="28" height="5" fill="#2a2220"/>')
    # the far arm behind the body
    g.append(f'<path d="M12,-134 C16,-120 {17 - a * 0.6:.1f},-108 {15 - a:.1f},-94" stroke="{shirt}" stroke-width="7" fill="none" stroke-linecap="round"/>')
    g.append(f'<path d="M12,-134 C16,-120 {17 - a * 0.6:.1f},-108 {15 - a:.1f},-94" stroke="#000" stroke-width="7" opacity="0.25" fill="none" stroke-linecap="round"/>')
    g.append(f'<ellipse cx="{15 - a:.1f}" cy="-90" rx="3.2" ry="4" fill="{skin}"/>')
    # torso: shoulders, waist, collar, the shaded side
    g.append(f'<path d="M-15,-140 C-17,-126 -15,-108 -14,-92 H14 C15,-108 17,-126 15,-140 C9,-145 -9,-145 -15,-140 Z" fill="{shirt}"/>')
    g.append('<path d="M6,-142 C13,-132 14,-110 13,-92 H14 C15,-108 17,-126 15,-140 Z" fill="#000" opacity="0.2"/>')
    g.append('<path d="M-5,-143 L0,-136 L5,-143" stroke="#000" stroke-width="1.2" opacity="0.25" fill="none"/>')
    g.append('<path d="M-12,-130 C-13,-118 -12,-104 -11,-94" stroke="#fff" stroke-width="2" opacity="0.2" fill="none"/>')
    # the near arm
    g.append(f'<path d="M-13,-136 C-18,-122 {-19 + a * 0.6:.1f},-108 {-17 + a:.1f},-94" stroke="{shirt}" stroke-width="7.5" fill="none" stroke-linecap="round"/>')
    g.append(f'<ellipse cx="{-17 + a:.1f}" cy="-90" rx="3.4" ry="4.2" fill="{skin}"/>')
    # neck and head, lit from the left
    g.append(f'<rect x="-3.2" y="-151" width="6.4" height="9" fill="{skin}"/>')
    g.append(f'<ellipse cx="0" cy="-160" rx="8.2" ry="10.5" fill="{skin}"/>')
    g.append('<path d="M3,-169 C9,-166 10,-156 6,-151 C4,-150 2,-150 1,-151 C5,-156 5,-164 3,-169 Z" fill="#000" opacity="0.2"/>')
    g.append(f'<path d="M-8.8,-160 C-9.5,-172 -4,-174.5 0,-174.5 C6,-174.5 9.5,-170 8.8,-161 C6,-166 -3,-168 -8.8,-160 Z" fill="{hair}"/>')
    # a face, just readable on the nearer people
    g.append('<circle cx="-3.2" cy="-160.5" r="1" fill="#2a1a12" opacity="0.75"/><circle cx="3.2" cy="-160.5" r="1" fill="#2a1a12" opacity="0.75"/>')
    g.append('<path d="M-5,-163.5 h3.5 M1.5,-163.5 h3.5" stroke="#2a1a12" stroke-width="0.8" opacity="0.5"/>')
    g.append('<path d="M0.5,-159 L1.5,-155 H-0.5" stroke="#000" stroke-width="0.7" fill="none" opacity="0.3"/>')
    g.append('<path d="M-2.5,-152.5 Q0,-151.3 2.5,-152.5" stroke="#6a2a22" stroke-width="0.9" fill="none" opacity="0.6"/>')
    if kind == "woman":
        g.append(f'<path d="M-8.8,-162 C-11,-150 -10,-140 -7,-136 L-4,-150 Z M8.8,-162 C11,-150 10,-140 7,-136 L4,-150 Z" fill="{hair}"/>')
    g.append(extra)
    g.append('</g>')
    return "".join(g)


HAT = ('<path d="M-16,-166 C-10,-170 10,-170 16,-166 C10,-163 -10,-163 -16,-166 Z" fill="#ece6d4"/>'
       '<path d="M-9,-167 C-9,-178 9,-178 9,-167 Z" fill="#ece6d4"/><rect x="-9" y="-170" width="18" height="2.5" fill="#222"/>')
BAG = '<path d="M14,-112 h10 v14 h-10 Z" fill="#7a3a2a"/><path d="M15,-112 C16,-124 22,-124 23,-112" stroke="#5a2a1a" stroke-width="1.5" fill="none"/>'
add('<g id="people">')
add(person(430, 498, "man", "#3a5a8a", "#2a2a34", "#b07a56", "#1e1a18", 0.3, 1))
add(person(446, 497, "woman", "#d8d0c0", "#8a3a4a", "#c08a66", "#2a1e18", -0.2, -1))
add(person(655, 512, "man", "#f4f2ec", "#3a3a44", "#9a6a48", "#1a1614", 0.6, -1, HAT))
add(person(330, 528, "woman", "#c8303a", "#2e2e3a", "#a8704c", "#1a1412", 0.5, 1, BAG))
add(person(560, 552, "man", "#e8e0a8", "#4a4a58", "#c0906a", "#3a2a1a", -0.7, 1))
add(person(760, 590, "woman", "#3a8a7a", "#e8e2d4", "#8a5a3a", "#141010", 0.8, -1, BAG))
add(person(250, 640, "man", "#f2f0ea", "#3a4a6a", "#b08060", "#1e1a18", -0.9, 1, HAT))
add('</g>')

add(f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>')
add('</g>')
add('</svg>')
write_svg(__file__, "\n".join(o))
