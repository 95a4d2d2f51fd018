#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form2-image3.svg: the flag of the United States of Colombia
(yellow band of half the height over a blue and a red band of a quarter
each, with a blue oval of nine white stars ringed in red in the middle)."""
import math
import os
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import star, svg_open, write_svg  # noqa: E402

W, H = 404, 301
CX, CY = W / 2, H / 2          # the oval sits on the middle of the flag


stars = []
for k in range(9):                       # nine stars on an ellipse, the first at the top
    a = math.radians(-90 + k * 40)
    stars.append(star(CX + 50 * math.cos(a), CY + 34 * math.sin(a), 11.5))

svg = f'''{svg_open(W, H)}
  <!-- Bandera de los Estados Unidos de Colombia -->
  <defs>
    <!-- a faint sheen so the cloth does not look like flat paint -->
    <linearGradient id="sheen" x1="0" y1="0" x2="1" y2="0.35">
      <stop offset="0" stop-color="#fff" stop-opacity="0.10"/>
      <stop offset="0.45" stop-color="#fff" stop-opacity="0"/>
      <stop offset="0.7" stop-color="#000" stop-opacity="0.05"/>
      <stop offset="1" stop-color="#fff" stop-opacity="0.06"/>
    </linearGradient>
    <radialGradient id="ovalBlue" cx="0.45" cy="0.4" r="0.7">
      <stop offset="0" stop-color="#1d3f9a"/>
      <stop offset="1" stop-color="#132d78"/>
    </radialGradient>
  </defs>
  <g id="bands">
    <rect x="0" y="0" width="{W}" height="{H / 2:.2f}" fill="#fcd116"/>
    <rect x="0" y="{H / 2:.2f}" width="{W}" height="{H / 4 + 0.5:.2f}" fill="#003893"/>
    <rect x="0" y="{H * 3 / 4:.2f}" width="{W}" height="{H / 4:.2f}" fill="#ce1126"/>
  </g>
  <g id="oval">
    <ellipse cx="{CX}" cy="{CY}" rx="86" ry="66" fill="#ce1126"/>
    <ellipse cx="{CX}" cy="{CY}" rx="86" ry="66" fill="none" stroke="#a50d1e" stroke-width="1"/>
    <ellipse cx="{CX}" cy="{CY}" rx="74" ry="54" fill="url(#ovalBlue)"/>
    <ellipse cx="{CX}" cy="{CY}" rx="74" ry="54" fill="none" stroke="#0d1f55" stroke-width="0.8"/>
  </g>
  <g id="stars" fill="#ffffff">
    {"".join(f'<path d="{s}"/>' for s in stars)}
  </g>
  <rect width="{W}" height="{H}" fill="url(#sheen)"/>
</svg>
'''
write_svg(__file__, svg)
