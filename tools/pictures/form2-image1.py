#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form2-image1.svg: a black-and-white studio photograph of an elderly
man of the 1860s standing in a frock coat, his left arm resting on an urn on
a pedestal, a cane in his right hand, before a painted backdrop."""
import functools
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
from svgkit import noise_overlay, photo_print, svg_open, vignette, write_svg  # noqa: E402

W, H = 361, 600
rnd = random.Random(1863)
o = []
# the white hair and beard: fine strokes, drawn on rnd
strands = functools.partial(svgkit.strands, rnd, width=(0.5, 1.0), opacity=(0.4, 0.85), bend=3.0)


def add(s):
    o.append(s)


add(f'''{svg_open(W, H)}
<!-- Fotografía de estudio en blanco y negro: anciano de pie junto a una urna sobre un pedestal -->
<defs>
  <radialGradient id="backdrop" cx="0.42" cy="0.38" r="0.7">
    <stop offset="0" stop-color="#c9c5bf"/><stop offset="0.5" stop-color="#a29e98"/><stop offset="1" stop-color="#5e5b57"/>
  </radialGradient>
  <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#6e6a65"/><stop offset="1" stop-color="#4a4743"/>
  </linearGradient>
  <linearGradient id="coat" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#3c3a38"/><stop offset="0.3" stop-color="#262524"/><stop offset="1" stop-color="#111"/>
  </linearGradient>
  <linearGradient id="trousers" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#5a5754"/><stop offset="0.45" stop-color="#403e3b"/><stop offset="1" stop-color="#232221"/>
  </linearGradient>
  <linearGradient id="stone" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#d8d4ce"/><stop offset="0.35" stop-color="#bdb8b1"/><stop offset="0.8" stop-color="#8a857e"/><stop offset="1" stop-color="#6a665f"/>
  </linearGradient>
  <radialGradient id="urn" cx="0.35" cy="0.35" r="0.75">
    <stop offset="0" stop-color="#e4e0da"/><stop offset="0.5" stop-color="#aaa59e"/><stop offset="1" stop-color="#5e5a54"/>
  </radialGradient>
  <radialGradient id="skin" cx="0.38" cy="0.35" r="0.75">
    <stop offset="0" stop-color="#d6d0c8"/><stop offset="0.55" stop-color="#ada59b"/><stop offset="1" stop-color="#726b63"/>
  </radialGradient>
  {vignette(0.5, 0.45, 0.75, 0.55, 0.5)}
  <filter id="b1"><feGaussianBlur stdDeviation="1"/></filter>
  <filter id="b2" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2.5"/></filter>
  <filter id="b6" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="7"/></filter>
  <!-- the painted backdrop is mottled -->
  <filter id="mottle" x="0" y="0" width="100%" height="100%">
{noise_overlay("SourceGraphic", 0.012, 3, 4, "0 0 0 0 0.5  0 0 0 0 0.5  0 0 0 0 0.5  0.9 0 0 0 -0.3")}
  </filter>
  <filter id="print" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
{photo_print(0.5, 12, 0.18)}
  </filter>
</defs>
<g filter="url(#print)">
''')

# -------------------------------------------------- backdrop & floor ----
add('<g id="studio">')
add(f'<rect width="{W}" height="{H}" fill="url(#backdrop)" filter="url(#mottle)"/>')
# a painted balustrade and a hint of a park on the backdrop, out of focus
add('<g opacity="0.35" filter="url(#b2)">')
add('<rect x="0" y="392" width="361" height="10" fill="#d8d4ce"/><rect x="0" y="452" width="361" height="12" fill="#8a867f"/>')
for x in range(8, 361, 26):
    add(f'<path d="M{x},402 C{x - 6},414 {x - 6},426 {x},432 C{x - 5},440 {x - 5},446 {x},452 H{x + 12} C{x + 17},446 {x + 17},440 {x + 12},432 C{x + 18},426 {x + 18},414 {x + 12},402 Z" fill="#cfcac3"/>')
add('<ellipse cx="60" cy="330" rx="80" ry="70" fill="#6e6a64"/><ellipse cx="330" cy="300" rx="70" ry="90" fill="#77736d"/>')
add('</g>')
# drapery hanging at the top left
add('<path d="M0,0 H120 C100,40 70,70 40,84 C30,140 26,220 30,300 C20,320 8,330 0,332 Z" fill="#3e3b38"/>')
for x0, c in ((14, "#5a5652"), (30, "#2a2826"), (48, "#55514c"), (70, "#2c2a28"), (92, "#4e4a46")):
    add(f'<path d="M{x0},0 C{x0 - 4},60 {x0 * 0.4 + 12},160 {x0 * 0.2 + 14},310" stroke="{c}" stroke-width="7" fill="none" opacity="0.8" filter="url(#b2)"/>')
add('<path d="M30,150 C40,146 52,150 58,160" stroke="#8a867f" stroke-width="3" fill="none"/>')
add('<path d="M58,160 C52,164 52,172 58,174 C64,172 64,164 58,160 Z M54,174 L52,194 H64 L62,174 Z" fill="#77736d"/>')
add('<path d="M54,178 L53,192 M57,178 L57,193 M60,178 L61,192" stroke="#4a4743" stroke-width="0.8"/>')
# carpet
add('<path d="M0,470 H361 V600 H0 Z" fill="url(#floor)"/>')
pat = []
for row in range(5):
    y = 482 + row * 24
    for k in range(-1, 12):
        x = k * 36 + (row % 2) * 18
        pat.append(f'<path d="M{x},{y} l9,-5 l9,5 l-9,5 Z" fill="none" stroke="#8a867f" stroke-width="1"/>')
add('<g opacity="0.5">' + "".join(pat) + '</g>')
add('<rect x="0" y="466" width="361" height="6" fill="#2e2c2a" opacity="0.6" filter="url(#b1)"/>')
add('</g>')

# --------------------------------------------------- pedestal & urn ----
add('<g id="pedestal">')
add('<ellipse cx="276" cy="566" rx="66" ry="8" fill="#1a1918" opacity="0.45" filter="url(#b2)"/>')
add('<path d="M224,538 H328 V562 H224 Z" fill="url(#stone)"/>')
add('<path d="M230,524 H322 V538 H230 Z" fill="url(#stone)"/>')
add('<path d="M242,300 H310 V524 H242 Z" fill="url(#stone)"/>')
for x in range(248, 308, 9):
    add(f'<line x1="{x}" y1="306" x2="{x}" y2="518" stroke="#6a655e" stroke-width="1.6" opacity="0.5"/>')
    add(f'<line x1="{x + 2.5}" y1="306" x2="{x + 2.5}" y2="518" stroke="#ece8e2" stroke-width="1" opacity="0.35"/>')
add('<path d="M234,286 H318 V300 H234 Z" fill="url(#stone)"/>')
add('<path d="M238,280 H314 V287 H238 Z" fill="#c8c3bc"/>')
add('<line x1="234" y1="300" x2="318" y2="300" stroke="#55514b" stroke-width="1.2"/>')
add('<line x1="224" y1="538" x2="328" y2="538" stroke="#55514b" stroke-width="1.2"/>')
# urn
add('<path d="M262,280 L266,270 H286 L290,280 Z" fill="url(#urn)"/>')
add('<path d="M270,270 C252,262 244,244 248,226 C250,216 256,210 262,208 H290 C296,210 302,216 304,226 C308,244 300,262 282,270 Z" fill="url(#urn)"/>')
add('<path d="M262,208 C258,204 258,200 262,198 H290 C294,200 294,204 290,208 Z" fill="#b8b3ac"/>')
add('<path d="M256,198 H296 V192 H256 Z" fill="#cfcac3"/>')
add('<path d="M250,232 C262,238 290,238 302,232" stroke="#6a655e" stroke-width="1.2" fill="none"/>')
add('<path d="M252,244 C264,250 288,250 300,244" stroke="#e8e4de" stroke-width="1" fill="none" opacity="0.5"/>')
add('<path d="M248,222 C240,218 238,228 246,232" stroke="#8a857e" stroke-width="2.4" fill="none"/>')
add('<path d="M304,222 C312,218 314,228 306,232" stroke="#6a655e" stroke-width="2.4" fill="none"/>')
add('</g>')

# ------------------------------------------------------------ figure ----
add('<g id="figure">')
add('<ellipse cx="162" cy="564" rx="70" ry="9" fill="#141312" opacity="0.5" filter="url(#b2)"/>')
# cane, planted on the floor
add('<path d="M102,322 L94,560" stroke="#1e1c1a" stroke-width="4.2" stroke-linecap="round"/>')
add('<path d="M101,330 L94,556" stroke="#6e6a65" stroke-width="1" opacity="0.7"/>')
add('<path d="M94,324 C94,314 110,312 112,322" stroke="#cfcac3" stroke-width="4" fill="none" stroke-linecap="round"/>')
# trousers and shoes
add('<path d="M128,370 C124,430 122,490 120,550 H144 C146,490 150,440 158,392 L166,392 C172,440 180,490 186,550 H210 C206,490 202,430 198,370 Z" fill="url(#trousers)"/>')
add('<path d="M158,392 C154,440 148,490 144,550" stroke="#1a1918" stroke-width="1.5" fill="none" opacity="0.7"/>')
add('<path d="M136,420 C134,470 132,510 130,548" stroke="#77736e" stroke-width="2" fill="none" opacity="0.5" filter="url(#b1)"/>')
add('<path d="M112,562 C110,554 114,548 122,546 H144 C148,550 148,558 146,562 Z" fill="#121110"/>')
add('<path d="M116,552 C122,549 130,549 136,550" stroke="#8a8680" stroke-width="1.4" fill="none" opacity="0.7"/>')
add('<path d="M184,562 C184,554 186,548 192,546 H210 C216,548 224,552 226,560 L226,562 Z" fill="#121110"/>')
add('<path d="M194,551 C202,549 210,550 218,553" stroke="#77736d" stroke-width="1.3" fill="none" opacity="0.7"/>')
# frock coat: body and skirts down to the knee
add('<path d="M122,168 C114,200 116,250 122,290 C118,330 114,370 114,400 C140,408 182,408 210,400 C210,370 206,330 202,290 C208,250 210,200 202,168 C190,158 176,154 162,154 C148,154 134,158 122,168 Z" fill="url(#coat)"/>')
# waistcoat, shirt front, cravat and watch chain between the lapels
add('<path d="M150,160 L162,196 L174,160 C176,200 176,250 172,292 H152 C148,250 148,200 150,160 Z" fill="#4a4744"/>')
add('<path d="M152,158 L162,192 L172,158 C168,154 156,154 152,158 Z" fill="#ece9e3"/>')
add('<path d="M154,162 C158,166 166,166 170,162 L168,170 C164,174 160,174 156,170 Z" fill="#141312"/>')
for yb in (206, 222, 238, 254, 270):
    add(f'<circle cx="162" cy="{yb}" r="1.6" fill="#8a8680"/>')
add('<path d="M162,238 C154,246 150,250 152,256" stroke="#d8d4ce" stroke-width="1.2" fill="none"/>')
# lapels and the front edges of the coat
add('<path d="M148,158 C146,180 146,206 152,232 L140,208 L146,196 L136,184 C140,174 144,164 148,158 Z" fill="#302e2c"/>')
add('<path d="M176,158 C178,180 178,206 172,232 L184,208 L178,196 L188,184 C184,174 180,164 176,158 Z" fill="#1a1918"/>')
add('<path d="M152,232 C150,280 146,340 140,404" stroke="#55524f" stroke-width="1.3" fill="none"/>')
add('<path d="M172,232 C174,280 178,340 182,404" stroke="#0a0a0a" stroke-width="1.3" fill="none"/>')
add('<path d="M126,290 C140,296 184,296 200,290" stroke="#0e0e0e" stroke-width="1.2" fill="none" opacity="0.7"/>')
add('<path d="M126,200 C122,240 124,270 128,290" stroke="#6a6764" stroke-width="3" fill="none" opacity="0.5" filter="url(#b1)"/>')
# folds of the cloth, lit from the left
add('<path d="M130,300 C128,330 126,360 124,398 M140,298 C140,330 138,366 136,402" stroke="#5e5b58" stroke-width="2.2" fill="none" opacity="0.45" filter="url(#b1)"/>')
add('<path d="M188,300 C192,330 194,364 196,400" stroke="#000" stroke-width="3" fill="none" opacity="0.4" filter="url(#b1)"/>')
add('<path d="M124,292 C136,286 144,288 150,292" stroke="#5e5b58" stroke-width="1.5" fill="none" opacity="0.6"/>')
add('<path d="M146,470 C140,480 138,500 136,520 M182,460 C186,480 190,505 192,530" stroke="#6e6a66" stroke-width="1.6" fill="none" opacity="0.35" filter="url(#b1)"/>')
add('<path d="M124,540 C130,536 138,536 144,540 M188,540 C194,536 202,536 208,540" stroke="#2a2826" stroke-width="1.4" fill="none" opacity="0.7"/>')
# his right arm, hanging, the hand on the cane
add('<path d="M124,168 C112,176 106,200 104,236 C102,270 100,300 100,322 L118,326 C120,296 124,262 128,232 C130,210 132,186 130,172 Z" fill="#2e2c2a"/>')
add('<path d="M112,190 C106,220 104,270 104,318" stroke="#6e6a66" stroke-width="2" fill="none" opacity="0.55" filter="url(#b1)"/>')
add('<path d="M106,248 C110,246 116,248 120,252 M104,282 C108,280 114,282 118,286" stroke="#55524f" stroke-width="1.2" fill="none" opacity="0.7"/>')
add('<path d="M99,320 L119,324 L118,330 L99,327 Z" fill="#e4e0da"/>')
add('<path d="M98,326 C96,334 100,344 108,346 C114,346 118,340 118,330 Z" fill="url(#skin)"/>')
add('<path d="M100,336 C104,338 110,338 114,336" stroke="#6e675f" stroke-width="0.8" fill="none"/>')
# his left arm: the upper arm down to the elbow, the forearm laid on the urn
add('<path d="M196,166 C210,176 220,210 226,244 C230,252 232,258 234,262 L218,266 C212,240 204,212 196,196 Z" fill="#1c1b1a"/>')
add('<path d="M218,244 C236,240 252,230 262,224 L268,236 C256,246 240,256 226,264 Z" fill="#232221"/>')
add('<path d="M222,246 C236,240 250,232 260,226" stroke="#5a5754" stroke-width="1.3" fill="none" opacity="0.7"/>')
add('<path d="M212,224 C218,228 222,236 222,242 M218,254 C224,250 228,252 230,258" stroke="#4a4744" stroke-width="1.2" fill="none" opacity="0.7"/>')
add('<path d="M260,222 L266,220 L272,232 L266,236 Z" fill="#e4e0da"/>')
add('<path d="M266,220 C276,216 286,218 290,224 C292,230 286,234 278,236 C274,236 270,234 270,232 Z" fill="url(#skin)"/>')
add('<path d="M276,226 C280,226 284,228 286,230 M274,230 C278,231 282,232 284,234" stroke="#6e675f" stroke-width="0.8" fill="none"/>')
# neck and the high white collar
add('<path d="M150,140 C150,148 152,156 154,160 H170 C172,156 174,148 174,140 Z" fill="#958d84"/>')
add('<path d="M148,152 L154,164 L160,158 Z M176,152 L170,164 L164,158 Z" fill="#f2efea"/>')
add('</g>')

# -------------------------------------------------------------- head ----
add('<g id="head">')
# ears, then the face
add('<path d="M141,100 C135,96 132,106 134,116 C135,124 139,128 143,126 Z" fill="#a39b91"/>')
add('<path d="M183,100 C189,96 192,106 190,116 C189,124 185,128 181,126 Z" fill="#777067"/>')
add('<path d="M141,96 C139,78 148,66 162,66 C176,66 185,78 183,96 C185,116 182,132 173,143 C169,148 165,150 162,150 C159,150 155,148 151,143 C142,132 139,116 141,96 Z" fill="url(#skin)"/>')
# modelling: far side in shadow, eye sockets, lit forehead and cheek
add('<path d="M176,74 C188,88 188,120 178,144 C170,128 168,98 176,74 Z" fill="#4e4943" opacity="0.6" filter="url(#b2)"/>')
add('<ellipse cx="152" cy="104" rx="7" ry="4" fill="#6e675f" opacity="0.6" filter="url(#b1)"/>')
add('<ellipse cx="172" cy="104" rx="7" ry="4" fill="#5a544d" opacity="0.7" filter="url(#b1)"/>')
add('<ellipse cx="156" cy="80" rx="11" ry="7" fill="#ebe7e1" opacity="0.55" filter="url(#b2)"/>')
add('<ellipse cx="149" cy="116" rx="5" ry="4" fill="#e4dfd8" opacity="0.4" filter="url(#b1)"/>')
add('<path d="M152,88 C158,86 166,86 172,88 M154,92 C159,91 165,91 170,92" stroke="#8a8279" stroke-width="0.6" fill="none" opacity="0.6"/>')
# eyes: small, under heavy white brows
for cx, lid in ((152, "#2a2623"), (172, "#1e1b19")):
    add(f'<path d="M{cx - 4.5},105 C{cx - 2},103 {cx + 2},103 {cx + 4.5},105 C{cx + 2},106.5 {cx - 2},106.5 {cx - 4.5},105 Z" fill="#8e8880"/>')
    add(f'<circle cx="{cx + 0.3}" cy="104.9" r="1.5" fill="#1a1816"/>')
    add(f'<path d="M{cx - 5},105.2 C{cx - 2},102.4 {cx + 2},102.4 {cx + 5},105" stroke="{lid}" stroke-width="0.9" fill="none"/>')
    add(f'<path d="M{cx - 4},108 C{cx - 1},109.5 {cx + 2},109.5 {cx + 4},108" stroke="#857d74" stroke-width="0.6" fill="none" opacity="0.8"/>')
# nose
add('<path d="M164,104 C166,112 168,118 168,122 C166,124 162,124 160,123 Z" fill="#5e5851" opacity="0.6" filter="url(#b1)"/>')
add('<path d="M160,106 C159.5,112 158.5,116 158,119" stroke="#ebe7e1" stroke-width="1.4" fill="none" opacity="0.7"/>')
add('<ellipse cx="158.5" cy="122.5" rx="1.4" ry="0.8" fill="#3a3531"/><ellipse cx="165.5" cy="122.5" rx="1.4" ry="0.8" fill="#332e2a"/>')
add('</g>')
# white hair round a bald crown, bushy brows, side whiskers and beard of an old man
add('<g id="whiteHair" stroke-linecap="round" fill="none">')
add('<path d="M139,106 C134,94 136,80 142,74 C146,72 148,76 147,82 C145,90 143,98 144,108 Z" fill="#d8d4ce" filter="url(#b1)"/>')
add('<path d="M185,106 C190,94 188,80 182,74 C178,72 176,76 177,82 C179,90 181,98 180,108 Z" fill="#a9a59f" filter="url(#b1)"/>')
add(strands(40, lambda: (rnd.uniform(137, 146), rnd.uniform(76, 104)), lambda x, y: (-0.3, 1.0), (4, 9), ["#f4f2ee", "#bdb9b3", "#d8d4ce"], width=(0.4, 0.8)))
add(strands(40, lambda: (rnd.uniform(178, 187), rnd.uniform(76, 104)), lambda x, y: (0.3, 1.0), (4, 9), ["#d2cec8", "#9a968f", "#b8b4ae"], width=(0.4, 0.8)))
add('<path d="M145,100 C148,97 154,96 158,99 M166,99 C170,96 176,97 179,100" stroke="#f0ede8" stroke-width="2.4" fill="none"/>')
add('<path d="M145,99 l-2,-1.5 M149,97.5 l-1,-2 M175,97.5 l1,-2 M179,99 l2,-1.5" stroke="#e4e0da" stroke-width="1"/>')
beard = ("M141,106 C138,124 140,144 150,158 C155,164 169,164 174,158 C184,144 186,124 183,106 "
         "C182,118 179,128 174,132 C170,128 166,127 162,127 C158,127 154,128 150,132 C145,128 142,118 141,106 Z")
add(f'<clipPath id="beardClip1"><path d="{beard}"/></clipPath>')
add(f'<path d="{beard}" fill="#cfcbc5" filter="url(#b1)"/>')
add('<g clip-path="url(#beardClip1)">')
add(strands(260, lambda: (rnd.uniform(138, 186), rnd.uniform(104, 162)), lambda x, y: (-(x - 162) / 70, 1.0), (5, 12),
            ["#f6f4f0", "#e2ded8", "#c4c0ba", "#a29e98", "#85817b"], width=(0.35, 0.7)))
add('<path d="M180,116 C184,134 180,150 170,162" stroke="#4a4743" stroke-width="6" opacity="0.4" filter="url(#b1)"/>')
add('</g>')
# moustache and a hint of the lower lip
add('<path d="M151,131 C154,125 160,124 162,126 C164,124 170,125 173,131 C170,133 166,132 162,130 C158,132 154,133 151,131 Z" fill="#ebe8e3"/>')
add('<path d="M158,134.5 C160,133.5 164,133.5 166,134.5 C164,136 160,136 158,134.5 Z" fill="#8a8178"/>')
add('</g>')

add(f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>')
add('</g>')
add('</svg>')
write_svg(__file__, "\n".join(o))
