#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form3-image2.svg: a peasant woman selling roses, painted in the
manner of a nineteenth-century oil painting (warm earth palette, soft
modelling, visible brushwork and canvas weave), signed by Pastoval.

Run from anywhere: python3 tools/pictures/form3-image2.py
The figure and the street are written out by hand below; the script only
adds the many roses, leaves and stones from small loops.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import painting_filters, svg_open, varnish_finish, vignette, write_svg  # noqa: E402

W, H = 350, 536
rnd = random.Random(1843)


def rose(x, y, r, base="#a3141c", light="#e0525a", dark="#5a0710"):
    """One open rose seen a little from the side: back petals, a cup of front
    petals with lit edges, and the spiral of the bud in the middle."""
    tilt = rnd.uniform(-25, 25)
    return (f'<g transform="translate({x:.1f},{y:.1f}) rotate({tilt:.0f}) scale({r:.2f})">'
            f'<path d="M-0.95,0.05 Q-0.85,-0.85 0,-0.9 Q0.85,-0.85 0.95,0.05 Z" fill="{dark}"/>'
            f'<ellipse cx="0" cy="-0.12" rx="0.6" ry="0.48" fill="{base}"/>'
            f'<path d="M-0.38,-0.1 Q-0.32,-0.45 0,-0.45 Q0.34,-0.4 0.3,-0.05 Q0.22,0.16 -0.06,0.1 '
            f'Q-0.22,0 -0.1,-0.17 Q0.06,-0.24 0.12,-0.08" fill="none" stroke="{dark}" stroke-width="0.11"/>'
            f'<path d="M-1,0 Q-1.1,0.95 0,1.02 Q1.1,0.95 1,0 Q0.6,0.38 0,0.32 Q-0.6,0.38 -1,0 Z" fill="{base}"/>'
            f'<path d="M-0.1,0.34 Q0.1,0.7 -0.05,1" fill="none" stroke="{dark}" stroke-width="0.09" opacity="0.7"/>'
            f'<path d="M-0.98,0.04 Q-0.5,0.44 0,0.37 Q0.5,0.44 0.98,0.04" fill="none" stroke="{light}" stroke-width="0.13"/>'
            f'<path d="M-0.72,0.6 Q-0.2,0.82 0.3,0.74" fill="none" stroke="{light}" stroke-width="0.1" opacity="0.8"/>'
            f'<path d="M-0.5,-0.4 Q-0.2,-0.62 0.2,-0.55" fill="none" stroke="{light}" stroke-width="0.1" opacity="0.8"/>'
            f'</g>')


def leaf(x, y, ln, ang, colour="#3d5a26"):
    a = math.radians(ang)
    dx, dy = ln * math.cos(a), ln * math.sin(a)
    nx, ny = -dy * 0.35, dx * 0.35
    return (f'<path d="M{x:.1f},{y:.1f} Q{x + dx / 2 + nx:.1f},{y + dy / 2 + ny:.1f} {x + dx:.1f},{y + dy:.1f} '
            f'Q{x + dx / 2 - nx:.1f},{y + dy / 2 - ny:.1f} {x:.1f},{y:.1f} Z" fill="{colour}"/>'
            f'<path d="M{x:.1f},{y:.1f} L{x + dx * 0.9:.1f},{y + dy * 0.9:.1f}" stroke="#263d16" stroke-width="0.5"/>')


PALETTE = [("#a3141c", "#e0525a", "#5a0710"),   # deep red
           ("#c8394a", "#f28a94", "#6e1020"),   # crimson
           ("#d9708a", "#f7b8c4", "#8c3048"),   # pink
           ("#e9dcc4", "#fffaf0", "#a8957a"),   # white
           ("#d8a03a", "#f6d27a", "#8a5a14")]   # yellow


def basket_roses():
    """The heap of roses on the basket at her hip, back rows first."""
    out = []
    for row in range(4):
        cy = 238 - row * 7 + 0
        n = 9 - row * 2
        for i in range(n):
            t = (i + 0.5) / n
            cx = 178 + t * (112 - row * 18) + row * 9 + rnd.uniform(-3, 3)
            r = rnd.uniform(6.5, 8.5)
            if rnd.random() < 0.5:
                out.append(leaf(cx, cy + 2, rnd.uniform(9, 13), rnd.uniform(-160, -20), rnd.choice(["#3d5a26", "#4f6e2e"])))
            out.append(rose(cx, cy - rnd.uniform(0, 4), r, *rnd.choice(PALETTE[:3] * 4 + PALETTE[3:4])))
    return "\n      ".join(reversed(out)) if False else "\n      ".join(out)


