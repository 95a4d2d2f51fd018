#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form2-image6.svg: a black-and-white studio portrait, head and
shoulders, of a bearded man in a dark coat (an unnamed sitter of the 1880s).
Hair and beard are drawn as many fine strokes; the whole picture gets the
softness and grain of an old photographic print."""
import functools
import math
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
from svgkit import displacement, photo_print, svg_open, vignette, write_svg  # noqa: E402

W, H = 297, 400
rnd = random.Random(1886)
o = []
# hair, beard and moustache: fine strokes, drawn on rnd
strands = functools.partial(svgkit.strands, rnd, width=(0.6, 1.3), opacity=(0.35, 0.8), bend=8.0)


def add(s):
    o.append(s)


add(f'''{svg_open(W, H)}
<!-- Retrato en blanco y negro: hombre de barba con levita oscura -->
<defs>
  <radialGradient id="backdrop" cx="0.42" cy="0.36" r="0.75">
    <stop offset="0" stop-color="#b4b1ac"/><stop offset="0.55" stop-color="#8c8984"/><stop offset="1" stop-color="#4a4845"/>
  </radialGradient>
  <radialGradient id="skin" cx="0.36" cy="0.34" r="0.78">
    <stop offset="0" stop-color="#d3cdc5"/><stop offset="0.4" stop-color="#b0a89e"/><stop offset="0.8" stop-color="#837c74"/><stop offset="1" stop-color="#5e5852"/>
  </radialGradient>
  <radialGradient id="beardTone" cx="0.38" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#6a6661"/><stop offset="0.6" stop-color="#45423f"/><stop offset="1" stop-color="#2a2826"/>
  </radialGradient>
  <linearGradient id="coat" x1="0" y1="0" x2="1" y2="0.3">
    <stop offset="0" stop-color="#3a3836"/><stop offset="0.35" stop-color="#232221"/><stop offset="1" stop-color="#121111"/>
  </linearGradient>
  <linearGradient id="linen" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#f2efe9"/><stop offset="1" stop-color="#b9b5ae"/>
  </linearGradient>
  {vignette(0.5, 0.45, 0.72, 0.6, 0.45)}
  <filter id="b1"><feGaussianBlur stdDeviation="1"/></filter>
  <filter id="b2"><feGaussianBlur stdDeviation="2.5"/></filter>
  <filter id="b4" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="5"/></filter>
  <filter id="b8" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="9"/></filter>
  <filter id="hairy" x="-5%" y="-5%" width="110%" height="110%">{displacement("0.04 0.25", 2, 7, 3)}</filter>
  <!-- the print: a touch of softness, grain and a faintly warm grey -->
  <filter id="print" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
{photo_print(0.45, 11, 0.16)}
  </filter>
</defs>
<g filter="url(#print)">
<rect width="{W}" height="{H}" fill="url(#backdrop)"/>
''')

# ------------------------------------------------------------ coat ----
add('<g id="coat">')
add('<path d="M0,400 L0,322 C18,302 56,288 104,280 L148,296 L194,280 C240,288 279,302 297,322 L297,400 Z" fill="url(#coat)"/>')
# shirt and cravat in the opening of the coat, below the beard
add('<path d="M106,284 L148,400 L190,284 Z" fill="#34322f"/>')
add('<path d="M118,286 L148,372 L178,286 Z" fill="url(#linen)"/>')
add('<path d="M116,284 L128,306 L140,292 Z M180,284 L168,306 L156,292 Z" fill="#f4f1eb" stroke="#9a968f" stroke-width="0.6"/>')
add('<path d="M138,292 C144,296 152,296 158,292 L162,304 C154,308 142,308 134,304 Z" fill="#161514"/>')
add('<path d="M142,304 L148,330 L154,304 Z" fill="#1e1d1c"/>')
add('<path d="M148,336 L148,400" stroke="#2a2826" stroke-width="1"/>')
add('<path d="M128,342 L148,400 L168,342 C162,350 134,350 128,342 Z" fill="#2e2c2a"/>')
for yb in (356, 372, 388):
    add(f'<circle cx="148" cy="{yb}" r="2" fill="#5a5754"/>')
# lapels, with a light edge on the lit side
add('<path d="M104,286 C110,320 126,360 140,400 L96,400 C92,370 84,340 70,318 C82,306 94,294 104,286 Z" fill="#2c2a29"/>')
add('<path d="M194,286 C188,320 172,360 158,400 L204,400 C208,370 216,340 230,318 C216,306 204,294 194,286 Z" fill="#1a1918"/>')
add('<path d="M104,288 C110,320 126,360 140,400" stroke="#6a6764" stroke-width="1.2" fill="none" opacity="0.8"/>')
add('<path d="M70,318 C84,338 92,366 96,400" stroke="#5a5754" stroke-width="1" fill="none" opacity="0.7"/>')
add('<path d="M30,318 C44,308 70,298 96,292" stroke="#5c5956" stroke-width="2" fill="none" opacity="0.6" filter="url(#b1)"/>')
add('<path d="M40,360 C52,372 60,388 62,400" stroke="#0c0c0c" stroke-width="5" fill="none" opacity="0.5" filter="url(#b2)"/>')
add('<circle cx="146" cy="392" r="2.4" fill="#555"/>')
add('</g>')

# ------------------------------------------------------------ ears ----
EARS = ('<path d="M99,140 C88,134 82,146 84,160 C86,174 91,186 101,188 Z" fill="#aaa39a"/>'
        '<path d="M95,148 C89,152 89,166 94,178" stroke="#6e6861" stroke-width="1.5" fill="none"/>'
        '<path d="M197,140 C208,134 214,146 212,160 C210,174 205,186 195,188 Z" fill="#7a756e"/>'
        '<path d="M201,148 C207,152 207,166 202,178" stroke="#4e4a45" stroke-width="1.5" fill="none"/>')

# ------------------------------------------------------------ face ----
add('<g id="face">')
face = "M99,120 C99,90 120,76 148,76 C176,76 197,90 197,120 C199,150 198,184 188,208 C178,230 164,240 148,240 C132,240 118,230 108,208 C98,184 97,150 99,120 Z"
add(f'<path d="{face}" fill="url(#skin)"/>')
# modelling: shadow on the far side, eye sockets, under the brow ridge, hollows of the cheeks
add('<path d="M182,88 C204,108 204,164 190,212 C176,204 168,172 170,140 C170,118 172,100 182,88 Z" fill="#4e4a45" opacity="0.75" filter="url(#b8)"/>')
add('<path d="M108,170 C112,186 118,196 124,200" stroke="#6e6861" stroke-width="6" opacity="0.35" fill="none" filter="url(#b2)"/>')
add('<path d="M186,168 C182,186 176,196 170,200" stroke="#3e3a36" stroke-width="7" opacity="0.5" fill="none" filter="url(#b2)"/>')
add('<ellipse cx="126" cy="150" rx="15" ry="9" fill="#6e675f" opacity="0.6" filter="url(#b2)"/>')
add('<ellipse cx="171" cy="150" rx="15" ry="9" fill="#4e4843" opacity="0.7" filter="url(#b2)"/>')
add('<ellipse cx="134" cy="106" rx="26" ry="13" fill="#e8e3dc" opacity="0.45" filter="url(#b4)"/>')
add('<ellipse cx="118" cy="172" rx="11" ry="9" fill="#ece7e0" opacity="0.4" filter="url(#b4)"/>')
add('<path d="M120,138 C132,133 140,134 146,138 M151,138 C158,134 168,133 178,138" stroke="#eeeae4" stroke-width="2.5" opacity="0.35" fill="none" filter="url(#b1)"/>')
# brow furrows of a man in his fifties
add('<path d="M124,114 C138,110 158,110 172,114 M128,122 C140,119 156,119 168,122" stroke="#7e776f" stroke-width="1" fill="none" opacity="0.55" filter="url(#b1)"/>')
# nose: lit bridge, shadowed far side, rounded tip and nostrils
add('<path d="M153,144 C155,158 159,172 164,184 C160,190 154,192 150,192 Z" fill="#5e5852" opacity="0.65" filter="url(#b2)"/>')
add('<path d="M145,146 C144,160 142,172 141,180" stroke="#efebe5" stroke-width="3.2" opacity="0.65" fill="none" filter="url(#b1)"/>')
add('<ellipse cx="146" cy="184" rx="7.5" ry="5.5" fill="#e2ddd6" opacity="0.6" filter="url(#b1)"/>')
add('<path d="M132,187 C134,180 139,180 141,186 C145,192 152,192 156,186 C158,180 164,180 166,187 C164,194 157,196 150,196 L146,196 C139,196 134,194 132,187 Z" fill="#857e77" opacity="0.75" filter="url(#b1)"/>')
add('<ellipse cx="139.5" cy="189" rx="3.4" ry="1.9" fill="#34302c"/><ellipse cx="157.5" cy="189" rx="3.4" ry="1.9" fill="#2a2623"/>')


def eye(cx, cy, dark):
    s = []
    s.append(f'<path d="M{cx - 10},{cy} C{cx - 6},{cy - 4.5} {cx + 5},{cy - 4.5} {cx + 10},{cy - 0.5} C{cx + 5},{cy + 3} {cx - 6},{cy + 3} {cx - 10},{cy} Z" fill="{"#aaa59e" if not dark else "#8e8982"}"/>')
    s.append(f'<circle cx="{cx + 0.5}" cy="{cy - 0.2}" r="3.7" fill="#37332f"/>')
    s.append(f'<circle cx="{cx + 0.5}" cy="{cy - 0.2}" r="1.7" fill="#0e0e0e"/>')
    s.append(f'<circle cx="{cx - 0.7}" cy="{cy - 1.5}" r="0.85" fill="#f4f4f4"/>')
    s.append(f'<path d="M{cx - 11},{cy + 0.5} C{cx - 6},{cy - 5.5} {cx + 5},{cy - 6} {cx + 11},{cy - 0.5}" stroke="#211e1b" stroke-width="2" fill="none"/>')
    s.append(f'<path d="M{cx - 10},{cy - 4} C{cx - 5},{cy - 8.5} {cx + 6},{cy - 8.5} {cx + 11},{cy - 4}" stroke="#7a736b" stroke-width="1" fill="none" opacity="0.7"/>')
    s.append(f'<path d="M{cx - 8},{cy + 3} C{cx - 3},{cy + 5.5} {cx + 5},{cy + 5.5} {cx + 9},{cy + 2}" stroke="#716a62" stroke-width="0.9" fill="none" opacity="0.7"/>')
    s.append(f'<path d="M{cx - 7},{cy + 7} C{cx - 2},{cy + 9} {cx + 4},{cy + 9} {cx + 8},{cy + 6}" stroke="#857e76" stroke-width="0.8" fill="none" opacity="0.45"/>')
    return "".join(s)


add(eye(127, 152, False))
add(eye(170, 152, True))
add('</g>')

# --------------------------------------------------------- eyebrows ---
brows = []
for cx, tone in ((126, "#2a2724"), (171, "#1e1c1a")):
    for k in range(60):
        t = k / 59
        x = cx - 15 + 31 * t
        y = 141 - 5.5 * math.sin(math.pi * (0.2 + 0.7 * t)) + rnd.uniform(-1.8, 1.8)
        side = -1 if cx < 148 else 1
        if cx < 148:
            t = 1 - t
        brows.append(f'<path d="M{x:.1f},{y + 2:.1f} l{side * rnd.uniform(2.5, 4.5):.1f},{-rnd.uniform(1.2, 2.8):.1f}" stroke="{rnd.choice([tone, tone, "#4a4642", "#6a6560"])}" stroke-width="{rnd.uniform(0.9, 1.7):.2f}" opacity="0.8"/>')
add('<g id="brows" stroke-linecap="round">' + "".join(brows) + '</g>')

# ------------------------------------------------------------ hair ----
hair = ("M97,146 C90,130 88,112 94,98 C96,86 104,78 114,72 C128,60 146,57 160,59 C180,62 198,78 202,104 C204,120 202,134 199,146 "
        "C196,132 192,116 186,104 C180,96 174,92 168,94 C160,88 150,86 140,88 C130,88 120,94 114,104 C106,116 100,132 97,146 Z")
add(f'<clipPath id="hairClip"><path d="{hair}"/></clipPath>')
add('<g id="hair" stroke-linecap="round" fill="none">')
add(f'<path d="{hair}" fill="#34312e" filter="url(#b2)"/>')
add('<g clip-path="url(#hairClip)">')
PART = 126.0      # the parting, on his right


def hair_flow(x, y):
    # from the parting the hair is combed down to either side
    if x < PART:
        return (-0.85, 0.5)
    return (0.9, 0.35 + (x - PART) / 160)


add(strands(700, lambda: (rnd.uniform(92, 204), rnd.uniform(56, 146)), hair_flow, (10, 30),
            ["#23211f", "#3c3936", "#5a5652", "#777370", "#96928d", "#b3afa9"], width=(0.5, 1.1), bend=4))
add('<ellipse cx="134" cy="72" rx="30" ry="9" fill="#cfcbc5" opacity="0.4" filter="url(#b2)"/><ellipse cx="104" cy="112" rx="6" ry="18" fill="#bdb9b3" opacity="0.35" filter="url(#b2)"/>')
add('<path d="M186,70 C200,86 204,110 200,146" stroke="#0e0d0c" stroke-width="10" opacity="0.4" filter="url(#b2)"/>')
add('</g>')
add('</g>')

# ----------------------------------------------------------- beard ----
beard = ("M98,138 C88,162 84,194 88,218 C92,246 110,272 130,286 C138,292 143,289 148,296 C153,289 158,292 166,286 C186,272 204,246 208,218 C212,194 208,162 198,138 "
         "C196,160 190,178 180,190 C176,198 172,204 168,210 C162,220 156,222 148,222 C140,222 134,220 128,210 "
         "C124,204 120,198 116,190 C106,178 100,160 98,138 Z")
add(f'<clipPath id="beardClip"><path d="{beard}"/></clipPath>')
add('<g id="beard" stroke-linecap="round" fill="none">')
add(f'<path d="{beard}" fill="url(#beardTone)" filter="url(#b1)"/>')
add('<g clip-path="url(#beardClip)">')


def beard_flow(x, y):
    d = (x - 148) / 60
    return (-d * 0.35, 1.0)


add(strands(1300, lambda: (rnd.uniform(84, 212), rnd.uniform(128, 300)), beard_flow, (8, 22),
            ["#2a2826", "#36332f", "#45423e", "#56524e", "#6c6864", "#86827d", "#a09c96"], width=(0.5, 1.0), opacity=(0.3, 0.7), bend=5))
for k in range(14):
    x, y = rnd.uniform(104, 192), rnd.uniform(200, 285)
    add(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(6, 12):.0f}" ry="{rnd.uniform(12, 22):.0f}" fill="{rnd.choice(["#8a8680", "#1c1a18"])}" opacity="0.22" filter="url(#b2)"/>')
add('<path d="M102,176 C98,214 106,256 128,286" stroke="#d6d2cc" stroke-width="10" opacity="0.18" filter="url(#b2)"/>')
add('<path d="M200,176 C204,220 194,262 168,292" stroke="#0e0d0c" stroke-width="14" opacity="0.45" filter="url(#b2)"/>')
add('<path d="M120,290 C136,300 160,300 176,290" stroke="#0e0d0c" stroke-width="8" opacity="0.3" filter="url(#b2)"/>')
add('</g>')
# the moustache, sweeping down from under the nose into the beard
must = ("M120,210 C124,198 136,194 148,198 C160,194 172,198 176,210 C172,214 166,214 160,212 C156,210 152,208 148,208 "
        "C144,208 140,210 136,212 C130,214 124,214 120,210 Z")
add(f'<clipPath id="mustClip"><path d="{must}"/></clipPath>')
add(f'<path d="{must}" fill="#3a3734" filter="url(#b1)"/>')
add('<g clip-path="url(#mustClip)">')
add(strands(140, lambda: (rnd.uniform(118, 148), rnd.uniform(194, 206)), lambda x, y: (-0.8, 0.6), (8, 16),
            ["#6e6a66", "#8e8a85", "#2c2a28", "#a9a59f"], bend=2))
add(strands(140, lambda: (rnd.uniform(148, 178), rnd.uniform(194, 206)), lambda x, y: (0.8, 0.6), (8, 16),
            ["#5e5a56", "#7e7a75", "#222", "#8f8b85"], bend=2))
add('</g>')
# a hint of the lower lip (the ears go over the edge of the beard)
add('<path d="M139,214 C144,212 152,212 157,214 C152,217.5 144,217.5 139,214 Z" fill="#756c66" opacity="0.9"/>')
add('</g>')
add(EARS)

add(f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>')
add('</g>')
add('</svg>')
write_svg(__file__, "\n".join(o))
