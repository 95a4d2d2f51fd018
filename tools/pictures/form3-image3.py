#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form3-image3.svg: the modest country house where Esbardo was born,
in a photographic spirit: whitewashed adobe walls, a clay-tile roof over a
veranda on wooden posts, wooden doors and barred windows, green hills behind.

Run from anywhere: python3 tools/pictures/form3-image3.py
The house is written out by hand below; the script only adds the tile ends,
grass, flowers and the stones of the path from small loops.
"""
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import displacement, speckle, svg_open, vignette, write_svg  # noqa: E402

W, H = 400, 279
rnd = random.Random(1800)


def tile_ends():
    """The rounded ends of the canal tiles along the front eave."""
    out = []
    x = 6.0
    while x < 322:
        out.append(f'<path d="M{x:.1f},129 q3.2,-5 6.4,0 Z" fill="#8e3a22"/>'
                   f'<path d="M{x + 0.8:.1f},128.6 q2.4,-3.6 4.8,0" fill="none" stroke="#d98a62" stroke-width="0.7"/>')
        x += 6.6
    return "\n      ".join(out)


def grass(n, y0, y1, x0=-5, x1=405):
    out = []
    for _ in range(n):
        x = rnd.uniform(x0, x1)
        y = rnd.uniform(y0, y1)
        s = 0.5 + (y - y0) / max(1, (y1 - y0)) * 0.9
        h = rnd.uniform(4, 9) * s
        dx = rnd.uniform(-3, 3) * s
        c = rnd.choice(["#4d7a2c", "#5e8c34", "#3f6a24", "#6f9a3e", "#86ad4c"])
        out.append(f'<path d="M{x:.1f},{y:.1f} q{dx * 0.3:.1f},{-h * 0.6:.1f} {dx:.1f},{-h:.1f}" stroke="{c}" '
                   f'stroke-width="{0.6 + s * 0.5:.2f}" fill="none" stroke-linecap="round"/>')
    return "\n    ".join(out)


def flowers(cx, cy, n, spread, colours, r=1.6):
    out = []
    for _ in range(n):
        x = cx + rnd.gauss(0, spread)
        y = cy + rnd.gauss(0, spread * 0.45)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rnd.uniform(r * 0.7, r * 1.2):.1f}" fill="{rnd.choice(colours)}"/>')
    return "".join(out)


def path_stones():
    """Flat stones of the path from the veranda step to the front of the picture."""
    out = []
    y = 238.0
    while y < 285:
        t = (y - 238) / 45
        half = 10 + t * 26
        cx = 164 - t * 10
        x = cx - half
        while x < cx + half:
            w = rnd.uniform(7, 12) * (0.7 + t * 0.9)
            h = 4 + t * 6
            c = rnd.choice(["#a39a8a", "#b3aa98", "#968c7c", "#bdb4a2"])
            out.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w - 1:.1f}" height="{h - 1:.1f}" rx="{1.5 + t * 2:.1f}" '
                       f'fill="{c}"/>')
            x += w
        y += 4 + t * 6
    return "\n    ".join(out)


svg = f'''{svg_open(W, H)}
  <title>Casa donde nació Esbardo</title>
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5a8cc0"/>
      <stop offset="0.7" stop-color="#b2cbe0"/>
      <stop offset="1" stop-color="#dfe8ea"/>
    </linearGradient>
    <linearGradient id="hillFar" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7f9f8a"/><stop offset="1" stop-color="#9fb79a"/>
    </linearGradient>
    <linearGradient id="hillMid" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5f8c45"/><stop offset="1" stop-color="#7ea452"/>
    </linearGradient>
    <linearGradient id="lawn" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7ea64a"/><stop offset="1" stop-color="#4d7a2c"/>
    </linearGradient>
    <linearGradient id="frontWall" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#b9b4a8"/>
      <stop offset="0.28" stop-color="#e9e4d8"/>
      <stop offset="1" stop-color="#f7f3ea"/>
    </linearGradient>
    <linearGradient id="sideWall" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#c4c6c6"/><stop offset="1" stop-color="#aeb2b6"/>
    </linearGradient>
    <linearGradient id="roof" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8c4128"/><stop offset="1" stop-color="#b45a36"/>
    </linearGradient>
    <pattern id="tiles" width="6.6" height="9" patternUnits="userSpaceOnUse" x="6">
      <rect width="6.6" height="9" fill="#a44e2e"/>
      <rect x="0.8" width="3.4" height="9" fill="#c0663e"/>
      <rect x="1.6" width="1.2" height="9" fill="#d98a5e" opacity="0.7"/>
      <rect x="5" width="1.6" height="9" fill="#6e2c18"/>
      <path d="M0,8.6 h6.6" stroke="#7a3218" stroke-width="0.8" opacity="0.6"/>
    </pattern>
    <pattern id="tilesSide" width="5" height="8" patternUnits="userSpaceOnUse" patternTransform="skewY(-8)">
      <rect width="5" height="8" fill="#8a3c24"/>
      <rect x="0.6" width="2.6" height="8" fill="#a4532f"/>
      <rect x="3.8" width="1.2" height="8" fill="#5a2414"/>
    </pattern>
    <pattern id="wood" width="3" height="40" patternUnits="userSpaceOnUse">
      <rect width="3" height="40" fill="#3f5a36"/>
      <path d="M1,0 v40" stroke="#2f4628" stroke-width="0.6"/>
    </pattern>
    <filter id="plaster" x="0" y="0" width="100%" height="100%">
{speckle(0.6, 3, 4, "0 0 0 0 0.4  0 0 0 0 0.37  0 0 0 0 0.3  0 0 0 -1.6 0.9")}
    </filter>
    <filter id="foliage" x="-10%" y="-10%" width="120%" height="120%">{displacement(0.18, 2, 6, 6)}</filter>
    <filter id="grain" x="0" y="0" width="100%" height="100%">
{speckle(0.9, 1, 3, "0 0 0 0 0.5  0 0 0 0 0.48  0 0 0 0 0.45  0 0 0 -1.2 0.62")}
    </filter>
    <filter id="haze"><feGaussianBlur stdDeviation="0.8"/></filter>
    <filter id="soft"><feGaussianBlur stdDeviation="2"/></filter>
    <filter id="cloud" x="-30%" y="-60%" width="160%" height="220%">{displacement(0.04, 4, 12, 16, blur=2.2)}</filter>
    {vignette(0.5, 0.5, 0.75, 0.6, 0.28)}
  </defs>

  <!-- sky and clouds -->
  <rect id="sky" width="{W}" height="190" fill="url(#sky)"/>
  <g id="clouds" filter="url(#cloud)">
    <ellipse cx="80" cy="38" rx="50" ry="12" fill="#ffffff" opacity="0.9"/>
    <ellipse cx="110" cy="30" rx="30" ry="11" fill="#ffffff" opacity="0.9"/>
    <ellipse cx="300" cy="52" rx="70" ry="11" fill="#f4f6f8" opacity="0.85"/>
    <ellipse cx="330" cy="44" rx="34" ry="12" fill="#ffffff" opacity="0.9"/>
    <ellipse cx="210" cy="80" rx="60" ry="6" fill="#ffffff" opacity="0.6"/>
  </g>

  <!-- green hills, farther ones paler and bluer -->
  <g id="hills">
    <path d="M-5,104 L30,90 60,96 100,76 140,88 170,80 210,62 250,78 290,70 330,84 370,72 405,80 L405,150 -5,150 Z"
          fill="#9db0c0" filter="url(#haze)"/>
    <path d="M-5,120 Q40,92 90,104 Q140,78 200,96 Q260,70 320,92 Q360,80 405,96 L405,190 -5,190 Z"
          fill="url(#hillFar)" filter="url(#haze)"/>
    <path d="M-5,142 Q50,116 120,132 Q180,112 250,128 Q320,108 405,126 L405,200 -5,200 Z" fill="url(#hillMid)"/>
    <path d="M250,128 Q320,108 405,126 L405,160 Q330,138 250,128 Z" fill="#4f7a3a" opacity="0.5"/>
    <g id="hill-trees" filter="url(#haze)" fill="#3e6a30">
      {"".join(f'<circle cx="{rnd.uniform(0, 400):.0f}" cy="{rnd.uniform(126, 150):.0f}" r="{rnd.uniform(2.5, 4.5):.1f}"/>' for _ in range(26))}
    </g>
    <!-- fields and hedges on the slopes -->
    <path d="M30,138 L80,132 110,140 60,146 Z M290,124 L340,116 370,124 320,132 Z" fill="#9cb862" opacity="0.7"/>
    <path d="M20,146 Q80,136 140,142 M250,136 Q320,122 400,134" fill="none" stroke="#3e6a2c" stroke-width="1.6" opacity="0.6"/>
  </g>

  <!-- meadow reaching up to the house -->
  <path id="meadow" d="M-5,176 Q100,166 200,172 Q300,164 405,170 L405,240 -5,240 Z" fill="#6f9a40"/>
  <path d="M-5,196 Q120,188 240,194 Q330,190 405,196" fill="none" stroke="#557f32" stroke-width="4" opacity="0.5"/>
  <!-- trees behind the house -->
  <g id="trees-back" filter="url(#foliage)">
    <path d="M30,150 L32,112" stroke="#4a3a2a" stroke-width="3"/>
    <circle cx="20" cy="104" r="20" fill="#3e6a2c"/>
    <circle cx="42" cy="96" r="22" fill="#4a7a32"/>
    <circle cx="30" cy="84" r="16" fill="#5a8a3a"/>
    <circle cx="56" cy="112" r="14" fill="#3a6228"/>
    <circle cx="350" cy="118" r="18" fill="#3e6a2c"/>
    <circle cx="372" cy="108" r="20" fill="#4d7d34"/>
    <circle cx="392" cy="120" r="16" fill="#3a6228"/>
  </g>
  <g id="palm">
    <path d="M386,156 C384,120 388,90 384,58" fill="none" stroke="#7d7466" stroke-width="3"/>
    <path d="M384,58 q-18,-2 -30,10 M384,58 q-12,-12 -28,-10 M384,58 q2,-16 -6,-24 M384,58 q10,-16 24,-16
             M384,58 q18,-2 26,10 M384,58 q12,6 18,20 M384,58 q-10,8 -16,20" fill="none" stroke="#3f6a2c" stroke-width="3"
          stroke-linecap="round"/>
  </g>

  <!-- ========== the house ========== -->
  <g id="house">
    <!-- side (gable) wall on the right, in shade -->
    <path d="M300,218 L362,209 362,141 331,104 300,138 Z" fill="url(#sideWall)"/>
    <path d="M300,218 L362,209 362,141 331,104 300,138 Z" fill="#000" filter="url(#plaster)" opacity="0.35"/>
    <path d="M300,204 L362,197 362,209 300,218 Z" fill="#8a6a4a"/>
    <!-- a small window in the side wall -->
    <path d="M322,160 L340,158 340,184 322,186 Z" fill="#2a2018"/>
    <path d="M326,160 v26 M331,159 v26 M336,159 v26" stroke="#5a4a36" stroke-width="1.2"/>
    <path d="M320,158 L342,155 342,159 320,162 Z" fill="#5a4430"/>

    <!-- front wall behind the veranda -->
    <rect x="30" y="132" width="270" height="86" fill="url(#frontWall)"/>
    <rect x="30" y="132" width="270" height="86" fill="#000" filter="url(#plaster)" opacity="0.3"/>
    <path d="M40,204 Q70,192 100,204 M190,204 Q220,194 250,204" fill="#a8a090" opacity="0.4" filter="url(#soft)"/>
    <!-- coloured plinth (zócalo) -->
    <rect x="30" y="204" width="270" height="14" fill="#9a6a44"/>
    <path d="M30,204 h270" stroke="#6e4a2e" stroke-width="1"/>
    <!-- shade of the veranda roof on the upper wall -->
    <path d="M30,132 L300,132 300,150 Q170,160 30,152 Z" fill="#5a5044" opacity="0.35" filter="url(#soft)"/>

    <!-- windows with wooden bars and shutters -->
    <g id="window-left">
      <rect x="62" y="158" width="30" height="36" fill="#1e1812"/>
      <path d="M67,158 v36 M72,158 v36 M77,158 v36 M82,158 v36 M87,158 v36" stroke="#6b4a2c" stroke-width="1.6"/>
      <rect x="52" y="157" width="10" height="38" fill="url(#wood)"/>
      <rect x="92" y="157" width="10" height="38" fill="url(#wood)"/>
      <rect x="58" y="154" width="38" height="5" fill="#5a4028"/>
      <rect x="58" y="193" width="38" height="4" fill="#7a6040"/>
    </g>
    <g id="window-right">
      <rect x="232" y="158" width="30" height="36" fill="#1e1812"/>
      <path d="M237,158 v36 M242,158 v36 M247,158 v36 M252,158 v36 M257,158 v36" stroke="#6b4a2c" stroke-width="1.6"/>
      <rect x="222" y="157" width="10" height="38" fill="url(#wood)"/>
      <rect x="262" y="157" width="10" height="38" fill="url(#wood)"/>
      <rect x="228" y="154" width="38" height="5" fill="#5a4028"/>
      <rect x="228" y="193" width="38" height="4" fill="#7a6040"/>
    </g>
    <!-- the main door, double leaves of painted wood, one ajar -->
    <g id="door">
      <rect x="144" y="150" width="40" height="68" fill="#5a4028"/>
      <rect x="147" y="153" width="34" height="65" fill="#140f0a"/>
      <rect x="147" y="153" width="17" height="65" fill="#3f5a36"/>
      <rect x="150" y="157" width="11" height="24" fill="none" stroke="#2f4628" stroke-width="1.2"/>
      <rect x="150" y="186" width="11" height="26" fill="none" stroke="#2f4628" stroke-width="1.2"/>
      <path d="M164,153 L172,156 172,218 164,218 Z" fill="#2f4628"/>
      <circle cx="161" cy="186" r="1.1" fill="#c9a84a"/>
      <path d="M140,150 h48" stroke="#4a3420" stroke-width="3"/>
    </g>
    <!-- a second, smaller door on the left -->
    <g id="door-left">
      <rect x="114" y="160" width="22" height="58" fill="#5a4028"/>
      <rect x="116" y="162" width="18" height="56" fill="url(#wood)"/>
      <path d="M125,162 v56" stroke="#2f4628" stroke-width="1"/>
    </g>

    <!-- veranda floor of baked brick and its step -->
    <path d="M14,218 L314,218 322,232 6,232 Z" fill="#b06a48"/>
    <path d="M14,218 L314,218 322,232 6,232 Z" fill="#000" filter="url(#plaster)" opacity="0.25"/>
    <path d="M60,218 L56,232 M110,218 L108,232 M160,218 159,232 M210,218 211,232 M260,218 263,232" stroke="#8a4e34" stroke-width="0.6"/>
    <path d="M6,232 L322,232 322,238 6,238 Z" fill="#8e8578"/>
    <path d="M6,232 h316" stroke="#c8bfae" stroke-width="1"/>

    <!-- clay pots with plants on the veranda -->
    <g id="pots">
      <path d="M196,208 L212,208 209,220 199,220 Z" fill="#b0552e"/>
      <g filter="url(#foliage)"><circle cx="204" cy="202" r="8" fill="#3f7a2c"/></g>
      {flowers(204, 200, 6, 3.5, ["#e0304a", "#f05a6a"], 1.3)}
      <path d="M100,208 L114,208 111,220 103,220 Z" fill="#a84e2a"/>
      <g filter="url(#foliage)"><circle cx="107" cy="202" r="7" fill="#4a8a34"/></g>
      {flowers(107, 200, 5, 3, ["#f2c230", "#f7e060"], 1.2)}
    </g>
    <!-- a wooden bench by the wall -->
    <g id="bench">
      <rect x="232" y="204" width="42" height="4" fill="#6b4a2c"/>
      <path d="M236,208 v10 M270,208 v10" stroke="#4a3420" stroke-width="2.5"/>
    </g>

    <!-- roof: clay canal tiles over the house and the veranda -->
    <path id="roof-front" d="M4,130 L324,130 333,97 40,97 Z" fill="url(#tiles)"/>
    <path d="M4,130 L324,130 333,97 40,97 Z" fill="url(#roof)" opacity="0.35"/>
    <g id="roof-weathering" filter="url(#soft)" opacity="0.35">
      <ellipse cx="90" cy="112" rx="30" ry="6" fill="#5a3a20"/>
      <ellipse cx="250" cy="106" rx="40" ry="5" fill="#4a3a24"/>
      <ellipse cx="180" cy="122" rx="50" ry="4" fill="#e0a070"/>
    </g>
    <path d="M40,97 L333,97" stroke="#6e2c18" stroke-width="2.5"/>
    <path d="M40,95.5 L333,95.5" stroke="#c0663e" stroke-width="1.5"/>
    <!-- the roof over the gable, seen end-on, with its barge board -->
    <path d="M333,97 L368,140 362,143 331,106 Z" fill="url(#tilesSide)"/>
    <path d="M324,130 L333,97 336,101 328,132 Z" fill="#6e2c18"/>
    <path d="M333,97 L368,140" stroke="#4a2014" stroke-width="1.6"/>
    {tile_ends()}
    <!-- beam under the eave and the deep shadow under the roof -->
    <path d="M4,130 L324,130 324,134 4,134 Z" fill="#4a3420"/>

    <!-- wooden posts on stone bases holding the veranda roof -->
    <g id="posts">
      {"".join(f'<rect x="{x - 3}" y="134" width="6" height="88" fill="#6b4a2c"/>'
               f'<rect x="{x - 3}" y="134" width="2" height="88" fill="#9a7450"/>'
               f'<rect x="{x - 8}" y="132" width="16" height="4" fill="#4a3420"/>'
               f'<rect x="{x - 6}" y="220" width="12" height="10" fill="#bfb5a2"/>'
               f'<rect x="{x + 2}" y="220" width="4" height="10" fill="#8e8576"/>'
               for x in (14, 76, 138, 196, 256, 316))}
    </g>
    <!-- post shadows falling on the floor and wall -->
    <path d="M17,222 l22,10 M79,222 l22,10 M141,222 l22,10 M199,222 l22,10 M259,222 l22,10"
          stroke="#5a3a28" stroke-width="5" opacity="0.35" filter="url(#haze)"/>

    <!-- bougainvillea climbing the left post -->
    <g id="bougainvillea" filter="url(#foliage)">
      <path d="M6,230 Q2,180 14,150 Q24,136 40,132" fill="none" stroke="#4a3a20" stroke-width="2"/>
      <circle cx="12" cy="150" r="12" fill="#3f6a2c"/>
      <circle cx="24" cy="138" r="10" fill="#4a7a30"/>
      <circle cx="6" cy="176" r="9" fill="#3a6228"/>
      <circle cx="4" cy="204" r="8" fill="#3f6a2c"/>
    </g>
    <g id="bougainvillea-flowers">
      {flowers(14, 150, 30, 8, ["#c2186b", "#d6307e", "#a80e58", "#e04a92"], 1.7)}
      {flowers(6, 190, 14, 6, ["#c2186b", "#d6307e", "#e04a92"], 1.5)}
    </g>
  </g>

  <!-- garden in front: lawn, path of flat stones, flowers, a low fence -->
  <rect id="lawn" x="0" y="236" width="{W}" height="{H - 236}" fill="url(#lawn)"/>
  <path d="M0,238 L405,238 L405,246 Q200,240 0,246 Z" fill="#3f6226" opacity="0.5"/>
  <g id="path">
    {path_stones()}
  </g>
  <g id="grass">
    {grass(380, 238, 282)}
  </g>
  <g id="flower-beds">
    <g filter="url(#foliage)">
      <ellipse cx="70" cy="250" rx="30" ry="8" fill="#3f6a2c"/>
      <ellipse cx="270" cy="252" rx="34" ry="9" fill="#3f6a2c"/>
    </g>
    {flowers(70, 248, 24, 12, ["#f2c230", "#e24a3a", "#ffffff", "#f07a3a"], 1.7)}
    {flowers(270, 250, 28, 14, ["#e24a3a", "#f2c230", "#c2186b", "#ffffff"], 1.7)}
  </g>
  <g id="fence">
    <path d="M330,262 L405,248 M330,272 L405,258" stroke="#7a5a3a" stroke-width="2.4"/>
    <path d="M332,256 v24 M356,252 v24 M380,247 v24 M402,243 v24" stroke="#5a4028" stroke-width="3.5"/>
  </g>
  <!-- film grain, and a soft fall-off of light at the corners -->
  <rect width="{W}" height="{H}" fill="#000" filter="url(#grain)" opacity="0.5"/>
  <rect width="{W}" height="{H}" fill="url(#vignette)"/>
</svg>
'''

write_svg(__file__, svg)