def bunch():
    """The bunch she holds out: stems in her hand, roses and leaves above."""
    out = []
    stems = []
    heads = [(103, 178, 8.5), (120, 172, 8), (96, 194, 8), (113, 190, 8.5), (128, 188, 7.5), (106, 163, 7), (88, 180, 6.5)]
    for (x, y, r) in heads:
        stems.append(f"M{x:.1f},{y + r * 0.6:.1f} Q{(x + 113) / 2:.1f},{(y + 214) / 2 + 6:.1f} 113,214")
    out.append(f'<path d="{" ".join(stems)}" fill="none" stroke="#4a6a2a" stroke-width="1.6"/>')
    out.append(f'<path d="M113,214 L111,238 M114,214 L117,236 M112,214 L106,234" stroke="#4a6a2a" stroke-width="1.6"/>')
    for (x, y, r) in heads:
        out.append(leaf(x + 2, y + r, 11, rnd.uniform(100, 160)))
        out.append(leaf(x - 1, y + r, 10, rnd.uniform(20, 70), "#4f6e2e"))
    for (x, y, r), col in zip(heads, [PALETTE[0], PALETTE[2], PALETTE[1], PALETTE[0], PALETTE[2], PALETTE[1], PALETTE[0]]):
        out.append(rose(x, y, r, *col))
    return "\n      ".join(out)


def stones():
    out = []
    for _ in range(70):
        x = rnd.uniform(-10, 360)
        y = rnd.uniform(345, 540)
        s = 0.4 + (y - 340) / 200
        rx, ry = rnd.uniform(5, 10) * s, rnd.uniform(2.5, 4.5) * s
        c = rnd.choice(["#8c7a5e", "#9d8a6a", "#7a684e", "#a89474"])
        out.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{c}"/>'
                   f'<ellipse cx="{x - rx * 0.25:.1f}" cy="{y - ry * 0.35:.1f}" rx="{rx * 0.55:.1f}" ry="{ry * 0.4:.1f}" '
                   f'fill="#c9b592" opacity="0.6"/>')
    return "\n    ".join(out)


