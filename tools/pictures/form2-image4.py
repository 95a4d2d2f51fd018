#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form2-image4.svg: a colour photograph of dolls set out as a
nineteenth-century classroom: the teacher stands behind her desk before the
blackboard and a shelf, three pupils sit at their school desks in front of her,
seen from behind.  The back of the set is a little out of focus, as in a
close-up photograph."""
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import film_grain, noise_overlay, svg_open, write_svg  # noqa: E402

W, H = 625, 469
rnd = random.Random(1870)
o = []


def add(s):
    o.append(s)


add(f'''{svg_open(W, H)}
<!-- Fotografía en color: muñecas dispuestas como un salón de clase -->
<defs>
  <linearGradient id="wall" x1="0" y1="0" x2="1" y2="0.4">
    <stop offset="0" stop-color="#f1e4c4"/><stop offset="0.55" stop-color="#e2d0a6"/><stop offset="1" stop-color="#b8a47c"/>
  </linearGradient>
  <linearGradient id="wainscot" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#9a6a3c"/><stop offset="1" stop-color="#6e4624"/>
  </linearGradient>
  <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#9c6c3e"/><stop offset="1" stop-color="#c48e54"/>
  </linearGradient>
  <linearGradient id="board" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#33463c"/><stop offset="1" stop-color="#1f2c25"/>
  </linearGradient>
  <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#a66e3a"/><stop offset="1" stop-color="#6c4220"/>
  </linearGradient>
  <linearGradient id="woodTop" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#c68a4e"/><stop offset="1" stop-color="#94602e"/>
  </linearGradient>
  <radialGradient id="porcelain" cx="0.4" cy="0.38" r="0.7">
    <stop offset="0" stop-color="#fff4ea"/><stop offset="0.7" stop-color="#f4d8c2"/><stop offset="1" stop-color="#d9b298"/>
  </radialGradient>
  <radialGradient id="blush" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#f08a8a" stop-opacity="0.7"/><stop offset="1" stop-color="#f08a8a" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="globe" cx="0.35" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#bfe0f0"/><stop offset="1" stop-color="#3a7aa0"/>
  </radialGradient>
  <radialGradient id="light" cx="0.25" cy="0.15" r="0.9">
    <stop offset="0" stop-color="#fff6dc" stop-opacity="0.35"/><stop offset="0.45" stop-color="#fff6dc" stop-opacity="0"/>
    <stop offset="1" stop-color="#1a1008" stop-opacity="0.6"/>
  </radialGradient>
  <filter id="b1"><feGaussianBlur stdDeviation="1"/></filter>
  <filter id="b3" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="3"/></filter>
  <filter id="b6" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>
  <!-- depth of field: the back of the set is softer than the pupils in front -->
  <filter id="far" x="-2%" y="-2%" width="104%" height="104%"><feGaussianBlur stdDeviation="1.7"/></filter>
  <filter id="mid" x="-2%" y="-2%" width="104%" height="104%"><feGaussianBlur stdDeviation="0.9"/></filter>
  <filter id="plaster" x="0" y="0" width="100%" height="100%">
{noise_overlay("SourceGraphic", 0.02, 3, 9, "0 0 0 0 0.5  0 0 0 0 0.45  0 0 0 0 0.35  2.2 0 0 0 -0.85")}
  </filter>
  <filter id="photo" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
{film_grain("SourceGraphic", 0.9, 5, 0.12)}
    <feColorMatrix in="overlaid" type="saturate" values="0.88"/>
  </filter>
  <!-- fabric weave for the dolls' clothes -->
  <pattern id="weave" width="3" height="3" patternUnits="userSpaceOnUse">
    <rect width="3" height="3" fill="#000" opacity="0"/><path d="M0,0 H3 M0,1.5 H3" stroke="#000" stroke-width="0.4" opacity="0.12"/>
  </pattern>
  <pattern id="gingham" width="8" height="8" patternUnits="userSpaceOnUse">
    <rect width="8" height="8" fill="#f3e9e0"/><rect width="4" height="8" fill="#d25a5a" opacity="0.55"/><rect width="8" height="4" fill="#d25a5a" opacity="0.55"/>
  </pattern>
</defs>
<g filter="url(#photo)">
''')

# ---------------------------------------------------------- the set ----
add('<g id="room" filter="url(#far)">')
add('<rect width="625" height="300" fill="url(#wall)" filter="url(#plaster)"/>')
# light from a window on the left falls across the wall
add('<path d="M0,0 H170 L60,300 H0 Z" fill="#fff8e0" opacity="0.25" filter="url(#b6)"/>')
# soft shadows cast on the wall by the board, the map, the shelves and the teacher
add('<rect x="42" y="74" width="226" height="156" fill="#3a2a14" opacity="0.5" filter="url(#b6)"/>')
add('<rect x="310" y="66" width="90" height="64" fill="#3a2a14" opacity="0.45" filter="url(#b6)"/>')
add('<rect x="452" y="130" width="160" height="8" fill="#3a2a14" opacity="0.35" filter="url(#b3)"/><rect x="452" y="204" width="160" height="8" fill="#3a2a14" opacity="0.35" filter="url(#b3)"/>')
add('<ellipse cx="378" cy="206" rx="34" ry="66" fill="#3a2a14" opacity="0.3" filter="url(#b6)"/><circle cx="368" cy="150" r="24" fill="#3a2a14" opacity="0.25" filter="url(#b6)"/>')
add('<rect y="236" width="625" height="64" fill="url(#wainscot)"/>')
add('<rect y="232" width="625" height="6" fill="#b8844e"/>')
for x in range(0, 625, 78):
    add(f'<rect x="{x + 8}" y="246" width="62" height="44" fill="none" stroke="#5a3818" stroke-width="2" opacity="0.6"/>')
    add(f'<line x1="{x + 9}" y1="247" x2="{x + 69}" y2="247" stroke="#c89460" stroke-width="1" opacity="0.6"/>')
# floor boards running towards the back of the set
add('<path d="M0,300 H625 V469 H0 Z" fill="url(#floor)"/>')
vx, vy = 312, 120
for k in range(-14, 16):
    xb = 312 + k * 62
    xt = vx + (xb - vx) * (300 - vy) / (469 - vy)
    add(f'<line x1="{xt:.1f}" y1="300" x2="{xb:.1f}" y2="469" stroke="#6e4424" stroke-width="1.3" opacity="0.7"/>')
for _ in range(160):
    xb = rnd.uniform(-300, 925)
    y0 = rnd.uniform(300, 460)
    y1 = min(469, y0 + rnd.uniform(12, 40))
    def xa(y, xb=xb):
        return vx + (xb - vx) * (y - vy) / (469 - vy)
    add(f'<line x1="{xa(y0):.1f}" y1="{y0:.1f}" x2="{xa(y1):.1f}" y2="{y1:.1f}" stroke="{rnd.choice(["#7a4c28", "#d8a468", "#8a5a30"])}" stroke-width="0.7" opacity="0.45"/>')
for y in (318, 346, 388, 440):
    add(f'<line x1="0" y1="{y}" x2="625" y2="{y}" stroke="#7a4c28" stroke-width="0.8" opacity="0.35"/>')
add('<rect y="296" width="625" height="6" fill="#4a2c14" opacity="0.7"/>')
add('</g>')

# -------------------------------------------------------- blackboard ----
add('<g id="blackboard" filter="url(#far)">')
add('<rect x="30" y="62" width="226" height="156" rx="3" fill="#6c4220"/>')
add('<rect x="38" y="70" width="210" height="140" fill="url(#board)"/>')
add('<rect x="26" y="214" width="234" height="8" fill="#8a5a2e"/>')
add('<rect x="60" y="210" width="14" height="4" fill="#f4f1ea"/><rect x="80" y="210" width="9" height="4" fill="#f4f1ea"/>')
add('<path d="M40,72 L246,72 L200,120 L60,190 Z" fill="#fff" opacity="0.05"/>')
add('<g fill="#eeebe2" opacity="0.88" font-family="Z003" font-style="italic">')
add('<text x="54" y="100" font-size="21">Lección de hoy</text>')
add('<text x="54" y="132" font-size="19">a  e  i  o  u</text>')
add('<text x="54" y="164" font-size="19">2 + 3 = 5</text>')
add('<text x="54" y="194" font-size="17">Colombia, 1863</text>')
add('</g>')
add('<path d="M50,106 H198" stroke="#eeebe2" stroke-width="1.2" opacity="0.6"/>')
add('<path d="M150,140 C170,150 188,160 220,150" stroke="#d8d4ca" stroke-width="5" opacity="0.12" fill="none"/>')
add('</g>')

# -------------------------------------------------------------- shelf ----
add('<g id="shelf" filter="url(#far)">')
def books(x0, y_base, specs):
    g, x = [], x0
    for wdt, ht, col, lean in specs:
        if lean:
            g.append(f'<rect x="{x}" y="{y_base - ht}" width="{wdt}" height="{ht}" fill="{col}" transform="rotate({lean} {x + wdt} {y_base})"/>')
        else:
            g.append(f'<rect x="{x}" y="{y_base - ht}" width="{wdt}" height="{ht}" fill="{col}"/>')
            g.append(f'<rect x="{x + 1}" y="{y_base - ht + 4}" width="{wdt - 2}" height="2" fill="#e8c870" opacity="0.7"/>')
            g.append(f'<rect x="{x + wdt - 2}" y="{y_base - ht}" width="2" height="{ht}" fill="#000" opacity="0.2"/>')
        x += wdt + 1
    return "".join(g)


for y in (122, 196):
    add(f'<rect x="446" y="{y}" width="160" height="8" fill="url(#woodTop)"/><rect x="446" y="{y + 8}" width="160" height="3" fill="#4a2c14" opacity="0.7"/>')
    add(f'<path d="M456,{y + 11} v14 h10 Z M588,{y + 11} v14 h-10 Z" fill="#6c4220"/>')
add(books(452, 122, ((10, 40, "#8a2a2a", 0), (8, 36, "#2a4a7a", 0), (12, 44, "#3a6a3a", 0), (9, 38, "#7a5a2a", 0), (10, 34, "#6a2a5a", -12))))
add('<circle cx="548" cy="100" r="18" fill="url(#globe)"/>')
add('<path d="M538,92 C544,88 550,92 548,98 C544,102 540,100 538,92 Z M552,104 C558,100 562,106 558,112 C554,112 552,108 552,104 Z" fill="#6aa04a" opacity="0.85"/>')
add('<path d="M548,80 A20,20 0 0 1 548,120" stroke="#b88a3a" stroke-width="2" fill="none"/>')
add('<path d="M540,122 L544,116 H552 L556,122 Z" fill="#b88a3a"/>')
add('<path d="M584,122 C584,112 590,106 594,106 C598,106 604,112 604,122 Z" fill="#d8a83a"/><rect x="592" y="98" width="4" height="9" fill="#6c4220"/>')
add(books(452, 196, ((9, 34, "#2a4a7a", 0), (11, 40, "#8a2a2a", 0), (8, 32, "#c89a3a", 0), (10, 38, "#2a2a2a", 0))))
add('<rect x="500" y="160" width="18" height="22" rx="3" fill="#e8e0cc" opacity="0.9"/><rect x="500" y="182" width="18" height="14" fill="#3a5a8a" opacity="0.8"/>')
add('<path d="M530,196 L560,170 L590,196 Z" fill="#ccbfa0" opacity="0.0"/>')
add('<rect x="540" y="172" width="50" height="24" fill="#efe6d0"/><rect x="540" y="172" width="50" height="24" fill="none" stroke="#6c4220" stroke-width="2"/>')
add('<path d="M546,178 H584 M546,184 H578 M546,190 H582" stroke="#7a6a50" stroke-width="1"/>')
add('</g>')

# a little framed map between board and shelf
add('<g id="map" filter="url(#far)">')
add('<rect x="300" y="58" width="90" height="64" fill="#6c4220"/><rect x="305" y="63" width="80" height="54" fill="#efe2bc"/>')
# outline of the country, Panama included, as it was in 1863
add('<path d="M309.0,76.5 L321.0,73.8 L329.0,78.1 L335.4,79.2 L341.0,72.7 L349.0,68.4 L354.6,65.7 L357.8,69.5 L356.2,74.9 L362.6,79.2 L373.0,80.3 L369.0,90.0 L375.4,96.5 L369.0,100.8 L367.4,114.3 L361.0,108.9 L353.0,105.1 L345.0,101.9 L338.6,100.8 L335.4,95.4 L333.8,87.3 L335.4,81.9 L329.0,80.8 L321.0,78.1 L311.4,79.2 Z" fill="#d8b060" stroke="#8a6a30" stroke-width="0.8" stroke-linejoin="round"/>')
add('<path d="M305,63 H385 V117 H305 Z M305,63" fill="none"/><path d="M309,106 C320,102 330,108 336,104" stroke="#7aa0c0" stroke-width="0.8" fill="none"/>')
add('</g>')

# ---------------------------------------------------------- teacher ----
add('<g id="teacher" filter="url(#mid)">')
add('<ellipse cx="345" cy="300" rx="90" ry="8" fill="#2a1808" opacity="0.35" filter="url(#b3)"/>')
# body in a white high-collared blouse, dark skirt below
add('<path d="M326,262 C314,272 306,286 302,300 H388 C384,286 376,272 364,262 Z" fill="#2c2a44"/>')
add('<path d="M364,262 C374,272 382,286 386,300 H372 C370,288 366,274 358,264 Z" fill="#1a1828"/>')
add('<path d="M322,206 C316,214 318,232 322,244 C324,252 326,258 326,264 H364 C364,258 366,252 368,244 C372,232 374,214 368,206 C358,200 332,200 322,206 Z" fill="#f6f2ea"/>')
add('<path d="M364,214 C372,226 370,248 364,264 H358 C364,248 366,228 360,212 Z" fill="#d9d1c2"/>')
add('<path d="M326,262 H364 V268 H326 Z" fill="#3a3656"/>')
add('<path d="M316,206 C308,206 304,214 306,222 C312,226 320,222 324,214 Z" fill="#efe9de"/><path d="M374,206 C382,206 386,214 384,222 C378,226 370,222 366,214 Z" fill="#ddd5c8"/>')
add('<path d="M345,206 V270" stroke="#d8d0c2" stroke-width="1"/>')
for yb in (218, 232, 246, 260):
    add(f'<circle cx="345" cy="{yb}" r="1.6" fill="#b8ac96"/>')
add('<path d="M332,200 C336,208 354,208 358,200 L356,194 H334 Z" fill="#f6f2ea" stroke="#d8d0c2" stroke-width="0.8"/>')
add('<path d="M340,206 L345,212 L350,206" fill="#7a2a3a"/>')
# her left arm raised with a pointer towards the blackboard
add('<path d="M310,220 C298,218 288,210 280,196 L274,186 L283,181 L291,192 C297,200 304,206 312,208 Z" fill="#f0eadf"/>')
add('<path d="M296,206 C290,202 286,196 284,190" stroke="#cfc7b8" stroke-width="1.2" fill="none"/>')
add('<circle cx="276" cy="182" r="6" fill="url(#porcelain)"/>')
add('<line x1="277" y1="182" x2="214" y2="128" stroke="#6c4220" stroke-width="2.4" stroke-linecap="round"/>')
# her right arm down, the hand on a book
add('<path d="M378,216 C386,228 390,252 388,274 L378,276 C379,256 376,238 370,224 Z" fill="#e2dacc"/>')
add('<circle cx="383" cy="278" r="6" fill="url(#porcelain)"/>')
# neck and head of porcelain
add('<rect x="339" y="186" width="12" height="12" fill="#f2d8c4"/>')
add('<circle cx="345" cy="170" r="24" fill="url(#porcelain)"/>')
add('<ellipse cx="337" cy="158" rx="7" ry="4" fill="#fff" opacity="0.55" filter="url(#b1)"/>')
add('<circle cx="333" cy="178" r="7" fill="url(#blush)"/><circle cx="357" cy="178" r="7" fill="url(#blush)"/>')
add('<ellipse cx="337" cy="168" rx="3" ry="3.6" fill="#3a2a1a"/><ellipse cx="353" cy="168" rx="3" ry="3.6" fill="#3a2a1a"/>')
add('<circle cx="336" cy="166.8" r="1" fill="#fff"/><circle cx="352" cy="166.8" r="1" fill="#fff"/>')
add('<path d="M332,161 Q337,158 341,161 M349,161 Q353,158 358,161" stroke="#5a3a20" stroke-width="1.1" fill="none"/>')
add('<path d="M345,172 Q343,176 346,177" stroke="#c9927a" stroke-width="1" fill="none"/>')
add('<path d="M340,182 Q345,186 350,182 Q345,184 340,182 Z" fill="#c8404a" stroke="#c8404a" stroke-width="1"/>')
# dark hair parted in the middle and gathered in a bun
add('<path d="M321,172 C318,150 330,142 345,142 C360,142 372,150 369,172 C366,160 358,152 345,152 C332,152 324,160 321,172 Z" fill="#4a2a16"/>')
add('<path d="M345,144 V153" stroke="#2a160a" stroke-width="1"/>')
add('<circle cx="345" cy="138" r="10" fill="#4a2a16"/><path d="M338,134 C342,130 348,130 352,134" stroke="#7a4a2a" stroke-width="1.4" fill="none"/>')
add('<path d="M326,158 C332,150 338,148 343,148" stroke="#7a4a2a" stroke-width="1.5" fill="none"/>')
add('</g>')

# ------------------------------------------------------ teacher's desk ----
add('<g id="desk" filter="url(#mid)">')
add('<path d="M268,276 H424 L432,290 H260 Z" fill="url(#woodTop)"/>')
add('<rect x="260" y="290" width="172" height="8" fill="#7a4a22"/>')
add('<rect x="266" y="298" width="160" height="70" fill="url(#wood)"/>')
add('<rect x="276" y="306" width="64" height="52" fill="none" stroke="#4a2a10" stroke-width="1.6"/><rect x="352" y="306" width="64" height="52" fill="none" stroke="#4a2a10" stroke-width="1.6"/>')
add('<path d="M277,307 H339 M353,307 H415" stroke="#c89460" stroke-width="1" opacity="0.6"/>')
add('<rect x="266" y="366" width="10" height="8" fill="#4a2a10"/><rect x="416" y="366" width="10" height="8" fill="#4a2a10"/>')
add('<ellipse cx="346" cy="376" rx="96" ry="6" fill="#2a1808" opacity="0.4" filter="url(#b3)"/>')
# on the desk: an open book, an inkwell with a quill, an apple, a bell
add('<path d="M370,282 L384,276 L400,282 L386,288 Z" fill="#f4efe2" stroke="#a89a80" stroke-width="0.6"/>')
add('<path d="M384,276 L386,288" stroke="#a89a80" stroke-width="0.6"/>')
add('<rect x="290" y="274" width="10" height="9" rx="2" fill="#1a1a2a"/><path d="M296,276 L306,256" stroke="#f4f1ea" stroke-width="1.6"/>')
add('<path d="M306,256 C310,260 308,268 302,270" stroke="#e8e4da" stroke-width="2" fill="none"/>')
add('<circle cx="322" cy="279" r="6" fill="#c8202a"/><path d="M322,273 l1,-4" stroke="#4a2a10" stroke-width="1.2"/><ellipse cx="320" cy="277" rx="2" ry="1.4" fill="#fff" opacity="0.5"/>')
add('<path d="M408,284 C408,276 412,272 416,272 C420,272 424,276 424,284 Z" fill="#d8a83a"/><rect x="414.5" y="266" width="3" height="7" fill="#6c4220"/>')
add('</g>')


# ------------------------------------------------------------ pupils ----
def school_desk(x, y, s):
    """A pupil's desk with its sloping lid and cast-iron legs, seen from behind."""
    return (f'<g transform="translate({x},{y}) scale({s})">'
            '<path d="M-52,0 L52,0 L58,-16 L-58,-16 Z" fill="url(#woodTop)"/>'
            '<rect x="-60" y="-18" width="120" height="4" fill="#7a4a22"/>'
            '<rect x="-54" y="0" width="108" height="26" fill="url(#wood)"/>'
            '<path d="M-50,26 L-54,64 M50,26 L54,64" stroke="#2a2a2a" stroke-width="4"/>'
            '<path d="M-54,50 H54" stroke="#2a2a2a" stroke-width="2.5"/>'
            '<circle cx="36" cy="-12" r="3" fill="#222"/>'
            '</g>')