svg = f'''{svg_open(W, H)}
  <title>Campesina vendedora de rosas</title>
  <defs>
    <!-- brush strokes, the relief of the paint lit from the upper left, and the canvas -->
{painting_filters(W, H, ("0.045 0.012", 3, 2, 10, 0.8), 5, ("0.1 0.035", 7, 1.8, 225, 58, 1.2), "#d6ccb8", "#e2d9c6")}
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3"/></filter>
    <filter id="soft1" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="1.2"/></filter>
    <filter id="soft6" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="7"/></filter>

    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5f6f78"/>
      <stop offset="0.5" stop-color="#a9aa98"/>
      <stop offset="1" stop-color="#e3cf9e"/>
    </linearGradient>
    <linearGradient id="street" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#a48a5e"/>
      <stop offset="1" stop-color="#5b4630"/>
    </linearGradient>
    <linearGradient id="wall" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#d9ccae"/>
      <stop offset="1" stop-color="#8e8068"/>
    </linearGradient>
    <radialGradient id="face" cx="0.36" cy="0.4" r="0.75">
      <stop offset="0" stop-color="#e2ad84"/>
      <stop offset="0.55" stop-color="#c48a5f"/>
      <stop offset="1" stop-color="#8a5434"/>
    </radialGradient>
    <linearGradient id="skin" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#d49d74"/>
      <stop offset="1" stop-color="#8e5a38"/>
    </linearGradient>
    <linearGradient id="skirt" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#c4463a"/>
      <stop offset="0.45" stop-color="#a22e27"/>
      <stop offset="1" stop-color="#5c1714"/>
    </linearGradient>
    <linearGradient id="shawl" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#3c5a7c"/>
      <stop offset="0.5" stop-color="#253d5a"/>
      <stop offset="1" stop-color="#121e30"/>
    </linearGradient>
    <linearGradient id="blouse" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#fbf6ea"/>
      <stop offset="1" stop-color="#b9ad96"/>
    </linearGradient>
    <linearGradient id="hat" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#ecd596"/>
      <stop offset="1" stop-color="#a4844a"/>
    </linearGradient>
    <linearGradient id="basket" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#c79a58"/>
      <stop offset="1" stop-color="#6e4a24"/>
    </linearGradient>
    <pattern id="wicker" width="6" height="5" patternUnits="userSpaceOnUse">
      <path d="M0,1.2 q1.5,-1.2 3,0 t3,0 M0,3.7 q1.5,1.2 3,0 t3,0" fill="none" stroke="#5a3a1a" stroke-width="0.6"/>
    </pattern>
    <clipPath id="faceClip"><path d="M150,84 Q148,66 170,64 Q193,65 194,86 Q195,104 187,116 Q178,127 168,126 Q156,124 151,110 Q147,98 150,84 Z"/></clipPath>
    {vignette(0.45, 0.42, 0.72, 0.55, 0.6, "#1a0f06")}
  </defs>

  <g id="painting" filter="url(#impasto)">
    <!-- ===== background: evening sky over the savanna, the eastern hills, a whitewashed house ===== -->
    <g id="underpainting">
      <rect x="0" y="0" width="{W}" height="330" fill="url(#sky)"/>
      <rect x="0" y="320" width="{W}" height="{H - 320}" fill="url(#street)"/>
      <rect x="262" y="90" width="{W - 262}" height="330" fill="#b0a48a"/>
    </g>
    <g id="background" filter="url(#brushBig)">
      <rect x="-20" y="-20" width="{W + 40}" height="370" fill="url(#sky)"/>
      <g id="clouds" opacity="0.8">
        <ellipse cx="60" cy="120" rx="80" ry="26" fill="#d7cfb6"/>
        <ellipse cx="120" cy="100" rx="50" ry="20" fill="#e6dcc0"/>
        <ellipse cx="40" cy="60" rx="60" ry="16" fill="#8d9294"/>
        <ellipse cx="110" cy="200" rx="90" ry="14" fill="#ecdcb0"/>
        <ellipse cx="30" cy="160" rx="50" ry="12" fill="#c9c2a6"/>
      </g>
      <path id="hills" d="M-20,330 L-20,262 Q20,240 60,250 Q100,232 140,246 Q170,236 200,250 L260,262 260,335 Z" fill="#5d6e62"/>
      <path d="M-20,300 Q40,286 100,296 Q160,290 260,300 L260,340 -20,340 Z" fill="#7b7d58"/>
      <!-- a distant church tower on the savanna -->
      <path d="M36,300 v-34 h9 v34 Z" fill="#d4c9ac"/>
      <path d="M35,267 l5.5,-10 5.5,10 Z" fill="#8c4a32"/>
      <path d="M45,300 v-14 h22 v14 Z" fill="#c8bc9e"/>
      <path d="M44,287 l12,-6 12,6 Z" fill="#8c4a32"/>
      <!-- street -->
      <path d="M-20,322 Q120,316 370,326 L370,560 -20,560 Z" fill="url(#street)"/>
      <path d="M-20,330 Q80,326 180,334 Q120,380 60,560 L-20,560 Z" fill="#b39a6c" opacity="0.5"/>
      <!-- house on the right: whitewashed wall, tile eaves, a barred window and a door -->
      <path d="M262,100 L370,90 370,420 262,408 Z" fill="url(#wall)"/>
      <path d="M252,104 L370,84 370,70 246,94 Z" fill="#7d3a24"/>
      <path d="M252,104 L370,84" stroke="#4a1f12" stroke-width="3"/>
      <path d="M258,108 L370,96" stroke="#5a4a38" stroke-width="5" opacity="0.5"/>
      <path d="M290,170 L340,166 340,250 290,252 Z" fill="#3a2618"/>
      <path d="M298,168 v84 M308,168 v84 M318,167 v84 M328,167 v84 M290,200 h50" stroke="#6b4a2c" stroke-width="2.2"/>
      <path d="M288,166 L342,162 342,168 288,172 Z" fill="#6b4a2c"/>
      <path d="M300,300 L346,298 346,414 300,410 Z" fill="#2c1c12"/>
      <path d="M304,304 L342,302 342,410 304,407 Z" fill="#4e3420"/>
      <path d="M323,303 v106" stroke="#2c1c12" stroke-width="1.5"/>
      <path d="M262,400 L370,412 370,426 262,414 Z" fill="#6e6450"/>
      <!-- shade falling on the wall and the street from the left -->
      <path d="M262,100 L300,98 280,420 262,408 Z" fill="#6c604e" opacity="0.35"/>
    </g>
    <g id="stones" filter="url(#brushSmall)" opacity="0.8">
      {stones()}
    </g>
    <!-- her shadow on the street -->
    <ellipse cx="214" cy="504" rx="80" ry="12" fill="#2a1c10" opacity="0.55" filter="url(#soft6)"/>

    <!-- ===== the rose seller ===== -->
    <g id="woman" filter="url(#brushSmall)">
      <!-- skirt: full, red, with a black band at the hem and a white petticoat edge -->
      <g id="skirt" transform="matrix(1 0 0 0.875 0 61.25)">
        <path d="M147,202 Q172,198 199,203 Q216,260 238,330 Q256,400 264,486 Q250,494 232,490 Q214,498 196,492
                 Q176,499 158,492 Q138,498 120,491 Q104,496 90,488 Q96,400 112,330 Q132,260 147,202 Z" fill="url(#skirt)"/>
        <!-- folds: lit ridges and shaded hollows -->
        <g filter="url(#soft1)">
          <path d="M156,214 Q142,300 118,480 L130,486 Q150,330 162,214 Z" fill="#d65a48" opacity="0.7"/>
          <path d="M176,212 Q172,320 160,490 L168,492 Q182,330 182,212 Z" fill="#c24a3c" opacity="0.6"/>
          <path d="M166,214 Q158,320 142,492 L150,494 Q166,330 170,214 Z" fill="#6a1a16" opacity="0.6"/>
          <path d="M188,212 Q196,320 198,490 L208,492 Q204,330 194,212 Z" fill="#5a1512" opacity="0.7"/>
          <path d="M196,214 Q214,330 230,488 L240,488 Q224,330 202,214 Z" fill="#a83a30" opacity="0.5"/>
          <path d="M206,230 Q232,330 252,486 L262,484 Q246,340 214,240 Z" fill="#3e0e0c" opacity="0.6"/>
        </g>
        <path d="M96,466 Q100,470 90,488 Q104,496 120,491 Q138,498 158,492 Q176,499 196,492 Q214,498 232,490 Q250,494 264,486
                 Q262,474 261,464 Q246,472 230,468 Q212,476 196,470 Q176,478 158,472 Q138,476 120,470 Q106,474 96,466 Z"
              fill="#1e1410"/>
        <path d="M92,488 Q104,496 120,491 Q138,498 158,492 Q176,499 196,492 Q214,498 232,490 Q250,494 264,486
                 L264,490 Q250,498 232,494 Q214,502 196,496 Q176,503 158,496 Q138,502 120,495 Q104,500 92,492 Z" fill="#efe6d2"/>
      </g>
      <!-- feet in alpargatas -->
      <g id="feet">
        <path d="M138,494 Q134,504 140,507 L160,507 Q164,502 158,494 Z" fill="#b47c56"/>
        <path d="M186,496 Q184,506 190,509 L212,508 Q214,502 208,496 Z" fill="#9c6844"/>
        <path d="M137,504 L161,504 161,508 138,508 Z M186,506 L213,505 213,510 188,510 Z" fill="#e6dcc4"/>
        <path d="M142,498 l14,6 M146,496 l-6,8 M190,500 l16,6 M194,498 l-6,8" stroke="#e6dcc4" stroke-width="1.2"/>
      </g>
      <!-- blouse of white cotton, seen at the neck and in the sleeves -->
      <path d="M140,140 Q170,132 202,140 L204,242 Q172,248 142,242 Z" fill="url(#blouse)"/>
      <path d="M186,150 Q194,190 190,240 L204,242 202,140 Z" fill="#9e927c" opacity="0.5" filter="url(#soft1)"/>
      <path d="M160,160 Q164,200 160,238 M176,162 Q180,200 178,240" fill="none" stroke="#c8bca4" stroke-width="1.5"/>
      <path d="M143,236 Q172,242 203,236 L203,244 Q172,250 143,244 Z" fill="#9e2b25"/>
      <!-- the neckline embroidered in red and black -->
      <path d="M146,142 Q172,160 198,142" fill="none" stroke="#9e2b25" stroke-width="2.4"/>
      <path d="M147,146 Q172,164 197,146" fill="none" stroke="#1e1410" stroke-width="1" stroke-dasharray="2 2"/>
      <!-- neck -->
      <path d="M158,118 L158,138 Q170,150 182,138 L182,116 Z" fill="url(#skin)"/>
      <path d="M158,128 Q170,136 182,126 L182,118 158,118 Z" fill="#7a4a2c" opacity="0.6" filter="url(#soft1)"/>
      <!-- shawl (pañolón) of dark blue wool over the shoulders, its ends hanging in front -->
      <g id="shawl" transform="matrix(1 0 0 1.3 0 -42)">
        <path d="M142,138 Q126,142 118,156 Q110,176 112,206 L118,236 Q126,244 134,236 L148,188 Q156,160 160,144 Z"
              fill="url(#shawl)"/>
        <path d="M198,136 Q218,140 226,156 Q236,180 234,210 L228,232 Q216,240 206,230 L196,188 Q188,158 184,142 Z"
              fill="#1a2a40"/>
        <path d="M198,136 Q218,140 226,156 Q230,170 231,186 Q222,170 210,160 Z" fill="#2f4a6a" opacity="0.8"/>
        <path d="M124,160 Q118,190 120,230" fill="none" stroke="#5a7898" stroke-width="2" opacity="0.7"/>
        <path d="M136,156 Q130,190 128,236" fill="none" stroke="#0e1828" stroke-width="1.5" opacity="0.8"/>
        <!-- fringes -->
        <path d="M118,236 l-1,9 M122,239 l-1,9 M126,240 l0,9 M130,239 l1,9 M134,236 l1,9
                 M206,230 l-1,9 M210,233 l0,9 M214,235 l0,9 M218,235 l1,9 M222,234 l1,9 M226,232 l1,9"
              stroke="#253d5a" stroke-width="1.2"/>
      </g>
      <g id="right-arm" transform="translate(0,26)">
      <!-- her right arm, bent, holding out the bunch of roses -->
      <path d="M116,200 Q108,212 112,224 L128,224 Q134,214 132,202 Z" fill="url(#blouse)"/>
      <path d="M112,222 Q108,214 112,208 L120,204 Q126,206 126,214 L122,224 Z" fill="#c48a5f"/>
      </g>
      <g id="left-arm" transform="translate(0,30)">
      <!-- her left arm round the basket -->
      <path d="M222,200 Q240,212 244,232 L232,240 Q222,226 212,214 Z" fill="#d8cdb6"/>
      <path d="M244,232 Q252,242 252,250 L240,252 Q236,246 232,240 Z" fill="#9c6844"/>
      <!-- basket of roses on her hip -->
      <g id="basket">
        <path d="M168,244 Q230,228 292,240 L284,268 Q230,282 176,270 Z" fill="url(#basket)"/>
        <path d="M168,244 Q230,228 292,240 L284,268 Q230,282 176,270 Z" fill="url(#wicker)" opacity="0.8"/>
        <path d="M168,244 Q230,256 292,240" fill="none" stroke="#4a2e14" stroke-width="3"/>
        <path d="M168,244 Q230,256 292,240" fill="none" stroke="#d8b070" stroke-width="1"/>
        {basket_roses()}
      </g>
      <!-- her hand over the rim -->
      <path d="M238,246 Q246,242 252,248 Q256,256 250,262 Q242,262 238,256 Z" fill="#a8714a"/>
      <path d="M242,252 q4,0 7,2 M241,256 q4,0 7,2" stroke="#6e4228" stroke-width="0.7" fill="none"/>
      </g>
      <g id="right-hand" transform="translate(0,26)">
      <!-- the bunch in her right hand -->
      <g id="bunch">
        {bunch()}
      </g>
      <path d="M106,212 Q110,204 118,206 Q124,210 122,218 Q116,224 108,222 Z" fill="#c48a5f"/>
      <path d="M108,210 q5,-1 10,1 M107,214 q5,-1 10,1 M108,218 q5,-1 10,1" stroke="#7a4a2c" stroke-width="0.7" fill="none"/>
      </g>

      <!-- head: black hair parted in the middle and two long braids -->
      <g id="head">
        <path d="M145,84 Q140,60 170,56 Q198,58 196,86 L198,118 Q190,126 186,112 Q150,116 150,112 Q142,120 140,112 Z"
              fill="#1c1410"/>
        <path d="M150,84 Q148,66 170,64 Q193,65 194,86 Q195,104 187,116 Q178,127 168,126 Q156,124 151,110 Q147,98 150,84 Z"
              fill="url(#face)"/>
        <!-- hair over the forehead -->
        <path d="M150,86 Q150,66 168,64 Q164,72 158,76 Q153,80 150,90 Z M168,64 Q192,64 194,88 Q186,74 174,72 Q170,68 168,64 Z"
              fill="#1c1410"/>
        <!-- shade of the hat brim over the forehead -->
        <g clip-path="url(#faceClip)">
          <ellipse cx="174" cy="70" rx="34" ry="10" fill="#4a2816" opacity="0.45" filter="url(#soft)"/>
        </g>
        <!-- shade on the far side of the face -->
        <path d="M186,80 Q196,92 192,108 Q186,122 176,126 Q188,110 186,80 Z" fill="#7a4a2c" opacity="0.5" filter="url(#soft1)"/>
        <!-- brows, eyes, nose, mouth -->
        <path d="M152,90 q5,-3 10,-1 M171,89 q6,-3 12,0" fill="none" stroke="#2a1a12" stroke-width="1.4" stroke-linecap="round"/>
        <path d="M153,96 q4,-3 9,0 q-4,2 -9,0 Z M172,96 q5,-3 10,0 q-5,2.5 -10,0 Z" fill="#f0e4d4"/>
        <circle cx="158" cy="95.8" r="1.9" fill="#2a1a10"/>
        <circle cx="177.5" cy="95.8" r="2" fill="#2a1a10"/>
        <path d="M153,96 q4,-3.4 9,0 M172,96 q5,-3.4 10,0" fill="none" stroke="#24150e" stroke-width="1"/>
        <path d="M167,98 Q166,106 163,109 Q166,112 170,110" fill="none" stroke="#7a4a2c" stroke-width="1.3" stroke-linecap="round"/>
        <path d="M163,109 q3,2 7,1" fill="none" stroke="#5a321e" stroke-width="1"/>
        <path d="M159,114.5 Q167,117 175,114.5 Q167,121.5 159,114.5 Z" fill="#a04a3c"/>
        <path d="M159,114.5 Q167,118.5 175,114.5" fill="none" stroke="#5a2a1e" stroke-width="0.8"/>
        <ellipse cx="155" cy="106" rx="5" ry="3.5" fill="#d27a62" opacity="0.35" filter="url(#soft1)"/>
        <ellipse cx="182" cy="106" rx="4" ry="3" fill="#c06a50" opacity="0.3" filter="url(#soft1)"/>
        <!-- braids over the shoulders -->
        <path d="M146,110 Q142,130 144,150 Q146,170 142,184" fill="none" stroke="#1c1410" stroke-width="7" stroke-linecap="round"/>
        <path d="M144,122 l4,4 M144,132 l4,4 M144,142 l4,4 M145,152 l4,4 M145,162 l4,4 M144,172 l4,4"
              stroke="#3e2e24" stroke-width="1.2"/>
        <path d="M142,186 l-2,6 M143,186 l1,7 M141,186 l-4,5" stroke="#1c1410" stroke-width="1.2"/>
        <path d="M139,184 h7" stroke="#9e2b25" stroke-width="2.5"/>
        <path d="M195,112 Q200,132 198,150 Q196,168 200,182" fill="none" stroke="#140e0a" stroke-width="7" stroke-linecap="round"/>
        <path d="M196,124 l4,4 M197,134 l4,4 M196,144 l4,4 M196,154 l4,4 M197,164 l4,4" stroke="#2e2218" stroke-width="1.2"/>
        <path d="M196,184 h8" stroke="#9e2b25" stroke-width="2.5"/>
      </g>
      <!-- straw hat with a black ribbon, tilted a little -->
      <g id="hat" transform="rotate(-5 172 70)">
        <ellipse cx="172" cy="72" rx="58" ry="12.5" fill="url(#hat)"/>
        <ellipse cx="172" cy="74" rx="44" ry="7" fill="#6e5228" opacity="0.45"/>
        <path d="M146,70 L149,44 Q172,38 196,43 L199,69 Q172,75 146,70 Z" fill="url(#hat)"/>
        <path d="M147,64 Q172,70 198,63 L198,56 Q172,62 148,57 Z" fill="#1a1410"/>
        <path d="M149,44 Q172,38 196,43 Q172,48 149,44 Z" fill="#f2e0a8"/>
        <path d="M116,72 Q172,90 228,72" fill="none" stroke="#7a5a2e" stroke-width="1.2"/>
        <path d="M150,48 Q172,53 196,47" fill="none" stroke="#b89a5c" stroke-width="0.8"/>
      </g>
    </g>

    <!-- signature -->
    <text x="292" y="524" font-family="DejaVu Serif, serif" font-style="italic" font-size="12.5" fill="#2a1208"
          opacity="0.85">Pastoval</text>
  </g>

  <!-- darkened varnish at the edges, warm tone and canvas weave -->
{varnish_finish(W, H, "#c8a060", 0.12)}
</svg>
'''

write_svg(__file__, svg)