def bench(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            '<rect x="-56" y="0" width="112" height="10" fill="url(#woodTop)"/>'
            '<rect x="-56" y="10" width="112" height="4" fill="#5a3818"/>'
            '<path d="M-48,14 V60 M48,14 V60" stroke="#2a2a2a" stroke-width="5"/>'
            '</g>')


def pupil(x, y, s, hair, dress, kind, turn):
    """A doll seen from behind, seated; turn < 0 looks a little to its left."""
    g = [f'<g transform="translate({x},{y}) scale({s})">']
    # body and arms resting forward on the desk
    g.append(f'<path d="M-30,-6 C-34,20 -36,50 -38,76 H38 C36,50 34,20 30,-6 C20,-14 -20,-14 -30,-6 Z" fill="{dress}"/>')
    g.append('<path d="M-30,-6 C-34,20 -36,50 -38,76 H38 C36,50 34,20 30,-6 C20,-14 -20,-14 -30,-6 Z" fill="url(#weave)"/>')
    g.append('<path d="M-26,0 C-30,24 -32,50 -33,76" stroke="#fff" stroke-width="5" opacity="0.15" fill="none"/>')
    g.append('<path d="M24,0 C30,24 32,50 34,76" stroke="#000" stroke-width="8" opacity="0.18" fill="none"/>')
    g.append(f'<path d="M-30,-4 C-40,2 -44,10 -42,20 L-34,22 Z M30,-4 C40,2 44,10 42,20 L34,22 Z" fill="{dress}"/>')
    if kind == "girl":
        g.append('<path d="M-16,-12 C-8,-6 8,-6 16,-12 L14,-2 C6,2 -6,2 -14,-2 Z" fill="#f7f3ea"/>')
    else:
        g.append('<path d="M-14,-12 C-6,-7 6,-7 14,-12 L12,-6 C4,-3 -4,-3 -12,-6 Z" fill="#f7f3ea"/>')
    # head: mostly hair from behind, with an ear and a little of the cheek on the side it turns to
    g.append('<rect x="-6" y="-20" width="12" height="10" fill="#f0d2bc"/>')
    g.append(f'<ellipse cx="{turn * 6}" cy="-44" rx="27" ry="29" fill="url(#porcelain)"/>')
    ex = turn * 25
    g.append(f'<ellipse cx="{ex:.1f}" cy="-42" rx="4" ry="6" fill="#efc9b0"/>')
    g.append(f'<path d="M{-26 - turn * 2:.1f},-40 C-30,-70 -14,-76 0,-76 C16,-76 32,-70 28,-40 C26,-26 18,-18 {turn * 4:.1f},-17 C-16,-18 -24,-26 {-26 - turn * 2:.1f},-40 Z" fill="{hair}"/>')
    for k in range(9):
        xx = -20 + k * 5
        g.append(f'<path d="M{xx},-72 C{xx - 2},-54 {xx - 1},-34 {xx * 0.6:.1f},-20" stroke="#000" stroke-width="1" opacity="0.16" fill="none"/>')
    g.append('<path d="M-14,-70 C-6,-74 6,-74 12,-70" stroke="#fff" stroke-width="3" opacity="0.25" fill="none"/>')
    g.append(f'<ellipse cx="{-12 + turn * 4:.1f}" cy="-64" rx="7" ry="4" fill="#fff" opacity="0.2" filter="url(#b1)"/>')
    g.append(f'<ellipse cx="{ex - turn * 4:.1f}" cy="-30" rx="4" ry="5" fill="#f3c4b0" opacity="0.6"/>')
    if kind == "girl":
        # two braids with ribbons
        for side in (-1, 1):
            g.append(f'<path d="M{side * 14},-26 C{side * 18},-8 {side * 20},6 {side * 18},22" stroke="{hair}" stroke-width="9" fill="none" stroke-linecap="round"/>')
            for k in range(5):
                yy = -20 + k * 9
                g.append(f'<path d="M{side * 14 + side * k * 1.0 - 4:.1f},{yy} l8,4" stroke="#000" stroke-width="0.9" opacity="0.25"/>')
            g.append(f'<path d="M{side * 18 - 6},20 l6,4 l6,-4 l-2,8 l-4,-3 l-4,3 Z" fill="#d0303a"/>')
    else:
        g.append('<path d="M-22,-30 C-14,-22 14,-22 22,-30 C20,-24 14,-19 0,-18 C-14,-19 -20,-24 -22,-30 Z" fill="#000" opacity="0.12"/>')
    g.append('</g>')
    return "".join(g)


add('<g id="pupils">')
add(school_desk(120, 352, 0.95))
add(school_desk(512, 356, 0.95))
add(school_desk(266, 372, 1.0))
add(bench(120, 430, 1.0))
add(pupil(120, 404, 1.0, "#3a2414", "#2f4f8a", "girl", 0.6))
add(bench(512, 434, 1.0))
add(pupil(512, 408, 1.0, "#d9aa52", "url(#gingham)", "girl", -0.7))
add(bench(266, 452, 1.02))
add(pupil(266, 428, 1.02, "#6a3e1e", "#5a6a3a", "boy", 0.3))
add('</g>')

add(f'<rect width="{W}" height="{H}" fill="url(#light)"/>')
add('</g>')
add('</svg>')
write_svg(__file__, "\n".join(o))
